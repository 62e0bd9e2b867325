// Real mouse events through the window system, so that the paint box gets
// the pointer as a user's would, including Qt's grab while a button is held.
#define QTEST_QPA_MOUSE_HANDLING

#include "window_fixture.h"

#include "controls/paint_box.h"

#include <algorithm>

#include <QCheckBox>
#include <QRegularExpression>
#include <QTest>

using geometry::IndexS;
using geometry::IndexT;
using geometry::PointTable;
using geometry::StoredPoint;

namespace {
// Empty ground in the upper left of the drawing area, far from S and T in
// any frame the window can have at its design size.
QPoint EmptyGround(int i)
{
    return {40 + 30 * i, 60 + (i % 2) * 40};
}

void Click(LessonWindow& window, Qt::MouseButton button, QPoint at)
{
    QTest::mouseClick(window.drawingArea, button, {}, at);
}

// Places `count` points with left clicks on empty ground.
void PlacePoints(LessonWindow& window, int count)
{
    for (int i = 0; i < count; ++i) {
        Click(window, Qt::LeftButton, EmptyGround(i));
    }
}

// T is part of the picture only while CB2 is ticked.
void HideT(LessonWindow& window)
{
    window.secondReflectionCheck->setChecked(false);
}
} // namespace

class TestPointer : public QObject {
    Q_OBJECT

private slots:
    void leftClicksPlaceUpToEightPoints();
    void pressAndReleaseOnAnEntryOnlyPicksIt_data();
    void pressAndReleaseOnAnEntryOnlyPicksIt();
    void rightClickRemovesAPoint();
    void clicksThatChangeNothing_data();
    void clicksThatChangeNothing();
    void dragMovesThePickedEntry_data();
    void dragMovesThePickedEntry();
    void pointOnSIsPickedBeforeS();
    void dragBeyondTheEdgeIsNotClamped_data();
    void dragBeyondTheEdgeIsNotClamped();
    void releaseOfAnyButtonEndsTheDrag();
    void cursorShowsWhatCanBePicked_data();
    void cursorShowsWhatCanBePicked();
    void cursorKeepsItsShapeDuringADrag();
};

void TestPointer::leftClicksPlaceUpToEightPoints()
{
    LessonWindow window;
    QVERIFY(ShowSettled(window));
    const int32_t shift = window.State.ShiftX;
    for (int i = 0; i < geometry::MaxPoints; ++i) {
        const quint64 before = window.renderings();
        Click(window, Qt::LeftButton, EmptyGround(i));
        QCOMPARE(window.State.PointCount, i + 1);
        QCOMPARE(window.State.PointTable[i + 1], (StoredPoint{EmptyGround(i).x() - shift, EmptyGround(i).y()}));
        QCOMPARE(window.renderings(), before + 1);
    }
    const PointTable full = window.State.PointTable;
    const quint64 before = window.renderings();
    Click(window, Qt::LeftButton, QPoint(60, 400));
    QCOMPARE(window.State.PointCount, 8);
    QVERIFY(window.State.PointTable == full);
    QCOMPARE(window.renderings(), before + 1); // refused, but repainted
}

void TestPointer::pressAndReleaseOnAnEntryOnlyPicksIt_data()
{
    QTest::addColumn<int>("index");
    QTest::addRow("S") << int(IndexS);
    QTest::addRow("B") << 2;
    QTest::addRow("T while hidden") << int(IndexT);
}

// A press on an entry starts a drag and the release ends it; neither adds a
// point nor repaints.
void TestPointer::pressAndReleaseOnAnEntryOnlyPicksIt()
{
    QFETCH(int, index);
    LessonWindow window;
    QVERIFY(ShowSettled(window));
    HideT(window);
    PlacePoints(window, 3);
    const PointTable table = window.State.PointTable;
    const quint64 before = window.renderings();
    const QPoint at = DrawnAt(window, index);

    QTest::mousePress(window.drawingArea, Qt::LeftButton, {}, at);
    QVERIFY(window.State.Dragging);
    QCOMPARE(window.State.HitIndex(), index);
    QTest::mouseRelease(window.drawingArea, Qt::LeftButton, {}, at);
    QVERIFY(!window.State.Dragging);
    QCOMPARE(window.State.PointCount, 3);
    QVERIFY(window.State.PointTable == table);
    QCOMPARE(window.renderings(), before);
}

void TestPointer::rightClickRemovesAPoint()
{
    LessonWindow window;
    QVERIFY(ShowSettled(window));
    PlacePoints(window, 5);
    const PointTable before = window.State.PointTable;
    const quint64 renderings = window.renderings();

    Click(window, Qt::RightButton, DrawnAt(window, 3));
    QCOMPARE(window.State.PointCount, 4);
    QCOMPARE(window.State.PointTable[1], before[1]);
    QCOMPARE(window.State.PointTable[2], before[2]);
    QCOMPARE(window.State.PointTable[3], before[4]); // D is now C
    QCOMPARE(window.State.PointTable[4], before[5]); // E is now D
    QCOMPARE(window.renderings(), renderings + 1);
    QVERIFY(!window.State.Dragging);
}

void TestPointer::clicksThatChangeNothing_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("target"); // table index, or -1 for empty ground
    QTest::addRow("right on S") << int(Qt::RightButton) << int(IndexS);
    QTest::addRow("right on T") << int(Qt::RightButton) << int(IndexT);
    QTest::addRow("right on empty ground") << int(Qt::RightButton) << -1;
    QTest::addRow("middle on A") << int(Qt::MiddleButton) << 1;
    QTest::addRow("middle on empty ground") << int(Qt::MiddleButton) << -1;
}

void TestPointer::clicksThatChangeNothing()
{
    QFETCH(int, button);
    QFETCH(int, target);
    LessonWindow window;
    QVERIFY(ShowSettled(window));
    PlacePoints(window, 2);
    const PointTable table = window.State.PointTable;
    const quint64 before = window.renderings();
    const QPoint at = target < 0 ? QPoint(600, 600) : DrawnAt(window, target);

    Click(window, Qt::MouseButton(button), at);
    QCOMPARE(window.State.PointCount, 2);
    QVERIFY(window.State.PointTable == table);
    QCOMPARE(window.renderings(), before);
    QVERIFY(!window.State.Dragging);
}

void TestPointer::dragMovesThePickedEntry_data()
{
    QTest::addColumn<int>("index");
    QTest::addRow("S") << int(IndexS);
    QTest::addRow("A") << 1;
    QTest::addRow("B") << 2;
    QTest::addRow("T while hidden") << int(IndexT);
}

// Each move of the drag writes the entry and repaints once; the others stay.
void TestPointer::dragMovesThePickedEntry()
{
    QFETCH(int, index);
    LessonWindow window;
    QVERIFY(ShowSettled(window));
    HideT(window);
    PlacePoints(window, 2);
    const PointTable before = window.State.PointTable;
    const int32_t shift = window.State.ShiftX;
    const quint64 renderings = window.renderings();

    QTest::mousePress(window.drawingArea, Qt::LeftButton, {}, DrawnAt(window, index));
    const QList<QPoint> path{{500, 300}, {503, 301}, {620, 480}};
    for (int i = 0; i < path.size(); ++i) {
        QTest::mouseMove(window.drawingArea, path[i]);
        QCOMPARE(window.State.PointTable[index], (StoredPoint{path[i].x() - shift, path[i].y()}));
        QCOMPARE(window.renderings(), renderings + i + 1);
    }
    QTest::mouseRelease(window.drawingArea, Qt::LeftButton, {}, path.last());
    QCOMPARE(window.renderings(), renderings + path.size());
    for (int i = 0; i < geometry::PointTableSize; ++i) {
        if (i != index) {
            QCOMPARE(window.State.PointTable[i], before[i]);
        }
    }
    QCOMPARE(window.State.PointCount, 2);

    QTest::mouseMove(window.drawingArea, QPoint(100, 500)); // hovering moves nothing
    QCOMPARE(window.State.PointTable[index], (StoredPoint{path.last().x() - shift, path.last().y()}));
}

// A point dragged onto S is picked before S; once it is dragged away, S can
// be picked again.
void TestPointer::pointOnSIsPickedBeforeS()
{
    LessonWindow window;
    QVERIFY(ShowSettled(window));
    PlacePoints(window, 1);
    const StoredPoint s = window.State.PointTable[IndexS];
    const QPoint onS = DrawnAt(window, IndexS);

    QTest::mousePress(window.drawingArea, Qt::LeftButton, {}, DrawnAt(window, 1));
    QTest::mouseMove(window.drawingArea, onS);
    QTest::mouseRelease(window.drawingArea, Qt::LeftButton, {}, onS);
    QCOMPARE(window.State.PointTable[1], s);

    QTest::mousePress(window.drawingArea, Qt::LeftButton, {}, onS);
    QCOMPARE(window.State.HitIndex(), 1);
    QTest::mouseMove(window.drawingArea, QPoint(200, 500));
    QTest::mouseRelease(window.drawingArea, Qt::LeftButton, {}, QPoint(200, 500));
    QCOMPARE(window.State.PointTable[IndexS], s);

    QTest::mousePress(window.drawingArea, Qt::LeftButton, {}, onS);
    QCOMPARE(window.State.HitIndex(), int(IndexS));
    QVERIFY(window.State.Dragging);
    QTest::mouseRelease(window.drawingArea, Qt::LeftButton, {}, onS);
}

void TestPointer::dragBeyondTheEdgeIsNotClamped_data()
{
    QTest::addColumn<QPoint>("offset"); // from the paint box's bottom-right corner, or its top-left when negative
    QTest::addRow("left and above") << QPoint(-30, -12);
    QTest::addRow("right and below") << QPoint(25, 20);
}

// While the button is held the paint box keeps the pointer outside its
// bounds; the point goes where the pointer went and stays out of reach.
void TestPointer::dragBeyondTheEdgeIsNotClamped()
{
    QFETCH(QPoint, offset);
    LessonWindow window;
    QVERIFY(ShowSettled(window));
    PlacePoints(window, 1);
    const QSize box = window.drawingArea->size();
    const QPoint outside = offset.x() < 0 ? offset : QPoint(box.width(), box.height()) + offset;
    if (offset.x() > 0) { // the move and the release, beyond the window
        for (int i = 0; i < 2; ++i) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("occurs outside target window"));
        }
    }

    QTest::mousePress(window.drawingArea, Qt::LeftButton, {}, DrawnAt(window, 1));
    QTest::mouseMove(window.drawingArea, outside);
    QCOMPARE(window.State.PointTable[1], (StoredPoint{outside.x() - window.State.ShiftX, outside.y()}));
    QTest::mouseRelease(window.drawingArea, Qt::LeftButton, {}, outside);
    QVERIFY(!window.State.Dragging);

    // The nearest place inside the box is more than 4 pixels away: a click
    // there places a new point instead of picking the old one.
    const QPoint edge(std::clamp(outside.x(), 0, box.width() - 1), std::clamp(outside.y(), 0, box.height() - 1));
    Click(window, Qt::LeftButton, edge);
    QCOMPARE(window.State.PointCount, 2);
}

void TestPointer::releaseOfAnyButtonEndsTheDrag()
{
    LessonWindow window;
    QVERIFY(ShowSettled(window));
    PlacePoints(window, 1);
    const QPoint a = DrawnAt(window, 1);
    QTest::mousePress(window.drawingArea, Qt::LeftButton, {}, a);
    Click(window, Qt::MiddleButton, a);
    QVERIFY(!window.State.Dragging);
    const quint64 before = window.renderings();
    QTest::mouseMove(window.drawingArea, QPoint(300, 500)); // left still held
    QCOMPARE(DrawnAt(window, 1), a);
    QCOMPARE(window.renderings(), before);
    QTest::mouseRelease(window.drawingArea, Qt::LeftButton, {}, QPoint(300, 500));
}

void TestPointer::cursorShowsWhatCanBePicked_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<bool>("hand");
    QTest::addRow("S") << int(IndexS) << QPoint(0, 0) << true;
    QTest::addRow("4 pixels off A") << 1 << QPoint(-4, 4) << true;
    QTest::addRow("5 pixels off A") << 1 << QPoint(5, 0) << false;
    QTest::addRow("T") << int(IndexT) << QPoint(0, 0) << false;
    QTest::addRow("removed C") << 3 << QPoint(0, 0) << false;
}

void TestPointer::cursorShowsWhatCanBePicked()
{
    QFETCH(int, target);
    QFETCH(QPoint, offset);
    QFETCH(bool, hand);
    LessonWindow window;
    QVERIFY(ShowSettled(window));
    window.secondReflectionCheck->setChecked(true);
    PlacePoints(window, 3);
    const QPoint at = DrawnAt(window, target) + offset;
    Click(window, Qt::RightButton, DrawnAt(window, 3));

    QTest::mouseMove(window.drawingArea, at);
    QCOMPARE(window.drawingArea->cursor().shape(), hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QTest::mouseMove(window.drawingArea, QPoint(600, 600));
    QCOMPARE(window.drawingArea->cursor().shape(), Qt::ArrowCursor);
}

// The hand taken over a point stays while the point is dragged over empty
// ground, and the arrow taken on empty ground stays while T is dragged.
void TestPointer::cursorKeepsItsShapeDuringADrag()
{
    LessonWindow window;
    QVERIFY(ShowSettled(window));
    PlacePoints(window, 1);
    QTest::mouseMove(window.drawingArea, QPoint(300, 500)); // a move to where the pointer is is no move
    QTest::mouseMove(window.drawingArea, DrawnAt(window, 1));
    QCOMPARE(window.drawingArea->cursor().shape(), Qt::PointingHandCursor);
    QTest::mousePress(window.drawingArea, Qt::LeftButton, {}, DrawnAt(window, 1));
    QTest::mouseMove(window.drawingArea, QPoint(600, 600));
    QCOMPARE(window.drawingArea->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseRelease(window.drawingArea, Qt::LeftButton, {}, QPoint(600, 600));

    QTest::mouseMove(window.drawingArea, DrawnAt(window, IndexT));
    QTest::mousePress(window.drawingArea, Qt::LeftButton, {}, DrawnAt(window, IndexT));
    QTest::mouseMove(window.drawingArea, DrawnAt(window, IndexS) + QPoint(60, 0));
    QTest::mouseMove(window.drawingArea, DrawnAt(window, 1));
    QCOMPARE(window.drawingArea->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseRelease(window.drawingArea, Qt::LeftButton, {}, DrawnAt(window, 1));
}

QTEST_MAIN(TestPointer)
#include "tst_pointer.moc"

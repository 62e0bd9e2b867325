// Fingers on the drawing area of the real window, through Qt's touch
// events from a touch screen.
#include "touch_fixture.h"

#include "controls/hold_sign.h"
#include "controls/paint_box.h"
#include "interaction/touch_rules.h"
#include "touch/touch_input.h"

#include <QApplication>
#include <QCheckBox>

using geometry::IndexS;
using geometry::IndexT;
using geometry::PointTable;
using geometry::StoredPoint;

namespace {
QTest::QTouchEventWidgetSequence Finger(LessonWindow& window)
{
    return QTest::touchEvent(window.drawingArea, TouchScreen());
}

size_t Steps(const LessonWindow& window)
{
    return window.figureHistory().undoSteps();
}

// The drawing area as the screen shows it against the picture: the part
// where they differ, in paint-box pixels.
QRect DrawnOverThePicture(const LessonWindow& window)
{
    const QImage shown = window.drawingArea->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage picture = window.backBuffer().convertToFormat(QImage::Format_RGB32);
    QRect differs;
    for (int y = 0; y < std::min(shown.height(), picture.height()); ++y) {
        for (int x = 0; x < std::min(shown.width(), picture.width()); ++x) {
            if (shown.pixel(x, y) != picture.pixel(x, y)) {
                differs |= QRect(x, y, 1, 1);
            }
        }
    }
    return differs;
}

} // namespace

class TestTouch : public QObject {
    Q_OBJECT

private slots:
    void tapOnEmptyGroundAddsAPoint();
    void tapBesideAnEntry_data();
    void tapBesideAnEntry();
    void fingerBesideAnEntryCarriesIt_data();
    void fingerBesideAnEntryCarriesIt();
    void holdDeletesAPointAfterItsSign();
    void movingOffCancelsTheHold();
    void holdOnSOrTDeletesNothing_data();
    void holdOnSOrTDeletesNothing();
    void secondFingerIsIgnoredWhileOneCarries();
    void secondFingerMakesATapNothing();
    void cancelEndsTheCarryWhereThePointIs();
    void touchAfterOneWithoutAnEndStartsAnew();
    void undoTakesBackEachTouchStep();
};

void TestTouch::tapOnEmptyGroundAddsAPoint()
{
    LessonWindow window;
    QVERIFY(ShowSettled(window));
    const quint64 renderings = window.renderings();
    const size_t steps = Steps(window);
    Tap(window.drawingArea, EmptyGround(0));
    QCOMPARE(window.State.PointCount, 1);
    QCOMPARE(window.State.PointTable[1], (StoredPoint{EmptyGround(0).x() - window.State.ShiftX, EmptyGround(0).y()}));
    QCOMPARE(window.renderings(), renderings + 1);
    QCOMPARE(Steps(window), steps + 1);
    QVERIFY(!window.State.Dragging);
}

void TestTouch::tapBesideAnEntry_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<bool>("tShown");
    QTest::addColumn<int>("points"); // after the tap, from one
    QTest::addRow("10 pixels beside A, where a click adds") << 1 << QPoint(10, 0) << true << 1;
    QTest::addRow("20 pixels beside S") << int(IndexS) << QPoint(0, 20) << true << 1;
    QTest::addRow("20 pixels beside T while shown") << int(IndexT) << QPoint(-20, 0) << true << 1;
    QTest::addRow("20 pixels beside a hidden T adds") << int(IndexT) << QPoint(-20, 0) << false << 2;
    QTest::addRow("on a hidden T, which a click takes too") << int(IndexT) << QPoint(0, 0) << false << 1;
    QTest::addRow("25 pixels beside A adds") << 1 << QPoint(0, 25) << true << 2;
}

// A tap within a finger's reach of an entry takes it and lets it go: the
// figure stays and nothing is drawn.
void TestTouch::tapBesideAnEntry()
{
    QFETCH(int, index);
    QFETCH(QPoint, offset);
    QFETCH(bool, tShown);
    QFETCH(int, points);
    LessonWindow window;
    QVERIFY(ShowSettled(window));
    window.secondReflectionCheck->setChecked(tShown);
    PlacePoints(window, 1);
    const PointTable table = window.State.PointTable;
    const quint64 renderings = window.renderings();
    Tap(window.drawingArea, DrawnAt(window, index) + offset);
    QCOMPARE(window.State.PointCount, points);
    QVERIFY(!window.State.Dragging);
    if (points == 1) {
        QVERIFY(window.State.PointTable == table);
        QCOMPARE(window.renderings(), renderings);
    }
}

void TestTouch::fingerBesideAnEntryCarriesIt_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QPoint>("offset"); // where the finger comes down, from the entry
    QTest::addRow("A, 15 pixels right of it") << 1 << QPoint(15, 0);
    QTest::addRow("B, 15 pixels below it") << 2 << QPoint(0, 15);
    QTest::addRow("S, 12 pixels up and left") << int(IndexS) << QPoint(-12, -12);
    QTest::addRow("T, 20 pixels left of it") << int(IndexT) << QPoint(-20, 0);
}

// The entry follows the finger at the offset where it was touched, and the
// whole carry is one step of the history.
void TestTouch::fingerBesideAnEntryCarriesIt()
{
    QFETCH(int, index);
    QFETCH(QPoint, offset);
    LessonWindow window;
    QVERIFY(ShowSettled(window));
    window.secondReflectionCheck->setChecked(true);
    PlacePoints(window, 2);
    const PointTable before = window.State.PointTable;
    const size_t steps = Steps(window);
    const QPoint start = DrawnAt(window, index) + offset;

    Finger(window).press(0, start);
    QVERIFY(window.State.Dragging);
    QCOMPARE(window.State.HitIndex(), index);
    const QList<QPoint> path{start + QPoint(3, 2), {500, 300}, {520, 310}, {430, 420}};
    for (const QPoint& at : path) {
        Finger(window).move(0, at);
    }
    QCOMPARE(DrawnAt(window, index), path.last() - offset);
    Finger(window).release(0, path.last());
    QVERIFY(!window.State.Dragging);
    QCOMPARE(DrawnAt(window, index), path.last() - offset);
    QCOMPARE(window.State.PointCount, 2);
    for (int i = 0; i < geometry::PointTableSize; ++i) {
        if (i != index) {
            QCOMPARE(window.State.PointTable[i], before[i]);
        }
    }
    QCOMPARE(Steps(window), steps + 1);
}

// The ring shows around the point, over the picture and never in it, while
// the point is still there; then the point goes, as by the right button.
void TestTouch::holdDeletesAPointAfterItsSign()
{
    LessonWindow window;
    QVERIFY(ShowSettled(window));
    PlacePoints(window, 3);
    const PointTable before = window.State.PointTable;
    const QImage picture = window.backBuffer().copy();
    const size_t steps = Steps(window);
    const QPoint b = DrawnAt(window, 2);

    Finger(window).press(0, b + QPoint(4, -3));
    QTRY_VERIFY(window.drawingArea->holdSign().has_value());
    QCOMPARE(window.State.PointCount, 3);
    QCOMPARE(window.drawingArea->holdSign()->centre, b);
    QVERIFY(window.drawingArea->holdSign()->closed < 1.0);
    QVERIFY(window.backBuffer() == picture);
    const QRect drawn = DrawnOverThePicture(window);
    QVERIFY(!drawn.isEmpty());
    QVERIFY2(touch::HoldSignBounds(b).contains(drawn), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(drawn.x())
                                                                     .arg(drawn.y()).arg(drawn.width())
                                                                     .arg(drawn.height())));

    QTRY_COMPARE(window.State.PointCount, 2);
    QVERIFY(!window.drawingArea->holdSign());
    QVERIFY(!window.State.Dragging);
    QCOMPARE(window.State.PointTable[1], before[1]);
    QCOMPARE(window.State.PointTable[2], before[3]); // C is now B
    QCOMPARE(Steps(window), steps + 1);
    QVERIFY(DrawnOverThePicture(window).isEmpty());

    // Still held, then lifted: nothing more goes.
    QTest::qWait(interaction::HoldToDeleteMs + 100);
    Finger(window).release(0, b + QPoint(4, -3));
    QCOMPARE(window.State.PointCount, 2);
    QCOMPARE(Steps(window), steps + 1);
}

void TestTouch::movingOffCancelsTheHold()
{
    LessonWindow window;
    QVERIFY(ShowSettled(window));
    PlacePoints(window, 2);
    const QPoint a = DrawnAt(window, 1);
    Finger(window).press(0, a);
    QTRY_VERIFY(window.drawingArea->holdSign().has_value());
    Finger(window).move(0, a + QPoint(0, 30));
    QVERIFY(!window.drawingArea->holdSign());
    QTest::qWait(interaction::HoldToDeleteMs + 200);
    QCOMPARE(window.State.PointCount, 2);
    QCOMPARE(DrawnAt(window, 1), a + QPoint(0, 30));
    QVERIFY(!window.drawingArea->holdSign());
    Finger(window).release(0, a + QPoint(0, 30));
    QCOMPARE(window.State.PointCount, 2);
}

void TestTouch::holdOnSOrTDeletesNothing_data()
{
    QTest::addColumn<int>("index");
    QTest::addRow("S") << int(IndexS);
    QTest::addRow("T") << int(IndexT);
}

void TestTouch::holdOnSOrTDeletesNothing()
{
    QFETCH(int, index);
    LessonWindow window;
    QVERIFY(ShowSettled(window));
    PlacePoints(window, 1);
    const PointTable table = window.State.PointTable;
    const size_t steps = Steps(window);
    Finger(window).press(0, DrawnAt(window, index));
    QTest::qWait(interaction::HoldToDeleteMs + 200);
    QVERIFY(!window.drawingArea->holdSign());
    Finger(window).release(0, DrawnAt(window, index));
    QVERIFY(window.State.PointTable == table);
    QCOMPARE(window.State.PointCount, 1);
    QCOMPARE(Steps(window), steps);
}

void TestTouch::secondFingerIsIgnoredWhileOneCarries()
{
    LessonWindow window;
    QVERIFY(ShowSettled(window));
    PlacePoints(window, 2);
    const QPoint a = DrawnAt(window, 1);
    const QPoint b = DrawnAt(window, 2);
    Finger(window).press(0, a);
    Finger(window).move(0, QPoint(300, 300));
    Finger(window).stationary(0).press(1, b);
    QCOMPARE(window.State.HitIndex(), 1);
    Finger(window).move(0, QPoint(320, 330)).move(1, QPoint(600, 200));
    QCOMPARE(DrawnAt(window, 1), QPoint(320, 330));
    QCOMPARE(DrawnAt(window, 2), b);
    Finger(window).stationary(0).release(1, QPoint(600, 200));
    QCOMPARE(window.State.PointCount, 2);
    QVERIFY(window.State.Dragging);
    Finger(window).release(0, QPoint(320, 330));
    QVERIFY(!window.State.Dragging);
    QCOMPARE(window.State.PointCount, 2);
    QCOMPARE(DrawnAt(window, 2), b);
}

// A pinch on empty ground: two fingers that come down and part again.
void TestTouch::secondFingerMakesATapNothing()
{
    LessonWindow window;
    QVERIFY(ShowSettled(window));
    const quint64 renderings = window.renderings();
    Finger(window).press(0, QPoint(300, 300));
    Finger(window).stationary(0).press(1, QPoint(340, 300));
    Finger(window).move(0, QPoint(290, 300)).move(1, QPoint(360, 300));
    Finger(window).release(0, QPoint(290, 300)).release(1, QPoint(360, 300));
    Tap(window.drawingArea, QPoint(600, 100)); // a later tap is a tap again
    QCOMPARE(window.State.PointCount, 1);
    QCOMPARE(window.renderings(), renderings + 1);
}

// The system takes the touch away (a palm, a notification): the carry ends
// as a release, where the point is, and later steps of that touch do nothing.
void TestTouch::cancelEndsTheCarryWhereThePointIs()
{
    LessonWindow window;
    QVERIFY(ShowSettled(window));
    PlacePoints(window, 1);
    const size_t steps = Steps(window);
    Finger(window).press(0, DrawnAt(window, 1));
    Finger(window).move(0, QPoint(400, 300));
    QTouchEvent cancel(QEvent::TouchCancel, TouchScreen());
    QApplication::sendEvent(window.drawingArea, &cancel);
    QVERIFY(!window.State.Dragging);
    QCOMPARE(DrawnAt(window, 1), QPoint(400, 300));
    QCOMPARE(Steps(window), steps + 1);
    Finger(window).move(0, QPoint(500, 350));
    Finger(window).release(0, QPoint(500, 350));
    QCOMPARE(DrawnAt(window, 1), QPoint(400, 300));
    QCOMPARE(window.State.PointCount, 1);
}

// A touch whose end never came (a platform lost its cancel): the next touch,
// here from a second touch screen so that Qt begins it while the first is
// still down, puts the carried point down where it is and is a tap of its own.
void TestTouch::touchAfterOneWithoutAnEndStartsAnew()
{
    LessonWindow window;
    QVERIFY(ShowSettled(window));
    PlacePoints(window, 1);
    const size_t steps = Steps(window);
    Finger(window).press(0, DrawnAt(window, 1));
    Finger(window).move(0, QPoint(400, 300));
    static QPointingDevice* const laterScreen = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
    QTest::touchEvent(window.drawingArea, laterScreen).press(0, EmptyGround(0), window.drawingArea);
    QVERIFY(!window.State.Dragging);
    QCOMPARE(DrawnAt(window, 1), QPoint(400, 300));
    QTest::touchEvent(window.drawingArea, laterScreen).release(0, EmptyGround(0), window.drawingArea);
    QCOMPARE(window.State.PointCount, 2);
    QCOMPARE(Steps(window), steps + 2);
    Finger(window).move(0, QPoint(500, 350));
    Finger(window).release(0, QPoint(500, 350));
    QCOMPARE(DrawnAt(window, 1), QPoint(400, 300));
    QCOMPARE(window.State.PointCount, 2);
}

// A tap, a carry and a hold are three steps; Ctrl+Z goes back through them.
void TestTouch::undoTakesBackEachTouchStep()
{
    LessonWindow window;
    QVERIFY(ShowSettled(window));
    const interaction::Figure start = window.figureNow();
    const size_t steps = Steps(window);
    Tap(window.drawingArea, EmptyGround(0));
    Tap(window.drawingArea, EmptyGround(1));
    const interaction::Figure twoPoints = window.figureNow();
    Finger(window).press(0, DrawnAt(window, 2));
    Finger(window).move(0, QPoint(400, 400));
    Finger(window).release(0, QPoint(400, 400));
    const interaction::Figure carried = window.figureNow();
    Finger(window).press(0, DrawnAt(window, 1));
    QTRY_COMPARE(window.State.PointCount, 1);
    Finger(window).release(0, EmptyGround(0));
    QCOMPARE(Steps(window), steps + 4);

    window.undoFigureChange();
    QVERIFY(window.figureNow() == carried);
    window.undoFigureChange();
    QVERIFY(window.figureNow() == twoPoints);
    window.undoFigureChange();
    window.undoFigureChange();
    QVERIFY(window.figureNow() == start);
}

// A screen that holds the whole window, as the offscreen platform's screen
// of 800 x 600 does not: Qt finds no window for a touch point beyond it.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" PUNKT_LARGE_SCREEN);
    QApplication application(argc, argv);
    TestTouch test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_touch.moc"

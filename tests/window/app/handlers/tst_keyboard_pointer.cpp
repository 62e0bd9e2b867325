// The drawing area from the keyboard: its pointer, the keys that stand for
// the mouse (they must do exactly what the mouse does at the same place),
// and the cross-hair that is drawn over the picture only while the area
// has the focus.
#define QTEST_QPA_MOUSE_HANDLING

#include "window_fixture.h"

#include "controls/focus_mark.h"
#include "controls/paint_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QTest>

using geometry::IndexS;
using geometry::IndexT;

namespace {
bool ShowFocused(LessonWindow& window)
{
    if (!ShowSettled(window)) {
        return false;
    }
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        return false;
    }
    window.drawingArea->setFocus(Qt::TabFocusReason);
    return window.drawingArea->hasFocus();
}

void Key(LessonWindow& window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(window.drawingArea, Qt::Key(key), modifiers);
}

// One step of a gesture, done with the keyboard or with the mouse.
struct Step {
    enum Kind { Click, RightClick, Pick, CarryTo, Drop } kind;
    QPoint at; // paint-box pixels
};

// Empty ground, away from S and T.
const QPoint Ground1(150, 120);
const QPoint Ground2(240, 160);
const QPoint Ground3(200, 520);

// The pointer goes to the step's place first, as the mouse does, unless it
// is there already (a mouse released where it was pressed does not move).
void ByKeyboard(LessonWindow& window, const Step& step)
{
    if (window.drawingArea->keyboardPointer() != step.at) {
        window.drawingArea->moveKeyboardPointer(step.at);
    }
    switch (step.kind) {
    case Step::Click:
    case Step::Pick:
    case Step::Drop: Key(window, Qt::Key_Space); break;
    case Step::RightClick: Key(window, Qt::Key_Delete); break;
    case Step::CarryTo: break; // the move above carries it
    }
}

void ByMouse(LessonWindow& window, const Step& step)
{
    widgets::PaintBox* box = window.drawingArea;
    switch (step.kind) {
    case Step::Click: QTest::mouseClick(box, Qt::LeftButton, {}, step.at); break;
    case Step::RightClick: QTest::mouseClick(box, Qt::RightButton, {}, step.at); break;
    case Step::Pick: QTest::mousePress(box, Qt::LeftButton, {}, step.at); break;
    case Step::CarryTo: QTest::mouseMove(box, step.at); break;
    case Step::Drop: QTest::mouseRelease(box, Qt::LeftButton, {}, step.at); break;
    }
}

// What a gesture leaves: the points, and how often the picture was drawn.
struct Outcome {
    geometry::PointTable table;
    int32_t count;
    quint64 renderings;
    bool dragging;
};

Outcome Perform(const QList<Step>& steps, bool keyboard)
{
    LessonWindow window;
    if (!ShowFocused(window)) {
        return {};
    }
    QTest::mouseMove(window.drawingArea, QPoint(1, 1));
    const quint64 before = window.renderings();
    for (const Step& step : steps) {
        keyboard ? ByKeyboard(window, step) : ByMouse(window, step);
    }
    return {window.State.PointTable, window.State.PointCount, window.renderings() - before, window.State.Dragging};
}

QPoint Drawn(const LessonWindow& window, int entry)
{
    return DrawnAt(window, entry);
}
} // namespace

Q_DECLARE_METATYPE(QList<Step>)

class TestKeyboardPointer : public QObject {
    Q_OBJECT

private slots:
    void arrowsMoveThePointerInsideTheArea_data();
    void arrowsMoveThePointerInsideTheArea();
    void keysDoWhatTheMouseDoes_data();
    void keysDoWhatTheMouseDoes();
    void spacePicksArrowsCarrySpaceDrops();
    void lettersPutThePointerOnPoints_data();
    void lettersPutThePointerOnPoints();
    void leavingTheAreaDropsACarriedPoint();
    void aHeldKeyActsOnce();
    void crossHairOnlyWhileTheAreaHasTheFocus();
};

void TestKeyboardPointer::arrowsMoveThePointerInsideTheArea_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QPoint>("to");
    const Qt::KeyboardModifiers none;
    QTest::addRow("right") << QPoint(100, 100) << int(Qt::Key_Right) << none << QPoint(110, 100);
    QTest::addRow("up with shift") << QPoint(100, 100) << int(Qt::Key_Up) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                   << QPoint(100, 50);
    QTest::addRow("down with ctrl") << QPoint(100, 100) << int(Qt::Key_Down)
                                    << Qt::KeyboardModifiers(Qt::ControlModifier) << QPoint(100, 101);
    QTest::addRow("keypad left") << QPoint(100, 100) << int(Qt::Key_Left)
                                 << Qt::KeyboardModifiers(Qt::KeypadModifier) << QPoint(90, 100);
    QTest::addRow("left edge") << QPoint(4, 100) << int(Qt::Key_Left) << none << QPoint(0, 100);
    QTest::addRow("top edge") << QPoint(100, 30) << int(Qt::Key_Up) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                              << QPoint(100, 0);
    QTest::addRow("right edge") << QPoint(820, 100) << int(Qt::Key_Right) << none << QPoint(825, 100);
    QTest::addRow("bottom edge") << QPoint(100, 660) << int(Qt::Key_Down) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                 << QPoint(100, 671);
}

void TestKeyboardPointer::arrowsMoveThePointerInsideTheArea()
{
    QFETCH(QPoint, from);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QPoint, to);
    LessonWindow window;
    QVERIFY(ShowFocused(window));
    window.drawingArea->moveKeyboardPointer(from);
    const quint64 before = window.renderings();
    Key(window, key, modifiers);
    QCOMPARE(window.drawingArea->keyboardPointer(), to);
    QCOMPARE(window.renderings(), before); // a move without a picked point draws nothing
}

// Each gesture once with the keys and once with the mouse at the same
// places: the same points, and the picture drawn as often.
void TestKeyboardPointer::keysDoWhatTheMouseDoes_data()
{
    QTest::addColumn<QList<Step>>("steps");
    const QPoint s(386, 336); // S at the design size
    const QPoint t(420, 370); // T, hidden at start
    QTest::addRow("add on empty ground") << QList<Step>{{Step::Click, Ground1}};
    QTest::addRow("carry S and drop it")
        << QList<Step>{{Step::Pick, s}, {Step::CarryTo, s + QPoint(10, 0)}, {Step::CarryTo, s + QPoint(60, -50)},
                       {Step::Drop, s + QPoint(60, -50)}};
    QTest::addRow("carry a hidden T") << QList<Step>{{Step::Pick, t}, {Step::CarryTo, Ground2}, {Step::Drop, Ground2}};
    QTest::addRow("pick and drop without moving") << QList<Step>{{Step::Pick, s}, {Step::Drop, s}};
    QTest::addRow("delete the middle point")
        << QList<Step>{{Step::Click, Ground1}, {Step::Click, Ground2}, {Step::Click, Ground3},
                       {Step::RightClick, Ground2}};
    QTest::addRow("right click on S does nothing") << QList<Step>{{Step::RightClick, s}};
    QList<Step> nine;
    for (int i = 0; i < 9; ++i) {
        nine << Step{Step::Click, QPoint(60 + 40 * i, 60)};
    }
    QTest::addRow("a ninth point is refused but repaints") << nine;
}

void TestKeyboardPointer::keysDoWhatTheMouseDoes()
{
    QFETCH(QList<Step>, steps);
    const Outcome keys = Perform(steps, true);
    const Outcome mouse = Perform(steps, false);
    QCOMPARE(keys.count, mouse.count);
    QCOMPARE(keys.table, mouse.table);
    QCOMPARE(keys.renderings, mouse.renderings);
    QCOMPARE(keys.dragging, mouse.dragging);
    QVERIFY(!keys.dragging);
}

void TestKeyboardPointer::spacePicksArrowsCarrySpaceDrops()
{
    LessonWindow window;
    QVERIFY(ShowFocused(window));
    Key(window, Qt::Key_S);
    QCOMPARE(window.drawingArea->keyboardPointer(), Drawn(window, IndexS));
    Key(window, Qt::Key_Space);
    QVERIFY(window.State.Dragging);
    QCOMPARE(window.State.PointCount, 0); // picked, not added
    const QPoint start = Drawn(window, IndexS);
    Key(window, Qt::Key_Right);
    Key(window, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(Drawn(window, IndexS), start + QPoint(10, 50));
    Key(window, Qt::Key_Space);
    QVERIFY(!window.State.Dragging);
    Key(window, Qt::Key_Right); // the pointer alone moves on
    QCOMPARE(Drawn(window, IndexS), start + QPoint(10, 50));
    QCOMPARE(window.drawingArea->keyboardPointer(), start + QPoint(20, 50));
}

void TestKeyboardPointer::lettersPutThePointerOnPoints_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("entry"); // -1: the pointer stays
    QTest::addRow("S") << int(Qt::Key_S) << IndexS;
    QTest::addRow("T, also while hidden") << int(Qt::Key_T) << IndexT;
    QTest::addRow("A") << int(Qt::Key_A) << 1;
    QTest::addRow("B") << int(Qt::Key_B) << 2;
    QTest::addRow("C, not placed") << int(Qt::Key_C) << -1;
    QTest::addRow("H, not placed") << int(Qt::Key_H) << -1;
    QTest::addRow("X, no point") << int(Qt::Key_X) << -1;
}

void TestKeyboardPointer::lettersPutThePointerOnPoints()
{
    QFETCH(int, key);
    QFETCH(int, entry);
    LessonWindow window;
    QVERIFY(ShowFocused(window));
    for (const QPoint at : {Ground1, Ground2}) {
        window.drawingArea->moveKeyboardPointer(at);
        Key(window, Qt::Key_Space);
    }
    QCOMPARE(window.State.PointCount, 2);
    const QPoint before(300, 300);
    window.drawingArea->moveKeyboardPointer(before);
    Key(window, key);
    QCOMPARE(window.drawingArea->keyboardPointer(), entry < 0 ? before : Drawn(window, entry));
}

// Leaving the area with a point in hand puts it down, as a released button
// would: the next mouse move over the area carries nothing.
void TestKeyboardPointer::leavingTheAreaDropsACarriedPoint()
{
    LessonWindow window;
    QVERIFY(ShowFocused(window));
    Key(window, Qt::Key_S);
    Key(window, Qt::Key_Space);
    QVERIFY(window.State.Dragging);
    QTest::keyClick(window.drawingArea, Qt::Key_Tab);
    QVERIFY(!window.drawingArea->hasFocus());
    QVERIFY(!window.State.Dragging);
    const geometry::StoredPoint s = window.State.PointTable[IndexS];
    QTest::mouseMove(window.drawingArea, QPoint(100, 100));
    QCOMPARE(window.State.PointTable[IndexS], s);
}

// A held Space or Delete repeats; a mouse button does not.
void TestKeyboardPointer::aHeldKeyActsOnce()
{
    LessonWindow window;
    QVERIFY(ShowFocused(window));
    window.drawingArea->moveKeyboardPointer(Ground1);
    for (const int key : {Qt::Key_Space, Qt::Key_Delete}) {
        QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(window.drawingArea, &repeat);
    }
    QCOMPARE(window.State.PointCount, 0);
    Key(window, Qt::Key_Space);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(window.drawingArea, &repeat);
    QCOMPARE(window.State.PointCount, 1);
}

// The cross-hair and the ring are drawn over the copied picture and never
// into it: without the focus the area shows the back buffer, pixel for pixel.
void TestKeyboardPointer::crossHairOnlyWhileTheAreaHasTheFocus()
{
    LessonWindow window;
    QVERIFY(ShowSettled(window));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    widgets::PaintBox* box = window.drawingArea;
    const auto shown = [box] { return box->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    const QImage picture = window.backBuffer().copy(box->rect());
    QCOMPARE(shown(), picture);
    box->setFocus(Qt::TabFocusReason);
    box->moveKeyboardPointer(QPoint(300, 200));
    const QImage focused = shown();
    QCOMPARE(window.backBuffer().copy(box->rect()), picture);
    const int ring = widgets::FocusRingWidth;
    const QRegion marks = QRegion(box->rect()) - QRegion(box->rect().adjusted(ring, ring, -ring, -ring))
                        + widgets::PaintBox::CrossHairBounds(QPoint(300, 200));
    int differing = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (focused.pixel(x, y) != picture.pixel(x, y)) {
                QVERIFY2(marks.contains(QPoint(x, y)), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                ++differing;
            }
        }
    }
    QVERIFY(differing > 0);
    QCOMPARE(focused.pixel(300 + 5, 200), widgets::FocusMarkColour.rgb());
    QCOMPARE(focused.pixel(300, 200), picture.pixel(300, 200)); // the pointed-at pixel shows
    window.horizontalSweepRadio->setFocus(Qt::TabFocusReason);
    QCOMPARE(shown(), picture);
}

QTEST_MAIN(TestKeyboardPointer)
#include "tst_keyboard_pointer.moc"

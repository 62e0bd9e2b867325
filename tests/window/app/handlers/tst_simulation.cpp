#include "window_fixture.h"

#include "controls/paint_box.h"
#include "controls/spin_edit.h"
#include "controls/timer.h"

#include <QPushButton>
#include <QRadioButton>

using geometry::IndexS;
using geometry::StoredPoint;

namespace {
// Returned by value, so a position read before a step can be compared with one read after it.
StoredPoint S(const LessonWindow& window)
{
    return window.State.PointTable[IndexS];
}

// A running animation along the axis of `radio`, with the step width set
// through the step width edit as the user sets it.
void StartRun(LessonWindow& window, QRadioButton* radio, int stepWidth)
{
    radio->setChecked(true);
    window.stepWidthEdit->setValue(stepWidth);
    // startOrStopSimulation() is a toggle: called on a running animation it would stop it.
    if (!window.State.SimulationOn) {
        window.startOrStopSimulation();
    }
}
} // namespace

// Each slot builds its own window, so no sense, position or delay carries over from one test to
// the next.
class TestSimulation : public QObject {
    Q_OBJECT

private slots:
    void startAndStop();
    void timerDrivesTheSteps();
    void stepWidthZeroStillRepaints();
    void turnsAtTheFarEdge_data();
    void turnsAtTheFarEdge();
    void switchingAxesMidRun();
    void restartKeepsPositionAndSense();
    void delayChangeOnlyRetimesARun();
    void resizeStopsTheRun();
};

void TestSimulation::startAndStop()
{
    LessonWindow window;
    QVERIFY(ShowSettled(window));
    window.delayEdit->setValue(17);
    const quint64 before = window.renderings();

    // No event loop runs between start and stop, so the 17 ms timer cannot fire and the rendering
    // count stays at its old value.
    window.startOrStopSimulation();
    QVERIFY(window.State.SimulationOn);
    QCOMPARE(window.animationTimer->interval(), 17);
    QVERIFY(window.animationTimer->isActive());
    QCOMPARE(window.simulationButton->text(), QStringLiteral("Stopp"));

    window.startOrStopSimulation();
    QVERIFY(!window.State.SimulationOn);
    QCOMPARE(window.animationTimer->interval(), 0);
    QVERIFY(!window.animationTimer->isActive());
    QCOMPARE(window.simulationButton->text(), QStringLiteral("Simulation"));
    QCOMPARE(window.renderings(), before);
}

// The click on D2 and the ticks of the timer reach their handlers.
void TestSimulation::timerDrivesTheSteps()
{
    LessonWindow window;
    QVERIFY(ShowSettled(window));
    window.horizontalSweepRadio->setChecked(true);
    // With the sense forward, x has to grow, which gives the wait below a direction to look for.
    window.State.MoveForward = true;
    const StoredPoint start = S(window);
    QTest::mouseClick(window.simulationButton, Qt::LeftButton);
    QVERIFY(window.State.SimulationOn);
    // The wait runs the event loop, which lets the timer fire. No exact position is compared, as
    // the number of ticks depends on the machine.
    QTRY_VERIFY(S(window).x > start.x + 2);
    QCOMPARE(S(window).y, start.y);
    QTest::mouseClick(window.simulationButton, Qt::LeftButton);
    QVERIFY(!window.animationTimer->isActive());
}

void TestSimulation::stepWidthZeroStillRepaints()
{
    LessonWindow window;
    QVERIFY(ShowSettled(window));
    StartRun(window, window.horizontalSweepRadio, 0);
    QCOMPARE(window.State.StepWidth, 0);
    const StoredPoint start = S(window);
    const quint64 before = window.renderings();
    // A step of 0 leaves S in place, yet three steps still give three renderings.
    for (int i = 0; i < 3; ++i) {
        window.stepSimulation();
    }
    QCOMPARE(S(window), start);
    QCOMPARE(window.renderings(), before + 3);
}

void TestSimulation::turnsAtTheFarEdge_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addRow("right edge, r1") << true;
    QTest::addRow("bottom edge, R2") << false;
}

// Step width 3 from 3 pixels before the edge: onto the edge, beyond the
// band, so the sense inverts and the next step comes back.
void TestSimulation::turnsAtTheFarEdge()
{
    QFETCH(bool, horizontal);
    LessonWindow window;
    QVERIFY(ShowSettled(window));
    StartRun(window, horizontal ? window.horizontalSweepRadio : window.verticalSweepRadio, 3);
    window.State.MoveForward = true;
    const int32_t shift = window.State.ShiftX;
    // The shift is subtracted for x and not for y. With a width of 826 and a shift of 50, from.x
    // is 773 and onEdge.x is 776, which is 826 once the shift is added.
    const StoredPoint from = horizontal ? StoredPoint{window.drawingArea->width() - 3 - shift, 300}
                                        : StoredPoint{300, window.drawingArea->height() - 3};
    const StoredPoint onEdge = horizontal ? StoredPoint{from.x + 3, 300} : StoredPoint{300, from.y + 3};
    window.State.PointTable[IndexS] = from;

    window.stepSimulation();
    QCOMPARE(S(window), onEdge);
    QVERIFY(!window.State.MoveForward);
    QCOMPARE(window.State.ShiftX, shift);
    // The turn leaves S on the edge, and the following step of 3 brings it back to `from` without
    // inverting the sense a second time.
    window.stepSimulation();
    QCOMPARE(S(window), from);
    QVERIFY(!window.State.MoveForward);
}

// The axis is read at every tick, and both axes share the sense.
void TestSimulation::switchingAxesMidRun()
{
    LessonWindow window;
    QVERIFY(ShowSettled(window));
    StartRun(window, window.horizontalSweepRadio, 2);
    window.State.MoveForward = false;
    const StoredPoint start = S(window);

    window.stepSimulation();
    QCOMPARE(S(window), (StoredPoint{start.x - 2, start.y}));
    // The axis changes between two steps without a restart. The offsets add up to (-2, 0), (-2,
    // -2) and (-4, -2).
    window.verticalSweepRadio->click();
    window.stepSimulation();
    QCOMPARE(S(window), (StoredPoint{start.x - 2, start.y - 2}));
    window.horizontalSweepRadio->click();
    window.stepSimulation();
    QCOMPARE(S(window), (StoredPoint{start.x - 4, start.y - 2}));
    QVERIFY(!window.State.MoveForward);
}

void TestSimulation::restartKeepsPositionAndSense()
{
    LessonWindow window;
    QVERIFY(ShowSettled(window));
    StartRun(window, window.verticalSweepRadio, 4);
    window.State.MoveForward = true;
    window.State.PointTable[IndexS] = {300, window.drawingArea->height() - 3};
    window.stepSimulation(); // turns at the bottom
    QVERIFY(!window.State.MoveForward);
    // The position after the turn is the reference for the restart, whatever the turn made of it.
    const StoredPoint stopped = S(window);

    // The first call stops the run and the second starts it again.
    window.startOrStopSimulation();
    window.startOrStopSimulation();
    QVERIFY(window.animationTimer->isActive());
    QCOMPARE(S(window), stopped);
    QVERIFY(!window.State.MoveForward);
    window.stepSimulation();
    QCOMPARE(S(window), (StoredPoint{stopped.x, stopped.y - 4}));
}

void TestSimulation::delayChangeOnlyRetimesARun()
{
    LessonWindow window;
    QVERIFY(ShowSettled(window));
    window.delayEdit->setValue(20);
    // Without a run the delay is just remembered: the interval stays 0 until the start below picks
    // up the 20.
    QVERIFY(!window.State.SimulationOn);
    QCOMPARE(window.animationTimer->interval(), 0);
    QVERIFY(!window.animationTimer->isActive());

    window.startOrStopSimulation();
    QCOMPARE(window.animationTimer->interval(), 20);
    // During a run the new delay reaches the timer at once, without a stop and a start.
    window.delayEdit->setValue(35);
    QCOMPARE(window.animationTimer->interval(), 35);
    QVERIFY(window.animationTimer->isActive());
    window.startOrStopSimulation();
    window.delayEdit->setValue(3);
    QCOMPARE(window.animationTimer->interval(), 0);
    QVERIFY(!window.animationTimer->isActive());
}

// A new size of the drawing panel (the window is maximised) stops the run
// and resets the figure; the sense of the sweep is kept.
void TestSimulation::resizeStopsTheRun()
{
    LessonWindow window;
    QVERIFY(ShowSettled(window));
    QTest::mouseClick(window.drawingArea, Qt::LeftButton, {}, QPoint(60, 60));
    StartRun(window, window.horizontalSweepRadio, 5);
    // Set to the backward sense so that the last check can tell a kept sense from one put back to
    // forward.
    window.State.MoveForward = false;
    window.stepSimulation();
    QCOMPARE(window.simulationButton->text(), QStringLiteral("Stopp"));

    window.setWindowState(Qt::WindowMaximized);
    // The new size arrives through the window system, so the test has to wait for it. The checks
    // that follow need no wait of their own, because they run after the stop has been seen.
    QTRY_VERIFY(!window.State.SimulationOn);
    QCOMPARE(window.animationTimer->interval(), 0);
    QVERIFY(!window.animationTimer->isActive());
    QCOMPARE(window.simulationButton->text(), QStringLiteral("Simulation"));
    QCOMPARE(window.State.PointCount, 0);
    // Read after the reset, so S is compared with the origin that holds for the new size.
    const int32_t origin = window.State.Origin();
    QCOMPARE(S(window), (StoredPoint{origin, origin}));
    QVERIFY(!window.State.MoveForward);
}

QTEST_MAIN(TestSimulation)
#include "tst_simulation.moc"

/*
 * Checks the single step that carries a centre to and fro inside a band of the paint box.
 * SweepStep takes a centre with its sense, a step width, an axis and the area, and returns the
 * next state, which the longer tests feed back in. The expected values rest on one order: the
 * centre moves first, and then the sense inverts if the new place lies outside the band.
 */
#include "interaction/sweep.h"

#include <QTest>

using interaction::SweepArea;
using interaction::SweepAxis;
using interaction::SweepState;
using interaction::SweepStep;

// QTest keeps the values of a data column through Qt's meta-type system, which this makes
// SweepAxis known to. The macro belongs at global scope, outside the namespace below.
Q_DECLARE_METATYPE(SweepAxis)

namespace {
// A paint box of 826 x 672 whose last rendering shifted x by 50: the
// horizontal band is stored x -48 to 774, the vertical band y 2 to 670.
constexpr SweepArea Area{826, 672, 50};
} // namespace

class TestSweep : public QObject {
    Q_OBJECT

private slots:
    void oneStep_data();
    void oneStep();
    void turnsAtTheEdgeAndComesBack_data();
    void turnsAtTheEdgeAndComesBack();
    void beyondABoundItStepsToAndFro();
};

// The band ends 2 pixels inside the box: 2 - 50 = -48 and 826 - 2 - 50 = 774 in stored x, 2 and
// 672 - 2 = 670 in y. The bounds belong to the band, so landing on one keeps the sense.
void TestSweep::oneStep_data()
{
    QTest::addColumn<SweepAxis>("axis");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("stepWidth");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<bool>("forwardAfter");

    const auto H = SweepAxis::Horizontal;
    const auto V = SweepAxis::Vertical;
    QTest::addRow("right") << H << QPoint(336, 336) << true << 1 << QPoint(337, 336) << true;
    QTest::addRow("left") << H << QPoint(336, 336) << false << 5 << QPoint(331, 336) << false;
    QTest::addRow("down") << V << QPoint(336, 336) << true << 3 << QPoint(336, 339) << true;
    QTest::addRow("up") << V << QPoint(336, 336) << false << 3 << QPoint(336, 333) << false;
    QTest::addRow("step width 0 stays") << H << QPoint(336, 336) << true << 0 << QPoint(336, 336) << true;
    QTest::addRow("onto the right bound, no turn") << H << QPoint(773, 9) << true << 1 << QPoint(774, 9) << true;
    // The centre is not held at 774; the step is taken in full and only the sense changes.
    QTest::addRow("past the right bound turns") << H << QPoint(774, 9) << true << 1 << QPoint(775, 9) << false;
    QTest::addRow("onto the left bound, no turn") << H << QPoint(-47, 9) << false << 1 << QPoint(-48, 9) << false;
    QTest::addRow("past the left bound turns") << H << QPoint(-48, 9) << false << 1 << QPoint(-49, 9) << true;
    // The step reaches 1, beyond the bound of 2. With the shift taken off as for x, the bound
    // would be -48 and there would be no turn.
    QTest::addRow("vertical bounds ignore the shift") << V << QPoint(9, 3) << false << 2 << QPoint(9, 1) << true;
    QTest::addRow("past the bottom turns") << V << QPoint(9, 669) << true << 2 << QPoint(9, 671) << false;
    QTest::addRow("below the bottom moving down turns up") << V << QPoint(9, 700) << true << 1 << QPoint(9, 701)
                                                         << false;
    // 799 is still beyond 774 although the step went left. The new place alone decides, so the
    // sense inverts to forward.
    QTest::addRow("a bound passed against the sense still turns")
        << H << QPoint(800, 9) << false << 1 << QPoint(799, 9) << true;
}

void TestSweep::oneStep()
{
    QFETCH(SweepAxis, axis);
    QFETCH(QPoint, from);
    QFETCH(bool, forward);
    QFETCH(int, stepWidth);
    QFETCH(QPoint, to);
    QFETCH(bool, forwardAfter);
    const SweepState next = SweepStep({{from.x(), from.y()}, forward}, stepWidth, axis, Area);
    QCOMPARE(QPoint(next.centre.x, next.centre.y), to);
    QCOMPARE(next.moveForward, forwardAfter);
}

void TestSweep::turnsAtTheEdgeAndComesBack_data()
{
    QTest::addColumn<SweepAxis>("axis");
    QTest::addColumn<QPoint>("from"); // drawing column W - 3, or row H - 3
    // The start is 773; the first step reaches 776, past 774, and the second returns to 773,
    // inside the band, so it must not turn again.
    QTest::addRow("right edge") << SweepAxis::Horizontal << QPoint(826 - 3 - 50, 336);
    QTest::addRow("bottom edge") << SweepAxis::Vertical << QPoint(336, 672 - 3);
}

// With step width 3 from 3 pixels before the edge: the step lands on the
// edge, beyond the band, the sense inverts, and the next step comes back.
void TestSweep::turnsAtTheEdgeAndComesBack()
{
    QFETCH(SweepAxis, axis);
    QFETCH(QPoint, from);
    const QPoint along = axis == SweepAxis::Horizontal ? QPoint(3, 0) : QPoint(0, 3);
    SweepState state{{from.x(), from.y()}, true};
    state = SweepStep(state, 3, axis, Area);
    QCOMPARE(QPoint(state.centre.x, state.centre.y), from + along);
    QVERIFY(!state.moveForward);
    state = SweepStep(state, 3, axis, Area);
    QCOMPARE(QPoint(state.centre.x, state.centre.y), from);
    QVERIFY(!state.moveForward);
}

// S left far outside the band cannot get back: each step inverts the sense.
void TestSweep::beyondABoundItStepsToAndFro()
{
    SweepState state{{336, 900}, true};
    for (int i = 0; i < 4; ++i) {
        state = SweepStep(state, 4, SweepAxis::Vertical, Area);
        // 904 and 900 both lie beyond 670, so each step turns the next one round: even rounds go
        // down to 904, odd ones back up to 900.
        QCOMPARE(state.centre.y, i % 2 == 0 ? 904 : 900);
    }
    QCOMPARE(state.centre.x, 336);
}

QTEST_APPLESS_MAIN(TestSweep)
#include "tst_sweep.moc"

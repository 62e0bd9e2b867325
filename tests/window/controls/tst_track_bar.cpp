/*
 * Checks how TrackBar keeps its position inside its range and when it reports a change. The
 * data-driven test covers the limits, the other two count changed signals for moves made by the
 * program and by slider actions. A signal is expected only if the position ends up somewhere else,
 * whatever caused the move.
 */
#include "controls/track_bar.h"

#include <QSignalSpy>
#include <QTest>

using widgets::TrackBar;

class TestTrackBar : public QObject {
    Q_OBJECT

private slots:
    void rangeRules_data();
    void rangeRules();
    void changeOnlyWhenThePositionMoves();
    void userMoveReportsOnce();
};

// Each row starts from a fresh bar (0..10, position 0), applies min, max
// and position in this order, and checks the result.
void TestTrackBar::rangeRules_data()
{
    QTest::addColumn<int>("setMax");
    QTest::addColumn<int>("setMin");
    QTest::addColumn<int>("setPosition");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("position");
    QTest::addRow("plain") << 100 << 10 << 50 << 10 << 100 << 50;
    QTest::addRow("maximum below minimum ignored") << -5 << 0 << 3 << 0 << 10 << 3;
    // The maximum becomes 20 first, so a minimum of 30 is refused and stays 0; position 25 is then
    // clamped to 20.
    QTest::addRow("minimum above maximum ignored") << 20 << 30 << 25 << 0 << 20 << 20;
    QTest::addRow("position above range clamped") << 40 << 0 << 99 << 0 << 40 << 40;
    QTest::addRow("position below range clamped") << 40 << 5 << -7 << 5 << 40 << 5;
    QTest::addRow("raising the minimum pulls the position") << 40 << 15 << 15 << 15 << 40 << 15;
}

void TestTrackBar::rangeRules()
{
    QFETCH(int, setMax);
    QFETCH(int, setMin);
    QFETCH(int, setPosition);
    TrackBar bar;
    // The maximum has to go first: against the starting maximum of 10, a minimum of 15 would be
    // ignored.
    bar.setMax(setMax);
    bar.setMin(setMin);
    bar.setPosition(setPosition);
    QTEST(bar.min(), "min");
    QTEST(bar.max(), "max");
    QTEST(bar.position(), "position");
    // The slider's own value must agree with the position, since code may read either.
    QCOMPARE(bar.value(), bar.position());
}

void TestTrackBar::changeOnlyWhenThePositionMoves()
{
    TrackBar bar;
    QSignalSpy changed(&bar, &TrackBar::changed);
    // The bar already stands at 0.
    bar.setPosition(0);
    QCOMPARE(changed.count(), 0);
    bar.setPosition(7);
    QCOMPARE(changed.count(), 1);
    bar.setPosition(99); // clamped to 10: a move
    QCOMPARE(changed.count(), 2);
    bar.setPosition(12); // still 10: no move
    QCOMPARE(changed.count(), 2);
    bar.setMax(5); // shrinking the range moves the position
    QCOMPARE(bar.position(), 5);
    QCOMPARE(changed.count(), 3);
    bar.setMin(2); // the position stays inside: no move
    QCOMPARE(changed.count(), 3);
}

void TestTrackBar::userMoveReportsOnce()
{
    TrackBar bar;
    bar.setMax(20);
    QSignalSpy changed(&bar, &TrackBar::changed);
    bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(bar.position(), 1);
    QCOMPARE(changed.count(), 1);
    bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
    // One page is five steps: 1 + 5 = 6, well below the maximum of 20, so no clamping hides the
    // step size.
    QCOMPARE(bar.position(), 6);
    QCOMPARE(changed.count(), 2);
}

QTEST_MAIN(TestTrackBar)
#include "tst_track_bar.moc"

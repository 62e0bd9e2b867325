/*
 * Checks how a finger on the picture is understood: which table entry it takes, how far it may
 * stray before it counts as moving, when the hold sign shows, and what a whole gesture asks for.
 * The first three are plain functions fed from rows of numbers. The gesture keeps state between
 * calls, so its rows are short scripts: Run turns a step into a call, Told turns the answer into
 * text, and the texts are compared in order. Times are passed in as milliseconds, so nothing here
 * waits for a real clock.
 */
#include "interaction/touch_gesture.h"
#include "interaction/touch_rules.h"

#include <QList>
#include <QPoint>
#include <QStringList>
#include <QTest>

using geometry::IndexS;
using geometry::IndexT;
using geometry::PaintPoint;
using geometry::PointTable;
using interaction::TouchAction;
using interaction::TouchGesture;
using interaction::TouchTarget;

namespace {
// S stored at (100, 100) and T at (200, 200); with the shift of 50 they are
// drawn at (150, 100) and (250, 200).
constexpr int32_t Shift = 50;

// The points are written after S and T, so a list long enough to reach T's entry would overwrite
// T; the rows below use two at most.
PointTable TableWith(const QList<QPoint>& points)
{
    PointTable table{};
    table[IndexS] = {100, 100};
    table[IndexT] = {200, 200};
    for (int i = 0; i < points.size(); ++i) {
        // Entry 0 belongs to S, so the first point goes to entry 1, the number the rows expect for
        // it.
        table[size_t(i) + 1] = {points[i].x(), points[i].y()};
    }
    return table;
}

// One step of a finger, written as in the tables below: "A x y ms" comes
// down on A (drawn at 100, 100), "S x y ms" on S (drawn at 300, 300), "e x y
// ms" on empty ground; "m x y" moves, "t ms" is a tick of the clock, "u"
// lifts, "c" is a cancel and "o" another finger coming down.
struct Step {
    QString text;
};

// The position is the one drawn, in paint-box pixels, with no shift left to add. The last value
// says whether a hold may delete the entry: true for the point A, false for S.
const TouchTarget TargetA{1, {100, 100}, true};
const TouchTarget TargetS{IndexS, {300, 300}, false};

TouchAction Run(TouchGesture& gesture, const QString& step)
{
    const QStringList parts = step.split(QLatin1Char(' '));
    // value() gives an empty string past the end, which reads as 0, so steps without coordinates
    // such as "u" still get through the line that builds the position.
    const auto number = [&](int i) { return parts.value(i).toInt(); };
    const PaintPoint at{number(1), number(2)};
    switch (parts[0].at(0).toLatin1()) {
    case 'A': return gesture.down(at, number(3), TargetA);
    case 'S': return gesture.down(at, number(3), TargetS);
    case 'e': return gesture.down(at, number(3), std::nullopt);
    case 'm': return gesture.move(at);
    case 't': return gesture.tick(number(1));
    case 'u': return gesture.up();
    case 'c': return gesture.cancel();
    // otherFinger() answers nothing itself, so an empty action stands in, which Told must turn
    // into an empty text for the rows to hold.
    case 'o': gesture.otherFinger(); return {};
    }
    // A mistyped step stops the program here; otherwise it could pass for a step without an
    // answer.
    qFatal("unknown step %s", qPrintable(step));
}

// An action that asks for nothing becomes an empty text, which the caller leaves out. The position
// is told just for carrying and adding, so a wrong position in another kind of action would not
// show up in the rows.
QString Told(const TouchAction& action)
{
    using Kind = TouchAction::Kind;
    const QString at = QStringLiteral(" (%1, %2)").arg(action.at.x).arg(action.at.y);
    switch (action.kind) {
    case Kind::None: return {};
    case Kind::PickUp: return QStringLiteral("pick up %1").arg(action.entry);
    case Kind::Carry: return QStringLiteral("carry %1 to").arg(action.entry) + at;
    case Kind::PutDown: return QStringLiteral("put down %1").arg(action.entry);
    case Kind::AddPoint: return QStringLiteral("add at") + at;
    case Kind::Delete: return QStringLiteral("delete %1").arg(action.entry);
    }
    return {};
}
} // namespace

class TestTouchRules : public QObject {
    Q_OBJECT

private slots:
    void fingerTakesTheNearestWithinReach_data();
    void fingerTakesTheNearestWithinReach();
    void slopIsARoundDisc_data();
    void slopIsARoundDisc();
    void holdSignClosesUntilTheDeletion_data();
    void holdSignClosesUntilTheDeletion();
    void gestureAnswersEachStep_data();
    void gestureAnswersEachStep();
    void holdShowsItsSignOnlyWhileItMayDelete();
};

// Reach is a disc of 24 pixels, its edge included, around the drawn position, which is the stored
// x plus 50 and the stored y. For 16 and 17 pixels off, 256 + 289 = 545 is below 24 squared, 576;
// for 17 and 17 the sum of 578 is above it.
void TestTouchRules::fingerTakesTheNearestWithinReach_data()
{
    QTest::addColumn<QList<QPoint>>("points"); // stored, entries 1.. of the table
    QTest::addColumn<int>("pointCount");
    QTest::addColumn<bool>("tShown");
    QTest::addColumn<QPoint>("finger"); // paint-box pixels
    QTest::addColumn<int>("expected");  // -1: empty ground

    const QList<QPoint> none;
    QTest::addRow("empty ground") << none << 0 << true << QPoint(400, 400) << -1;
    QTest::addRow("S at its drawing position") << none << 0 << true << QPoint(150, 100) << IndexS;
    QTest::addRow("15 pixels beside S") << none << 0 << true << QPoint(165, 100) << IndexS;
    QTest::addRow("24 pixels above S is within reach") << none << 0 << true << QPoint(150, 76) << IndexS;
    QTest::addRow("25 pixels left of S is not") << none << 0 << true << QPoint(125, 100) << -1;
    QTest::addRow("16 and 17 pixels off S: 23.3 pixels") << none << 0 << true << QPoint(166, 117) << IndexS;
    QTest::addRow("17 and 17 pixels off S: 24.04 pixels") << none << 0 << true << QPoint(167, 117) << -1;
    QTest::addRow("the stored position of S without the shift") << none << 0 << true << QPoint(100, 100) << -1;
    QTest::addRow("A 15 pixels away") << QList<QPoint>{{0, 300}} << 1 << true << QPoint(50, 315) << 1;
    // A is drawn at x 50 and B at x 80, so a finger at 64 is 14 from A and 16 from B; at 67 it is
    // 17 and 13.
    QTest::addRow("the nearer of A and B") << QList<QPoint>{{0, 300}, {30, 300}} << 2 << true << QPoint(64, 300) << 1;
    QTest::addRow("the nearer of B and A") << QList<QPoint>{{0, 300}, {30, 300}} << 2 << true << QPoint(67, 300) << 2;
    QTest::addRow("of two at the same distance the later")
        << QList<QPoint>{{0, 300}, {20, 300}} << 2 << true << QPoint(60, 300) << 2;
    // Both are at distance 0, and the tie goes to the later entry here too: 1 after S's 0. T on a
    // point further down wins in the same way.
    QTest::addRow("a point on S beats S") << QList<QPoint>{{100, 100}} << 1 << true << QPoint(150, 100) << 1;
    QTest::addRow("a point nearer than S beats S") << QList<QPoint>{{110, 100}} << 1 << true << QPoint(158, 100) << 1;
    QTest::addRow("S nearer than a point beats it") << QList<QPoint>{{110, 100}} << 1 << true << QPoint(153, 100)
                                                    << IndexS;
    // B is drawn right under the finger at (80, 300), but a count of 1 leaves it out, and A is 30
    // pixels away.
    QTest::addRow("an entry beyond the live points is not taken")
        << QList<QPoint>{{0, 300}, {30, 300}} << 1 << true << QPoint(80, 300) << -1;
    QTest::addRow("T while shown") << none << 0 << true << QPoint(260, 210) << IndexT;
    QTest::addRow("T on a point beats it") << QList<QPoint>{{200, 200}} << 1 << true << QPoint(250, 200) << IndexT;
    QTest::addRow("T while hidden is not taken") << none << 0 << false << QPoint(250, 200) << -1;
    QTest::addRow("a point on a hidden T is taken") << QList<QPoint>{{200, 200}} << 1 << false << QPoint(250, 200)
                                                    << 1;
    // The distance is about 2,000,000 pixels on each axis, whose square of about 4 x 10^12 does
    // not fit 32 bits; wrapped round, it could look like a near hit.
    QTest::addRow("far beyond the edge, no overflow")
        << QList<QPoint>{{1000000, 1000000}} << 1 << true << QPoint(-1000000, -1000000) << -1;
}

void TestTouchRules::fingerTakesTheNearestWithinReach()
{
    QFETCH(QList<QPoint>, points);
    QFETCH(int, pointCount);
    QFETCH(bool, tShown);
    QFETCH(QPoint, finger);
    QFETCH(int, expected);
    const std::optional<int> taken =
        interaction::TouchedEntry(TableWith(points), pointCount, tShown, Shift, finger.x(), finger.y());
    // Nothing taken becomes -1 and not 0, since 0 is the entry of S.
    QCOMPARE(taken.value_or(-1), expected);
}

// The slop has a radius of 8 pixels, edge included: 25 + 36 = 61 is within 8 squared, 64, and 36 +
// 36 = 72 is not, though neither axis alone exceeds 8.
void TestTouchRules::slopIsARoundDisc_data()
{
    QTest::addColumn<QPoint>("to"); // from (100, 100)
    QTest::addColumn<bool>("within");
    QTest::addRow("where it came down") << QPoint(100, 100) << true;
    QTest::addRow("8 pixels right") << QPoint(108, 100) << true;
    QTest::addRow("9 pixels up") << QPoint(100, 91) << false;
    QTest::addRow("5 and 6 pixels: 7.8") << QPoint(95, 106) << true;
    QTest::addRow("6 and 6 pixels: 8.5") << QPoint(106, 94) << false;
}

void TestTouchRules::slopIsARoundDisc()
{
    QFETCH(QPoint, to);
    QFETCH(bool, within);
    QCOMPARE(interaction::WithinSlop({100, 100}, {to.x(), to.y()}), within);
}

// The sign appears 100 ms after the touch and closes evenly over the next 400: at 300 ms it is
// (300 - 100) / 400 = 0.5. From 500 ms on it stays at 1.
void TestTouchRules::holdSignClosesUntilTheDeletion_data()
{
    QTest::addColumn<int>("heldMs");
    QTest::addColumn<double>("closed"); // -1: no sign
    QTest::addRow("just down") << 0 << -1.0;
    QTest::addRow("a quick pick-up") << 99 << -1.0;
    QTest::addRow("the sign shows") << 100 << 0.0;
    QTest::addRow("half way") << 300 << 0.5;
    QTest::addRow("closed as the point goes") << 500 << 1.0;
    QTest::addRow("a late look stays closed") << 2000 << 1.0;
}

void TestTouchRules::holdSignClosesUntilTheDeletion()
{
    QFETCH(int, heldMs);
    QFETCH(double, closed);
    QCOMPARE(interaction::HoldSignClosed(heldMs).value_or(-1.0), closed);
}

void TestTouchRules::gestureAnswersEachStep_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("answers"); // the steps that ask for something, in order

    // The move is 4 and 5 pixels off, about 6.4 and within the slop, so the lift still counts as a
    // tap, and the point goes to (40, 60), not to (44, 65).
    QTest::addRow("a tap on empty ground adds where it came down")
        << QStringList{"e 40 60 0", "m 44 65", "u"} << QStringList{"add at (40, 60)"};
    // The first move is 20 pixels away. Coming back to the start does not turn the swipe into a
    // tap again.
    QTest::addRow("a swipe from empty ground adds nothing")
        << QStringList{"e 40 60 0", "m 60 60", "m 40 60", "u"} << QStringList{};
    QTest::addRow("a second finger makes a tap nothing")
        << QStringList{"e 40 60 0", "o", "u"} << QStringList{};
    QTest::addRow("a cancelled tap adds nothing") << QStringList{"e 40 60 0", "c"} << QStringList{};
    // The finger is 15 pixels right of A and keeps that distance: the move by 3 and 4 pixels stays
    // in the slop and is not answered, then 140 - 15 gives x 125.
    QTest::addRow("a touch 15 pixels beside A carries it at that offset")
        << QStringList{"A 115 100 0", "m 118 104", "m 140 130", "u"}
        << QStringList{"pick up 1", "carry 1 to (125, 130)", "put down 1"};
    QTest::addRow("out of the slop once, every move carries")
        << QStringList{"A 100 100 0", "m 120 100", "m 103 100", "m 100 100", "u"}
        << QStringList{"pick up 1", "carry 1 to (120, 100)", "carry 1 to (103, 100)", "carry 1 to (100, 100)",
                       "put down 1"};
    QTest::addRow("a touch and lift without moving only picks")
        << QStringList{"A 100 100 0", "t 50", "u"} << QStringList{"pick up 1", "put down 1"};
    // The deletion ends the gesture's hold on the point, so the later move and lift give neither a
    // carry nor a put down.
    QTest::addRow("a hold on A deletes it at half a second")
        << QStringList{"A 100 100 0", "t 50", "t 120", "t 499", "t 500", "t 600", "m 200 200", "u"}
        << QStringList{"pick up 1", "delete 1"};
    QTest::addRow("a tremor within the slop keeps the hold")
        << QStringList{"A 100 100 0", "m 105 105", "t 150", "m 94 100", "t 510"}
        << QStringList{"pick up 1", "delete 1"};
    // Half a second is over at the tick of 700, yet the deletion waits for the one at 716: a tick
    // has to bring up the sign before another may delete.
    QTest::addRow("a late first tick shows the sign and deletes at the next")
        << QStringList{"A 100 100 0", "t 700", "t 716"} << QStringList{"pick up 1", "delete 1"};
    QTest::addRow("moving off cancels the hold")
        << QStringList{"A 100 100 0", "t 300", "m 100 120", "t 600", "t 2000", "u"}
        << QStringList{"pick up 1", "carry 1 to (100, 120)", "put down 1"};
    QTest::addRow("lifting before the time keeps the point")
        << QStringList{"A 100 100 0", "t 400", "u", "t 600"} << QStringList{"pick up 1", "put down 1"};
    QTest::addRow("a hold on S deletes nothing")
        << QStringList{"S 300 300 0", "t 150", "t 1000", "u"} << QStringList{"pick up 0", "put down 0"};
    // On empty ground a second finger spoils the tap; here the carry goes on as if it had not
    // come.
    QTest::addRow("a second finger is ignored while one carries")
        << QStringList{"A 100 100 0", "m 130 100", "o", "m 150 100", "u"}
        << QStringList{"pick up 1", "carry 1 to (130, 100)", "carry 1 to (150, 100)", "put down 1"};
    // The cancel itself answers with the put down, so the move and the lift after it must stay
    // silent, or the point would be put down twice.
    QTest::addRow("a cancel ends a carry as a release")
        << QStringList{"A 100 100 0", "m 130 100", "c", "m 160 100", "u"}
        << QStringList{"pick up 1", "carry 1 to (130, 100)", "put down 1"};
    QTest::addRow("a cancel during a hold keeps the point")
        << QStringList{"A 100 100 0", "t 200", "c", "t 600"} << QStringList{"pick up 1", "put down 1"};
    QTest::addRow("a new touch after a deletion starts afresh")
        << QStringList{"A 100 100 0", "t 200", "t 500", "u", "e 40 60 900", "u"}
        << QStringList{"pick up 1", "delete 1", "add at (40, 60)"};
}

// One gesture lives through all steps of a row, so state left over from an earlier touch would
// show. Silent steps are dropped: a row fixes the order of the answers, but not which step gave
// them.
void TestTouchRules::gestureAnswersEachStep()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, answers);
    TouchGesture gesture;
    QStringList told;
    for (const QString& step : steps) {
        const QString answer = Told(Run(gesture, step));
        if (!answer.isEmpty()) {
            told << answer;
        }
    }
    QCOMPARE(told, answers);
    // A lift at the end must leave the gesture idle; rows that end with another step are not held
    // to this.
    QVERIFY(!gesture.active() || steps.last() != QLatin1String("u"));
}

// The ring shows only while the hold may still delete, around the point.
void TestTouchRules::holdShowsItsSignOnlyWhileItMayDelete()
{
    TouchGesture gesture;
    QVERIFY(!gesture.holdSign(0));
    gesture.down({104, 98}, 1000, TargetA);
    QVERIFY(gesture.holding());
    // The centre is where A is drawn, not the finger's (104, 98), so the ring does not sit off the
    // point.
    QCOMPARE(gesture.holdCentre(), (PaintPoint{100, 100}));
    QVERIFY(!gesture.holdSign(1050));
    // holdSign takes the clock's time, not the time held: 1300 less the touch at 1000 is 300 ms,
    // hence half closed.
    QCOMPARE(gesture.holdSign(1300).value_or(-1), 0.5);
    // 32 pixels down leaves the slop and ends the hold, so the same 1300 that gave 0.5 now gives
    // no sign.
    gesture.move({104, 130});
    QVERIFY(!gesture.holding());
    QVERIFY(!gesture.holdSign(1300));

    gesture.up();
    // S may not be deleted, so there is no hold to begin with, and 300 ms after the touch there is
    // still no sign.
    gesture.down({300, 300}, 2000, TargetS);
    QVERIFY(!gesture.holding());
    QVERIFY(!gesture.holdSign(2300));
}

QTEST_APPLESS_MAIN(TestTouchRules)
#include "tst_touch_rules.moc"

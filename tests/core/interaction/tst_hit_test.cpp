/*
 * Checks how a pointer position is matched to an entry of the point table, and how points are
 * added, removed and moved in that table. Each test starts from TableWith, which gives S and T
 * fixed places and puts the caller's points in entries 1 onwards. The pick and hand-cursor tests
 * give the pointer in paint-box pixels, so the shift stands between it and the stored x. The
 * editing tests change a table and its count in place and also compare entries that the edit
 * should leave alone.
 */
#include "interaction/hit_test.h"
#include "interaction/point_edits.h"

#include <QList>
#include <QPoint>
#include <QTest>

using geometry::IndexS;
using geometry::IndexT;
using geometry::PointTable;
using geometry::StoredPoint;

namespace {
// S stored at (100, 100) and T at (200, 200); with the shift of 50 they are
// drawn at (150, 100) and (250, 200).
constexpr int32_t Shift = 50;

PointTable TableWith(const QList<QPoint>& points)
{
    // Entries that get no point stay at (0, 0), which the removal test relies on when it expects
    // zeros behind the last point.
    PointTable table{};
    table[IndexS] = {100, 100};
    table[IndexT] = {200, 200};
    for (int i = 0; i < points.size(); ++i) {
        // List index i is table index i + 1, so the first point of a list is A in entry 1.
        table[i + 1] = {points[i].x(), points[i].y()};
    }
    return table;
}
} // namespace

// QTest runs each private slot without the _data suffix as a test, once per row added by the slot
// of the same name with that suffix.
class TestHitTest : public QObject {
    Q_OBJECT

private slots:
    void pressPicksTheLastTouchedEntry_data();
    void pressPicksTheLastTouchedEntry();
    void handCursorOnlyOverSAndLivePoints_data();
    void handCursorOnlyOverSAndLivePoints();
    void addingStopsAtEightPoints();
    void removingShiftsTheLaterPointsDown_data();
    void removingShiftsTheLaterPointsDown();
    void movingIgnoresAnIndexOutsideTheTable_data();
    void movingIgnoresAnIndexOutsideTheTable();
};

// The reach is 4 pixels on each axis by itself, a square and not a circle: (146, 104) is 4 off S
// both ways and hits, though a pointer only 5 off on one axis misses. Where entries overlap, the
// later one wins, with T ahead of the points and the points ahead of S.
void TestHitTest::pressPicksTheLastTouchedEntry_data()
{
    QTest::addColumn<QList<QPoint>>("points"); // stored, entries 1.. of the table
    QTest::addColumn<int>("pointCount");
    QTest::addColumn<QPoint>("pointer"); // paint-box pixels
    QTest::addColumn<int>("expected");   // -1: nothing hit

    QTest::addRow("empty ground") << QList<QPoint>{} << 0 << QPoint(300, 300) << -1;
    QTest::addRow("S at its drawing position") << QList<QPoint>{} << 0 << QPoint(150, 100) << IndexS;
    QTest::addRow("S from 4 pixels on both axes") << QList<QPoint>{} << 0 << QPoint(146, 104) << IndexS;
    QTest::addRow("5 pixels right of S is outside") << QList<QPoint>{} << 0 << QPoint(155, 100) << -1;
    QTest::addRow("5 pixels above S is outside") << QList<QPoint>{} << 0 << QPoint(150, 95) << -1;
    // S is drawn at x 150, so this pointer is 50 pixels away from it; a hit would mean that the
    // shift was left out.
    QTest::addRow("stored position of S without the shift") << QList<QPoint>{} << 0 << QPoint(100, 100) << -1;
    QTest::addRow("A") << QList<QPoint>{{20, 30}} << 1 << QPoint(73, 27) << 1;
    QTest::addRow("a point on S beats S") << QList<QPoint>{{100, 100}} << 1 << QPoint(150, 100) << 1;
    // The points are drawn at (70, 30) and (72, 31), both within reach of (71, 30), and entry 3
    // wins over entry 1.
    QTest::addRow("the later of two overlapping points")
        << QList<QPoint>{{20, 30}, {300, 300}, {22, 31}} << 3 << QPoint(71, 30) << 3;
    QTest::addRow("entry beyond the point count is dead") << QList<QPoint>{{20, 30}, {300, 300}} << 1
                                                           << QPoint(350, 300) << -1;
    QTest::addRow("T") << QList<QPoint>{} << 0 << QPoint(250, 200) << IndexT;
    QTest::addRow("T beats a point on it") << QList<QPoint>{{200, 200}} << 1 << QPoint(252, 198) << IndexT;
}

void TestHitTest::pressPicksTheLastTouchedEntry()
{
    QFETCH(QList<QPoint>, points);
    QFETCH(int, pointCount);
    QFETCH(QPoint, pointer);
    QFETCH(int, expected);
    const std::optional<int> hit = interaction::HitAt(TableWith(points), pointCount, Shift, pointer.x(), pointer.y());
    // An empty optional means nothing was hit; -1 can stand for it because no table index is
    // negative.
    QCOMPARE(hit.value_or(-1), expected);
}

void TestHitTest::handCursorOnlyOverSAndLivePoints_data()
{
    QTest::addColumn<int>("pointCount");
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<bool>("hand");
    // Points A stored (20, 30) and B stored (300, 300); B is dead with one point.
    QTest::addRow("S") << 0 << QPoint(153, 97) << true;
    QTest::addRow("A") << 1 << QPoint(70, 30) << true;
    QTest::addRow("just outside A") << 1 << QPoint(65, 30) << false;
    QTest::addRow("dead B") << 1 << QPoint(350, 300) << false;
    QTest::addRow("live B") << 2 << QPoint(350, 300) << true;
    // A press at this place picks T, but the hand cursor leaves T out.
    QTest::addRow("T") << 2 << QPoint(250, 200) << false;
    QTest::addRow("empty ground") << 2 << QPoint(500, 500) << false;
}

void TestHitTest::handCursorOnlyOverSAndLivePoints()
{
    QFETCH(int, pointCount);
    QFETCH(QPoint, pointer);
    QFETCH(bool, hand);
    const PointTable table = TableWith({{20, 30}, {300, 300}});
    QCOMPARE(interaction::OverHandPoint(table, pointCount, Shift, pointer.x(), pointer.y()), hand);
}

void TestHitTest::addingStopsAtEightPoints()
{
    PointTable table = TableWith({});
    int32_t count = 0;
    for (int i = 1; i <= geometry::MaxPoints; ++i) {
        QVERIFY(interaction::AddPoint(table, count, {10 * i, -i}));
        QCOMPARE(count, i);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(table[i], (StoredPoint{10 * i, -i}));
    }
    // The copy shows that a refused ninth point writes nowhere in the table, not even into the
    // spare entry 9.
    const PointTable full = table;
    QVERIFY(!interaction::AddPoint(table, count, {7, 7}));
    // The literal 8 pins the limit itself; the loop alone would follow MaxPoints to another value.
    QCOMPARE(count, 8);
    QVERIFY(table == full);
}

// Every later entry moves down by one. With D (entry 4) of eight removed, x 50 to 80 go from
// entries 5 to 8 into 4 to 7, and entry 8 becomes 0.
void TestHitTest::removingShiftsTheLaterPointsDown_data()
{
    QTest::addColumn<int>("pointCount");
    QTest::addColumn<int>("removed");
    QTest::addColumn<QList<int>>("remainingXs"); // x of entries 1 to 8 afterwards
    // Point i is stored at x = 10 i; entries beyond the count stay zero.
    QTest::addRow("C of A to E") << 5 << 3 << QList<int>{10, 20, 40, 50, 0, 0, 0, 0};
    QTest::addRow("A of A to C") << 3 << 1 << QList<int>{20, 30, 0, 0, 0, 0, 0, 0};
    QTest::addRow("the only point") << 1 << 1 << QList<int>{0, 0, 0, 0, 0, 0, 0, 0};
    QTest::addRow("H of eight takes the empty entry 9") << 8 << 8 << QList<int>{10, 20, 30, 40, 50, 60, 70, 0};
    QTest::addRow("D of eight") << 8 << 4 << QList<int>{10, 20, 30, 50, 60, 70, 80, 0};
}

void TestHitTest::removingShiftsTheLaterPointsDown()
{
    QFETCH(int, pointCount);
    QFETCH(int, removed);
    QFETCH(QList<int>, remainingXs);
    PointTable table = TableWith({});
    for (int i = 1; i <= pointCount; ++i) {
        table[i] = {10 * i, i};
    }
    int32_t count = pointCount;
    interaction::RemovePoint(table, count, removed);
    QCOMPARE(count, pointCount - 1);
    for (int i = 1; i <= geometry::MaxPoints; ++i) {
        QCOMPARE(table[i].x, remainingXs[i - 1]);
    }
    // Entry 9 has to stay zero, because it is what clears entry 8 when a full table loses a point.
    QCOMPARE(table[9], StoredPoint{});
    QCOMPARE(table[IndexS], (StoredPoint{100, 100}));
    QCOMPARE(table[IndexT], (StoredPoint{200, 200}));
}

void TestHitTest::movingIgnoresAnIndexOutsideTheTable_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("moves");
    QTest::addRow("S") << int(IndexS) << true;
    QTest::addRow("T") << int(IndexT) << true;
    QTest::addRow("last entry") << geometry::PointTableSize - 1 << true;
    QTest::addRow("past the end") << geometry::PointTableSize << false;
    QTest::addRow("negative") << -1 << false;
}

void TestHitTest::movingIgnoresAnIndexOutsideTheTable()
{
    QFETCH(int, index);
    QFETCH(bool, moves);
    PointTable table = TableWith({{20, 30}});
    const PointTable before = table;
    interaction::MoveEntry(table, index, {-7, 900});
    if (moves) {
        QCOMPARE(table[index], (StoredPoint{-7, 900}));
        // With the old value put back, the one comparison below serves both cases: after a move
        // the other entries are unchanged, and after a refused index the whole table is. The entry
        // is read only when the index is valid.
        table[index] = before[index];
    }
    QVERIFY(table == before);
}

QTEST_APPLESS_MAIN(TestHitTest)
#include "tst_hit_test.moc"

/*
 * Checks the arithmetic between a window size and the drawing in it: a scale factor from the paint
 * box, the origin from that factor, the sideways shift from width and origin, and the conversions
 * between stored pixels and world units. frameForPaintBoxSize follows one size through that chain,
 * so a wrong factor shows in the later columns too. Rounding sends ties to the even pixel, and
 * results stay within 100000 either side of zero.
 */
#include "geometry/frame.h"
#include "geometry/point_table.h"

#include <QTest>

#include <limits>

using namespace geometry;

class TestFrame : public QObject {
    Q_OBJECT

private slots:
    void clampRound_data();
    void clampRound();
    void frameForPaintBoxSize_data();
    void frameForPaintBoxSize();
    void conversions();
    void resetLeavesOnlySAndT();
};

void TestFrame::clampRound_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("pixel");
    QTest::addRow("tie down to even") << 2.5 << 2;
    QTest::addRow("tie up to even") << 3.5 << 4;
    QTest::addRow("negative tie") << -2.5 << -2;
    QTest::addRow("ordinary") << 336.4 << 336;
    QTest::addRow("clamped above") << 250000.0 << 100000;
    QTest::addRow("clamped below") << -100000.5 << -100000;
    QTest::addRow("limit itself") << 100000.0 << 100000;
    QTest::addRow("infinity") << std::numeric_limits<double>::infinity() << 100000;
    QTest::addRow("minus infinity") << -std::numeric_limits<double>::infinity() << -100000;
}

void TestFrame::clampRound()
{
    QFETCH(double, value);
    QTEST(ClampRound(value), "pixel");
}

void TestFrame::frameForPaintBoxSize_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("origin");
    QTest::addColumn<int>("shift");
    QTest::addColumn<int>("t");
    QTest::addRow("design size") << 826 << 672 << 1.68 << 336 << 50 << 370;
    QTest::addRow("400 square") << 400 << 400 << 1.0 << 200 << 0 << 220;
    // The shorter side over 400 gives 1.0625, and 200 times that is 212.5, a tie that goes to the
    // even 212. In the next row 237.5 goes to 238.
    QTest::addRow("425 square, tie to even") << 425 << 425 << 1.0625 << 212 << 0 << 234;
    QTest::addRow("475 x 600, tie to even") << 475 << 600 << 1.1875 << 238 << 0 << 261;
    // The shifts fit half the width less the origin, cut to a multiple of 50: 552 - 350 = 202
    // gives 200.
    QTest::addRow("1105 x 700") << 1105 << 700 << 1.75 << 350 << 200 << 385;
    QTest::addRow("zero height") << 826 << 0 << 0.0 << 0 << 400 << 0;
    QTest::addRow("zero width") << 0 << 500 << 0.0 << 0 << 0 << 0;
}

// The paint box and the panel share the width here, as with the table hidden.
void TestFrame::frameForPaintBoxSize()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(double, scale);
    const double factor = ScaleFactorFor(width, height);
    QCOMPARE(factor, scale);
    const int32_t origin = OriginFor(factor);
    QTEST(int(origin), "origin");
    QTEST(int(ShiftFor(width, origin)), "shift");
    QTEST(int(ScaleToPixels(220, factor)), "t");
}

void TestFrame::conversions()
{
    // One world unit is 50 stored pixels, and y is turned over because pixels count downwards:
    // (386 - 336) / 50 = 1, and so is (336 - 286) / 50.
    QCOMPARE(StoredToWorldX(386, 336), 1.0);
    QCOMPARE(StoredToWorldY(286, 336), 1.0);
    QCOMPARE(StoredToWorldX(370, 336), 0.68);
    QCOMPARE(StoredToWorldY(370, 336), -0.68);
    QCOMPARE(WorldToStoredX(1.5, 336), 411);
    QCOMPARE(WorldToStoredY(-2.0, 336), 436);
    // 5000 * 50 + 336 = 250336 lies beyond the limit and is clamped; for y, 336 - 250000 is
    // clamped at the other end.
    QCOMPARE(WorldToStoredX(5000.0, 336), 100000);
    QCOMPARE(WorldToStoredY(5000.0, 336), -100000);
}

void TestFrame::resetLeavesOnlySAndT()
{
    PointTable table;
    // Every entry starts with a value the reset must not leave behind, so one it skipped would
    // show.
    table.fill({7, 7});
    int32_t count = 5;
    ResetPointTable(table, count, 1.68);
    QCOMPARE(count, 0);
    QCOMPARE(table[IndexS], (StoredPoint{336, 336}));
    QCOMPARE(table[IndexT], (StoredPoint{370, 370}));
    // S is entry 0 and was checked above, hence the start at 1.
    for (int i = 1; i < PointTableSize; ++i) {
        if (i != IndexT) {
            QCOMPARE(table[i], StoredPoint{});
        }
    }
}

QTEST_APPLESS_MAIN(TestFrame)
#include "tst_frame.moc"

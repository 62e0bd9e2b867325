/*
 * Checks the coordinate table in both directions: points written out as cell texts, and typed
 * cells read back as points. The tests fill a DataTexts with FillTexts, then compare its rows or,
 * with or without edits, pass its coordinate pairs through TypedFrom to ReadPositions. World units
 * are 50 pixels with y pointing up, so one pixel is 0.02 and two decimals carry it exactly. Three
 * numberings meet here: entries of the point table, positions 0 to 9, and cells by column and row.
 */
#include "table/coordinate_table.h"

#include <QRegularExpression>
#include <QTest>

using geometry::IndexS;
using geometry::IndexT;
using geometry::PointTable;
using geometry::StoredPoint;
using table::DataTexts;

namespace {
// World (0, 0) at stored (336, 336), as at the window's design size.
constexpr int32_t Origin = 336;

// S off the origin at world (0.5, 0.5), T at world (0.68, -0.68), and point
// i at world (i, 0.5 i) in every entry, live or not.
PointTable SampleTable()
{
    PointTable table{};
    // Stored y grows downwards, so world y is (336 - 311) / 50 = 0.5, while world x is (361 - 336)
    // / 50 = 0.5.
    table[IndexS] = {361, 311};
    table[IndexT] = {370, 370};
    // All eight entries are filled whatever the count, so a fill that ignored the count would show
    // points that are not live.
    for (int i = 1; i <= geometry::MaxPoints; ++i) {
        table[size_t(i)] = {Origin + 50 * i, Origin - 25 * i};
    }
    return table;
}

// The images as the rendering computes them.
geometry::FigurePoints ImagesOf(const PointTable& table)
{
    geometry::FigurePoints images{};
    for (int i = 1; i <= geometry::MaxPoints; ++i) {
        // S is the midpoint of a point and its image: A at (386, 311) and S at (361, 311) give
        // (336, 311), shown as 0|0,5.
        images[size_t(i)] = geometry::Reflect(table[size_t(i)], table[IndexS]);
    }
    return images;
}

// The data rows as "|"-separated cells, row 1 first.
QStringList Rows(const DataTexts& texts)
{
    QStringList rows;
    for (int row = 1; row <= table::DataRowCount; ++row) {
        QStringList cells;
        // Nine cells are joined by eight bars, so a row of eight bars alone is an empty one.
        for (int col = 0; col < table::ColumnCount; ++col) {
            cells << texts.at(col, row);
        }
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// "col,row=text" edits applied to the filled cells.
void Apply(DataTexts& texts, const QStringList& edits)
{
    for (const QString& edit : edits) {
        // Only the part before the first equals sign is split at commas, so "1,1=1,5" puts 1,5
        // into column 1 of row 1. Nothing after the sign empties the cell.
        const qsizetype equals = edit.indexOf(QLatin1Char('='));
        const QStringList address = edit.left(equals).split(QLatin1Char(','));
        texts.at(address[0].toInt(), address[1].toInt()) = edit.mid(equals + 1);
    }
}

std::array<table::TypedCoordinates, table::PositionCount> TypedFrom(const DataTexts& texts)
{
    std::array<table::TypedCoordinates, table::PositionCount> typed;
    for (int k = 0; k < table::PositionCount; ++k) {
        const table::CellAddress x = table::XCellOf(k);
        // The y cell lies directly to the right of the x cell, so the address of x is enough for
        // both.
        typed[size_t(k)] = {texts.at(x.col, x.row), texts.at(x.col + 1, x.row)};
    }
    return typed;
}
} // namespace

class TestCoordinateTable : public QObject {
    Q_OBJECT

private slots:
    void fillShowsTheLivePointsAndFirstImages_data();
    void fillShowsTheLivePointsAndFirstImages();
    void coordinatesOf512PixelsApartKeepTheirTexts();
    void readBackOfTypedCells_data();
    void readBackOfTypedCells();
    void positionsMatchTheirRows();
};

// A row holds three groups of name, x and y: S, T and A to C, then D to H, then the images A' to
// E'. Five rows leave no place for further images.
void TestCoordinateTable::fillShowsTheLivePointsAndFirstImages_data()
{
    QTest::addColumn<int>("pointCount");
    QTest::addColumn<QStringList>("rows");
    QTest::addRow("no points: S and T only") << 0
        << QStringList{"S|0,5|0,5||||||", "T|0,68|-0,68||||||", "||||||||", "||||||||", "||||||||"};
    QTest::addRow("one point") << 1
        << QStringList{"S|0,5|0,5||||A'|0|0,5", "T|0,68|-0,68||||||", "A|1|0,5||||||", "||||||||",
                       "||||||||"};
    QTest::addRow("three points fill the first group") << 3
        << QStringList{"S|0,5|0,5||||A'|0|0,5", "T|0,68|-0,68||||B'|-1|0", "A|1|0,5||||C'|-2|-0,5",
                       "B|2|1||||||", "C|3|1,5||||||"};
    QTest::addRow("four points start the second group") << 4
        << QStringList{"S|0,5|0,5|D|4|2|A'|0|0,5", "T|0,68|-0,68||||B'|-1|0", "A|1|0,5||||C'|-2|-0,5",
                       "B|2|1||||D'|-3|-1", "C|3|1,5||||||"};
    QTest::addRow("eight points: no F', G', H'") << 8
        << QStringList{"S|0,5|0,5|D|4|2|A'|0|0,5", "T|0,68|-0,68|E|5|2,5|B'|-1|0", "A|1|0,5|F|6|3|C'|-2|-0,5",
                       "B|2|1|G|7|3,5|D'|-3|-1", "C|3|1,5|H|8|4|E'|-4|-1,5"};
}

void TestCoordinateTable::fillShowsTheLivePointsAndFirstImages()
{
    QFETCH(int, pointCount);
    const PointTable points = SampleTable();
    // QTEST compares with the "rows" column of the current data row directly, so that column needs
    // no QFETCH.
    QTEST(Rows(table::FillTexts(points, pointCount, Origin, ImagesOf(points))), "rows");
}

// Coordinates far apart, on either side of the origin, each show their own
// text in every fill.
void TestCoordinateTable::coordinatesOf512PixelsApartKeepTheirTexts()
{
    PointTable points{};
    // Counted in pixels from the origin, S is at 1, T at 513 and A at -511, each 512 from S. They
    // show as 0,02, 10,26 and -10,22, and A' at 2 * 1 + 511 = 513 shows the same text as T.
    points[IndexS] = {Origin + 1, Origin - 1};
    points[IndexT] = {Origin + 513, Origin - 513};
    points[1] = {Origin - 511, Origin + 511};
    const QStringList rows{"S|0,02|0,02||||A'|10,26|10,26", "T|10,26|10,26||||||", "A|-10,22|-10,22||||||",
                           "||||||||", "||||||||"};
    // The second round shows that a fill does not depend on what an earlier one left behind.
    for (int round = 0; round < 2; ++round) {
        QCOMPARE(Rows(table::FillTexts(points, 1, Origin, ImagesOf(points))), rows);
    }
}

// The new count is the number of the last point whose x cell holds any text, even a blank; y cells
// and gaps before it do not change that. A cell that is empty or holds no number reads as world 0,
// which is 336 in stored pixels.
void TestCoordinateTable::readBackOfTypedCells_data()
{
    QTest::addColumn<int>("pointCount"); // points shown before the edits
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<int>("newCount");
    // "k=x,y": position k (0 S, 1 T, 2 to 9 A to H) read back somewhere
    // else than where it was shown; every other position keeps its point,
    // and the empty rows read as world (0, 0).
    QTest::addColumn<QStringList>("moved");

    QTest::addRow("nothing typed") << 3 << QStringList{} << 3 << QStringList{};
    QTest::addRow("1,5 in the x cell of S") << 3 << QStringList{"1,1=1,5"} << 3 << QStringList{"0=411,311"};
    QTest::addRow("1.5 in the x cell of S") << 3 << QStringList{"1,1=1.5"} << 3 << QStringList{"0=411,311"};
    // 1.234 * 50 = 61.7 pixels is rounded to 62, and 336 + 62 = 398.
    QTest::addRow("1,234 snaps to the pixel") << 3 << QStringList{"1,3=1,234"} << 3 << QStringList{"2=398,311"};
    QTest::addRow("abc in the y cell of A") << 3 << QStringList{"2,3=abc"} << 3 << QStringList{"2=386,336"};
    // C was the last point, so the count drops to 2, yet its y text 1,5 is still read: 336 - 75 =
    // 261.
    QTest::addRow("x cell of C emptied") << 3 << QStringList{"1,5="} << 2 << QStringList{"4=336,261"};
    QTest::addRow("y cell of C emptied") << 3 << QStringList{"2,5="} << 3 << QStringList{"4=486,336"};
    // C behind it still has an x text, so the count stays at 3 and B is read at world x 0; the
    // later points do not close up.
    QTest::addRow("x cell of B emptied") << 3 << QStringList{"1,4="} << 3 << QStringList{"3=336,286"};
    // D alone raises the count to 4, so the empty C becomes a live point at the origin.
    QTest::addRow("D typed with two points") << 2 << QStringList{"4,1=1", "5,1=2"} << 4
                                              << QStringList{"5=386,236"};
    QTest::addRow("a lone blank in the x cell of E") << 3 << QStringList{"4,2= "} << 5 << QStringList{};
    QTest::addRow("y cell of D alone") << 3 << QStringList{"5,1=2"} << 3 << QStringList{"5=336,236"};
    // S and T do not count as points: T loses its x here and S keeps its own, and the count is 0
    // either way.
    QTest::addRow("x cells of T and A to H emptied") << 8
        << QStringList{"1,2=", "1,3=", "1,4=", "1,5=", "4,1=", "4,2=", "4,3=", "4,4=", "4,5="} << 0
        << QStringList{"1=336,370", "2=336,311", "3=336,286", "4=336,261", "5=336,236", "6=336,211",
                       "7=336,186", "8=336,161", "9=336,136"};
    QTest::addRow("both cells of S emptied") << 3 << QStringList{"1,1=", "2,1="} << 3 << QStringList{"0=336,336"};
    // 336 + 5000 * 50 = 250336 is held at 100000. In the next row a y of -5000 meets the same
    // upper limit, because world y and stored y run in opposite directions.
    QTest::addRow("5000 clamps") << 3 << QStringList{"1,3=5000"} << 3 << QStringList{"2=100000,311"};
    QTest::addRow("-5000 in a y cell clamps") << 3 << QStringList{"2,3=-5000"} << 3
                                               << QStringList{"2=386,100000"};
    QTest::addRow("exponent beyond the double range") << 3 << QStringList{"1,1=1e999", "2,1=-1e999"} << 3
                                                        << QStringList{"0=100000,100000"};
}

void TestCoordinateTable::readBackOfTypedCells()
{
    QFETCH(int, pointCount);
    QFETCH(QStringList, edits);
    QFETCH(int, newCount);
    QFETCH(QStringList, moved);
    const PointTable points = SampleTable();
    DataTexts texts = table::FillTexts(points, pointCount, Origin, ImagesOf(points));
    Apply(texts, edits);

    std::array<StoredPoint, table::PositionCount> expected;
    for (int k = 0; k < table::PositionCount; ++k) {
        // Position k from 2 on is point k - 1: with 3 points, positions 2 to 4 are shown and
        // position 5, D, is not.
        const bool shown = k < 2 || k - 1 <= pointCount;
        expected[size_t(k)] = shown ? points[size_t(table::EntryOf(k))] : StoredPoint{Origin, Origin};
    }
    for (const QString& move : moved) {
        // Splitting at both signs turns "0=411,311" into the position, x and y.
        const QStringList parts = move.split(QRegularExpression(QStringLiteral("[=,]")));
        expected[size_t(parts[0].toInt())] = {parts[1].toInt(), parts[2].toInt()};
    }

    const table::ReadBack back = table::ReadPositions(TypedFrom(texts), Origin);
    QCOMPARE(back.pointCount, newCount);
    for (int k = 0; k < table::PositionCount; ++k) {
        QVERIFY2(back.points[size_t(k)] == expected[size_t(k)], qPrintable(QStringLiteral("position %1").arg(k)));
    }
}

// A fill followed by a read-back puts every position back into the entry it
// came from: the rows, columns and entries agree.
void TestCoordinateTable::positionsMatchTheirRows()
{
    const PointTable points = SampleTable();
    const DataTexts texts = table::FillTexts(points, geometry::MaxPoints, Origin, ImagesOf(points));
    const QStringList names{"S", "T", "A", "B", "C", "D", "E", "F", "G", "H"};
    for (int k = 0; k < table::PositionCount; ++k) {
        const table::CellAddress x = table::XCellOf(k);
        // The name stands in the cell left of x, which ties each position to its label as well as
        // to its coordinates.
        QCOMPARE(texts.at(x.col - 1, x.row), names[k]);
    }
    const table::ReadBack back = table::ReadPositions(TypedFrom(texts), Origin);
    QCOMPARE(back.pointCount, geometry::MaxPoints);
    for (int k = 0; k < table::PositionCount; ++k) {
        // Exact equality can be asked for because the sample coordinates are whole pixels, which
        // their texts give without loss.
        QCOMPARE(back.points[size_t(k)], points[size_t(table::EntryOf(k))]);
    }
}

QTEST_APPLESS_MAIN(TestCoordinateTable)
#include "tst_coordinate_table.moc"

/*
 * Checks the white ground, the two grids and the axes with their ticks and numbers, first as plain
 * numbers and then as painted pixels. GridPhase gives the start that GridLines steps from, and
 * AxisTicks lists the marks in four runs; those tests need no image. The pixel tests paint a whole
 * background through DrawBackground and probe single points. Many expected colours depend on the
 * painting order: columns, then rows over them, then axes, numbers and marks.
 */
#include "canvas/canvas.h"
#include "geometry/background.h"
#include "geometry/layout_runs.h"

#include <QTest>

using namespace geometry;
namespace colour = canvas::colour;

// addColumn stores QList<Tick> through Qt's meta-type system, which has to know Tick; the macro
// belongs outside any namespace.
Q_DECLARE_METATYPE(geometry::Tick)

namespace {

// The sizes and positions a background depends on. The paint box shares the panel's width but may
// be lower, so its height is kept apart. axisX is the origin plus the sideways shift, 336 + 50 =
// 386 at the design size.
struct Frame {
    QSize panel;
    int paintHeight;
    int32_t origin;
    int32_t axisX;
};

// The background of one frame, as the scene draws it.
QImage Background(const Frame& frame, BackgroundLayers layers)
{
    // The image has the size of the panel, not of the paint box, so that what is drawn below a
    // shorter paint box can be probed too.
    QImage image(frame.panel, QImage::Format_RGB32);
    image.fill(colour::Red); // every pixel must be painted over
    canvas::Canvas canvas(image);
    const SceneFrame sizes{{frame.panel.width(), frame.panel.height(), frame.panel.width(), frame.paintHeight},
                           frame.origin, frame.axisX};
    DrawBackground(canvas, {sizes, layers});
    return image;
}

const Frame DesignSize{{826, 672}, 672, 336, 386};
const Frame DesignSizeWithTable{{826, 672}, 554, 336, 386};
const Frame Square400{{400, 400}, 400, 200, 200};

bool Dark(QRgb pixel)
{
    // A threshold instead of a comparison with black, since the edge of a glyph may be blended
    // with the colour under it.
    return qGray(pixel) < 96;
}

// Whether some pixel of a text cell (13-pixel font) starting at `at` is dark.
bool TextAt(const QImage& image, QPoint at)
{
    for (int y = at.y(); y < at.y() + 15; ++y) {
        for (int x = at.x(); x < at.x() + 8; ++x) {
            if (Dark(image.pixel(x, y))) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

class TestGridAxes : public QObject {
    Q_OBJECT

private slots:
    void gridPhase_data();
    void gridPhase();
    void gridLines_data();
    void gridLines();
    void tickRuns_data();
    void tickRuns();
    void fineGridAndAxesAtDesignSize_data();
    void fineGridAndAxesAtDesignSize();
    void textsSitWhereTheyBelong_data();
    void textsSitWhereTheyBelong();
    void coarseGridIsDottedWithPaintedGaps_data();
    void coarseGridIsDottedWithPaintedGaps();
    void withTheTableShownTheDownRunGoesOnBelow();
    void nothingButWhiteWithoutLayers();
};

void TestGridAxes::gridPhase_data()
{
    QTest::addColumn<int>("origin");
    QTest::addColumn<int>("phase");
    // The phase is the origin's remainder by 50, less 50 unless it is zero: 336 leaves 36, so -14.
    // Stepping from there by 10 or 50 meets the origin again, as -14 + 7 * 50 = 336. The shift is
    // a multiple of 50, so the columns meet the y axis as well: -14 + 8 * 50 = 386.
    QTest::addRow("design size") << 336 << -14;
    QTest::addRow("multiple of 50") << 200 << 0;
    QTest::addRow("just above a multiple") << 51 << -49;
    QTest::addRow("one") << 1 << -49;
    QTest::addRow("zero stays") << 0 << 0;
}

void TestGridAxes::gridPhase()
{
    QFETCH(int, origin);
    QTEST(GridPhase(origin), "phase");
}

void TestGridAxes::gridLines_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    // The first line lies one step after the start, and lines go on while they do not pass the
    // limit: -4, 6, 16 and so on to 826, which makes 84. A first line left of the image is kept in
    // the list.
    QTest::addRow("fine columns, 826 wide") << -14 << 10 << 826 << 84 << -4 << 826;
    QTest::addRow("coarse columns, 826 wide") << -14 << 50 << 826 << 16 << 36 << 786;
    QTest::addRow("coarse rows, 672 high") << -14 << 50 << 672 << 13 << 36 << 636;
    QTest::addRow("coarse columns, 400 wide: last on the edge") << 0 << 50 << 400 << 8 << 50 << 400;
    // The first line is added before the limit is looked at, so the list is not empty even for a
    // limit of 0, and front() and back() have something to read.
    QTest::addRow("no room: the first line all the same") << 0 << 50 << 0 << 1 << 50 << 50;
}

void TestGridAxes::gridLines()
{
    QFETCH(int, start);
    QFETCH(int, step);
    QFETCH(int, limit);
    const std::vector<int32_t> lines = GridLines(start, step, limit);
    QTEST(int(lines.size()), "count");
    QTEST(lines.front(), "first");
    QTEST(lines.back(), "last");
}

// Runs right, left, up and down, each as its count, first and last tick.
void TestGridAxes::tickRuns_data()
{
    QTest::addColumn<QSize>("panel");
    QTest::addColumn<int>("origin");
    QTest::addColumn<int>("axisX");
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QList<Tick>>("ends");
    // A mark on the x axis runs from 2 above it to 3 below. The end point itself is not painted,
    // which leaves five pixels centred on the axis. The number's top edge is at origin + 2, the
    // last of those pixels.
    const auto across = [](int x, int origin, int number) {
        return Tick{{x, origin - 2}, {x, origin + 3}, {x, origin + 2}, number};
    };
    // The same mark turned for the y axis. The number starts 18 pixels left of the axis in the up
    // run and 24 in the down run, whose numbers carry a minus sign.
    const auto along = [](int y, int axisX, int number, int textLeft) {
        return Tick{{axisX - 2, y}, {axisX + 3, y}, {axisX - textLeft, y}, number};
    };
    QTest::addRow("826 x 672, right run bounded from Origin")
        << QSize(826, 672) << 336 << 386 << QList<int>{8, 7, 6, 6}
        << QList<Tick>{across(436, 336, 1),   across(786, 336, 8),   across(336, 336, -1),
                       across(36, 336, -7),   along(286, 386, 1, 18), along(36, 386, 6, 18),
                       along(386, 386, -1, 24), along(636, 386, -6, 24)};
    // The right run is not simply cut at the panel's edge: here it stops at 300 although 350 would
    // fit, and in the next row it goes on to 1200 in a panel 1105 wide. The other three runs do
    // end at the edge, with 0 and 400 still included.
    QTest::addRow("400 x 400")
        << QSize(400, 400) << 200 << 200 << QList<int>{2, 4, 4, 4}
        << QList<Tick>{across(250, 200, 1),     across(300, 200, 2),     across(150, 200, -1),
                       across(0, 200, -4),      along(150, 200, 1, 18),  along(0, 200, 4, 18),
                       along(250, 200, -1, 24), along(400, 200, -4, 24)};
    QTest::addRow("1105 x 700, shifted: the right run reaches further")
        << QSize(1105, 700) << 350 << 550 << QList<int>{13, 11, 7, 7}
        << QList<Tick>{across(600, 350, 1),     across(1200, 350, 13),   across(500, 350, -1),
                       across(0, 350, -11),     along(300, 550, 1, 18),  along(0, 550, 7, 18),
                       along(400, 550, -1, 24), along(700, 550, -7, 24)};
    // Every run gives its first tick before it tests its bound, so first and last are the same
    // tick here.
    QTest::addRow("nothing there: every run its first tick")
        << QSize(0, 0) << 0 << 0 << QList<int>{1, 1, 1, 1}
        << QList<Tick>{across(50, 0, 1),    across(50, 0, 1),       across(-50, 0, -1),
                       across(-50, 0, -1),  along(-50, 0, 1, 18),   along(-50, 0, 1, 18),
                       along(50, 0, -1, 24), along(50, 0, -1, 24)};
}

void TestGridAxes::tickRuns()
{
    QFETCH(QSize, panel);
    QFETCH(int, origin);
    QFETCH(int, axisX);
    QFETCH(QList<int>, counts);
    QFETCH(QList<Tick>, ends);
    const std::vector<Tick> ticks = AxisTicks(panel.width(), panel.height(), origin, axisX);
    // The four runs lie one after another in a single vector. With counts 8, 7, 6 and 6 they begin
    // at 0, 8, 15 and 21, and the walk ends at 27.
    size_t first = 0;
    for (int run = 0; run < 4; ++run) {
        const size_t last = first + size_t(counts[run]) - 1;
        // Ends the test before a run that is too short could make the lines below read past the
        // vector.
        QVERIFY(last < ticks.size());
        QCOMPARE(ticks[first], ends[2 * run]);
        QCOMPARE(ticks[last], ends[2 * run + 1]);
        first = last + 1;
    }
    // No tick may follow the down run.
    QCOMPARE(ticks.size(), first);
}

void TestGridAxes::fineGridAndAxesAtDesignSize_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QRgb>("colour");
    QTest::addRow("pale column") << QPoint(6, 3) << colour::PaleCyan;
    // Columns 36, 86 and so on are those of the coarse grid, so the strong lines of the fine grid
    // pass through the axes and the ticks.
    QTest::addRow("light column every fifth") << QPoint(36, 3) << colour::LightCyan;
    QTest::addRow("between columns") << QPoint(5, 3) << colour::White;
    QTest::addRow("columns start at row 1") << QPoint(6, 0) << colour::White;
    QTest::addRow("rows start at column 1") << QPoint(0, 6) << colour::White;
    // GridLines also gives column 826, but the image ends at pixel 825.
    QTest::addRow("last column inside") << QPoint(816, 3) << colour::PaleCyan;
    QTest::addRow("pale row over light column") << QPoint(36, 6) << colour::PaleCyan;
    QTest::addRow("light row over pale column") << QPoint(6, 36) << colour::LightCyan;
    // The x axis keeps 10 pixels free on the left and 20 on the right: 826 - 20 = 806.
    QTest::addRow("x axis start") << QPoint(10, 336) << colour::Black;
    QTest::addRow("before the x axis") << QPoint(9, 336) << colour::LightCyan;
    QTest::addRow("x axis tip") << QPoint(806, 336) << colour::Black;
    QTest::addRow("x axis head wing") << QPoint(792, 332) << colour::Black;
    QTest::addRow("beyond the x axis tip") << QPoint(807, 336) << colour::LightCyan;
    QTest::addRow("y axis start") << QPoint(386, 651) << colour::Black;
    QTest::addRow("below the y axis") << QPoint(386, 653) << colour::LightCyan;
    QTest::addRow("y axis tip") << QPoint(386, 20) << colour::Black;
    QTest::addRow("right tick 1, top") << QPoint(436, 334) << colour::Black;
    QTest::addRow("right tick 1, bottom") << QPoint(436, 338) << colour::Black;
    QTest::addRow("right tick 1 ends before its end") << QPoint(436, 333) << colour::LightCyan;
    QTest::addRow("right tick 8") << QPoint(786, 334) << colour::Black;
    QTest::addRow("left tick 7") << QPoint(36, 334) << colour::Black;
    QTest::addRow("up tick 6, left") << QPoint(384, 36) << colour::Black;
    QTest::addRow("up tick 6, right") << QPoint(388, 36) << colour::Black;
    QTest::addRow("up tick 6 ends before its end") << QPoint(389, 36) << colour::LightCyan;
    QTest::addRow("down tick 6") << QPoint(384, 636) << colour::Black;
}

void TestGridAxes::fineGridAndAxesAtDesignSize()
{
    QFETCH(QPoint, at);
    QFETCH(QRgb, colour);
    // The flags are coarse grid, fine grid and axes. The image is static because this body runs
    // once per row and the rows do nothing but read it. It is made inside the function so that the
    // application object Qt's fonts need exists by then.
    static const QImage image = Background(DesignSize, {false, true, true});
    QCOMPARE(image.pixel(at), colour);
}

// The names of the axes and the numbers, drawn without a box: the top-left
// corner of each cell keeps what lies under it (a tick's mark is drawn
// after its number).
void TestGridAxes::textsSitWhereTheyBelong_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QRgb>("corner");
    // Column 796 passes through this corner, but no row does, so it stays pale. The corner of the
    // y in the next row touches neither and stays white.
    QTest::addRow("x") << QPoint(796, 311) << colour::PaleCyan;
    QTest::addRow("y") << QPoint(371, 10) << colour::White;
    QTest::addRow("right 1, on its mark's last pixel") << QPoint(436, 338) << colour::Black;
    QTest::addRow("left -7") << QPoint(36, 338) << colour::Black;
    QTest::addRow("up 6") << QPoint(368, 36) << colour::LightCyan;
    QTest::addRow("down -6") << QPoint(362, 636) << colour::LightCyan;
}

void TestGridAxes::textsSitWhereTheyBelong()
{
    QFETCH(QPoint, at);
    QFETCH(QRgb, corner);
    static const QImage image = Background(DesignSize, {false, true, true});
    QVERIFY(TextAt(image, at));
    QCOMPARE(image.pixel(at), corner);
}

// Dotted silver, 3 on and 3 off from the line's start, gaps painted white:
// a row drawn later wipes out a column's dot where it has a gap.
void TestGridAxes::coarseGridIsDottedWithPaintedGaps_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QRgb>("colour");
    QTest::addRow("column dot") << QPoint(50, 1) << colour::Silver;
    QTest::addRow("column dot, third pixel") << QPoint(50, 3) << colour::Silver;
    QTest::addRow("column gap") << QPoint(50, 4) << colour::White;
    QTest::addRow("column dot again") << QPoint(50, 7) << colour::Silver;
    QTest::addRow("row dot") << QPoint(3, 50) << colour::Silver;
    QTest::addRow("last column, on the edge, is outside") << QPoint(399, 1) << colour::White;
    // Along a line starting at 1, pixel p is a dot when (p - 1) % 6 is below 3. At (50, 100) the
    // row has 49 % 6 = 1, a dot, and the column 99 % 6 = 3, a gap. At (100, 50) it is the other
    // way round, and the row's white gap wins.
    QTest::addRow("row dot over column gap") << QPoint(50, 100) << colour::Silver;
    QTest::addRow("row gap over column dot") << QPoint(100, 50) << colour::White;
    QTest::addRow("left tick at the edge") << QPoint(0, 198) << colour::Black;
    // Column 350 runs through this pixel but has a gap there, 197 % 6 = 5, so white shows that no
    // mark was painted.
    QTest::addRow("no third right tick") << QPoint(350, 198) << colour::White;
}

void TestGridAxes::coarseGridIsDottedWithPaintedGaps()
{
    QFETCH(QPoint, at);
    QFETCH(QRgb, colour);
    static const QImage image = Background(Square400, {true, false, true});
    QCOMPARE(image.pixel(at), colour);
}

// The y axis starts above the shorter paint box; the ticks below run on to
// the panel's height.
void TestGridAxes::withTheTableShownTheDownRunGoesOnBelow()
{
    const QImage image = Background(DesignSizeWithTable, {false, true, true});
    // The axis starts 20 above the lower edge of the paint box, 554 - 20 = 534. Below that the
    // light column 386 shows until the grid ends with the paint box.
    QCOMPARE(image.pixel(386, 533), colour::Black);
    QCOMPARE(image.pixel(386, 535), colour::LightCyan);
    QCOMPARE(image.pixel(386, 560), colour::White); // below the grid too
    // Tick -6 lies at 336 + 6 * 50 = 636, below the paint box but inside the panel.
    QCOMPARE(image.pixel(384, 636), colour::Black);
    QVERIFY(TextAt(image, {362, 636}));
}

void TestGridAxes::nothingButWhiteWithoutLayers()
{
    const QImage image = Background(DesignSize, {});
    // Size and format are taken over because QImage's comparison looks at them as well as at the
    // pixels.
    QImage white(image.size(), image.format());
    white.fill(colour::White);
    QCOMPARE(image, white);
}

// Drawing text needs Qt's fonts, and with them an application object, so the main function without
// one would not do.
QTEST_MAIN(TestGridAxes)
#include "tst_grid_axes.moc"

/*
 * Checks the small drawing steps a figure is built from: arrows, markers, labels, outline edges,
 * and the marks and edges of points and their images. Geometry and texts are compared as values;
 * the rest is painted on an orange sheet, where a changed pixel shows what was drawn. The canvas
 * keeps pen and brush between calls, and several tests check what one step leaves behind for the
 * next, as when an arrow takes away the box of a later label.
 */
#include "canvas/canvas.h"
#include "geometry/arrow_head.h"
#include "geometry/labels.h"
#include "geometry/outline.h"
#include "geometry/primitives.h"

#include <QTest>

using namespace geometry;
namespace colour = canvas::colour;

namespace {

// The alpha byte is FF because pixel() returns opaque values for an RGB32 image; without it no
// comparison with this colour would match.
constexpr QRgb Paper = 0xFFFF8040; // an orange no primitive draws in

// A context over a fresh image, with the frame of the design size.
struct Sheet {
    // The drawing takes its shift from the frame, as AxisX less Origin, so the argument moves
    // everything drawn through the context.
    explicit Sheet(int shiftX = 50)
    {
        image.fill(Paper);
        context.frame.Origin = 336;
        context.frame.AxisX = 336 + shiftX;
    }
    // The order of the members matters: canvas is built on image, and context on canvas, table and
    // images. Members are made in this order and destroyed in reverse, so the canvas is gone
    // before its image.
    QImage image{200, 200, QImage::Format_RGB32};
    canvas::Canvas canvas{image};
    PointTable table{};
    FigureImages images{};
    RenderContext context{canvas, {}, {}, table, images};
};

QRect PaintedBounds(const QImage& image)
{
    // Begins as a null rectangle, which a union ignores. If nothing was painted it is still null
    // and equals QRect().
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != Paper) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

} // namespace

class TestPrimitives : public QObject {
    Q_OBJECT

private slots:
    void arrowHeads_data();
    void arrowHeads();
    void arrowLeavesTheBrushClear();
    void arrowWithCoincidingEndsDrawsNothing();
    void markerCoversNinePixelsEachWay();
    void labelBoxFollowsTheBrush_data();
    void labelBoxFollowsTheBrush();
    void labelTexts_data();
    void labelTexts();
    void outlineEdges_data();
    void outlineEdges();
    void edgesAndMarksUseTheirSets();
};

void TestPrimitives::arrowHeads_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QPoint>("firstWing");
    QTest::addColumn<QPoint>("secondWing");
    // The rows fit wings 14 long, opened 15 degrees to each side: 14 * cos 15 = 13.5 back and 14 *
    // sin 15 = 3.6 aside, rounded to 14 and 4. On the diagonal they lie at 30 and 60 degrees, 12
    // and 7 pixels from the tip, hence (93, 88) and (88, 93). The first wing is the one on the
    // left as seen along the arrow.
    QTest::addRow("right") << QPoint(0, 0) << QPoint(100, 0) << QPoint(86, -4) << QPoint(86, 4);
    QTest::addRow("left") << QPoint(100, 0) << QPoint(0, 0) << QPoint(14, 4) << QPoint(14, -4);
    QTest::addRow("down") << QPoint(0, 0) << QPoint(0, 100) << QPoint(4, 86) << QPoint(-4, 86);
    QTest::addRow("up") << QPoint(0, 100) << QPoint(0, 0) << QPoint(-4, 14) << QPoint(4, 14);
    QTest::addRow("down right") << QPoint(0, 0) << QPoint(100, 100) << QPoint(93, 88) << QPoint(88, 93);
    QTest::addRow("up left") << QPoint(100, 100) << QPoint(0, 0) << QPoint(7, 12) << QPoint(12, 7);
    QTest::addRow("x axis at the design size") << QPoint(10, 336) << QPoint(806, 336) << QPoint(792, 332)
                                               << QPoint(792, 340);
}

void TestPrimitives::arrowHeads()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QPoint, firstWing);
    QFETCH(QPoint, secondWing);
    const auto head = ArrowHeadFor(from, to);
    // Must come before the value is read; a failed check leaves the function.
    QVERIFY(head.has_value());
    QCOMPARE(*head, (ArrowHead{firstWing, to, secondWing}));
}

// The head is filled in the pen colour, tip included (the shaft stops one
// short of it); afterwards the brush is clear.
void TestPrimitives::arrowLeavesTheBrushClear()
{
    Sheet sheet;
    // A green brush under a red pen tells whether the head was filled with the caller's brush or
    // with the pen colour.
    sheet.canvas.setBrushColour(colour::Green);
    sheet.canvas.setPenColour(colour::Red);
    DrawArrow(sheet.canvas, {100, 20}, {100, 120});
    QCOMPARE(sheet.canvas.brushStyle(), canvas::BrushStyle::Clear);
    for (const QPoint p : {QPoint(100, 120), QPoint(104, 106), QPoint(96, 106), QPoint(100, 110)}) {
        QCOMPARE(sheet.image.pixel(p), colour::Red);
    }
    // The shaft gives the top edge at 20, the wings the sides at 100 - 4 and 100 + 4, and the tip
    // the lower edge at 120.
    QCOMPARE(PaintedBounds(sheet.image), QRect(QPoint(96, 20), QPoint(104, 120)));
}

void TestPrimitives::arrowWithCoincidingEndsDrawsNothing()
{
    // Two equal points have no direction to turn the wings from, so there is no head.
    QVERIFY(!ArrowHeadFor({50, 50}, {50, 50}).has_value());
    Sheet sheet;
    sheet.canvas.setBrushColour(colour::Yellow);
    DrawArrow(sheet.canvas, {50, 50}, {50, 50});
    QCOMPARE(PaintedBounds(sheet.image), QRect());
    // The early way out leaves the brush as the caller set it, unlike a drawn arrow, which clears
    // it.
    QCOMPARE(sheet.canvas.brushStyle(), canvas::BrushStyle::Solid);
    QCOMPARE(sheet.canvas.brushColour(), colour::Yellow);
}

void TestPrimitives::markerCoversNinePixelsEachWay()
{
    Sheet sheet;
    sheet.canvas.setBrushColour(colour::Green);
    DrawMarker(sheet.canvas, {100, 100});
    // Four pixels each way from the centre, border included: 96 to 104. QRect counts both of these
    // corner points as inside.
    QCOMPARE(PaintedBounds(sheet.image), QRect(QPoint(96, 96), QPoint(104, 104)));
    QCOMPARE(sheet.image.pixel(100, 100), colour::Green);
    QCOMPARE(sheet.image.pixel(96, 100), colour::Black);
    QCOMPARE(sheet.image.pixel(100, 104), colour::Black);
}

// A label at stored (10, 20) lands at (60, 20) with ShiftX 50. It sits on
// a box of the brush colour, but not after an arrow cleared the brush.
void TestPrimitives::labelBoxFollowsTheBrush_data()
{
    QTest::addColumn<bool>("afterArrow");
    QTest::addColumn<QRgb>("cornerPixel");
    QTest::addRow("after a white brush") << false << colour::White;
    QTest::addRow("after an arrow") << true << Paper;
}

void TestPrimitives::labelBoxFollowsTheBrush()
{
    QFETCH(bool, afterArrow);
    QFETCH(QRgb, cornerPixel);
    Sheet sheet(50);
    sheet.canvas.setBrushColour(colour::White);
    if (afterArrow) {
        DrawArrow(sheet.canvas, {150, 150}, {190, 190});
        // Wipes out the arrow itself, so that its effect on the brush is all that remains for the
        // label.
        sheet.image.fill(Paper);
    }
    DrawLabel(sheet.context, {10, 20}, QStringLiteral("A"));
    QCOMPARE(sheet.image.pixel(60, 20), cornerPixel);
    QCOMPARE(sheet.image.pixel(59, 20), Paper);
    QCOMPARE(sheet.image.pixel(60, 19), Paper);
    const QRect drawn = PaintedBounds(sheet.image);
    QVERIFY(drawn.left() >= 60 && drawn.top() >= 20);
    // right() is the last column inside, so it has to stay below left edge plus text width.
    QVERIFY(drawn.right() < 60 + sheet.canvas.textExtent(QStringLiteral("A")).width());
}

void TestPrimitives::labelTexts_data()
{
    QTest::addColumn<int>("point");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("secondImage");
    QTest::addRow("first") << 1 << "A" << "A'" << "A\"";
    QTest::addRow("last") << 8 << "H" << "H'" << "H\"";
    // S and T have a plain name but no images, so their image labels are empty.
    QTest::addRow("S") << int(IndexS) << "S" << "" << "";
    QTest::addRow("T") << int(IndexT) << "T" << "" << "";
    QTest::addRow("the never-placed entry 9") << 9 << "" << "" << "";
}

// The second image carries one straight double quote, not two apostrophes.
void TestPrimitives::labelTexts()
{
    QFETCH(int, point);
    QTEST(PointLabel(point), "plain");
    QTEST(ImageLabel(point), "image");
    QTEST(SecondImageLabel(point), "secondImage");
}

void TestPrimitives::outlineEdges_data()
{
    using Edges = std::vector<std::pair<int, int>>;
    QTest::addColumn<int>("n");
    QTest::addColumn<Edges>("edges");
    QTest::addRow("none") << 0 << Edges{};
    QTest::addRow("one point") << 1 << Edges{};
    // Closing the outline would draw the same segment back again; the edge to the first point
    // comes in from three points on.
    QTest::addRow("two points, one segment") << 2 << Edges{{1, 2}};
    QTest::addRow("three points, closed") << 3 << Edges{{1, 2}, {2, 3}, {3, 1}};
    QTest::addRow("eight points, closed")
        << 8 << Edges{{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 1}};
}

void TestPrimitives::outlineEdges()
{
    using Edges = std::vector<std::pair<int, int>>;
    QFETCH(int, n);
    // The alias keeps the comma of the pair type from splitting the macro's arguments. It must
    // name the same type as the column, which QFETCH checks.
    QFETCH(Edges, edges);
    QCOMPARE(OutlineEdges(n), edges);
}

// Table entries, images and second images are different sets; each edge
// and mark adds ShiftX to stored x and sets its pen colour.
void TestPrimitives::edgesAndMarksUseTheirSets()
{
    // The three sets use different indices and different heights, so an edge or mark that read the
    // wrong set would miss the pixels probed below.
    Sheet sheet(50);
    sheet.table[3] = {20, 10};
    sheet.table[4] = {60, 10};
    sheet.images.ImagePoints[1] = {20, 50};
    sheet.images.ImagePoints[2] = {60, 50};
    sheet.images.SecondImagePoints[7] = {20, 90};
    sheet.images.SecondImagePoints[8] = {60, 90};
    // Red is used by none of the calls below, so a pen found black or blue was set by the call
    // itself.
    sheet.canvas.setPenColour(colour::Red);
    DrawPointEdge(sheet.context, 3, 4);
    QCOMPARE(sheet.canvas.penColour(), colour::Black);
    DrawImageEdge(sheet.context, 1, 2);
    DrawSecondImageEdge(sheet.context, 7, 8);
    QCOMPARE(sheet.image.pixel(70, 10), colour::Black);
    // Stored x 20 to 60 becomes 70 to 110, and a line leaves out its end point. This is probed
    // before the marks, which cover pixel 110.
    QCOMPARE(sheet.image.pixel(109, 10), colour::Black);
    QCOMPARE(sheet.image.pixel(110, 10), Paper);
    QCOMPARE(sheet.image.pixel(70, 50), colour::Blue);
    QCOMPARE(sheet.image.pixel(70, 90), colour::Blue);
    QCOMPARE(sheet.canvas.penColour(), colour::Blue);
    // The marks fill with the brush they find, so the caller chooses the colour, while the
    // border's black pen is set by the mark.
    sheet.canvas.setBrushColour(colour::Yellow);
    MarkPoint(sheet.context, 4);
    MarkImage(sheet.context, 2);
    MarkSecondImage(sheet.context, 8);
    for (const int y : {10, 50, 90}) {
        QCOMPARE(sheet.image.pixel(110, y), colour::Yellow);
        // The marker's left border lies four pixels from its centre, 110 - 4.
        QCOMPARE(sheet.image.pixel(106, y), colour::Black);
    }
    QCOMPARE(sheet.canvas.penColour(), colour::Black);
}

// Labels are drawn and measured with Qt's fonts, which need the application object this macro
// creates.
QTEST_MAIN(TestPrimitives)
#include "tst_primitives.moc"

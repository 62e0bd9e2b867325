#include "canvas/canvas.h"

#include <QRegion>
#include <QTest>

#include <array>
#include <cmath>
#include <cstdlib>

using namespace canvas;

namespace {

constexpr QRgb Paper = 0xFF808080; // a grey that no drawing here uses

QImage Sheet(int width = 40, int height = 40)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Paper);
    return image;
}

// The pixels (as points) that differ from the paper.
QList<QPoint> Drawn(const QImage& image)
{
    QList<QPoint> points;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != Paper) {
                points.append({x, y});
            }
        }
    }
    return points;
}

QRect Bounds(const QList<QPoint>& points)
{
    QRect bounds;
    for (const QPoint& p : points) {
        bounds |= QRect(p, QSize(1, 1));
    }
    return bounds;
}

} // namespace

class TestCanvas : public QObject {
    Q_OBJECT

private slots:
    void lineStopsBeforeItsEnd_data();
    void lineStopsBeforeItsEnd();
    void clippingKeepsThePixelsOfTheWholeLine_data();
    void clippingKeepsThePixelsOfTheWholeLine();
    void dottedLineGaps_data();
    void dottedLineGaps();
    void boxesLeaveOutTheirRightColumnAndBottomRow_data();
    void boxesLeaveOutTheirRightColumnAndBottomRow();
    void settingTheBrushColourMakesItSolid();
    void polygonOutlinedAndFilled();
    void textCellAtTheTopLeft_data();
    void textCellAtTheTopLeft();
    void writtenTilesHoldEveryWrittenPixel_data();
    void writtenTilesHoldEveryWrittenPixel();
};

// Every line colours max(|dx|, |dy|) pixels: the start, never the end.
void TestCanvas::lineStopsBeforeItsEnd_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addRow("right") << QPoint(5, 20) << QPoint(30, 20);
    QTest::addRow("left") << QPoint(30, 20) << QPoint(5, 20);
    QTest::addRow("down") << QPoint(20, 5) << QPoint(20, 30);
    QTest::addRow("up") << QPoint(20, 30) << QPoint(20, 5);
    QTest::addRow("down right diagonal") << QPoint(5, 5) << QPoint(30, 30);
    QTest::addRow("up left diagonal") << QPoint(30, 30) << QPoint(5, 5);
    QTest::addRow("shallow, right and up") << QPoint(3, 25) << QPoint(36, 14);
    QTest::addRow("steep, left and down") << QPoint(27, 2) << QPoint(19, 37);
    QTest::addRow("one pixel long") << QPoint(10, 10) << QPoint(11, 10);
}

void TestCanvas::lineStopsBeforeItsEnd()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QImage image = Sheet();
    Canvas canvas(image);
    canvas.line(from.x(), from.y(), to.x(), to.y());
    const QList<QPoint> drawn = Drawn(image);
    QCOMPARE(drawn.size(), std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y())));
    QVERIFY(drawn.contains(from));
    QVERIFY(!drawn.contains(to));
    QCOMPARE(image.pixel(from), colour::Black);
    // The pixels stay within half a pixel of the true line.
    for (const QPoint& p : drawn) {
        const QPointF d = to - from;
        const double across = std::abs(d.x() * (p.y() - from.y()) - d.y() * (p.x() - from.x()));
        QVERIFY2(across <= 0.5 * std::max(std::abs(d.x()), std::abs(d.y())) + 1e-9, "pixel off the line");
    }
}

// A line reaching far beyond a small image colours there exactly what it
// colours in a large image that holds it whole.
void TestCanvas::clippingKeepsThePixelsOfTheWholeLine_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addRow("shallow through") << QPoint(-700, -150) << QPoint(900, 210);
    QTest::addRow("steep through, upwards") << QPoint(35, 800) << QPoint(-2, -650);
    QTest::addRow("starts inside, leaves") << QPoint(20, 20) << QPoint(-913, 377);
    QTest::addRow("comes in, ends inside") << QPoint(999, -101) << QPoint(17, 23);
    QTest::addRow("horizontal from far left") << QPoint(-900, 7) << QPoint(900, 7);
    QTest::addRow("passes by the corner") << QPoint(-300, 80) << QPoint(80, -300);
}

void TestCanvas::clippingKeepsThePixelsOfTheWholeLine()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    const QPoint offset(1000, 1000); // the small image's place in the large one
    QImage small = Sheet(40, 40);
    QImage large = Sheet(2000, 2000);
    Canvas smallCanvas(small);
    Canvas largeCanvas(large);
    smallCanvas.line(from.x(), from.y(), to.x(), to.y());
    largeCanvas.line(from.x() + offset.x(), from.y() + offset.y(), to.x() + offset.x(), to.y() + offset.y());
    QCOMPARE(small, large.copy(QRect(offset, small.size())));
}

// A dotted line colours 3 pixels and skips 3 from its start. The gaps take
// the brush colour in opaque mode; they stay as they were in transparent
// mode or under a clear brush.
void TestCanvas::dottedLineGaps_data()
{
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<bool>("clearBrush");
    QTest::addColumn<QRgb>("gap");
    QTest::addRow("opaque") << false << false << colour::White;
    QTest::addRow("transparent") << true << false << Paper;
    QTest::addRow("opaque under a clear brush") << false << true << Paper;
}

void TestCanvas::dottedLineGaps()
{
    QFETCH(bool, transparent);
    QFETCH(bool, clearBrush);
    QFETCH(QRgb, gap);
    QImage image = Sheet();
    Canvas canvas(image);
    canvas.setPenColour(colour::Silver);
    canvas.setPenStyle(PenStyle::Dotted);
    canvas.setBrushColour(colour::White);
    if (clearBrush) {
        canvas.setBrushStyle(BrushStyle::Clear);
    }
    if (transparent) {
        canvas.setBackgroundMode(BackgroundMode::Transparent);
    }
    canvas.line(2, 10, 16, 10); // pixels 2..15
    const std::array<QRgb, 14> expected{colour::Silver, colour::Silver, colour::Silver, gap, gap, gap,
                                        colour::Silver, colour::Silver, colour::Silver, gap, gap, gap,
                                        colour::Silver, colour::Silver};
    for (int i = 0; i < 14; ++i) {
        QCOMPARE(image.pixel(2 + i, 10), expected[size_t(i)]);
    }
    QCOMPARE(image.pixel(16, 10), Paper);
}

void TestCanvas::boxesLeaveOutTheirRightColumnAndBottomRow_data()
{
    QTest::addColumn<bool>("isEllipse");
    QTest::addColumn<QRect>("box"); // x1, y1 and x2, y2 as left, top and right + 1, bottom + 1
    QTest::addRow("rectangle") << false << QRect(QPoint(3, 4), QPoint(11, 9));
    QTest::addRow("marker-sized ellipse") << true << QRect(QPoint(16, 16), QPoint(24, 24));
    QTest::addRow("wide ellipse") << true << QRect(QPoint(5, 10), QPoint(34, 21));
    QTest::addRow("tall ellipse") << true << QRect(QPoint(10, 2), QPoint(16, 37));
    QTest::addRow("2 x 2 ellipse") << true << QRect(QPoint(7, 7), QPoint(8, 8));
}

void TestCanvas::boxesLeaveOutTheirRightColumnAndBottomRow()
{
    QFETCH(bool, isEllipse);
    QFETCH(QRect, box);
    const QPoint centre = box.center();
    // box.right() + 1 and box.bottom() + 1 are x2 and y2: outside.
    for (const bool clear : {false, true}) {
        QImage image = Sheet();
        Canvas canvas(image);
        canvas.setPenColour(colour::Blue);
        canvas.setBrushColour(colour::Yellow);
        if (clear) {
            canvas.setBrushStyle(BrushStyle::Clear);
        }
        const int x2 = box.right() + 1;
        const int y2 = box.bottom() + 1;
        isEllipse ? canvas.ellipse(box.left(), box.top(), x2, y2) : canvas.rectangle(box.left(), box.top(), x2, y2);
        QCOMPARE(Bounds(Drawn(image)), box);
        if (box.width() > 2) { // a smaller shape is all outline
            QCOMPARE(image.pixel(centre), clear ? Paper : colour::Yellow);
        }
        QCOMPARE(image.pixel(box.left(), centre.y()), colour::Blue);
        QCOMPARE(image.pixel(box.right(), centre.y()), colour::Blue);
    }
}

void TestCanvas::settingTheBrushColourMakesItSolid()
{
    QImage image = Sheet();
    Canvas canvas(image);
    canvas.setBrushStyle(BrushStyle::Clear);
    canvas.setBrushColour(colour::Green);
    QCOMPARE(canvas.brushStyle(), BrushStyle::Solid);
    canvas.rectangle(0, 0, 10, 10);
    QCOMPARE(image.pixel(5, 5), colour::Green);
}

void TestCanvas::polygonOutlinedAndFilled()
{
    const std::array<QPoint, 3> triangle{QPoint(5, 5), QPoint(30, 15), QPoint(5, 25)};
    for (const bool clear : {false, true}) {
        QImage image = Sheet();
        Canvas canvas(image);
        canvas.setPenColour(colour::Red);
        canvas.setBrushColour(colour::Green);
        if (clear) {
            canvas.setBrushStyle(BrushStyle::Clear);
        }
        canvas.polygon(triangle);
        QCOMPARE(Bounds(Drawn(image)), QRect(QPoint(5, 5), QPoint(30, 25)));
        for (const QPoint& corner : triangle) {
            QCOMPARE(image.pixel(corner), colour::Red);
        }
        QCOMPARE(image.pixel(12, 15), clear ? Paper : colour::Green);
        QCOMPARE(image.pixel(5, 15), colour::Red);
    }
}

// Text at (x, y): its cell starts there; a solid brush fills the cell
// first, a clear one leaves it.
void TestCanvas::textCellAtTheTopLeft_data()
{
    QTest::addColumn<bool>("clearBrush");
    QTest::addRow("solid brush") << false;
    QTest::addRow("clear brush") << true;
}

void TestCanvas::textCellAtTheTopLeft()
{
    QFETCH(bool, clearBrush);
    QImage image = Sheet(60, 40);
    Canvas canvas(image);
    canvas.setBrushColour(colour::White);
    if (clearBrush) {
        canvas.setBrushStyle(BrushStyle::Clear);
    }
    canvas.textOut(10, 12, QStringLiteral("H"));
    const QSize cell = canvas.textExtent(QStringLiteral("H"));
    QVERIFY(cell.width() > 4 && cell.height() >= 13);
    const QRect cellBox(QPoint(10, 12), cell);
    const QList<QPoint> drawn = Drawn(image);
    QVERIFY(!drawn.isEmpty());
    QVERIFY(cellBox.contains(Bounds(drawn)));
    // The letter's strokes are dark: the font's colour is black.
    QVERIFY(std::any_of(drawn.begin(), drawn.end(), [&](QPoint p) { return qGray(image.pixel(p)) < 64; }));
    if (clearBrush) {
        QCOMPARE(image.pixel(10, 12), Paper);
    } else {
        QCOMPARE(Bounds(drawn), cellBox);
        QCOMPARE(image.pixel(10, 12), colour::White);
    }
}

// The scene puts back only the tiles a rendering wrote into, and the screen
// receives only those; so every pixel written must lie in a marked tile, at
// a device pixel ratio of 1 and above.
void TestCanvas::writtenTilesHoldEveryWrittenPixel_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addRow("1") << 1.0;
    QTest::addRow("1.5") << 1.5;
    QTest::addRow("2") << 2.0;
    QTest::addRow("3") << 3.0;
}

void TestCanvas::writtenTilesHoldEveryWrittenPixel()
{
    QFETCH(double, ratio);
    QImage image(int(200 * ratio), int(150 * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Paper);
    const QImage before = image.copy();
    Canvas canvas(image);
    TileSet written;
    written.reset(image.size());
    canvas.setWrittenTiles(&written);
    canvas.line(-20, 3, 297, 151);
    canvas.line(140, 170, 144, -10);
    canvas.setPenStyle(PenStyle::Dotted);
    canvas.line(0, 30, 200, 30);
    canvas.setPenStyle(PenStyle::Solid);
    canvas.line(10, 50, 30, 45);
    canvas.ellipse(170, 130, 179, 139);
    const std::array<QPoint, 3> head{QPoint(60, 10), QPoint(74, 14), QPoint(60, 18)};
    canvas.polygon(head);
    canvas.textOut(5, 100, QStringLiteral("A'"));
    canvas.textOut(7, 101, QStringLiteral("B"));
    canvas.rectangle(-5, -5, 4, 4);
    canvas.rectangle(100, 100, 120, 110);
    for (int x = 150; x < 190; x += 10) { // short shallow lines whose bands step down over a tile's edge
        canvas.line(x, 9, x + 8, 10);
    }
    for (int k = 0; k < 36; ++k) { // a fan in every direction, bands crossing tile edges
        const double angle = k * 3.14159265358979 / 18;
        canvas.line(100, 75, 100 + int(std::lround(90 * std::cos(angle))), 75 + int(std::lround(70 * std::sin(angle))));
    }
    QRegion marked;
    for (const QRect& rect : written.rects()) {
        marked += rect;
    }
    int changed = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != before.pixel(x, y)) {
                ++changed;
                QVERIFY2(marked.contains(QPoint(x, y)), qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            }
        }
    }
    QVERIFY(changed > 0);
    QVERIFY(!marked.contains(QPoint(0, image.height() - 1))); // nothing drawn in the bottom left corner
}

QTEST_MAIN(TestCanvas)
#include "tst_canvas.moc"

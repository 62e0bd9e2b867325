#include "canvas/canvas.h"
#include "canvas/tile_set.h"

#include <QPoint>
#include <QTest>

#include <functional>
#include <vector>

namespace {
// A background that is not one colour everywhere: white, a grey grid line
// every `spacing` pixels both ways, a red pixel in a corner.
QImage Background(QSize size, int spacing = 40)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            if (x % spacing == 0 || y % spacing == 0) {
                image.setPixel(x, y, qRgb(160, 160, 160));
            }
        }
    }
    image.setPixel(size.width() - 1, size.height() - 1, qRgb(255, 0, 0));
    return image;
}

using Drawing = std::function<void(canvas::Canvas&)>;
} // namespace

class TestKeptTiles : public QObject {
    Q_OBJECT

private slots:
    void putBackRestoresTheBackground_data();
    void putBackRestoresTheBackground();
    void repeatedRowsAreKeptOnce();
};

void TestKeptTiles::putBackRestoresTheBackground_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<Drawing>("drawing");
    QTest::addRow("a long line across tiles of both kinds") << QSize(200, 150) << Drawing([](canvas::Canvas& c) {
        c.line(3, 2, 190, 140);
    });
    QTest::addRow("edge tiles of an image that is no multiple of a tile")
        << QSize(101, 67) << Drawing([](canvas::Canvas& c) {
               c.setBrushColour(qRgb(0, 0, 255));
               c.rectangle(60, 40, 101, 67);
           });
    QTest::addRow("a tile written twice keeps what it held before the first")
        << QSize(96, 96) << Drawing([](canvas::Canvas& c) {
               c.line(0, 10, 96, 10);
               c.setPenColour(qRgb(0, 128, 0));
               c.line(0, 11, 96, 11);
               c.line(0, 10, 96, 10);
           });
    QTest::addRow("text blended over the grid") << QSize(120, 60) << Drawing([](canvas::Canvas& c) {
        c.textOut(30, 30, QStringLiteral("A' (1,5 | 2)"));
    });
    QTest::addRow("thick lines at a ratio of 2") << QSize(0, 0) << Drawing([](canvas::Canvas& c) {
        c.line(1, 1, 90, 70);
        c.ellipse(20, 20, 50, 44);
    });
}

void TestKeptTiles::putBackRestoresTheBackground()
{
    QFETCH(QSize, size);
    QFETCH(Drawing, drawing);
    const bool scaled = size.isEmpty();
    QImage background = Background(scaled ? QSize(200, 160) : size);
    if (scaled) {
        background.setDevicePixelRatio(2);
    }
    QImage image = background.copy();
    canvas::KeptTiles kept;
    kept.reset(image);
    canvas::TileSet written;
    written.reset(image.size());
    written.keepBeforeMarking(&kept);
    canvas::Canvas canvas(image);
    canvas.setWrittenTiles(&written);
    drawing(canvas);
    QVERIFY(image != background);
    kept.putBack(image);
    QCOMPARE(image, background);
}

// A tile keeps each distinct row once: one between the grid's lines a
// single white row, one where two grid lines cross the line's row and the
// row with the other line's dot.
void TestKeptTiles::repeatedRowsAreKeptOnce()
{
    const QImage background = Background(QSize(128, 96), 64);
    QImage image = background.copy();
    canvas::KeptTiles kept;
    kept.reset(image);
    canvas::TileSet written;
    written.reset(image.size());
    written.keepBeforeMarking(&kept);
    canvas::Canvas canvas(image);
    canvas.setWrittenTiles(&written);
    canvas.line(1, 1, 1, 30);    // the first tile holds the grid lines at 0
    canvas.line(45, 40, 60, 40); // this one lies between them
    QCOMPARE(written.rects(), (std::vector<QRect>{QRect(0, 0, 32, 32), QRect(32, 32, 32, 32)}));
    QCOMPARE(kept.rowCount(), 3);
    kept.putBack(image);
    QCOMPARE(image, background);
}

QTEST_MAIN(TestKeptTiles)
#include "tst_kept_tiles.moc"

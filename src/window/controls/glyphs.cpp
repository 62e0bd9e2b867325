/*
 * Builds the tool buttons' small pictures in code and turns one colour of a picture transparent.
 * Each glyph starts from Filled with a plain background and draws over it, staying clear of the
 * bottom-left pixel. TransparentGlyph depends on that, since it reads the colour to remove from
 * there.
 */
#include "controls/glyphs.h"

#include "canvas/canvas.h"

#include <cmath>

namespace widgets {

namespace {
QImage Filled(int size, QRgb background)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(background);
    return image;
}

void VerticalLine(QImage& image, int x, int y1, int y2, QRgb colour)
{
    for (int y = y1; y <= y2; ++y) {
        image.setPixel(x, y, colour);
    }
}

void HorizontalLine(QImage& image, int y, int x1, int x2, QRgb colour)
{
    for (int x = x1; x <= x2; ++x) {
        image.setPixel(x, y, colour);
    }
}
} // namespace

QImage FineGridGlyph()
{
    const QRgb olive = qRgb(128, 128, 0);
    QImage image = Filled(17, qRgb(255, 255, 255));
    for (int x : {4, 7, 10, 13}) {
        VerticalLine(image, x, 2, 14, olive);
    }
    for (int y : {2, 5, 8, 11, 14}) {
        HorizontalLine(image, y, 4, 13, olive);
    }
    return image;
}

QImage CoarseGridGlyph()
{
    const QRgb black = qRgb(0, 0, 0);
    QImage image = Filled(17, qRgb(255, 255, 255));
    for (int at : {2, 8, 13}) {
        VerticalLine(image, at, 2, 13, black);
        HorizontalLine(image, at, 2, 13, black);
    }
    return image;
}

QImage AxesGlyph()
{
    const QRgb black = qRgb(0, 0, 0);
    const QRgb blue = qRgb(0, 0, 255);
    QImage image = Filled(20, qRgb(192, 192, 192));
    HorizontalLine(image, 10, 1, 18, black);
    VerticalLine(image, 10, 1, 18, black);
    // Each step back from the tip spreads the head by one pixel to either side: (17, 9) and (17,
    // 11), then (16, 8) and (16, 12).
    for (int d = 1; d <= 3; ++d) {
        image.setPixel(18 - d, 10 - d, black); // x arrow head, pointing right
        image.setPixel(18 - d, 10 + d, black);
        image.setPixel(10 - d, 1 + d, black);  // y arrow head, pointing up
        image.setPixel(10 + d, 1 + d, black);
    }
    // A cubic through the crossing, rising from lower left to upper right,
    // drawn as a polyline so that its steep ends stay unbroken.
    canvas::Canvas canvas(image);
    canvas.setPenColour(blue);
    QPoint from;
    for (int x = 2; x <= 17; ++x) {
        const double u = (x - 10) / 8.0;
        // Image rows grow downwards, hence the minus: x = 2 gives u = -1 and y = 18, x = 17 gives
        // u = 0.875 and y = 5.
        const QPoint to(x, 10 - int(std::lround(8.0 * u * u * u)));
        if (x > 2) {
            canvas.line(from.x(), from.y(), to.x(), to.y());
        }
        from = to;
    }
    image.setPixel(from, blue); // a line leaves out its end point
    return image;
}

QPixmap TransparentGlyph(const QImage& picture)
{
    // RGB32 keeps no alpha, so the picture needs a format that can hold transparent pixels.
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    // Read before the loop, which clears this very pixel and would lose the colour for the rest of
    // the row.
    const QRgb key = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == key) {
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
            }
        }
    }
    return QPixmap::fromImage(image);
}

} // namespace widgets

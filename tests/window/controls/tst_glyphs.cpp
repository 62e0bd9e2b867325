/*
 * Checks that the curve in the axes glyph is drawn as one connected line, by collecting its blue
 * pixels, flooding out from one of them and requiring that the flood reaches the whole set.
 */
#include "controls/glyphs.h"

#include <QTest>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace {
using Pixel = std::pair<int, int>; // x, y

std::set<Pixel> PixelsOf(const QImage& image, QRgb colour)
{
    std::set<Pixel> found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == colour) {
                found.insert({x, y});
            }
        }
    }
    return found;
}

// The pixels reached from `start` through pixels of the set that touch at
// a side or a corner.
std::set<Pixel> Connected(const std::set<Pixel>& pixels, Pixel start)
{
    std::set<Pixel> reached{start};
    std::vector<Pixel> open{start};
    while (!open.empty()) {
        const auto [x, y] = open.back();
        open.pop_back();
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const Pixel next{x + dx, y + dy};
                // insert reports true only for a pixel not reached before, so each pixel is queued
                // at most once and the loop ends.
                if (pixels.count(next) != 0 && reached.insert(next).second) {
                    open.push_back(next);
                }
            }
        }
    }
    return reached;
}
} // namespace

class TestGlyphs : public QObject {
    Q_OBJECT

private slots:
    void axesCurveIsOneUnbrokenLine();
};

void TestGlyphs::axesCurveIsOneUnbrokenLine()
{
    const QImage glyph = widgets::AxesGlyph();
    QCOMPARE(glyph.size(), QSize(20, 20));
    // Only exact opaque blue counts; a blended shade would be missing from the set and could break
    // the line.
    const std::set<Pixel> curve = PixelsOf(glyph, qRgb(0, 0, 255));
    QVERIFY(!curve.empty());
    QCOMPARE(Connected(curve, *curve.begin()), curve);
    // From lower left, through the crossing of the axes, to upper right.
    const Pixel leftEnd = *curve.begin();
    const Pixel rightEnd = *curve.rbegin();
    // Pixels sort by x first, so the set's ends are its leftmost and rightmost columns. Rows count
    // downwards, so a large y is low.
    QVERIFY(leftEnd.first <= 3 && leftEnd.second >= 16);
    QVERIFY(rightEnd.first >= 16 && rightEnd.second <= 6);
    QVERIFY(curve.count({10, 10}) != 0);
}

QTEST_MAIN(TestGlyphs)
#include "tst_glyphs.moc"

#include "canvas/text_mask.h"

#include "canvas/lesson_font.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace canvas {

namespace {

// Room for glyphs that reach past their cell (italics, overhangs).
constexpr int Margin = 3;
// A bound on what the cache holds: the picture shows fewer than a hundred
// different texts, but the numbers on the axes grow with the window.
constexpr qsizetype CacheLimit = 2048;

// The smallest rectangle holding every pixel of some coverage.
QRect Touched(const QImage& coverage)
{
    QRect touched;
    for (int y = 0; y < coverage.height(); ++y) {
        const uchar* row = coverage.constScanLine(y);
        for (int x = 0; x < coverage.width(); ++x) {
            if (row[x] != 0) {
                touched |= QRect(x, y, 1, 1);
            }
        }
    }
    return touched;
}

TextMask DrawTextMask(const CanvasFont& font, const QString& text, double scale)
{
    const QFont qtFont = QtFont(font, scale);
    const QFontMetrics metrics(qtFont);
    TextMask mask;
    mask.cell = QSize(metrics.horizontalAdvance(text), metrics.ascent() + metrics.descent());
    QImage coverage(mask.cell.width() + 2 * Margin, mask.cell.height(), QImage::Format_Alpha8);
    coverage.fill(0);
    {
        QPainter painter(&coverage);
        painter.setFont(qtFont);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(Margin, metrics.ascent()), text);
    }
    // Blending only where the glyphs are keeps the work per text small.
    const QRect touched = Touched(coverage);
    if (!touched.isEmpty()) {
        mask.coverage = coverage.copy(touched);
        mask.offset = touched.topLeft() - QPoint(Margin, 0);
    }
    return mask;
}

} // namespace

QFont QtFont(const CanvasFont& font, double scale)
{
    RegisterLessonFont();
    QFont qtFont(font.name);
    qtFont.setStyleHint(QFont::SansSerif);
    // 10 points: 13 pixels at a ratio of 1, 27 at 2.
    const int pixels = scale == 1.0 ? (font.points * 96 + 36) / 72 : int(std::lround(font.points * 96 * scale / 72));
    qtFont.setPixelSize(std::max(1, pixels));
    qtFont.setBold(font.bold);
    qtFont.setItalic(font.italic);
    qtFont.setUnderline(font.underline);
    qtFont.setStrikeOut(font.strikeOut);
    qtFont.setHintingPreference(LessonHinting);
    return qtFont;
}

const TextMask& TextMaskFor(const CanvasFont& font, const QString& text, double scale)
{
    // Texts by font and ratio, colour aside; a rendering uses one font
    // throughout.
    struct FontMasks {
        CanvasFont font;
        double scale;
        QHash<QString, TextMask> byText;
    };
    static std::vector<FontMasks> cache;
    CanvasFont shape = font;
    shape.colour = 0;
    auto fontMasks = std::find_if(cache.begin(), cache.end(),
                                  [&](const FontMasks& f) { return f.font == shape && f.scale == scale; });
    if (fontMasks == cache.end()) {
        cache.push_back({shape, scale, {}});
        fontMasks = cache.end() - 1;
    }
    QHash<QString, TextMask>& masks = fontMasks->byText;
    auto found = masks.constFind(text);
    if (found == masks.constEnd()) {
        if (masks.size() >= CacheLimit) {
            masks.clear();
        }
        found = masks.insert(text, DrawTextMask(font, text, scale));
    }
    return *found;
}

} // namespace canvas

#pragma once

#include "canvas/colours.h"
#include "canvas/lesson_font.h"
#include "canvas/tile_set.h"

#include <QImage>
#include <QPoint>
#include <QString>

#include <span>

namespace canvas {

enum class PenStyle { Solid, Dotted };
enum class BrushStyle { Solid, Clear };
// Whether the gaps of dotted lines are painted (in the brush colour) or left
// as they are.
enum class BackgroundMode { Opaque, Transparent };

struct CanvasFont {
    QString name = LessonFamily();
    int points = 10; // at 96 dots per inch
    QRgb colour = colour::Black;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    friend bool operator==(const CanvasFont&, const CanvasFont&) = default;
};

// Everything a drawing operation reads besides its arguments.
struct CanvasState {
    QRgb penColour = colour::Black;
    PenStyle penStyle = PenStyle::Solid;
    QRgb brushColour = colour::White;
    BrushStyle brushStyle = BrushStyle::Solid;
    BackgroundMode backgroundMode = BackgroundMode::Opaque;
    CanvasFont font;
    friend bool operator==(const CanvasState&, const CanvasState&) = default;
};

// A pen, a brush and a font over a 32-bit image, with the drawing rules of
// the old toolkit's canvas:
// - every line is one pixel wide; it colours its pixels from the start
//   point up to, but not including, the end point, in every direction, and
//   where it passes exactly between two pixels it takes the upper (shallow
//   line) or left (steep line) one;
// - ellipses and rectangles take a box whose right column and bottom row
//   lie outside the shape;
// - a clear brush fills nothing; setting the brush colour makes it solid;
// - text at (x, y) has the top-left corner of its text cell there, on a box
//   of the brush colour only while the brush is solid.
// Constructing one is cheap; it draws straight into the image it is given,
// which must have 32 bits per pixel and outlive the canvas. Whatever falls
// outside the image is clipped.
//
// Coordinates are units of the image's device pixel ratio: at a ratio of 1
// they are the image's pixels, drawn by the rules above. At another ratio
// (a screen that scales) one unit covers `ratio` device pixels and the
// picture is drawn at device resolution in the same places: lines and
// outlines round(ratio) device pixels wide, centred on their unit, ellipses
// and polygons at their size in units, text at its size times the ratio.
class Canvas {
public:
    explicit Canvas(QImage& image);

    QImage& image() { return image_; }
    // Device pixels per unit: the image's device pixel ratio.
    double scale() const { return scale_; }
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }

    const CanvasState& state() const { return state_; }
    void setState(const CanvasState& state) { state_ = state; }

    QRgb penColour() const { return state_.penColour; }
    void setPenColour(QRgb colour) { state_.penColour = colour | 0xFF000000; }
    PenStyle penStyle() const { return state_.penStyle; }
    void setPenStyle(PenStyle style) { state_.penStyle = style; }

    QRgb brushColour() const { return state_.brushColour; }
    // Also makes the brush solid, as the old toolkit did.
    void setBrushColour(QRgb colour);
    BrushStyle brushStyle() const { return state_.brushStyle; }
    void setBrushStyle(BrushStyle style) { state_.brushStyle = style; }

    BackgroundMode backgroundMode() const { return state_.backgroundMode; }
    void setBackgroundMode(BackgroundMode mode) { state_.backgroundMode = mode; }

    const CanvasFont& font() const { return state_.font; }
    void setFont(const CanvasFont& font) { state_.font = font; }

    // A line from (x1, y1) up to, not including, (x2, y2).
    void line(int x1, int y1, int x2, int y2);
    // The box (x1, y1)-(x2, y2) without its right column and bottom row,
    // outlined with the pen and filled with the brush.
    void rectangle(int x1, int y1, int x2, int y2);
    // The ellipse inscribed in such a box (at most MaxEllipseSide pixels
    // across), outlined and filled likewise. Its outline is one solid pixel
    // wide whatever the pen's style.
    void ellipse(int x1, int y1, int x2, int y2);
    // A closed polygon through the corners, outlined and filled likewise.
    void polygon(std::span<const QPoint> corners);
    // The text with the top-left corner of its cell at (x, y), in the font's
    // colour.
    void textOut(int x, int y, const QString& text);
    // Width and height of the text's cell in the current font.
    QSize textExtent(const QString& text) const;

    // From now on, mark in `written` (null: nowhere) the tiles of every
    // pixel the canvas writes.
    void setWrittenTiles(TileSet* written) { written_ = written; }

private:
    bool fillsShapes() const { return state_.brushStyle == BrushStyle::Solid; }
    // The device pixel where a boundary between units lies.
    int edge(int units) const;

    QImage& image_;
    double scale_;
    int thickness_; // device pixels across a line
    CanvasState state_;
    TileSet* written_ = nullptr;
};

} // namespace canvas

/*
 * Computes the guide lines as plain data first, then strokes them all with one dotted pen over the
 * canvas's contents.
 */
#include "interaction/guide_grid.h"

#include "canvas/canvas.h"

namespace interaction {

std::vector<QLine> GuideGridLines(int width, int height)
{
    std::vector<QLine> lines;
    // The equality test lets the first column through at any width: 30 still gives x = 50, and 120
    // gives 50 and 100.
    for (int x = GuideSpacing; x == GuideSpacing || x <= width; x += GuideSpacing) {
        lines.emplace_back(x, 1, x, height);
    }
    for (int y = GuideSpacing; y == GuideSpacing || y <= height; y += GuideSpacing) {
        lines.emplace_back(1, y, width, y);
    }
    return lines;
}

void DrawGuideGrid(canvas::Canvas& canvas, int width, int height)
{
    canvas.setBackgroundMode(canvas::BackgroundMode::Transparent);
    canvas.setPenColour(canvas::colour::Silver);
    canvas.setPenStyle(canvas::PenStyle::Dotted);
    for (const QLine& line : GuideGridLines(width, height)) {
        canvas.line(line.x1(), line.y1(), line.x2(), line.y2());
    }
    canvas.setPenStyle(canvas::PenStyle::Solid);
    canvas.setPenColour(canvas::colour::Black);
}

} // namespace interaction

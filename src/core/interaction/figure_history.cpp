/*
 * Keeps the learner's figure as plain values, so that undo and redo can move whole figures between
 * two stacks. FigureOf reads a figure out of the point table and PutFigure writes one back.
 * FigureHistory itself never touches the table, so the caller must put a returned figure there.
 * Each stacked figure stays in the frame it was recorded in, and PlacedIn converts it only when a
 * step brings it back.
 */
#include "interaction/figure_history.h"

#include <algorithm>

namespace interaction {

namespace {
// The same world coordinates in a frame whose origin is `to`.
geometry::StoredPoint Moved(geometry::StoredPoint p, int32_t from, int32_t to)
{
    // The distance to the origin is kept: x = 130 with `from` 100 and `to` 150 gives 180, still 30
    // from the origin.
    return {p.x - from + to, p.y - from + to};
}

geometry::StoredPoint Inside(geometry::StoredPoint p, StoredArea area)
{
    // std::clamp needs an upper bound not below the lower one; an area with right < left pins x to
    // left.
    return {std::clamp(p.x, area.left, std::max(area.left, area.right)),
            std::clamp(p.y, area.top, std::max(area.top, area.bottom))};
}
} // namespace

Figure FigureOf(const geometry::PointTable& table, int32_t pointCount, FigureFrame frame)
{
    Figure figure;
    figure.s = table[geometry::IndexS];
    figure.t = table[geometry::IndexT];
    figure.pointCount = std::clamp(pointCount, 0, geometry::MaxPoints);
    for (int i = 0; i < figure.pointCount; ++i) {
        // Leftovers in the table behind the live points are not copied, so they cannot make two
        // figures unequal.
        figure.points[size_t(i)] = table[size_t(i + 1)];
    }
    figure.frame = frame;
    return figure;
}

void PutFigure(const Figure& figure, geometry::PointTable& table, int32_t& pointCount)
{
    table[geometry::IndexS] = figure.s;
    table[geometry::IndexT] = figure.t;
    for (int i = 0; i < geometry::MaxPoints; ++i) {
        table[size_t(i + 1)] = figure.points[size_t(i)];
    }
    pointCount = figure.pointCount;
}

Figure StartFigure(double scaleFactor, FigureFrame frame)
{
    geometry::PointTable table;
    int32_t pointCount = 0;
    geometry::ResetPointTable(table, pointCount, scaleFactor);
    return FigureOf(table, pointCount, frame);
}

Figure PlacedIn(const Figure& figure, FigureFrame frame, StoredArea area)
{
    if (figure.frame == frame) {
        return figure;
    }
    const auto place = [&](geometry::StoredPoint p) {
        return Inside(Moved(p, figure.frame.origin, frame.origin), area);
    };
    Figure placed = figure;
    placed.s = place(figure.s);
    placed.t = place(figure.t);
    // Only live points move; shifting the (0, 0) entries behind them would break the comparison of
    // figures.
    for (int i = 0; i < figure.pointCount; ++i) {
        placed.points[size_t(i)] = place(figure.points[size_t(i)]);
    }
    placed.frame = frame;
    return placed;
}

bool FigureHistory::record(const Figure& now)
{
    if (now == recorded_) {
        return false;
    }
    undo_.push_back(recorded_);
    redo_.clear();
    recorded_ = now;
    return true;
}

std::optional<Figure> FigureHistory::undo(FigureFrame frame, StoredArea area)
{
    return Step(undo_, redo_, recorded_, frame, area);
}

std::optional<Figure> FigureHistory::redo(FigureFrame frame, StoredArea area)
{
    return Step(redo_, undo_, recorded_, frame, area);
}

// The figure shown now goes onto the other stack as it stands, in the frame
// of now, so that coming back to it is exact.
std::optional<Figure> FigureHistory::Step(std::vector<Figure>& from, std::vector<Figure>& to, Figure& recorded,
                                          FigureFrame frame, StoredArea area)
{
    if (from.empty()) {
        return std::nullopt;
    }
    to.push_back(recorded);
    // The placed figure becomes the recorded one, so recording it again unchanged adds no step.
    recorded = PlacedIn(from.back(), frame, area);
    from.pop_back();
    return recorded;
}

} // namespace interaction

#pragma once

#include "geometry/point_table.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The learner's figure as undo and redo see it, over plain values. Positions
// are stored pixels of the frame the figure stood in.
namespace interaction {

// The frame a figure stands in: the stored pixel of world 0 on both axes,
// and the number of the reset that made the frame. Every new size of the
// drawing panel resets the lesson into a frame of its own, whose origin and
// drawing area may differ.
struct FigureFrame {
    int32_t origin = 0;
    uint64_t reset = 0;
    friend bool operator==(const FigureFrame&, const FigureFrame&) = default;
};

// The stored pixels that the drawing area shows, its edges included.
struct StoredArea {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

// What the learner has made: S, T and the live points A.. . The entries
// behind the live points are (0, 0), since nothing shows or reads them, so
// that two figures that look the same compare equal.
struct Figure {
    geometry::StoredPoint s;
    geometry::StoredPoint t;
    std::array<geometry::StoredPoint, geometry::MaxPoints> points{};
    int32_t pointCount = 0;
    FigureFrame frame;
    friend bool operator==(const Figure&, const Figure&) = default;
};

// The figure in a point table.
Figure FigureOf(const geometry::PointTable& table, int32_t pointCount, FigureFrame frame);

// Writes the figure into a point table; the entries of A to H behind its
// live points become (0, 0), as a reset leaves them.
void PutFigure(const Figure& figure, geometry::PointTable& table, int32_t& pointCount);

// The figure that a reset leaves at that scale: no points, S at world
// (0, 0), T at 220 design pixels on both axes.
Figure StartFigure(double scaleFactor, FigureFrame frame);

// The figure as it is shown in `frame`. In its own frame it stays as it
// was, also where the learner left a point out of sight; from another, S, T
// and every point keep their world coordinates and are then moved to the
// nearest pixel of `area`, so that none is lost beyond a smaller drawing
// area.
Figure PlacedIn(const Figure& figure, FigureFrame frame, StoredArea area);

// The figures the learner can go back and forth between. The history holds
// the figure as the last change left it; a change that ends in another
// figure is one step, and a new step drops what could have been redone.
class FigureHistory {
public:
    explicit FigureHistory(const Figure& start = {}) : recorded_(start) {}

    // The figure as a change left it. True when it differs from the one
    // recorded last, which is then one step back.
    bool record(const Figure& now);
    // The figure takes the place of the one recorded last without a step:
    // a reset of a figure that was still at its start changed nothing.
    void replace(const Figure& now) { recorded_ = now; }

    // The figure one step back or forth, placed in the frame and the
    // drawing area of now (PlacedIn); nothing where there is no step. The
    // figure recorded last must be the one shown now.
    std::optional<Figure> undo(FigureFrame frame, StoredArea area);
    std::optional<Figure> redo(FigureFrame frame, StoredArea area);

    const Figure& recorded() const { return recorded_; }
    size_t undoSteps() const { return undo_.size(); }
    size_t redoSteps() const { return redo_.size(); }

private:
    static std::optional<Figure> Step(std::vector<Figure>& from, std::vector<Figure>& to, Figure& recorded,
                                      FigureFrame frame, StoredArea area);

    Figure recorded_;
    std::vector<Figure> undo_;
    std::vector<Figure> redo_;
};

} // namespace interaction

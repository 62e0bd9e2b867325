#pragma once

#include <vector>

namespace platform {

// The pixels written into an image since the last clear, as runs along
// rows, so that a picture can be put back exactly where something was drawn
// over it. Runs may overlap.
class Damage {
public:
    struct Run {
        int y;
        int first; // first column written
        int last;  // last column written, inclusive
    };

    // Nothing written; keeps the storage for the next rendering.
    void clear() { runs_.clear(); }

    // Columns first..last of row y (inside the image) were written.
    void add(int y, int first, int last)
    {
        if (!runs_.empty()) {
            Run& previous = runs_.back();
            // Most writes continue the previous run on the same row.
            if (previous.y == y && first <= previous.last + 1 && last >= previous.first - 1) {
                previous.first = first < previous.first ? first : previous.first;
                previous.last = last > previous.last ? last : previous.last;
                return;
            }
        }
        runs_.push_back({y, first, last});
    }

    const std::vector<Run>& runs() const { return runs_; }

private:
    std::vector<Run> runs_;
};

} // namespace platform

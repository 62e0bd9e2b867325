// Time of one full rendering of the scene (redrawScene into the back buffer
// and the copy of the finished image that the paint event makes) against
// the floor of any rendering: filling an image of the same size and copying
// it once. The two are timed by turns, in blocks, so that a change in the
// machine's load falls on both. Prints median microseconds and the ratio
// frame / floor.
#include "scene_setup.h"
#include "timing.h"

#include "app/lesson_window.h"
#include "controls/paint_box.h"

#include <QImage>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int Rounds = 400;
constexpr int Blocks = 5;

void Measure(QSize size)
{
    LessonWindow window;
    if (!bench::BusiestSceneAt(window, size)) {
        return;
    }
    QImage screen(window.backBuffer().size(), QImage::Format_RGB32);
    bench::Floor fillAndCopy(bench::InDevicePixels(*window.drawingArea, size));
    std::vector<double> frames;
    std::vector<double> floors;
    for (int block = 0; block < Blocks; ++block) {
        const auto blockFrames = bench::Microseconds(Rounds / Blocks, [&] {
            window.redrawScene();
            bench::CopyInto(screen, window.backBuffer());
        });
        frames.insert(frames.end(), blockFrames.begin(), blockFrames.end());
        const auto blockFloors = bench::Microseconds(Rounds / Blocks, [&fillAndCopy] { fillAndCopy(); });
        floors.insert(floors.end(), blockFloors.begin(), blockFloors.end());
    }
    const double frame = bench::Median(frames);
    const double floor = bench::Median(floors);
    std::printf("%4dx%-4d  frame %8.1f us  floor %8.1f us  ratio %.2f\n", size.width(), size.height(), frame, floor,
                frame / floor);
}

} // namespace

int main(int argc, char** argv)
{
    const std::string heading = "8 points, CB1 to CB3 ticked, coarse and fine grid and axes on; median of "
        + std::to_string(Rounds) + " rounds in " + std::to_string(Blocks) + " blocks, each followed by as many floors";
    return bench::RunAtEachSize(argc, argv, heading.c_str(), Measure);
}

// Time of one full rendering of the scene (Darstellung into the back buffer
// and the copy of the finished image that the paint event makes) against
// the floor of any rendering: filling an image of the same size and copying
// it once. Prints median microseconds and the ratio frame / floor.
#include "scene_setup.h"
#include "timing.h"

#include "app/tfinter.h"

#include <QApplication>
#include <QImage>

#include <cstdio>

namespace {

constexpr int Rounds = 400;

void Measure(QSize size)
{
    TFInter window;
    if (!bench::BusiestSceneAt(window, size)) {
        return;
    }
    QImage screen(window.BackBuffer.size(), QImage::Format_RGB32);
    const double frame = bench::MedianMicroseconds(Rounds, [&] {
        window.Darstellung();
        bench::CopyInto(screen, window.BackBuffer);
    });
    const double floor = bench::FloorMicroseconds(size, Rounds);
    std::printf("%4dx%-4d  frame %8.1f us  floor %8.1f us  ratio %.2f\n", size.width(), size.height(), frame, floor,
                frame / floor);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    std::printf("8 points, CB1 to CB3 ticked, coarse and fine grid and axes on; median of %d rounds\n", Rounds);
    Measure({826, 672});
    Measure({1920, 1080});
    return 0;
}

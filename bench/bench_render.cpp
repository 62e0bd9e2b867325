// Time of one full rendering of the scene (Darstellung into the back buffer
// and the copy of the finished image that the paint event makes) against
// the floor of any rendering: filling an image of the same size and copying
// it once. Prints median microseconds and the ratio frame / floor.
#include "scene_setup.h"

#include "app/tfinter.h"
#include "geometry/frame.h"
#include "platform/panel.h"

#include <QApplication>
#include <QImage>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int Rounds = 400;

template <class Work>
double MedianMicroseconds(Work work)
{
    std::vector<double> times;
    times.reserve(Rounds);
    for (int i = 0; i < Rounds + 20; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const auto end = std::chrono::steady_clock::now();
        if (i >= 20) { // the first rounds warm caches and fonts
            times.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        }
    }
    std::nth_element(times.begin(), times.begin() + Rounds / 2, times.end());
    return times[Rounds / 2];
}

void CopyInto(QImage& target, const QImage& source)
{
    std::memcpy(target.bits(), source.constBits(), size_t(source.sizeInBytes()));
}

// Eight points around the middle of the drawing area, in stored pixels.
std::vector<geometry::StoredPoint> EightPoints(int32_t origin)
{
    const int32_t u = geometry::PixelsPerUnit;
    return {{origin + 2 * u, origin - 3 * u}, {origin + 4 * u, origin - 2 * u}, {origin + 5 * u, origin},
            {origin + 4 * u, origin + 2 * u}, {origin + 2 * u, origin + 3 * u}, {origin + u, origin + 2 * u},
            {origin + u / 2, origin},         {origin + u, origin - 2 * u}};
}

void Measure(QSize size)
{
    TFInter window;
    if (!bench::SizeDrawingArea(window, size)) {
        std::printf("%dx%d: the drawing area could not be sized (got %dx%d)\n", size.width(), size.height(),
                    window.P12->width(), window.P12->height());
        return;
    }
    const auto points = EightPoints(window.State.Origin());
    bench::SetFigure(window, points, true, true, true);
    QImage screen(window.BackBuffer.size(), QImage::Format_RGB32);
    const double frame = MedianMicroseconds([&] {
        window.Darstellung();
        CopyInto(screen, window.BackBuffer);
    });
    QImage filled(size, QImage::Format_RGB32);
    QImage copied(size, QImage::Format_RGB32);
    const double floor = MedianMicroseconds([&] {
        filled.fill(Qt::white);
        CopyInto(copied, filled);
    });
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

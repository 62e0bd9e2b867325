// Ticks per second of the animation of S with a delay of 1 ms over the
// busiest picture, each tick a full repaint (the rendering and the paint
// event that shows it), against ticks per second of a timer with the same
// interval and an empty handler, in the same run. The window is shown and
// the real event loop runs; the two are measured by turns, so that a change
// in the machine's load falls on both. Prints both and the ratio, and the
// processor time per tick, which other programs' load does not change.
#include "scene_setup.h"

#include "app/lesson_window.h"
#include "controls/paint_box.h"
#include "controls/spin_edit.h"
#include "controls/timer.h"

#include <QApplication>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <string>

namespace {

constexpr int RunMilliseconds = 1500;
constexpr int RunsOfEach = 4;
constexpr int DelayMilliseconds = 1;

struct Elapsed {
    double seconds = 0;
    double processorSeconds = 0; // of this process
};

struct Count {
    long long ticks = 0;
    Elapsed elapsed;
    double perSecond() const { return elapsed.seconds > 0 ? double(ticks) / elapsed.seconds : 0; }
    double processorMicrosecondsPerTick() const
    {
        return ticks > 0 ? elapsed.processorSeconds * 1e6 / double(ticks) : 0;
    }
    void add(long long moreTicks, Elapsed more)
    {
        ticks += moreTicks;
        elapsed.seconds += more.seconds;
        elapsed.processorSeconds += more.processorSeconds;
    }
};

// Lets the event loop run for RunMilliseconds.
Elapsed RunEventLoop()
{
    QEventLoop loop;
    QTimer::singleShot(RunMilliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t processorStart = std::clock();
    loop.exec();
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
            double(std::clock() - processorStart) / CLOCKS_PER_SEC};
}

void RunEmptyHandler(Count& count)
{
    widgets::Timer timer;
    long long ticks = 0;
    QObject::connect(&timer, &widgets::Timer::tick, [&ticks] { ++ticks; });
    timer.setInterval(DelayMilliseconds);
    const Elapsed elapsed = RunEventLoop();
    timer.setInterval(0);
    count.add(ticks, elapsed);
}

// One run of the animation, started and stopped with the button D2 as the user does.
void RunAnimation(LessonWindow& window, Count& count, Count& paints, const bench::PaintCounter& counter)
{
    const quint64 renderingsBefore = window.renderings();
    const long long paintsBefore = counter.paints;
    window.simulationButton->click();
    const Elapsed elapsed = RunEventLoop();
    window.simulationButton->click();
    count.add(static_cast<long long>(window.renderings() - renderingsBefore), elapsed);
    paints.add(counter.paints - paintsBefore, elapsed);
}

void Measure(QSize size)
{
    LessonWindow window;
    if (!bench::BusiestSceneAt(window, size)) {
        return;
    }
    window.delayEdit->setValue(DelayMilliseconds);
    QApplication::processEvents();
    const bench::PaintCounter counter(window.drawingArea);
    Count animation;
    Count paints;
    Count empty;
    for (int run = 0; run < RunsOfEach; ++run) {
        RunEmptyHandler(empty);
        RunAnimation(window, animation, paints, counter);
    }
    std::printf("%4dx%-4d  animation %6.1f ticks/s (%6.1f paints/s, %6.1f us cpu/tick)  "
                "empty handler %6.1f ticks/s (%4.1f us cpu/tick)  ratio %.3f\n",
                size.width(), size.height(), animation.perSecond(), paints.perSecond(),
                animation.processorMicrosecondsPerTick(), empty.perSecond(), empty.processorMicrosecondsPerTick(),
                animation.perSecond() / empty.perSecond());
}

} // namespace

int main(int argc, char** argv)
{
    const std::string heading = "delay " + std::to_string(DelayMilliseconds)
        + " ms; 8 points, CB1 to CB3 ticked, coarse and fine grid and axes on; " + std::to_string(RunsOfEach) + " x "
        + std::to_string(RunMilliseconds) + " ms of each";
    return bench::RunAtEachSize(argc, argv, heading.c_str(), Measure);
}

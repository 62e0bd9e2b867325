// Time of one mouse move that drags a point over the busiest picture, sent
// as a real mouse event to the paint box, so that the window's handlers run
// and render the whole scene; once without and once with the paint event
// that copies the changed part of the picture to the window's backing store
// (the event loop's own paint, as in the running program; without it, the
// paint runs untimed between the moves). Against the floor of any rendering at the same size (filling an
// image and copying it once), timed by turns with the moves in blocks, so
// that a change in the machine's load falls on both. Prints median
// microseconds and the ratios.
#include "scene_setup.h"
#include "timing.h"

#include "app/lesson_window.h"
#include "controls/paint_box.h"

#include <QApplication>
#include <QMouseEvent>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int Moves = 1000;
constexpr int Blocks = 5;

struct Medians {
    double move = 0;
    double floor = 0;
};

void SendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    const QPointF local(at);
    QMouseEvent event(type, local, target->mapToGlobal(local), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// The pointer's place at move i: a zigzag over 40 x 20 pixels around `start`.
QPoint MoveTo(QPoint start, int i)
{
    return start + QPoint(i % 40 - 20, (i / 40) % 20 - 10);
}

// Median microseconds of one move with the left button held on point A,
// the paint after each move timed with it or not, and of the floor at the
// paint box's size.
Medians MedianMove(LessonWindow& window, bool timePaint)
{
    auto paint = [] { QCoreApplication::processEvents(); };
    const geometry::StoredPoint a = window.State.PointTable[1];
    const QPoint start(a.x + window.State.ShiftX, a.y);
    SendMouse(window.drawingArea, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    if (!window.State.Dragging || window.State.HitIndex() != 1) {
        std::printf("the press at (%d, %d) did not pick up A\n", start.x(), start.y());
    }
    const quint64 renderingsBefore = window.renderings();
    bench::Floor floor(bench::InDevicePixels(*window.drawingArea, window.drawingArea->size()));
    std::vector<double> moves;
    std::vector<double> floors;
    int i = 0;
    for (int block = 0; block < Blocks; ++block) {
        auto move = [&] {
            SendMouse(window.drawingArea, QEvent::MouseMove, MoveTo(start, ++i), Qt::NoButton, Qt::LeftButton);
        };
        const auto blockMoves = timePaint ? bench::Microseconds(Moves / Blocks, [&] { move(), paint(); })
                                          : bench::Microseconds(Moves / Blocks, move, paint);
        moves.insert(moves.end(), blockMoves.begin(), blockMoves.end());
        const auto blockFloors = bench::Microseconds(Moves / Blocks, [&floor] { floor(); });
        floors.insert(floors.end(), blockFloors.begin(), blockFloors.end());
    }
    SendMouse(window.drawingArea, QEvent::MouseButtonRelease, MoveTo(start, i), Qt::LeftButton, Qt::NoButton);
    if (window.renderings() - renderingsBefore != quint64(i)) {
        std::printf("%d moves gave %llu renderings\n", i,
                    static_cast<unsigned long long>(window.renderings() - renderingsBefore));
    }
    return {bench::Median(moves), bench::Median(floors)};
}

void Measure(QSize size)
{
    LessonWindow window;
    if (!bench::BusiestSceneAt(window, size)) {
        return;
    }
    QApplication::processEvents();
    const bench::PaintCounter counter(window.drawingArea);
    const Medians move = MedianMove(window, false);
    const long long paintsBefore = counter.paints;
    const Medians shown = MedianMove(window, true);
    const long long paints = counter.paints - paintsBefore;
    std::printf("%4dx%-4d  move %7.1f us (floor %7.1f us, ratio %.2f)  "
                "move and paint %7.1f us (%lld paints; floor %7.1f us, ratio %.2f)\n",
                size.width(), size.height(), move.move, move.floor, move.move / move.floor, shown.move, paints,
                shown.floor, shown.move / shown.floor);
}

} // namespace

int main(int argc, char** argv)
{
    const std::string heading = "drag of A, 8 points, CB1 to CB3 ticked, coarse and fine grid and axes on; median of "
        + std::to_string(Moves) + " moves in " + std::to_string(Blocks) + " blocks, each followed by as many floors";
    return bench::RunAtEachSize(argc, argv, heading.c_str(), Measure);
}

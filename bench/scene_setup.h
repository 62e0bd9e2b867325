#pragma once

#include <QEvent>
#include <QObject>
#include <QSize>
#include <QWidget>

#include <functional>
#include <span>
#include <vector>

class LessonWindow;

namespace geometry {
struct StoredPoint;
}

namespace bench {

// Sizes the window so that its drawing panel is `panelSize`; false
// when the platform would not allow it.
bool SizeDrawingPanel(LessonWindow& window, QSize panelSize);

// Places the user points (stored pixels), ticks CB1 to CB3 and shows the
// grids and axes asked for.
void SetFigure(LessonWindow& window, std::span<const geometry::StoredPoint> points, bool coarseGrid, bool fineGrid,
               bool axes);

// The busiest picture the lesson can show: eight points around the middle
// of the drawing area, CB1 to CB3 ticked, both grids and the axes on.
void ShowEverything(LessonWindow& window);

// Sizes the drawing panel and shows the busiest picture in it; says so and
// returns false when the platform would not give the size.
bool BusiestSceneAt(LessonWindow& window, QSize panelSize);

// What every benchmark of the window does: the offscreen platform unless
// another is set, "--ratio R" from the command line (Qt then scales the
// window by R, as a screen that scales does), the application, the heading,
// and `measure` at each size: the drawing area at the design size and a
// large one at a ratio of 1, the design size alone at another ratio.
// Returns the exit code.
int RunAtEachSize(int argc, char** argv, const char* heading, const std::function<void(QSize)>& measure);

// `size` paint-box pixels of the widget in device pixels.
QSize InDevicePixels(const QWidget& widget, QSize size);

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    long long paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

} // namespace bench

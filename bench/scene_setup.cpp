/*
 * Prepares a lesson window for the benchmarks and runs them at fixed sizes. RunAtEachSize creates
 * the application and calls the benchmark's callback, which builds its own window and passes it to
 * BusiestSceneAt. That sizes the drawing panel first and places the figure second, because the
 * points are laid out around the origin read at that moment.
 */
#include "scene_setup.h"

#include "app/lesson_window.h"
#include "controls/align.h"
#include "controls/panel.h"
#include "geometry/frame.h"

#include <QApplication>
#include <QCheckBox>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace bench {

namespace {
// Eight points around the middle of the drawing area, in stored pixels.
std::vector<geometry::StoredPoint> EightPoints(int32_t origin)
{
    // Stored y grows downwards: the first point, two units right of and three above the origin,
    // lies at world (2, 3).
    const int32_t u = geometry::PixelsPerUnit;
    return {{origin + 2 * u, origin - 3 * u}, {origin + 4 * u, origin - 2 * u}, {origin + 5 * u, origin},
            {origin + 4 * u, origin + 2 * u}, {origin + 2 * u, origin + 3 * u}, {origin + u, origin + 2 * u},
            {origin + u / 2, origin},         {origin + u, origin - 2 * u}};
}
} // namespace

int RunAtEachSize(int argc, char** argv, const char* heading, const std::function<void(QSize)>& measure)
{
    // Qt reads both environment variables while QApplication is constructed, so they must be set
    // before it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    double ratio = 1.0;
    // The bound keeps argv[i + 1] a real argument; a trailing --ratio without a value is ignored.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--ratio") == 0) {
            qputenv("QT_SCALE_FACTOR", argv[i + 1]);
            ratio = std::atof(argv[i + 1]);
        }
    }
    QApplication application(argc, argv);
    std::printf("%s\ndevice pixel ratio %g\n", heading, ratio);
    measure({826, 672});
    if (ratio == 1.0) {
        measure({1920, 1080});
    }
    return 0;
}

QSize InDevicePixels(const QWidget& widget, QSize size)
{
    // Rounds up so that a partly covered pixel counts: 826 wide at ratio 1.25 is 1032.5, giving
    // 1033.
    const double ratio = widget.devicePixelRatioF();
    return {int(std::ceil(size.width() * ratio)), int(std::ceil(size.height() * ratio))};
}

// The window keeps its design size unless a window manager maximises it,
// and maximising gives the size of the screen; the frame panel is laid out
// at the size needed here directly, as maximising would lay it out.
bool SizeDrawingPanel(LessonWindow& window, QSize panelSize)
{
    window.show();
    // What surrounds the drawing panel is taken as constant: with 175 x 29 around it, 1920 x 1080
    // needs an outer panel of 2095 x 1109.
    const QSize around = window.outerPanel->size() - window.drawingPanel->size();
    widgets::SetBounds(window.outerPanel, QRect(QPoint(0, 0), panelSize + around));
    return window.drawingPanel->size() == panelSize;
}

void SetFigure(LessonWindow& window, std::span<const geometry::StoredPoint> points, bool coarseGrid, bool fineGrid,
               bool axes)
{
    for (QCheckBox* box : {window.mirrorLinesCheck, window.secondReflectionCheck, window.translationCheck}) {
        box->setChecked(true);
    }
    window.State.GridOn = coarseGrid;
    window.State.FineGridOn = fineGrid;
    window.State.AxesOn = axes;
    window.State.PointCount = int32_t(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        // User points start at index 1; entry 0 is left untouched.
        window.State.PointTable[i + 1] = points[i];
    }
    // The State fields are plain assignments, so the picture needs this explicit rendering to show
    // them.
    window.redrawScene();
}

void ShowEverything(LessonWindow& window)
{
    SetFigure(window, EightPoints(window.State.Origin()), true, true, true);
}

bool BusiestSceneAt(LessonWindow& window, QSize panelSize)
{
    if (!SizeDrawingPanel(window, panelSize)) {
        std::printf("%dx%d: the drawing area could not be sized (got %dx%d)\n", panelSize.width(),
                    panelSize.height(), window.drawingPanel->width(), window.drawingPanel->height());
        return false;
    }
    ShowEverything(window);
    return true;
}

} // namespace bench

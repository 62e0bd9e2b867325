// Renders the lesson window with a small figure (four points, both
// reflections, the translation shown) and saves it as a PNG. With --show the
// window stays open afterwards, to be looked at on a real display.
#include "scene_setup.h"

#include "app/lesson_window.h"
#include "geometry/point_table.h"

#include <QApplication>
#include <QPixmap>

#include <array>
#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: picture_snapshot OUTPUT.png [--show]\n");
        return 2;
    }
    LessonWindow window;
    window.show();
    // With the design size, Origin is 336: world (x, y) is stored
    // (336 + 50x, 336 - 50y).
    window.State.PointTable[geometry::IndexT] = {436, 386}; // T at world (2, -1)
    const std::array<geometry::StoredPoint, 4> points{{{386, 136}, {486, 186}, {456, 266}, {366, 236}}};
    bench::SetFigure(window, points, false, true, true);
    QApplication::processEvents();
    if (!window.grab().save(arguments.at(1))) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(arguments.at(1)));
        return 1;
    }
    return arguments.contains(QStringLiteral("--show")) ? QApplication::exec() : 0;
}

// Time from the start of the program to its first painted frame: the
// program's own start (RunApplication, as main calls it: the 96-dpi layout,
// the style, the palette, the icon, the window with all its controls, the
// lesson script, the first rendering, the question to the window manager how
// wide its frame will be and the window placed as the program places it),
// until the paint box receives its first paint event. With --bare, the same
// for a bare Qt window of the lesson's size, the yardstick. Runs on the
// display it finds (offscreen when there is none), under whatever window
// manager runs there, with Qt's accessibility bridge when the environment
// turns it on. Where the environment holds BENCH_LAUNCHED, the moment the
// caller started the process (seconds since 1970, as bash's EPOCHREALTIME
// gives them), it also says how long after that the frame came: the
// loading of the libraries included.
#include "app/application.h"
#include "app/lesson_window.h"
#include "controls/paint_box.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <cstring>
#include <memory>

#include <chrono>
#include <cstdio>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {
#ifdef _WIN32
// Milliseconds since the process was created, in the system's 100 ns units.
double MillisecondsSinceProcessStart()
{
    FILETIME created, exited, kernel, user, now;
    if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user)) {
        return -1;
    }
    GetSystemTimeAsFileTime(&now);
    const auto ticks = [](FILETIME time) { return (ULONGLONG(time.dwHighDateTime) << 32) | time.dwLowDateTime; };
    return double(ticks(now) - ticks(created)) / 10000.0;
}
#else
// Milliseconds since the process was started, from the kernel's clock ticks.
double MillisecondsSinceProcessStart()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    QFile uptime(QStringLiteral("/proc/uptime"));
    if (!stat.open(QIODevice::ReadOnly) || !uptime.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QByteArray statLine = stat.readAll();
    const QList<QByteArray> fields = statLine.mid(statLine.lastIndexOf(')') + 2).split(' ');
    const double started = fields.value(19).toDouble() / double(sysconf(_SC_CLK_TCK));
    const double now = uptime.readAll().split(' ').value(0).toDouble();
    return (now - started) * 1000.0;
}
#endif

// Milliseconds since the caller's BENCH_LAUNCHED, or -1 without one.
double MillisecondsSinceLaunch()
{
    bool ok = false;
    const double launched = qgetenv("BENCH_LAUNCHED").replace(',', '.').toDouble(&ok);
    if (!ok) {
        return -1;
    }
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double, std::milli>(now).count() - launched * 1000.0;
}

// Notes the moment the paint box is first asked to paint.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(std::chrono::steady_clock::time_point start) : start_(start) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            fromMain_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
            fromProcess_ = MillisecondsSinceProcessStart();
            fromLaunch_ = MillisecondsSinceLaunch();
            platform_ = QGuiApplication::platformName();
            accessible_ = QAccessible::isActive();
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

    bool seen_ = false;
    double fromMain_ = 0;
    double fromProcess_ = 0;
    double fromLaunch_ = -1;
    QString platform_;
    bool accessible_ = false;

private:
    std::chrono::steady_clock::time_point start_;
};

// A bare Qt window of the lesson's size, as a program with nothing else
// would show it; returns the event loop's exit code.
int RunBareWindow(int argc, char** argv, FirstPaint& first)
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(LessonWindow::DesignWidth, LessonWindow::DesignHeight);
    window.installEventFilter(&first);
    window.show();
    QTimer::singleShot(20000, &application, &QCoreApplication::quit);
    return QApplication::exec();
}
} // namespace

int main(int argc, char** argv)
{
    const auto start = std::chrono::steady_clock::now();
#ifndef _WIN32
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
#endif
    const bool bare = argc > 1 && std::strcmp(argv[1], "--bare") == 0;
    FirstPaint first(start);
    if (bare) {
        RunBareWindow(1, argv, first);
    } else {
        // The program's own start sees no arguments, as a user starts it.
        RunApplication(1, argv, [&](LessonWindow& window) {
            window.drawingArea->installEventFilter(&first);
            QTimer::singleShot(20000, &window, &QWidget::close);
        });
    }
    if (!first.seen_) {
        std::printf("first painted frame: none within 20 s\n");
        return 1;
    }
    std::printf("first painted frame  %6.1f ms from main, about %.0f ms from process start", first.fromMain_,
                first.fromProcess_);
    if (first.fromLaunch_ >= 0) {
        std::printf(", %.1f ms from launch", first.fromLaunch_);
    }
    std::printf(" (%s%s%s)\n", qPrintable(first.platform_), bare ? ", a bare Qt window" : "",
                first.accessible_ ? ", accessibility bridge on" : "");
    return 0;
}

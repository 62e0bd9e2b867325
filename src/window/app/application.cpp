#include "app/application.h"

#include "app/command_line.h"
#include "app/lesson_window.h"
#include "app/resource_icon.h"

#include "controls/cut_controls_style.h"
#include "placement/design_size.h"
#include "placement/frame_centring.h"
#include "platform/device_pixels.h"
#include "platform/font_configuration.h"
#include "platform/session_mode.h"
#include "platform/window_system.h"

#include <QApplication>
#include <QIcon>
#include <QPalette>
#include <QScreen>
#include <QStyleFactory>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {
// A light palette whatever the desktop's theme: the lesson's colours are
// part of what it teaches.
void UseLightStyle(QApplication& application)
{
    application.setStyle(new widgets::CutControlsStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(240, 240, 240));
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(245, 245, 245));
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Button, QColor(240, 240, 240));
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(0, 120, 215));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    application.setPalette(palette);
}

// Runs an action once, just after the window's first paint.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget& window, std::function<void()> action) : QObject(&window), action_(std::move(action))
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The window's repaint goes out with its update request; what is
        // queued now comes once that has painted and reached the screen.
        if (event->type() == QEvent::UpdateRequest) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(qApp, std::move(action_), Qt::QueuedConnection);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> action_;
};

// The scale at which the window, frame included, fits the screen's work
// area, where that is less than the desktop's and the window system leaves
// the scale to the program.
std::optional<double> SmallerScaleToFit(const QWidget& window, const QMargins& frame)
{
    const platform::WindowSystem& system = platform::CurrentWindowSystem();
    if (!system.FitsScaleToWorkArea() || window.screen() == nullptr) {
        return std::nullopt;
    }
    const double desktop = window.devicePixelRatioF();
    const QSize area = system.DeviceWorkArea(*window.screen(), desktop).size();
    const double fitting = widgets::FittingScale(desktop, window.size(), frame, area);
    return fitting < desktop ? std::optional(fitting) : std::nullopt;
}

// Qt reads the scale when the application object is made; this one holds
// for every screen, whatever the desktop's.
void ScaleNextApplicationBy(double scale)
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
}

// The lesson at the scale that the desktop or Qt's variables ask for, or a
// smaller one where the window would not fit the screen; returns the exit
// code, or nothing where the application has to be made anew at a smaller
// scale.
std::optional<int> RunAtScale(int argc, char** argv, const WindowMade& made, platform::FontConfigurationReader& fonts)
{
    // In the browser exec() hands the event loop to the page and unwinds
    // the stack without destroying what lies on it, which the next call
    // then writes over: the application and the window live on the heap,
    // and the argument count, which Qt keeps a reference to, outside the
    // stack. Elsewhere they end with this function as before.
    static int argumentCount = 0;
    argumentCount = argc;
    auto application = std::make_unique<QApplication>(argumentCount, argv);
    // The first font is asked for below; making the application object
    // asked for none.
    fonts.wait();
    // Where a desktop names the running program; no display name is set, so
    // Qt appends nothing to the window's own caption.
    QApplication::setApplicationName(QString::fromUtf8(ApplicationName));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(DesktopFileName));
    UseLightStyle(*application);

    const auto lesson = std::make_unique<LessonWindow>();
    LessonWindow& window = *lesson;
    if (made) {
        made(window);
    }
    const QMargins frame = PrepareFrame(window);
    if (const std::optional<double> scale = SmallerScaleToFit(window, frame)) {
        ScaleNextApplicationBy(*scale);
        return std::nullopt;
    }
    ShowCentred(window, frame);
    // Decoding the icon's seven pictures and handing them to the window
    // system would hold up the first frame by a millisecond or more; the
    // title bar and the task bar take the icon a moment after it instead.
    new AfterFirstPaint(window, [] { QApplication::setWindowIcon(ApplicationIcon()); });
    const int result = QApplication::exec();
    return result;
}
} // namespace

QMargins PrepareFrame(QWidget& window)
{
    const platform::WindowSystem& system = platform::CurrentWindowSystem();
    system.RequestFixedBorderWithMaximize(&window);
    system.SetUnpaintedColour(&window, qRgb(255, 255, 255));
    return system.AskFrameExtents(&window).value_or(QMargins());
}

void ShowCentred(QWidget& window, const QMargins& frame)
{
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        window.show();
        return;
    }
    const double ratio = window.devicePixelRatioF();
    const QPoint origin = screen->geometry().topLeft();
    const QRect area = platform::CurrentWindowSystem().DeviceWorkArea(*screen, ratio);
    const QPoint device = widgets::CentredClientPosition(area, platform::DeviceSize(window.size(), ratio), frame);
    const QPoint client = origin + (QPointF(device - origin) / ratio).toPoint();
    // move() places the frame as far as Qt knows it, which may be not at all
    // before the window is first shown.
    window.move(client - (window.geometry().topLeft() - window.frameGeometry().topLeft()));
    window.show();
    widgets::CentreFrameOnceKnown(&window, area);
}

QIcon ApplicationIcon()
{
    return QIcon(new ResourceIconEngine(QStringLiteral(":/icons/%1x%1/punktspiegelung.png"),
                                        {16, 24, 32, 48, 64, 128, 256}));
}

int RunApplication(int argc, char** argv, const WindowMade& made)
{
    platform::PrepareProcess(argc);
    // Help and version need no display, so they come before Qt looks for one.
    if (const std::optional<int> exitCode = AnswerCommandLine(argc, argv)) {
        return *exitCode;
    }
    // The layout is in pixels of 96 dots per inch, also where Qt is told not
    // to scale: the style draws check boxes and radio buttons at that size.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    platform::ChooseQtPlatform(argc, argv);
    // Qt takes its arguments out of the list; a second application object
    // gets them all again.
    const std::vector<char*> arguments(argv, argv + argc);
    platform::FontConfigurationReader fonts;
    for (;;) {
        std::vector<char*> copy = arguments;
        if (const std::optional<int> result = RunAtScale(argc, copy.data(), made, fonts)) {
            return *result;
        }
    }
}

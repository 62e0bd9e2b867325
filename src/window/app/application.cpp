#include "app/application.h"

#include "app/command_line.h"
#include "app/lesson_window.h"

#include "widgets/design_size.h"
#include "widgets/window_frame.h"

#include <QApplication>
#include <QIcon>
#include <QPalette>
#include <QScreen>
#include <QStyleFactory>

namespace {
// A light palette whatever the desktop's theme: the lesson's colours are
// part of what it teaches.
void UseLightStyle(QApplication& application)
{
    application.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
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

// The whole window, title bar and borders included, goes to the middle of
// the screen. The window manager is asked how wide its frame will be before
// the window shows, so that it does not jump once it is on the screen.
void CentreOnScreen(QWidget& window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    widgets::RequestFixedBorderWithMaximize(&window);
    const QMargins frame = widgets::AskFrameExtents(&window).value_or(QMargins());
    const QPoint client = widgets::CentredClientPosition(screen->availableGeometry(), window.size(), frame);
    // move() places the frame as far as Qt knows it, which may be not at all
    // before the window is first shown.
    window.move(client - (window.geometry().topLeft() - window.frameGeometry().topLeft()));
}
} // namespace

QIcon ApplicationIcon()
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/%1x%1/punktspiegelung.png").arg(size), QSize(size, size));
    }
    return icon;
}

int RunApplication(int argc, char** argv)
{
    // Help and version need no display, so they come before Qt looks for one.
    if (const std::optional<int> exitCode = AnswerCommandLine(argc, argv)) {
        return *exitCode;
    }
    // The window is laid out in fixed pixels and is not scaled.
    if (!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING")) {
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    }
    QApplication application(argc, argv);
    // Where a desktop names the running program; no display name is set, so
    // Qt appends nothing to the window's own caption.
    QApplication::setApplicationName(QString::fromUtf8(ApplicationName));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(DesktopFileName));
    QApplication::setWindowIcon(ApplicationIcon());
    UseLightStyle(application);

    LessonWindow window;
    CentreOnScreen(window);
    window.show();
    const int result = QApplication::exec();
    return result;
}

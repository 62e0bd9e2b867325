#include "app/lesson_window.h"

#include "app/error_report.h"
#include "app/layout_helpers.h"
#include "app/style_pieces.h"

#include "canvas/lesson_font.h"
#include "config/string_list.h"
#include "controls/align.h"
#include "controls/panel.h"
#include "keyboard/focus_ring.h"
#include "keyboard/window_keys.h"
#include "platform/window_system.h"

#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>

#include <exception>

LessonWindow::LessonWindow(const QStringList& script, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      script_(script)
{
    setObjectName(QStringLiteral("FInter"));
    setWindowTitle(QStringLiteral("Affine Bewegung: Punkspiegelung"));
    setFont(canvas::LessonFont(12));
    resize(DesignWidth, DesignHeight);

    createFrame();
    createTopBar();
    createDrawingArea();
    createColumn();
    orderKeyboardFocus();
    describeForScreenReaders();
    // Lay the window out now: the frame computed in configureFromScript reads
    // the real sizes of the drawing area, and Qt would otherwise wait for the
    // show.
    widgets::RealignChildren(this);

    stylePieces_ = new StylePieces(*this);
    bindEvents();
    configureFromScript();
}

// Qt deletes the children after this class's part of the window is gone;
// the focus leaving them on the way must reach neither the handlers nor the
// ring that follows it, which both read this part, and no key may reach the
// window's own keys.
LessonWindow::~LessonWindow()
{
    delete windowKeys_;
    delete focusRing_;
    for (QObject* child : findChildren<QObject*>()) {
        QObject::disconnect(child, nullptr, this, nullptr);
    }
    releaseLessonData();
}

void LessonWindow::configureFromScript()
{
    TitleList = std::make_unique<config::StringList>();
    TitleList->setSorted(true);
    State.Configuring = true;
    State.LastTitle.clear();
    ScriptLines = std::make_unique<config::StringList>(script_);
    // One rendering, at the end: what the script sets up in between is
    // never seen.
    holdRendering();
    try {
        collectTitles();
        State.StepWidth = 1;
        State.TopicNumber = 1;
        resetLesson();
        redrawScene();
        State.Configuring = false;
    } catch (const std::exception& error) {
        // A script whose title block is not closed stops here; the window
        // shows anyway, and finishFirstShow ends the configuration.
        ReportError(QString::fromUtf8(error.what()));
    }
    releaseRendering();
    // Undo goes back no further than the figure the learner starts with.
    startFigureHistory();
}

void LessonWindow::finishFirstShow()
{
    // The picture of the configuration stands unless showing changed what
    // it shows (the size, the screen's scale).
    if (!pictureIsCurrent()) {
        redrawScene();
    }
    State.Configuring = false;
}

void LessonWindow::releaseLessonData()
{
    TitleList.reset();
    ScriptLines.reset();
    SceneRenderer = geometry::Renderer();
    State.LastTitle.clear();
}

void LessonWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->spontaneous() || shownOnce_) {
        return;
    }
    shownOnce_ = true;
    const platform::WindowSystem& system = platform::CurrentWindowSystem();
    system.RequestFixedBorderWithMaximize(this);
    // At a scale that is not whole Qt asks the window manager for resizing
    // in steps of a device pixel from the native window's base size, which
    // it leaves invalid unless given one once that window exists; fluxbox
    // makes that a window of 65535 device pixels square.
    setBaseSize(DesignWidth, DesignHeight);
    system.ReturnAtOnceFromMinimised(this);
    finishFirstShow();
}

void LessonWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOutAt(sizeKeeper_.Resized());
}

void LessonWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    sizeKeeper_.Moved();
}

void LessonWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        layOutAt(sizeKeeper_.StateChanged());
    }
}

void LessonWindow::layOutAt(QSize size)
{
    widgets::SetBounds(outerPanel, QRect(QPoint(0, 0), size));
}

void LessonWindow::redrawForNewRatio()
{
    stylePieces_->ratioSeen();
    requestRedraw();
}

void LessonWindow::requestRedraw()
{
    if (repaintRequested_) {
        return;
    }
    repaintRequested_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            repaintRequested_ = false;
            redrawScene();
        },
        Qt::QueuedConnection);
}

#include "platform/window_system.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPixmapCache>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>
#include <private/qhighdpiscaling_p.h>

#include <emscripten/val.h>

#include <cmath>
#include <string>

// The browser: the lesson's window is the page's only content, and the page
// (packaging/web/page.js) sizes the canvas Qt draws into to the largest
// rectangle of the window's proportions that the viewport holds. Here the
// window is laid out at its design size whatever that rectangle is, and Qt
// scales the screen (the canvas) by the ratio of the two, so that the page
// shows it sharp at the device's pixel ratio, and a turned tablet or a
// smaller browser window changes only the scale, never the learner's figure.
// A browser need not move the pointer when the canvas is sized anew under a
// resting mouse, so after each new scale Qt hears where the mouse now is
// over the window, as a desktop's window system tells when a window changes
// under the pointer: hover looks follow the mouse.
//
// Qt 6.4 gives the page nothing of the window's accessible objects: what the
// window tells goes into the page's live region, and the drawing area has an
// element of its own over the canvas, with its name and role.
namespace platform {

namespace {
using emscripten::val;

constexpr char FittedProperty[] = "punktFittedToViewport";

val PageFunction(const char* name)
{
    return val::global(name);
}

// Tells Qt where the resting mouse is over the window once a new scale has
// settled, or that it is not over the window. Qt's web platform sends the
// window an enter only when the mouse crosses into the canvas, so after a
// leave told here the next move over the window brings its enter along, as
// on the desktop; without it Qt's widgets would take no hover look again.
class RestingPointer : public QObject {
public:
    explicit RestingPointer(QWidget* window) : QObject(window), window_(window) {}

    // Once the scale has settled: the screen tells its geometry more than
    // once while its factor is set.
    void tellAfterRescale()
    {
        if (!pending_) {
            pending_ = true;
            QTimer::singleShot(0, this, &RestingPointer::tell);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        QWindow* native = window_->windowHandle();
        if (watched == native && event->type() == QEvent::Enter) {
            left_ = false;
        } else if (left_ && watched == native &&
                   (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonPress)) {
            left_ = false;
            const auto* mouse = static_cast<const QMouseEvent*>(event);
            QWindowSystemInterface::handleEnterEvent<QWindowSystemInterface::SynchronousDelivery>(
                native, QHighDpi::toNativeLocalPosition(mouse->position(), native),
                QHighDpi::toNativeGlobalPosition(mouse->globalPosition(), native));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void tell()
    {
        pending_ = false;
        QWindow* native = window_->windowHandle();
        const val place = PageFunction("punktPointerOnCanvas");
        if (native == nullptr || native->handle() == nullptr || !native->isVisible() ||
            place.typeOf().as<std::string>() != "function") {
            return;
        }
        const val offset = place();
        if (!offset.isNull()) {
            tellAt(native, QPointF(offset[0].as<double>(), offset[1].as<double>()), HeldButtons(offset[2].as<int>()));
        } else if (QGuiApplication::mouseButtons() == Qt::NoButton) {
            // A touch or a pen rests nowhere; a held button keeps its drag.
            leave(native);
        }
    }

    // The canvas is the screen, and the place is in its own pixels (CSS
    // pixels), as the browser's mouse events give them to Qt, which also
    // delivers them at once.
    void tellAt(QWindow* native, QPointF onCanvas, Qt::MouseButtons held)
    {
        const QRect windowArea = native->handle()->geometry();
        const QPointF global = onCanvas + QPointF(native->screen()->handle()->geometry().topLeft());
        if (windowArea.contains(global.toPoint()) || held != Qt::NoButton) {
            const QPointF local = global - QPointF(windowArea.topLeft());
            // Back over the window where Qt last saw the mouse, a move alone
            // would be dropped as no move at all.
            if (left_) {
                left_ = false;
                QWindowSystemInterface::handleEnterEvent<QWindowSystemInterface::SynchronousDelivery>(native, local,
                                                                                                        global);
            }
            QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
                native, local, global, held, Qt::NoButton, QEvent::MouseMove, QGuiApplication::keyboardModifiers());
        } else {
            leave(native);
        }
    }

    // The browser's count of held buttons: 1 the primary, 2 the secondary,
    // 4 the middle one.
    static Qt::MouseButtons HeldButtons(int buttons)
    {
        Qt::MouseButtons held;
        held.setFlag(Qt::LeftButton, (buttons & 1) != 0);
        held.setFlag(Qt::RightButton, (buttons & 2) != 0);
        held.setFlag(Qt::MiddleButton, (buttons & 4) != 0);
        return held;
    }

    void leave(QWindow* native)
    {
        if (!left_) {
            left_ = true;
            native->installEventFilter(this);
            QWindowSystemInterface::handleLeaveEvent<QWindowSystemInterface::SynchronousDelivery>(native);
        }
    }

    QWidget* window_;
    bool pending_ = false;
    bool left_ = false;
};

// Holds the window at its design size in the top-left corner of the screen
// and the screen's scale at the canvas's width over the design width.
class ViewportFit : public QObject {
public:
    explicit ViewportFit(QWidget* window)
        : QObject(window), window_(window), design_(window->size()), pointer_(new RestingPointer(window))
    {
        // The page sizes the canvas to these proportions.
        const val sized = PageFunction("punktLessonSized");
        if (sized.typeOf().as<std::string>() == "function") {
            sized(design_.width(), design_.height());
        }
        connect(window->screen(), &QScreen::geometryChanged, this, &ViewportFit::fit);
        fit();
    }

private:
    void fit()
    {
        QScreen* screen = window_->screen();
        if (screen == nullptr || screen->handle() == nullptr) {
            return;
        }
        const double canvasWidth = screen->handle()->geometry().width();
        const double scale = canvasWidth / design_.width();
        if (scale <= 0) {
            return;
        }
        if (std::abs(QHighDpiScaling::factor(screen) - scale) > 1e-9) {
            // Makes the screen anew at the scale; it tells its new geometry,
            // which comes back here at once and finds the scale set.
            QHighDpiScaling::setScreenFactor(screen, scale);
            // Qt 6.4's styles keep the pieces they draw (button faces, spin
            // arrows) in the pixmap cache under a name without the pixel
            // ratio: back at another scale they would come back from it
            // drawn for the old one and stretched, soft and too light.
            QPixmapCache::clear();
        }
        // The window keeps its size in its own pixels, while its native
        // window is still at the size of the scale before: set anew.
        if (window_->windowHandle() != nullptr) {
            window_->windowHandle()->setGeometry(QRect(screen->geometry().topLeft(), design_));
        } else {
            window_->setGeometry(QRect(screen->geometry().topLeft(), design_));
        }
        window_->update();
        pointer_->tellAfterRescale();
    }

    QWidget* window_;
    QSize design_;
    RestingPointer* pointer_;
};

// The page's element for a widget: placed over it in shares of the window,
// which fills the canvas.
class DocumentElement : public QObject {
public:
    explicit DocumentElement(QWidget* widget) : QObject(widget), widget_(widget)
    {
        widget->installEventFilter(this);
        place();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == widget_ &&
            (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Show ||
             event->type() == QEvent::ParentChange)) {
            place();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void place()
    {
        const val show = PageFunction("punktShowElement");
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget_);
        if (show.typeOf().as<std::string>() != "function" || accessible == nullptr) {
            return;
        }
        const QWidget* window = widget_->window();
        const QRect area(widget_->mapTo(window, QPoint(0, 0)), widget_->size());
        show(widget_->objectName().toStdString(), RoleInPage(accessible->role()),
             accessible->text(QAccessible::Name).toStdString(),
             accessible->text(QAccessible::Description).toStdString(), double(area.x()) / window->width(),
             double(area.y()) / window->height(), double(area.width()) / window->width(),
             double(area.height()) / window->height());
    }

    static std::string RoleInPage(QAccessible::Role role)
    {
        switch (role) {
        case QAccessible::Graphic:
        case QAccessible::Canvas:
            return "img";
        case QAccessible::Table:
            return "table";
        default:
            return "group";
        }
    }

    QPointer<QWidget> widget_;
};

class Web final : public WindowSystem {
public:
    void RequestFixedBorderWithMaximize(QWidget* window) const override;
    bool IsMaximised(const QWidget* window) const override;
    bool HasOwnAccessibilityTree() const override;
    void Announce(const QString& message) const override;
    void ShowInDocument(QWidget* widget) const override;
};

// The page is the window's frame: Qt draws no title bar of its own, and the
// window fits the viewport from before it is first shown.
void Web::RequestFixedBorderWithMaximize(QWidget* window) const
{
    // On the native window: the widget's flag would make it anew, and Qt
    // 6.4's compositor then draws nothing at all.
    window->winId();
    QWindow* native = window->windowHandle();
    if (native != nullptr && !native->flags().testFlag(Qt::FramelessWindowHint)) {
        native->setFlags(native->flags() | Qt::FramelessWindowHint);
    }
    if (!window->property(FittedProperty).toBool()) {
        window->setProperty(FittedProperty, true);
        new ViewportFit(window);
    }
}

bool Web::IsMaximised(const QWidget* /*window*/) const
{
    return false;
}

bool Web::HasOwnAccessibilityTree() const
{
    return true;
}

void Web::Announce(const QString& message) const
{
    const val announce = PageFunction("punktAnnounce");
    if (announce.typeOf().as<std::string>() == "function") {
        announce(message.toStdString());
    }
}

void Web::ShowInDocument(QWidget* widget) const
{
    new DocumentElement(widget);
}
} // namespace

const WindowSystem& WebWindowSystem()
{
    static const Web web;
    return web;
}

} // namespace platform

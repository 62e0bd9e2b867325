#include "platform/window_system.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QEvent>
#include <QPixmapCache>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformscreen.h>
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

// Holds the window at its design size in the top-left corner of the screen
// and the screen's scale at the canvas's width over the design width.
class ViewportFit : public QObject {
public:
    explicit ViewportFit(QWidget* window) : QObject(window), window_(window), design_(window->size())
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
    }

    QWidget* window_;
    QSize design_;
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

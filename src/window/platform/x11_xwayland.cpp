/*
 * Cancels resize drags that an Xwayland compositor runs on a window. The canceller notes a sync
 * request in the native event filter, waits for the window's next paint in the Qt event filter,
 * and sends the cancel from the event loop after that. CancelCompositorResizeDrags attaches it,
 * once ServerIsXwayland has put the extension query and the screen names before IsXwayland.
 */
#include "platform/x11_xwayland.h"

#include "platform/x11_calls.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace platform::x11 {

namespace {
const QString CancellerName = QStringLiteral("punkt-resize-drag-canceller");

// Lives as long as its window and hears the X events before Qt does.
class ResizeDragCanceller final : public QObject, public QAbstractNativeEventFilter {
public:
    // The atoms are interned here, at a round trip each, so that the filter, which runs for every
    // native event, only compares numbers.
    ResizeDragCanceller(QWidget* window, xcb_connection_t* connection)
        : QObject(window), widget_(window), connection_(connection), window_(xcb_window_t(window->winId())),
          protocols_(Atom(connection, "WM_PROTOCOLS")), syncRequest_(Atom(connection, "_NET_WM_SYNC_REQUEST")),
          moveResize_(Atom(connection, "_NET_WM_MOVERESIZE"))
    {
        setObjectName(CancellerName);
        QCoreApplication::instance()->installNativeEventFilter(this);
        window->installEventFilter(this);
    }

    ~ResizeDragCanceller() override
    {
        // A window may outlive the application object, and then there is nothing left to
        // unregister from.
        if (QCoreApplication* application = QCoreApplication::instance()) {
            application->removeNativeEventFilter(this);
        }
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit marks an event sent by another client, as these are: 161 & 0x7f gives 33,
        // XCB_CLIENT_MESSAGE.
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) {
            return false;
        }
        const auto* client = reinterpret_cast<const xcb_client_message_event_t*>(event);
        if (client->window == window_ && client->type == protocols_ && client->data.data32[0] == syncRequest_) {
            cancelAfterPaint_ = true;
        }
        // Qt must still get the request, since it is Qt that answers it.
        return false;
    }

    // Qt answers the request itself once it has painted the window at the
    // new size; kwin takes a cancel that comes before that answer but stops
    // the window where it is and refuses every size after it.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Clearing the flag makes several requests before one paint end in a single cancel, and
        // leaves ordinary paints alone.
        if (watched == widget_ && event->type() == QEvent::Paint && cancelAfterPaint_) {
            cancelAfterPaint_ = false;
            // The filter runs before the widget paints, so the cancel is queued; with this as
            // context it is dropped if the canceller dies first.
            QMetaObject::invokeMethod(this, [this] { CancelDrag(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void CancelDrag() const
    {
        constexpr uint32_t Cancel = 11;
        constexpr uint32_t FromApplication = 1;
        // Position and button stay zero; the third item, the direction, carries the cancel.
        SendToWindowManager(connection_, window_, moveResize_, {0, 0, Cancel, 0, FromApplication});
        xcb_flush(connection_);
    }

    QWidget* widget_;
    xcb_connection_t* connection_;
    xcb_window_t window_;
    bool cancelAfterPaint_ = false;
    xcb_atom_t protocols_;
    xcb_atom_t syncRequest_;
    xcb_atom_t moveResize_;
};
} // namespace

bool IsXwayland(bool xwaylandExtension, const QStringList& screenNames)
{
    // One matching screen is enough, and without the extension an empty list gives false.
    return xwaylandExtension || std::any_of(screenNames.begin(), screenNames.end(), [](const QString& name) {
               return name.startsWith(QLatin1String("XWAYLAND"));
           });
}

bool ServerIsXwayland()
{
    xcb_connection_t* connection = Connection();
    if (connection == nullptr) {
        return false;
    }
    const char name[] = "XWAYLAND";
    // The length leaves out the terminating zero: 8 for XWAYLAND.
    const xcb_query_extension_cookie_t cookie = xcb_query_extension(connection, sizeof name - 1, name);
    const std::unique_ptr<xcb_query_extension_reply_t, FreeReply> reply(
        xcb_query_extension_reply(connection, cookie, nullptr));
    QStringList screenNames;
    for (const QScreen* screen : QGuiApplication::screens()) {
        screenNames << screen->name();
    }
    return IsXwayland(reply != nullptr && reply->present != 0, screenNames);
}

void CancelCompositorResizeDrags(QWidget* window)
{
    xcb_connection_t* connection = Connection();
    // The named child marks a window that already has its canceller; the server is asked last
    // because that costs a round trip.
    if (connection == nullptr || window->findChild<QObject*>(CancellerName, Qt::FindDirectChildrenOnly) != nullptr
        || !ServerIsXwayland()) {
        return;
    }
    // The window owns the canceller as its parent and deletes it.
    new ResizeDragCanceller(window, connection);
}

} // namespace platform::x11

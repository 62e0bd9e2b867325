#include "app/style_pieces.h"

#include <QEvent>
#include <QPixmapCache>
#include <QWidget>

StylePieces::StylePieces(QWidget& window) : QObject(&window), window_(window), ratio_(window.devicePixelRatioF())
{
    window.installEventFilter(this);
}

void StylePieces::ratioSeen()
{
    if (window_.devicePixelRatioF() == ratio_) {
        return;
    }
    forget();
    window_.update();
}

// Qt tells the window's widgets of a new screen with this event and repaints
// the whole window right after, in the same call; the window's own
// screenChanged signal would come only after that repaint.
bool StylePieces::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_ && event->type() == QEvent::ScreenChangeInternal) {
        forget();
    }
    return QObject::eventFilter(watched, event);
}

void StylePieces::forget()
{
    ratio_ = window_.devicePixelRatioF();
    QPixmapCache::clear();
}

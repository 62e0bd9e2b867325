#pragma once

#include <QObject>

class QWidget;

// The style keeps the pieces it drew (button faces, spin arrows, frames)
// under keys that leave out the screen's scale, drawn at the highest scale
// of the screens there were at the time. Once a screen comes, goes or
// changes, pieces kept from before are taken stretched or squeezed, soft and
// too light: they are forgotten before the window is drawn for its new
// screen.
class StylePieces : public QObject {
public:
    explicit StylePieces(QWidget& window);

    // For where the window finds itself drawn at a ratio other than the one
    // the pieces were last forgotten at, without a new screen said before
    // (a scale the platform changes under the window): forgets them and
    // repaints the whole window, not only the part that found it.
    void ratioSeen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void forget();

    QWidget& window_;
    double ratio_;
};

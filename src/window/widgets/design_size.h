#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTimer>

class QWidget;

namespace widgets {

// What a window with a fixed border does with the size the window system
// gave it (all sizes client pixels). Only a maximised window is laid out at
// its own size; any other size (a frame drag, a tiling key, a client's
// request) keeps the contents at the design size and asks for that size back.
struct SizeDecision {
    QSize layout;             // the size to lay the contents out at
    bool restoreDesignSize;   // the window should be brought back to it
    friend bool operator==(const SizeDecision&, const SizeDecision&) = default;
};

SizeDecision DecideSize(QSize windowSize, bool maximised, QSize designSize);

// Where the client area's top-left corner goes (screen pixels) so that the
// outer frame, title bar and borders included, is centred on `area`.
QPoint CentredClientPosition(const QRect& area, QSize clientSize, const QMargins& frame);

// Holds a top-level window to its design size unless it is maximised.
// Window managers offer resizing on every window they may maximise, so the
// size cannot be refused beforehand; it is undone afterwards instead.
class DesignSizeKeeper {
public:
    DesignSizeKeeper(QWidget* window, QSize designSize);

    // The size to lay the window's contents out at now, for the window's
    // resize event. Whether the window is maximised is read from the window
    // system, because a window manager may send the new size before Qt hears
    // of the new state. A size that is not the design size of an unmaximised
    // window is asked back on the next turn of the event loop, and again
    // while a window manager that is still dragging the frame ignores that.
    QSize Resized();

    // The same for the window's state change event. It asks for no size: a
    // state that the program or Qt's own frame requested may not have been
    // granted yet, and a Wayland compositor refuses a window that takes a
    // size of its own before it has confirmed the state.
    QSize StateChanged();

private:
    void AskForDesignSize();

    QWidget* window_;
    QSize designSize_;
    QTimer retry_;
    int attemptsLeft_ = 0;
};

} // namespace widgets

#pragma once

#include "x_session.h"

#include <QColor>
#include <QImage>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QProcess>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

namespace e2e {

// The real lesson program on a virtual display, driven only with X input.
// Points are given in client pixels of the window (the top-left corner of
// the area inside the window frame is 0, 0) unless a name says otherwise.
class LessonWindow {
public:
    explicit LessonWindow(XSession& session) : session_(session) {}
    ~LessonWindow();

    // Starts the program with its arguments, with `environment` added to
    // the session's, and waits until its window shows the top bar.
    bool start(const QString& program, QString* error, const QProcessEnvironment& environment = {},
               const QStringList& arguments = {});
    // For a window that draws its own frame inside its X window (a Windows
    // program under Wine without the window manager's decorations): how far
    // inside the client area lies. Set before start().
    void setOwnFrame(const QMargins& frame) { ownFrame_ = frame; }
    // The X window's own place and size, own frame included.
    QRect outerGeometry() const { return QRect(origin_, size_).marginsAdded(ownFrame_); }
    void stop();
    bool running() const;

    QString caption() const;
    // The X window; empty for a native Wayland window.
    QString windowId() const { return windowId_; }
    bool native() const { return native_; }
    QSize clientSize() const;
    // The client area's top-left corner on the screen.
    QPoint clientOrigin() const { return origin_; }
    // Reads the window's place again (after a maximise, say).
    void locate();
    // A property of the window as xprop prints it.
    QByteArray property(const char* name) const;
    // The widths of the window manager's frame (screen pixels), as the
    // window manager or the nested compositor has them.
    QMargins frameExtents() const;
    // The screen's work area as the window manager has it, or the whole
    // screen where it says nothing.
    QRect workArea() const;

    // The paint box starts 27 pixels below the client's top edge.
    static QPoint paintBoxPoint(int x, int y) { return QPoint(x, y + 27); }

    void click(QPoint at, int button = 1);
    // Two clicks as quick as a hand makes a double click.
    void doubleClick(QPoint at);
    void press(QPoint at, int button = 1);
    void moveTo(QPoint at);
    void release(int button = 1);
    // Press, move in small steps as a hand would, release.
    void drag(QPoint from, QPoint to, int button = 1);
    void key(const QString& keys);
    // Several keys one after the other, `delayMs` apart, as a quick hand
    // or a held key types them.
    void keys(const QStringList& keys, int delayMs);
    // Types with `delayMs` between the keys.
    void type(const QString& text, int delayMs = 40);

    // The client area as it is on the screen now.
    QImage shot();
    // Saves the last picture taken into `directory`, named after the test
    // function and its data row that failed, and says where.
    void saveFailureShot(const QString& directory) const;
    const QImage& lastShot() const { return last_; }
    // Takes pictures until `condition` holds for one, or the time is up.
    // The time is generous: it costs nothing where the condition comes true,
    // and the sanitizer build among other tests on a busy machine has been
    // seen to take more than five seconds to show a step.
    bool waitFor(const std::function<bool(const QImage&)>& condition, int timeoutMs = 20000);

private:
    void waitUntilStill();
    void xdotool(const QStringList& arguments);
    QPoint toScreen(QPoint client) const { return client + origin_; }

    XSession& session_;
    std::unique_ptr<QProcess> process_;
    QString windowId_;
    bool native_ = false;
    QPoint nativeFrame_;    // the frame's width left and above a native window
    QPoint nativeFrameEnd_; // and right and below
    QPoint origin_;
    QSize size_;
    QMargins ownFrame_;
    QImage last_;
};

// True when the pixel is within `tolerance` of the colour in each channel.
bool SameColour(QRgb pixel, const QColor& colour, int tolerance = 0);

} // namespace e2e

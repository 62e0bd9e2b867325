#pragma once

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>

namespace e2e {

// A virtual X display with a small window manager, as a person's desktop
// would have one; everything the tests do goes through real X input.
class XSession {
public:
    XSession() = default;
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // Starts Xvfb with a screen of the given size on a free display and
    // openbox on it; false with `error` set when a tool is missing or does
    // not come up.
    bool start(QString* error, QSize screen = QSize(1280, 1024));
    void stop();

    QString display() const { return display_; }
    QProcessEnvironment environment() const;

    // Runs a command on the display and returns its standard output; the
    // exit status goes to `ok`.
    QByteArray run(const QString& program, const QStringList& arguments, bool* ok = nullptr,
                   int timeoutMs = 10000) const;

    // The whole screen as an image.
    QImage screenshot() const;

    // Puts the X resources in `text` (such as "Xft.dpi: 144") on the
    // display in place of any before, as a desktop does with xrdb; programs
    // started afterwards read them. False where xrdb fails.
    bool loadResources(const QString& text) const;

private:
    bool waitForDisplay(int timeoutMs) const;

    QString display_;
    std::unique_ptr<QProcess> server_;
    std::unique_ptr<QProcess> windowManager_;
};

} // namespace e2e

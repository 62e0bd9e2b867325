#include "x_session.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QThread>

namespace e2e {

namespace {
bool DisplayInUse(int number)
{
    return QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))
        || QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number));
}

void Stop(std::unique_ptr<QProcess>& process)
{
    if (process == nullptr) {
        return;
    }
    process->terminate();
    if (!process->waitForFinished(3000)) {
        process->kill();
        process->waitForFinished(3000);
    }
    process.reset();
}
} // namespace

XSession::~XSession()
{
    stop();
}

bool XSession::start(QString* error, QSize screen)
{
    for (const char* tool : {"Xvfb", "openbox", "xdotool", "import", "xdpyinfo", "xwininfo", "xprop"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            *error = QStringLiteral("%1 is not installed (./test installs it)").arg(QString::fromLatin1(tool));
            return false;
        }
    }
    int number = 120 + int(QCoreApplication::applicationPid() % 200);
    while (DisplayInUse(number)) {
        ++number;
    }
    display_ = QStringLiteral(":%1").arg(number);
    server_ = std::make_unique<QProcess>();
    server_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Without -noreset the server resets when its last client leaves, as
    // xdpyinfo does below; a window manager that connects during the reset
    // finds no display and exits.
    server_->start(QStringLiteral("Xvfb"), {display_, QStringLiteral("-screen"), QStringLiteral("0"),
                                            QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()),
                                            QStringLiteral("-nolisten"),
                                            QStringLiteral("tcp"), QStringLiteral("-noreset")});
    if (!waitForDisplay(10000)) {
        *error = QStringLiteral("Xvfb did not come up on %1").arg(display_);
        return false;
    }
    windowManager_ = std::make_unique<QProcess>();
    windowManager_->setProcessEnvironment(environment());
    windowManager_->start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    // On a busy machine openbox has been seen to take more than five seconds.
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        bool ok = false;
        const QByteArray out = run(QStringLiteral("xprop"), {QStringLiteral("-root"),
                                                              QStringLiteral("_NET_SUPPORTING_WM_CHECK")}, &ok);
        if (ok && out.contains("window id")) {
            return true;
        }
        QThread::msleep(50);
    }
    *error = QStringLiteral("openbox did not start");
    return false;
}

void XSession::stop()
{
    Stop(windowManager_);
    Stop(server_);
}

QProcessEnvironment XSession::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display_);
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return environment;
}

QByteArray XSession::run(const QString& program, const QStringList& arguments, bool* ok, int timeoutMs) const
{
    QProcess process;
    process.setProcessEnvironment(environment());
    process.start(program, arguments);
    const bool finished = process.waitForFinished(timeoutMs);
    if (!finished) {
        process.kill();
        process.waitForFinished(1000);
    }
    if (ok != nullptr) {
        *ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }
    return process.readAllStandardOutput();
}

QImage XSession::screenshot() const
{
    const QByteArray png = run(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                                           QStringLiteral("png:-")});
    return QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32);
}

bool XSession::loadResources(const QString& text) const
{
    QTemporaryFile file;
    if (!file.open() || file.write(text.toUtf8() + '\n') < 0 || !file.flush()) {
        return false;
    }
    bool ok = false;
    run(QStringLiteral("xrdb"), {QStringLiteral("-nocpp"), QStringLiteral("-load"), file.fileName()}, &ok);
    return ok;
}

bool XSession::waitForDisplay(int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        bool ok = false;
        run(QStringLiteral("xdpyinfo"), {}, &ok, 2000);
        if (ok) {
            return true;
        }
        QThread::msleep(50);
    }
    return false;
}

} // namespace e2e

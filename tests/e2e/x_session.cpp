#include "x_session.h"

#include <QCoreApplication>
#include <QDir>
#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QThread>

namespace e2e {

namespace {
// Asks first and kills after three seconds without an exit. The reset leaves the pointer null, so
// stopping a second time does nothing.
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

WindowManager Openbox()
{
    return {QStringLiteral("openbox"), QStringLiteral("openbox"), {QStringLiteral("--sm-disable")}, false, {}};
}

QList<WindowManager> WindowManagers()
{
    return {
        Openbox(),
        // Without compositing, which on a virtual display only costs time.
        // kwin takes its keyboard shortcuts through KDE's global-shortcut
        // service, which the session bus starts on demand: without a bus of
        // its own kwin would need one autolaunched on the display (dbus-x11)
        // or would take over the shortcuts of the desktop the tests run on.
        {QStringLiteral("kwin_x11"), QStringLiteral("kwin_x11"), {QStringLiteral("--replace")}, true,
         {QStringLiteral("KWIN_COMPOSE=N")}},
        {QStringLiteral("mutter"), QStringLiteral("mutter"),
         {QStringLiteral("--x11"), QStringLiteral("--replace"), QStringLiteral("--sm-disable")}, true, {}},
        {QStringLiteral("xfwm4"), QStringLiteral("xfwm4"), {QStringLiteral("--compositor=off")}, true, {}},
    };
}

QList<WindowManager> WaylandSessions()
{
    return {
        {QStringLiteral("mutter --wayland"), QStringLiteral("mutter"), {}, true, {}, QStringLiteral("mutter")},
        {QStringLiteral("kwin_wayland"), QStringLiteral("kwin_wayland"), {}, true, {},
         QStringLiteral("kwin_wayland")},
    };
}

WindowManager WindowManagerNamed(const QString& name)
{
    for (const WindowManager& windowManager : WindowManagers() + WaylandSessions()) {
        if (windowManager.name == name) {
            return windowManager;
        }
    }
    return Openbox();
}

XSession::~XSession()
{
    stop();
}

bool XSession::start(QString* error, QSize screen, const WindowManager& windowManager)
{
    if (!makeHome(error)) {
        return false;
    }
    screenSize_ = screen;
    for (const char* tool : {"Xvfb", "xdotool", "import", "xdpyinfo", "xwininfo", "xprop"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            *error = QStringLiteral("%1 is not installed (./test installs it)").arg(QString::fromLatin1(tool));
            return false;
        }
    }
    server_ = std::make_unique<QProcess>();
    server_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The server picks a free display itself and says which once it listens
    // (-displayfd): a number chosen here from the lock files in /tmp could be
    // taken all the same, by a server of another root or container on this
    // machine that shares the abstract socket names with this one, and the
    // tests would then drive that server's windows. Without -noreset the
    // server resets when its last client leaves, as xdpyinfo does below; a
    // window manager that connects during the reset finds no display and exits.
    server_->start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                            QStringLiteral("-screen"), QStringLiteral("0"),
                                            QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()),
                                            QStringLiteral("-nolisten"),
                                            QStringLiteral("tcp"), QStringLiteral("-noreset")});
    QDeadlineTimer listening(10000);
    while (!server_->canReadLine() && server_->waitForReadyRead(int(listening.remainingTime()))) {
    }
    bool numbered = false;
    const int number = QString::fromLatin1(server_->readLine()).trimmed().toInt(&numbered);
    if (!numbered) {
        *error = QStringLiteral("Xvfb did not say which display it took");
        return false;
    }
    display_ = QStringLiteral(":%1").arg(number);
    if (!waitForDisplay(10000)) {
        *error = QStringLiteral("Xvfb did not come up on %1").arg(display_);
        return false;
    }
    screenDisplay_ = display_;
    if (!windowManager.nestedCompositor.isEmpty()) {
        return startCompositor(windowManager, screen, error);
    }
    return startWindowManager(windowManager, error);
}

bool XSession::startCompositor(const WindowManager& windowManager, QSize size, QString* error)
{
    const QString address = startSessionBus(error);
    if (address.isEmpty()) {
        return false;
    }
    compositor_ = std::make_unique<NestedCompositor>(windowManager.nestedCompositor);
    if (!compositor_->start(screenDisplay_, size, environmentOn(screenDisplay_), address, error)) {
        compositor_.reset();
        return false;
    }
    display_ = compositor_->xwaylandDisplay();
    // mutter starts Xwayland on the first client's call.
    if (!waitForDisplay(20000)) {
        *error = QStringLiteral("%1 started no Xwayland on %2").arg(windowManager.name, display_);
        return false;
    }
    windowManagerName_ = windowManager.name;
    return true;
}

bool XSession::startWindowManager(const WindowManager& windowManager, QString* error)
{
    if (QStandardPaths::findExecutable(windowManager.program).isEmpty()) {
        *error = QStringLiteral("%1 is not installed (./test installs it)").arg(windowManager.program);
        return false;
    }
    QProcessEnvironment environment = this->environment();
    for (const QString& pair : windowManager.environment) {
        // Splits at the first equals sign only, so "KWIN_COMPOSE=N" gives KWIN_COMPOSE and N, and
        // a value may itself contain equals signs.
        environment.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
    }
    if (windowManager.needsSessionBus) {
        const QString address = startSessionBus(error);
        if (address.isEmpty()) {
            return false;
        }
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
    }
    windowManager_ = std::make_unique<QProcess>();
    windowManager_->setProcessEnvironment(environment);
    windowManager_->setStandardOutputFile(QProcess::nullDevice());
    windowManager_->setStandardErrorFile(QProcess::nullDevice());
    windowManager_->start(windowManager.program, windowManager.arguments);
    // On a busy machine openbox has been seen to take more than five seconds.
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        bool ok = false;
        const QByteArray out = run(QStringLiteral("xprop"), {QStringLiteral("-root"),
                                                              QStringLiteral("_NET_SUPPORTING_WM_CHECK")}, &ok);
        // The exit code alone would not do: xprop can succeed on a property that is not set. Only
        // a printed window id shows that a manager has announced itself on the root window.
        if (ok && out.contains("window id")) {
            windowManagerName_ = windowManager.name;
            return true;
        }
        QThread::msleep(50);
    }
    *error = QStringLiteral("%1 did not start").arg(windowManager.name);
    return false;
}

// A home of the session's own, as a new user's: what a window manager or a
// service writes there (kwin's shortcuts, mutter's state, caches) starts
// empty with every session and never comes from an earlier run or from the
// person who runs the tests.
bool XSession::makeHome(QString* error)
{
    home_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/punkt-e2e-home-XXXXXX"));
    const QDir home(home_->path());
    for (const char* folder : {".config", ".local/share", ".local/state", ".cache", "runtime"}) {
        if (!home_->isValid() || !home.mkpath(QString::fromLatin1(folder))) {
            *error = QStringLiteral("no home folder for the session in %1").arg(QDir::tempPath());
            return false;
        }
    }
    // The runtime folder must be the user's alone, or D-Bus and Qt refuse it.
    QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return true;
}

// A bus of the session's own rather than dbus-run-session's, which leaves
// its bus behind when it is ended by a signal.
QString XSession::startSessionBus(QString* error)
{
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty()) {
        *error = QStringLiteral("dbus-daemon is not installed (./test installs it)");
        return {};
    }
    bus_ = std::make_unique<QProcess>();
    bus_->setProcessEnvironment(environment());
    bus_->start(QStringLiteral("dbus-daemon"),
                {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
    QDeadlineTimer deadline(10000);
    // Waits for a whole line, so that a partly written address is not taken. The wait returns
    // false when the time is up or the daemon has exited, which ends the loop, and the empty
    // address below then reports the failure.
    while (!bus_->canReadLine() && bus_->waitForReadyRead(int(deadline.remainingTime()))) {
    }
    const QString address = QString::fromLatin1(bus_->readLine()).trimmed();
    if (address.isEmpty()) {
        *error = QStringLiteral("dbus-daemon did not start");
    }
    return address;
}

void XSession::stop()
{
    compositor_.reset();
    display_ = screenDisplay_;
    Stop(windowManager_);
    Stop(bus_);
    Stop(server_);
    home_.reset();
}

QProcessEnvironment XSession::environment() const
{
    QProcessEnvironment environment = environmentOn(display_);
    if (compositor_ != nullptr) {
        environment.insert(compositor_->clientEnvironment());
    }
    return environment;
}

QProcessEnvironment XSession::environmentOn(const QString& display) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XAUTHORITY", "XDG_SESSION_TYPE",
                             "XDG_CURRENT_DESKTOP"}) {
        environment.remove(QString::fromLatin1(name));
    }
    if (home_ != nullptr) {
        const QString home = home_->path();
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
        environment.insert(QStringLiteral("XDG_STATE_HOME"), home + QStringLiteral("/.local/state"));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
    }
    return environment;
}

QByteArray XSession::runOnScreen(const QString& program, const QStringList& arguments, bool* ok) const
{
    QProcess process;
    process.setProcessEnvironment(environmentOn(screenDisplay_));
    process.start(program, arguments);
    const bool finished = process.waitForFinished(10000);
    if (!finished) {
        process.kill();
        process.waitForFinished(1000);
    }
    if (ok != nullptr) {
        *ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }
    return process.readAllStandardOutput();
}

std::optional<QRect> XSession::nativeClientArea(const QString& caption, QRect* frame) const
{
    if (compositor_ == nullptr) {
        return std::nullopt;
    }
    const std::optional<NestedCompositor::Placement> placement = compositor_->nativeWindow(caption);
    if (!placement) {
        return std::nullopt;
    }
    if (frame != nullptr) {
        *frame = placement->frame;
    }
    return placement->client;
}

// Blocks until the program ends or the time is up. A program that cannot start, is killed, crashes
// or returns a non-zero code sets `ok` to false; whatever it printed up to then is still returned.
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
    const QByteArray png = runOnScreen(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                                                   QStringLiteral("png:-")});
    return QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32);
}

bool XSession::loadResources(const QString& text) const
{
    QTemporaryFile file;
    // The flush matters because xrdb, a separate process, reads the file by name and would miss
    // text still buffered here. The temporary file lasts until this method returns, by which time
    // run() has waited for xrdb.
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
        // Each try has its own limit of two seconds, so a hanging xdpyinfo cannot use up the whole
        // wait. The deadline is checked only between tries and may be overrun by about one of
        // them.
        run(QStringLiteral("xdpyinfo"), {}, &ok, 2000);
        if (ok) {
            return true;
        }
        QThread::msleep(50);
    }
    return false;
}

} // namespace e2e

/*
 * Runs mutter or kwin_wayland as a child process on an X display and collects the environment that
 * its clients need. start() fills a temporary folder and launches the compositor, which runs a
 * small script from there; the script writes its own environment to client.env, and
 * waitForClientEnvironment() polls for that file and builds client_ and xwayland_ from it.
 * nativeWindow() needs a started kwin: it loads a script over D-Bus and reads the answer from
 * compositor.log. stop() ends the process but leaves the folder and the collected environment in
 * place.
 */
#include "nested_compositor.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <atomic>

namespace e2e {

namespace {
// The name is resolved inside XDG_RUNTIME_DIR, which start() sets to a folder of the object's own,
// so compositors running side by side can share it.
const QString Socket = QStringLiteral("punkt-e2e");

// A script for the compositor to run once it is up, with the environment it
// gives its clients (the Xwayland display among it): it writes that to
// `path` and stays as long as the compositor, since mutter ends with the
// program it was given. It watches the compositor by the process id the
// test writes beside it, not by its own parent: a compositor that starts
// it detached leaves it with init as its parent from the start, and it
// never ended. It also ends once the test has removed its folder.
QByteArray EnvironmentDump(const QString& path)
{
    // The rename within one folder is atomic, so whoever sees the file sees all of it. An empty
    // pid counts as "still running", because the pid file is written only after the compositor has
    // started; kill -0 sends no signal and just tests that the process exists.
    return QStringLiteral("#!/bin/sh\nenv > '%1.tmp' && mv '%1.tmp' '%1'\n"
                          "while [ -e \"$0\" ]; do\n"
                          "  pid=$(cat \"$0.pid\" 2>/dev/null)\n"
                          "  [ -z \"$pid\" ] || kill -0 \"$pid\" 2>/dev/null || exit 0\n"
                          "  sleep 1\n"
                          "done\n")
        .arg(path)
        .toUtf8();
}

QProcessEnvironment Parse(const QByteArray& text)
{
    QProcessEnvironment environment;
    for (const QByteArray& line : text.split('\n')) {
        const int equals = line.indexOf('=');
        // Splitting at the first '=' lets a value contain more of them: "A=b=c" gives A the value
        // "b=c". The empty piece after the last newline has no '=' and is skipped.
        if (equals > 0) {
            environment.insert(QString::fromUtf8(line.left(equals)), QString::fromUtf8(line.mid(equals + 1)));
        }
    }
    return environment;
}

// Returns false unless every byte was taken. Without `permissions` the file keeps those it was
// created with.
bool Write(const QString& path, const QByteArray& text, QFile::Permissions permissions = {})
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
        return false;
    }
    file.close();
    return permissions == QFile::Permissions() || file.setPermissions(permissions);
}

// The desktop entry and the icons where an installed package puts them,
// so that the compositor finds the program's name and icon by its app id.
void InstallDesktopEntry(const QString& data)
{
    const QString packaging = QStringLiteral(PUNKT_PACKAGING_DIR);
    // QFile::copy creates no folders, so each target folder has to exist first.
    QDir().mkpath(data + QStringLiteral("/applications"));
    QFile::copy(packaging + QStringLiteral("/punktspiegelung.desktop"),
                data + QStringLiteral("/applications/punktspiegelung.desktop"));
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString name = QStringLiteral("%1x%1").arg(size);
        // Both values go in with one arg() call, so a percent sign in `data` is not taken for a
        // placeholder. Size 16 ends in icons/hicolor/16x16/apps.
        const QString apps = QStringLiteral("%1/icons/hicolor/%2/apps").arg(data, name);
        QDir().mkpath(apps);
        QFile::copy(QStringLiteral("%1/icons/%2/punktspiegelung.png").arg(packaging, name),
                    apps + QStringLiteral("/punktspiegelung.png"));
    }
}

// Reads "x y width height", rounding each number: "0 27.5 640 480" becomes 0, 28, 640 x 480.
// Anything but four parts gives a null rectangle.
QRect ParseRect(const QString& text)
{
    const QStringList numbers = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (numbers.size() != 4) {
        return {};
    }
    return QRect(qRound(numbers[0].toDouble()), qRound(numbers[1].toDouble()), qRound(numbers[2].toDouble()),
                 qRound(numbers[3].toDouble()));
}
} // namespace

// The body runs before the members are destroyed, so the compositor has ended by the time home_
// removes its folder.
NestedCompositor::~NestedCompositor()
{
    stop();
}

// Meant for one call per object: client.env and the copied kwin_wayland stay in the folder, and
// QFile::copy does not replace an existing file.
bool NestedCompositor::start(const QString& screen, QSize size, const QProcessEnvironment& base,
                             const QString& busAddress, QString* error)
{
    if (!home_.isValid()) {
        *error = QStringLiteral("no temporary folder for the compositor");
        return false;
    }
    busAddress_ = busAddress;
    const QString runtime = home_.filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    // A runtime folder must belong to its user alone, with mode 0700.
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString data = home_.filePath(QStringLiteral("data"));
    InstallDesktopEntry(data);
    const QString dump = home_.filePath(QStringLiteral("dump-environment"));
    const QString clientEnvironment = home_.filePath(QStringLiteral("client.env"));
    Write(dump, EnvironmentDump(clientEnvironment), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcessEnvironment environment = base;
    // Inherited values of these would point the compositor at another display or platform plugin,
    // or change its scale.
    for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XAUTHORITY", "QT_SCALE_FACTOR"}) {
        environment.remove(QString::fromLatin1(name));
    }
    environment.insert(QStringLiteral("DISPLAY"), screen);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.filePath(QStringLiteral("config")));
    // The folder with the desktop entry comes first, so it is searched before the system's.
    environment.insert(QStringLiteral("XDG_DATA_DIRS"), data + QStringLiteral(":/usr/local/share:/usr/share"));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);

    QString program;
    QStringList arguments;
    // Any kind other than "mutter" takes the kwin branch.
    if (kind_ == QLatin1String("mutter")) {
        program = QStringLiteral("mutter");
        environment.insert(QStringLiteral("MUTTER_DEBUG_DUMMY_MODE_SPECS"),
                           QStringLiteral("%1x%2").arg(size.width()).arg(size.height()));
        environment.insert(QStringLiteral("MUTTER_DEBUG_DUMMY_MONITOR_SCALES"), QStringLiteral("1"));
        arguments = {QStringLiteral("--wayland"), QStringLiteral("--nested"), QStringLiteral("--wayland-display"),
                     Socket, QStringLiteral("--sm-disable"), QStringLiteral("--"), dump};
    } else {
        // The installed binary carries a file capability that a container
        // may refuse to run; a copy has none.
        const QString installed = QStandardPaths::findExecutable(QStringLiteral("kwin_wayland"));
        program = home_.filePath(QStringLiteral("kwin_wayland"));
        if (installed.isEmpty() || !QFile::copy(installed, program)) {
            *error = QStringLiteral("kwin_wayland is not installed (./test installs it)");
            return false;
        }
        arguments = {QStringLiteral("--x11-display"), screen, QStringLiteral("--width"), QString::number(size.width()),
                     QStringLiteral("--height"), QString::number(size.height()), QStringLiteral("--xwayland"),
                     QStringLiteral("--socket"), Socket, QStringLiteral("--no-lockscreen"), dump};
    }
    if (QStandardPaths::findExecutable(program).isEmpty() && !QFile::exists(program)) {
        *error = QStringLiteral("%1 is not installed (./test installs it)").arg(program);
        return false;
    }
    process_ = std::make_unique<QProcess>();
    process_->setProcessEnvironment(environment);
    process_->setStandardOutputFile(home_.filePath(QStringLiteral("compositor.log")));
    process_->setStandardErrorFile(home_.filePath(QStringLiteral("compositor.log")), QIODevice::Append);
    process_->start(program, arguments);
    if (!process_->waitForStarted(10000)) {
        *error = QStringLiteral("%1 did not start").arg(kind_);
        return false;
    }
    // The process id is known only now, while the script may already be running; it rereads this
    // file every second.
    Write(dump + QStringLiteral(".pid"), QByteArray::number(process_->processId()));
    return waitForClientEnvironment(error);
}

bool NestedCompositor::waitForClientEnvironment(QString* error)
{
    const QString path = home_.filePath(QStringLiteral("client.env"));
    QDeadlineTimer deadline(30000);
    while (!QFile::exists(path) && !deadline.hasExpired() && process_->state() == QProcess::Running) {
        QThread::msleep(50);
    }
    QFile file(path);
    // Being able to open the file decides success, however the wait ended. On failure the process
    // is left to stop() or the destructor.
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1 did not come up: %2").arg(kind_, log().right(600));
        return false;
    }
    const QProcessEnvironment given = Parse(file.readAll());
    xwayland_ = given.value(QStringLiteral("DISPLAY"));
    // Built from nothing, so the compositor's private settings, such as XDG_CONFIG_HOME, do not
    // reach the programs under test.
    client_ = QProcessEnvironment();
    for (const char* name : {"WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "XAUTHORITY", "DBUS_SESSION_BUS_ADDRESS"}) {
        const QString key = QString::fromLatin1(name);
        if (!given.value(key).isEmpty()) {
            client_.insert(key, given.value(key));
        }
    }
    client_.insert(QStringLiteral("DISPLAY"), xwayland_);
    client_.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    client_.insert(QStringLiteral("XDG_CURRENT_DESKTOP"),
                   kind_ == QLatin1String("mutter") ? QStringLiteral("GNOME") : QStringLiteral("KDE"));
    if (xwayland_.isEmpty() || client_.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty()) {
        *error = QStringLiteral("%1 gave its clients no Xwayland display or no Wayland socket").arg(kind_);
        return false;
    }
    return true;
}

QProcessEnvironment NestedCompositor::clientEnvironment() const
{
    return client_;
}

QString NestedCompositor::log() const
{
    QFile file(home_.filePath(QStringLiteral("compositor.log")));
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

// kwin's scripting answers on the session bus; the script prints what it
// finds into kwin's own output.
std::optional<NestedCompositor::Placement> NestedCompositor::nativeWindow(const QString& caption) const
{
    if (kind_ != QLatin1String("kwin_wayland") || process_ == nullptr) {
        return std::nullopt;
    }
    // Shared by all objects, so each call in this test process gets its own script name and can
    // tell its lines in the log from earlier ones.
    static std::atomic<int> calls = 0;
    const QString token = QStringLiteral("punkt-place-%1").arg(++calls);
    const QString script = home_.filePath(token + QStringLiteral(".js"));
    Write(script, QStringLiteral(R"(const windows = workspace.clientList();
for (let i = 0; i < windows.length; ++i) {
    const w = windows[i], b = w.bufferGeometry, f = w.frameGeometry;
    print("%1|" + w.caption + "|" + [b.x, b.y, b.width, b.height].join(" ") + "|"
          + [f.x, f.y, f.width, f.height].join(" ") + "|" + (w.resourceClass === "" ? "x11" : "any"));
}
print("%1|end");
)").arg(token).toUtf8());
    // Waits up to five seconds and returns what dbus-send printed, which may be nothing.
    auto call = [&](const QStringList& arguments) {
        QProcess dbus;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress_);
        dbus.setProcessEnvironment(environment);
        dbus.start(QStringLiteral("dbus-send"), QStringList{QStringLiteral("--session"),
                                                             QStringLiteral("--dest=org.kde.KWin"),
                                                             QStringLiteral("--print-reply")} + arguments);
        dbus.waitForFinished(5000);
        return dbus.readAllStandardOutput();
    };
    const QByteArray loaded = call({QStringLiteral("/Scripting"), QStringLiteral("org.kde.kwin.Scripting.loadScript"),
                                    QStringLiteral("string:") + script, QStringLiteral("string:") + token});
    // The reply carries the script's number: "int32 3" leads to the object path "/3" below. A
    // negative number does not match and counts as failure.
    const QRegularExpressionMatch id = QRegularExpression(QStringLiteral("int32 (\\d+)")).match(QString::fromLatin1(loaded));
    if (!id.hasMatch()) {
        return std::nullopt;
    }
    call({QStringLiteral("/") + id.captured(1), QStringLiteral("org.kde.kwin.Script.run")});
    std::optional<Placement> found;
    QDeadlineTimer deadline(3000);
    bool ended = false;
    while (!ended && !deadline.hasExpired()) {
        QThread::msleep(20);
        for (const QString& line : log().split(QLatin1Char('\n'))) {
            // The bar belongs to the search: without it "punkt-place-1" would also match lines of
            // "punkt-place-12". Text that the log puts before the token is cut off below.
            const int at = line.indexOf(token + QLatin1Char('|'));
            if (at < 0) {
                continue;
            }
            const QStringList fields = line.mid(at).split(QLatin1Char('|'));
            if (fields.value(1) == QLatin1String("end")) {
                ended = true;
            } else if (fields.size() >= 4 && fields[1].startsWith(caption)) {
                // Each round reads the whole log again, so a line caught half written is replaced
                // by its full form in the next. With several matching captions the last one listed
                // wins.
                found = Placement{ParseRect(fields[2]), ParseRect(fields[3])};
            }
        }
    }
    // Also reached when the three seconds ran out, so the script does not stay loaded in kwin.
    call({QStringLiteral("/Scripting"), QStringLiteral("org.kde.kwin.Scripting.unloadScript"),
          QStringLiteral("string:") + token});
    return found;
}

void NestedCompositor::stop()
{
    // Makes a second call harmless, such as the destructor's after an explicit stop().
    if (process_ == nullptr) {
        return;
    }
    // Asks first and kills after five seconds without an end.
    process_->terminate();
    if (!process_->waitForFinished(5000)) {
        process_->kill();
        process_->waitForFinished(3000);
    }
    // From here on nativeWindow() returns nothing, as before a start.
    process_.reset();
}

} // namespace e2e

#include "orca_session.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

namespace e2e {

namespace {
const QString Orca = QStringLiteral("/usr/bin/orca");

bool WriteFile(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

void Stop(std::unique_ptr<QProcess>& process)
{
    if (process == nullptr) {
        return;
    }
    process->terminate();
    if (!process->waitForFinished(5000)) {
        process->kill();
        process->waitForFinished(3000);
    }
    process.reset();
}

// Orca's settings for this session: its debug file written line by line, so
// that it can be read while Orca runs, and no braille display or sounds
// looked for. Orca runs this file of its settings folder when it starts.
const QByteArray Customizations = R"(import orca.debug
import orca.settings
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
orca.settings.enableBraille = False
orca.settings.enableSound = False
)";

// speech-dispatcher with espeak-ng, its sound to libao's null driver.
const QByteArray SpeechDispatcher = R"(AudioOutputMethod "libao"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "de"
Timeout 5
)";
} // namespace

OrcaSession::~OrcaSession()
{
    stop();
}

bool OrcaSession::prepareHome(QString* why)
{
    home_ = std::make_unique<QTemporaryDir>();
    if (!home_->isValid()) {
        *why = QStringLiteral("no temporary folder for Orca's home");
        return false;
    }
    const QString home = home_->path();
    QDir(home).mkpath(QStringLiteral("run"));
    QFile::setPermissions(home + QStringLiteral("/run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                            | QFileDevice::ExeOwner);
    environment_ = QProcessEnvironment();
    environment_.insert(QStringLiteral("HOME"), home);
    environment_.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    environment_.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    environment_.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    environment_.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/run"));
    logPath_ = home + QStringLiteral("/orca-debug.log");
    if (language_ == Language::German && !prepareGerman(why)) {
        return false;
    }
    return WriteFile(home + QStringLiteral("/orca/orca-customizations.py"), Customizations)
        && WriteFile(home + QStringLiteral("/config/speech-dispatcher/speechd.conf"), SpeechDispatcher)
        && WriteFile(home + QStringLiteral("/.libao"), "default_driver=null\n");
}

// The German locale from the sources of Debian's locales package, compiled
// by glibc's localedef into the session's home; LOCPATH points glibc there.
bool OrcaSession::prepareGerman(QString* why)
{
    const QString locales = home_->path() + QStringLiteral("/locale");
    const QString name = QStringLiteral("de_DE.UTF-8");
    QDir().mkpath(locales);
    QProcess localedef;
    localedef.start(QStringLiteral("localedef"),
                    {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"), QStringLiteral("UTF-8"),
                     locales + QLatin1Char('/') + name});
    if (!localedef.waitForFinished(60000) || !QDir(locales + QLatin1Char('/') + name).exists()) {
        *why = QStringLiteral("localedef could not build de_DE.UTF-8 (./test installs the locales package): ")
             + QString::fromLocal8Bit(localedef.readAllStandardError()).trimmed().right(200);
        return false;
    }
    environment_.insert(QStringLiteral("LOCPATH"), locales);
    environment_.insert(QStringLiteral("LANG"), name);
    environment_.insert(QStringLiteral("LC_ALL"), name);
    environment_.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de_DE:de"));
    return true;
}

// The bus's activated services (the accessibility bus, its registry, dconf)
// run with the bus's environment, so it gets the session's home too.
bool OrcaSession::startBus(QString* why)
{
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty()) {
        *why = QStringLiteral("dbus-daemon is not installed (./test installs it)");
        return false;
    }
    bus_ = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(environment_);
    bus_->setProcessEnvironment(environment);
    bus_->setStandardErrorFile(QProcess::nullDevice());
    bus_->start(QStringLiteral("dbus-daemon"),
                {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
    QDeadlineTimer deadline(10000);
    while (!bus_->canReadLine() && bus_->waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())))) {
    }
    const QString address = QString::fromLatin1(bus_->readLine()).trimmed();
    if (address.isEmpty()) {
        *why = QStringLiteral("dbus-daemon did not start");
        return false;
    }
    environment_.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
    return true;
}

bool OrcaSession::start(const XSession& display, QString* why)
{
    if (!QFile::exists(Orca)) {
        *why = QStringLiteral("Orca is not installed (./test installs orca, speech-dispatcher and espeak-ng)");
        return false;
    }
    if (!prepareHome(why) || !startBus(why)) {
        return false;
    }
    QProcessEnvironment environment = display.environment();
    environment.insert(environment_);
    orca_ = std::make_unique<QProcess>();
    orca_->setProcessEnvironment(environment);
    orca_->setStandardOutputFile(home_->path() + QStringLiteral("/orca.out"));
    orca_->setStandardErrorFile(home_->path() + QStringLiteral("/orca.err"));
    orca_->start(Orca, {QStringLiteral("--user-prefs"), home_->path() + QStringLiteral("/orca"),
                        QStringLiteral("--debug-file"), logPath_});
    // It says so once it listens to the accessibility bus and the keyboard;
    // on a machine busy with builds that takes it well over half a minute.
    QDeadlineTimer deadline(90000);
    while (!deadline.hasExpired() && orca_->state() != QProcess::NotRunning) {
        readLog();
        if (log_.contains(QStringLiteral("ORCA: Starting ATSPI registry"))) {
            return true;
        }
        QThread::msleep(100);
    }
    QFile err(home_->path() + QStringLiteral("/orca.err"));
    const QString said = err.open(QIODevice::ReadOnly) ? QString::fromUtf8(err.readAll()).trimmed().right(300) : QString();
    *why = QStringLiteral("Orca did not start listening within 90 s%1").arg(said.isEmpty() ? QString() : ": " + said);
    stop();
    return false;
}

// PUNKT_ORCA_LOG names a file to keep Orca's debug file in, for a look at
// the events it heard when a phrase differs.
void OrcaSession::stop()
{
    Stop(orca_);
    Stop(bus_);
    const QString keep = qEnvironmentVariable("PUNKT_ORCA_LOG");
    if (!keep.isEmpty() && !logPath_.isEmpty() && QFile::exists(logPath_)) {
        QFile::remove(keep);
        QFile::copy(logPath_, keep);
    }
}

bool OrcaSession::running() const
{
    return orca_ != nullptr && orca_->state() == QProcess::Running;
}

void OrcaSession::readLog()
{
    QFile file(logPath_);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(logRead_)) {
        return;
    }
    const QByteArray more = file.readAll();
    // A line may be half written; the rest comes with the next reading.
    const qsizetype complete = more.lastIndexOf('\n') + 1;
    logRead_ += complete;
    log_ += QString::fromUtf8(more.left(complete));
    // An utterance ends with its voice, "{...}" or "[{...}]", right after
    // the quote; the echo of a key has a space before it. Lines after the
    // first of an utterance are indented to the time stamp's width.
    static const QRegularExpression spoken(QStringLiteral("SPEECH OUTPUT: '(.*?)'( ?)\\[?\\{"),
                                           QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression indent(QStringLiteral("\n {18}"));
    QRegularExpressionMatchIterator matches = spoken.globalMatch(log_, parsedUpTo_);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        if (match.captured(2).isEmpty()) {
            utterances_ << match.captured(1).replace(indent, QStringLiteral("\n"));
        }
        parsedUpTo_ = int(match.capturedEnd(0));
    }
}

int OrcaSession::mark()
{
    readLog();
    return int(utterances_.size());
}

QStringList OrcaSession::spokenSince(int mark)
{
    readLog();
    return utterances_.mid(mark);
}

QStringList OrcaSession::waitForSpeech(int mark, const std::function<bool(const QStringList&)>& done, int timeoutMs,
                                       int settleMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired() && !done(spokenSince(mark))) {
        QThread::msleep(50);
    }
    // Then until nothing more comes for a while.
    int count = int(spokenSince(mark).size());
    QDeadlineTimer quiet(settleMs);
    while (!quiet.hasExpired()) {
        QThread::msleep(50);
        const int now = int(spokenSince(mark).size());
        if (now != count) {
            count = now;
            quiet.setRemainingTime(settleMs);
        }
    }
    return spokenSince(mark);
}

} // namespace e2e

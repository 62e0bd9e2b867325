#pragma once

#include "x_session.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace e2e {

// The real screen reader, Orca, as a learner's desktop runs it, on a D-Bus
// session bus of its own with the accessibility bus that it starts, reading
// through speech-dispatcher and espeak-ng into no sound device (libao's null
// output). Everything it keeps lives in a folder of its own, made afresh:
// home, configuration and data folders, Orca's settings, speech-dispatcher's
// configuration. What Orca says is read from its debug file, where it writes
// every utterance as a line "SPEECH OUTPUT: '...'".
//
// In German the session runs as a learner in Germany has it: the locale
// de_DE.UTF-8, built for the session into its own folder (LOCPATH), so that
// the machine needs none installed, with Orca's German words and the German
// voice; Orca's settings stay its defaults either way.
class OrcaSession {
public:
    enum class Language { English, German };

    explicit OrcaSession(Language language = Language::English) : language_(language) {}
    ~OrcaSession();
    OrcaSession(const OrcaSession&) = delete;
    OrcaSession& operator=(const OrcaSession&) = delete;

    // Starts the bus and Orca on the session's display and waits until Orca
    // listens; false with `why` set where it cannot (not installed, does
    // not come up).
    bool start(const XSession& display, QString* why);
    void stop();
    bool running() const;

    // What a program started beside Orca needs to be heard: the session's
    // bus and the same home.
    QProcessEnvironment environment() const { return environment_; }

    // How many utterances Orca has made so far; what it said since then,
    // without the echo of the keys pressed.
    int mark();
    QStringList spokenSince(int mark);
    // Waits until `done` holds for what was said since `mark`, or the time is
    // up, and then for `settleMs` of quiet; returns what was said.
    QStringList waitForSpeech(int mark, const std::function<bool(const QStringList&)>& done, int timeoutMs = 8000,
                              int settleMs = 600);

private:
    bool prepareHome(QString* why);
    bool prepareGerman(QString* why);
    bool startBus(QString* why);
    void readLog();

    Language language_;
    std::unique_ptr<QTemporaryDir> home_;
    QProcessEnvironment environment_;
    std::unique_ptr<QProcess> bus_;
    std::unique_ptr<QProcess> orca_;
    QString logPath_;
    QString log_;
    qint64 logRead_ = 0;
    int parsedUpTo_ = 0;
    QStringList utterances_;
};

} // namespace e2e

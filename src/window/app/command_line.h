#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The installed executable's name, as the desktop entry's Exec and the
// manual page call it.
inline constexpr char ProgramName[] = "punktspiegelung";

// What the command line asks of the program. The lesson itself takes no
// arguments; help and version are answered without a window, and Qt's own
// options (-platform, -style, -display ...) are left to QApplication.
struct CommandLineRequest {
    enum class Action { StartLesson, PrintHelp, PrintVersion, Refuse };
    Action action = Action::StartLesson;
    // For Refuse: what was wrong, in one German sentence without a full stop.
    QString problem;
};

// Reads the arguments as the program got them, its own name first. Pure: it
// needs no application object and changes nothing.
CommandLineRequest ReadCommandLine(const QStringList& arguments);

// The texts printed for --help and --version, each ending in a newline.
QString HelpText();
QString VersionText();

// Answers a command line that asks for something other than the lesson:
// prints to standard output (help, version; exit code 0) or standard error
// (refused arguments with the usage; exit code 2) and returns the exit code.
// Returns nothing when the lesson should start. argv stays untouched for
// QApplication.
std::optional<int> AnswerCommandLine(int argc, const char* const* argv);

#include "app/command_line.h"

#include <QCommandLineParser>

#include <algorithm>
#include <array>
#include <cstdio>

#ifndef PUNKT_VERSION
#error "PUNKT_VERSION is set by the build from the project's version"
#endif

namespace {
constexpr int RefusedExitCode = 2;

// The options that QApplication and the platform plugins take out of argv
// themselves, each as -name or --name. A value is the next argument, as in
// `-platform offscreen`; three of them also take it after "=", as in
// `-style=Fusion`. The parser knows them only to let them through.
enum class QtValue { None, Next, NextOrEquals };
struct QtOption {
    const char* name;
    QtValue value;
};
constexpr std::array QtOptions{
    QtOption{"platform", QtValue::Next}, QtOption{"platformpluginpath", QtValue::Next},
    QtOption{"platformtheme", QtValue::Next}, QtOption{"plugin", QtValue::Next},
    QtOption{"qwindowgeometry", QtValue::Next}, QtOption{"qwindowtitle", QtValue::Next},
    QtOption{"qwindowicon", QtValue::Next}, QtOption{"session", QtValue::Next},
    QtOption{"style", QtValue::NextOrEquals}, QtOption{"stylesheet", QtValue::NextOrEquals},
    QtOption{"qmljsdebugger", QtValue::NextOrEquals}, QtOption{"reverse", QtValue::None},
    QtOption{"widgetcount", QtValue::None}, QtOption{"testability", QtValue::None},
    QtOption{"qdevel", QtValue::None}, QtOption{"qdebug", QtValue::None},
    // read by the X11 platform plugin
    QtOption{"display", QtValue::Next}, QtOption{"geometry", QtValue::Next}, QtOption{"title", QtValue::Next},
    QtOption{"icon", QtValue::Next}, QtOption{"name", QtValue::Next}, QtOption{"visual", QtValue::Next},
    QtOption{"sync", QtValue::None}, QtOption{"nograb", QtValue::None}, QtOption{"dograb", QtValue::None},
};

QCommandLineOption HelpOption()
{
    return QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
        QStringLiteral("Diese Hilfe zeigen und beenden"));
}

QCommandLineOption VersionOption()
{
    return QCommandLineOption({QStringLiteral("v"), QStringLiteral("version")},
        QStringLiteral("Die Versionsnummer zeigen und beenden"));
}

const QtOption* FindQtOption(const QString& name)
{
    const auto found = std::find_if(QtOptions.begin(), QtOptions.end(),
        [&](const QtOption& option) { return name == QLatin1String(option.name); });
    return found == QtOptions.end() ? nullptr : &*found;
}

bool IsQtValueOption(const QString& name)
{
    const QtOption* option = FindQtOption(name);
    return option != nullptr && option->value != QtValue::None;
}

void DescribeOptions(QCommandLineParser& parser)
{
    // Qt's options are words after a single dash, so "-platform" must not
    // read as the letters p, l, a ...; "-hv" is then one unknown option too.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(HelpOption());
    parser.addOption(VersionOption());
    for (const QtOption& qtOption : QtOptions) {
        QCommandLineOption option(QString::fromLatin1(qtOption.name));
        if (qtOption.value != QtValue::None) {
            option.setValueName(QStringLiteral("wert"));
        }
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// "--style=x" -> "style"
QString OptionName(const QString& argument)
{
    QString name = argument;
    while (name.startsWith(QLatin1Char('-'))) {
        name.remove(0, 1);
    }
    return name.section(QLatin1Char('='), 0, 0);
}

// The unknown option as the user typed it, without a value after "=".
QString AsTyped(const QStringList& arguments, const QString& name)
{
    for (const QString& argument : arguments.mid(1)) {
        if (argument.startsWith(QLatin1Char('-')) && OptionName(argument) == name) {
            return argument.section(QLatin1Char('='), 0, 0);
        }
    }
    return QLatin1Char('-') + name;
}

QString Quoted(const QString& text)
{
    return QStringLiteral("„%1“").arg(text);
}

// The parser's own messages are English; the program speaks German.
QString DescribeParseError(const QCommandLineParser& parser, const QStringList& arguments)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        return QStringLiteral("unbekannte Option %1").arg(Quoted(AsTyped(arguments, unknown.first())));
    }
    // The parser takes whatever follows a value option as its value, so only
    // one at the very end can lack it.
    const QString& last = arguments.last();
    if (!last.contains(QLatin1Char('=')) && IsQtValueOption(OptionName(last))) {
        return QStringLiteral("nach %1 fehlt ein Wert").arg(Quoted(last));
    }
    for (const QString& argument : arguments.mid(1)) {
        if (argument.startsWith(QLatin1Char('-')) && argument.contains(QLatin1Char('='))
            && !IsQtValueOption(OptionName(argument))) {
            return QStringLiteral("%1 nimmt keinen Wert an").arg(Quoted(argument.section(QLatin1Char('='), 0, 0)));
        }
    }
    return parser.errorText();
}

// A Qt option with "=" where Qt reads its value only from the next argument:
// Qt would leave it in argv unread and start as if it were not there.
std::optional<QString> ValueQtWouldMiss(const QStringList& arguments)
{
    for (qsizetype i = 1; i < arguments.size() && arguments[i] != QLatin1String("--"); ++i) {
        const QString& argument = arguments[i];
        const QtOption* option = argument.startsWith(QLatin1Char('-')) ? FindQtOption(OptionName(argument)) : nullptr;
        if (option == nullptr) {
            continue;
        }
        if (argument.contains(QLatin1Char('='))) {
            if (option->value != QtValue::NextOrEquals) {
                return argument;
            }
        } else if (option->value != QtValue::None) {
            ++i; // its value, whatever it looks like
        }
    }
    return std::nullopt;
}

CommandLineRequest Refused(const QString& problem)
{
    return {CommandLineRequest::Action::Refuse, problem};
}

// "-h, --help"
QString OptionNames(const QCommandLineOption& option)
{
    QStringList names;
    for (const QString& name : option.names()) {
        names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    }
    return names.join(QStringLiteral(", "));
}

// The options' names in one column, their descriptions in the next.
QString OptionTable(const QList<QCommandLineOption>& options)
{
    qsizetype width = 0;
    for (const QCommandLineOption& option : options) {
        width = std::max(width, OptionNames(option).size());
    }
    QString table;
    for (const QCommandLineOption& option : options) {
        table += QStringLiteral("  %1  %2\n").arg(OptionNames(option), -int(width)).arg(option.description());
    }
    return table;
}

void Print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toUtf8().constData(), stream);
    std::fflush(stream);
}
} // namespace

CommandLineRequest ReadCommandLine(const QStringList& arguments)
{
    if (arguments.size() <= 1) {
        return {};
    }
    QCommandLineParser parser;
    DescribeOptions(parser);
    if (!parser.parse(arguments)) {
        return Refused(DescribeParseError(parser, arguments));
    }
    // The lesson opens no files, so any other argument is a mistake.
    if (!parser.positionalArguments().isEmpty()) {
        return Refused(QStringLiteral("unerwartetes Argument %1").arg(Quoted(parser.positionalArguments().first())));
    }
    if (const std::optional<QString> missed = ValueQtWouldMiss(arguments)) {
        QString spaced = *missed;
        spaced[spaced.indexOf(QLatin1Char('='))] = QLatin1Char(' ');
        return Refused(QStringLiteral("Qt versteht %1 nicht, nur %2").arg(Quoted(*missed), Quoted(spaced)));
    }
    if (parser.isSet(HelpOption())) {
        return {CommandLineRequest::Action::PrintHelp, {}};
    }
    if (parser.isSet(VersionOption())) {
        return {CommandLineRequest::Action::PrintVersion, {}};
    }
    return {};
}

QString HelpText()
{
    QString text = QStringLiteral("Aufruf: %1 [Option …]\n\n").arg(QLatin1String(ProgramName));
    text += QStringLiteral("Interaktive Lektion zur Punktspiegelung. Ohne Option öffnet sich das Fenster\n"
                           "der Lektion.\n\nOptionen:\n");
    text += OptionTable({HelpOption(), VersionOption()});
    text += QStringLiteral("\nDie Optionen von Qt, etwa -platform NAME oder -display ANZEIGE, gehen an\n"
                           "Qt. Mehr dazu: man %1\n").arg(QLatin1String(ProgramName));
    return text;
}

QString VersionText()
{
    return QStringLiteral("%1 %2\n").arg(QLatin1String(ProgramName), QStringLiteral(PUNKT_VERSION));
}

std::optional<int> AnswerCommandLine(int argc, const char* const* argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const CommandLineRequest request = ReadCommandLine(arguments);
    switch (request.action) {
    case CommandLineRequest::Action::StartLesson:
        return std::nullopt;
    case CommandLineRequest::Action::PrintHelp:
        Print(stdout, HelpText());
        return 0;
    case CommandLineRequest::Action::PrintVersion:
        Print(stdout, VersionText());
        return 0;
    case CommandLineRequest::Action::Refuse:
        Print(stderr, QStringLiteral("%1: %2\n\n").arg(QLatin1String(ProgramName), request.problem) + HelpText());
        return RefusedExitCode;
    }
    return std::nullopt;
}

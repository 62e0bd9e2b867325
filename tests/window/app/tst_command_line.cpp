/*
 * Checks how the program's arguments are turned into a request: start the lesson, print help or
 * version, or refuse with a message. A table of argument lists is run through ReadCommandLine one
 * row at a time, comparing both the action and the exact message. A second test reads the options
 * out of HelpText and feeds them back to the same parser, so that help and parser cannot drift
 * apart.
 */
#include "app/command_line.h"

#include <QRegularExpression>
#include <QTest>

using Action = CommandLineRequest::Action;

namespace {
// The arguments as the program gets them, its name first.
QStringList Called(const QStringList& arguments)
{
    // Rows list only what follows the program's name: {"-h"} reaches the parser as
    // {"punktspiegelung", "-h"}.
    return QStringList{QStringLiteral("punktspiegelung")} + arguments;
}
} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void readsWhatTheCommandLineAsks_data();
    void readsWhatTheCommandLineAsks();
    void helpNamesOnlyOptionsThatAreUnderstood();
};

void TestCommandLine::readsWhatTheCommandLineAsks_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    // For a refusal: the message exactly; the user reads it to mend the call.
    QTest::addColumn<QString>("problem");

    // The problem defaults to an empty string, so each accepted row also demands that the request
    // carries no message.
    const auto row = [](const char* name, const QStringList& arguments, Action action, const QString& problem = {}) {
        QTest::addRow("%s", name) << Called(arguments) << action << problem;
    };
    // execve with an empty argv leaves not even the program's name.
    QTest::addRow("empty argv") << QStringList() << Action::StartLesson << QString();
    row("nothing but the program", {}, Action::StartLesson);
    row("--help", {"--help"}, Action::PrintHelp);
    row("-h", {"-h"}, Action::PrintHelp);
    row("-help, single dash as Qt writes", {"-help"}, Action::PrintHelp);
    row("--version", {"--version"}, Action::PrintVersion);
    row("-v", {"-v"}, Action::PrintVersion);
    // Help wins although the version option stands first.
    row("help before version", {"--version", "--help"}, Action::PrintHelp);
    // The parser has to consume "offscreen" as the value of -platform; otherwise it would be
    // refused as a stray argument before --version counted.
    row("version after a Qt option", {"-platform", "offscreen", "--version"}, Action::PrintVersion);
    row("version before a Qt option", {"-v", "-style", "Fusion"}, Action::PrintVersion);

    row("-platform with its value", {"-platform", "offscreen"}, Action::StartLesson);
    row("--platform with two dashes", {"--platform", "wayland"}, Action::StartLesson);
    // The equals sign belongs to the value, which is a separate argument, so it is not split.
    row("-platform with plugin options", {"-platform", "offscreen:configfile=a.json"}, Action::StartLesson);
    row("-style", {"-style", "Fusion"}, Action::StartLesson);
    // The joined form is accepted for -style and --stylesheet, unlike -platform and -display
    // further down, so the parser must distinguish the two kinds of value option.
    row("-style=", {"-style=Fusion"}, Action::StartLesson);
    row("--stylesheet=", {"--stylesheet=lesson.qss"}, Action::StartLesson);
    row("-display of X11", {"-display", ":1"}, Action::StartLesson);
    row("-geometry of X11", {"-geometry", "900x700+0+0"}, Action::StartLesson);
    row("flags of Qt", {"-reverse", "-sync", "-widgetcount"}, Action::StartLesson);
    // -platform, -qwindowtitle and -name each take the next argument while -reverse takes none;
    // miscounting any of them would leave a value behind as a stray argument.
    row("several Qt options", {"-platform", "offscreen", "-reverse", "-qwindowtitle", "Titel", "-name", "punkt"},
        Action::StartLesson);
    // Qt takes the argument after a value option whatever it looks like, and
    // so must the parser, or the title "--help" would print the help.
    row("a value that looks like an option", {"-qwindowtitle", "--help"}, Action::StartLesson);
    // The separator only ends the options; with nothing after it there is nothing to refuse.
    row("-- alone", {"--"}, Action::StartLesson);

    row("unknown long option", {"--bogus"}, Action::Refuse, "unbekannte Option „--bogus“");
    row("unknown single-dash word", {"-bogus"}, Action::Refuse, "unbekannte Option „-bogus“");
    row("unknown letter", {"-x"}, Action::Refuse, "unbekannte Option „-x“");
    // Both letters exist as options of their own, but the word is looked up whole and reported
    // whole.
    row("letters are not combined", {"-hv"}, Action::Refuse, "unbekannte Option „-hv“");
    // The message names the option without its value: the text is cut at the equals sign.
    row("unknown option with a value", {"--bogus=1"}, Action::Refuse, "unbekannte Option „--bogus“");
    row("unknown option among Qt's", {"-platform", "offscreen", "--fullscreen"}, Action::Refuse,
        "unbekannte Option „--fullscreen“");
    // The unknown option is reported even though a valid request for help follows it.
    row("unknown option before help", {"--bogus", "--help"}, Action::Refuse, "unbekannte Option „--bogus“");
    row("stray argument", {"figur.txt"}, Action::Refuse, "unerwartetes Argument „figur.txt“");
    // -reverse is a flag, so the word after it is not its value and stands alone.
    row("stray argument after a Qt option", {"-reverse", "offscreen"}, Action::Refuse,
        "unerwartetes Argument „offscreen“");
    // A single dash counts as an argument, not as an option with an empty name.
    row("a lone dash", {"-"}, Action::Refuse, "unerwartetes Argument „-“");
    row("options after -- are arguments", {"--", "--help"}, Action::Refuse, "unerwartetes Argument „--help“");
    // The option is known but is the last argument, so there is nothing left to take as its value.
    row("Qt option without its value", {"-platform"}, Action::Refuse, "nach „-platform“ fehlt ein Wert");
    row("value for a flag", {"--version=2"}, Action::Refuse, "„--version“ nimmt keinen Wert an");
    row("value for a Qt flag", {"-reverse=1"}, Action::Refuse, "„-reverse“ nimmt keinen Wert an");
    // Qt reads these values only from the next argument; it would start on
    // its default platform and never say so.
    row("-platform=", {"-platform=offscreen"}, Action::Refuse,
        "Qt versteht „-platform=offscreen“ nicht, nur „-platform offscreen“");
    // The suggestion keeps the two dashes as typed and only replaces the equals sign by a space.
    row("--display=", {"--display=:1"}, Action::Refuse, "Qt versteht „--display=:1“ nicht, nur „--display :1“");
    row("only the first = is the separator", {"-platform=offscreen:configfile=a.json"}, Action::Refuse,
        "Qt versteht „-platform=offscreen:configfile=a.json“ nicht, nur „-platform offscreen:configfile=a.json“");
    // -qwindowtitle takes the next argument unseen, so the form refused above is plain title text
    // here.
    row("= inside a Qt value is no mistake", {"-qwindowtitle", "-platform=x"}, Action::StartLesson);
}

void TestCommandLine::readsWhatTheCommandLineAsks()
{
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(QString, problem);

    const CommandLineRequest request = ReadCommandLine(arguments);
    // QCOMPARE leaves at the first mismatch, so a wrong refusal shows its message text before the
    // action is looked at.
    QCOMPARE(request.problem, problem);
    QCOMPARE(request.action, action);
}

// Every option the help offers is one the program acts on, and the help
// offers the two the program has.
void TestCommandLine::helpNamesOnlyOptionsThatAreUnderstood()
{
    const QString help = HelpText();
    QVERIFY(help.startsWith(QStringLiteral("Aufruf: punktspiegelung ")));
    QStringList offered;
    // Matches help lines such as "  -h, --help  " followed by their description, capturing the
    // short and the long form. The multiline option lets ^ match at each line start instead of
    // only at the start of the text.
    const QRegularExpression optionLine(QStringLiteral("^  (-\\w), (--\\w+)  "),
        QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch& match : optionLine.globalMatch(help)) {
        const Action shortForm = ReadCommandLine(Called({match.captured(1)})).action;
        // Both spellings must lead to the same action, with the short form's result as the
        // reference.
        QCOMPARE(ReadCommandLine(Called({match.captured(2)})).action, shortForm);
        // StartLesson is excluded as well as Refuse, because an offered option that just opened
        // the lesson would have done nothing the help promises.
        QVERIFY2(shortForm != Action::Refuse && shortForm != Action::StartLesson, qPrintable(match.captured(0)));
        offered << match.captured(2);
    }
    // Without this the test would pass if the pattern matched no line at all, since the loop would
    // never run. It also fixes the order and rules out a further option.
    QCOMPARE(offered, (QStringList{QStringLiteral("--help"), QStringLiteral("--version")}));
}

// No application object is created, so ReadCommandLine and HelpText have to work without one.
QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"

/*
 * Checks how a lesson script configures the window: a window is built from the script lines, and
 * parts of its state are then compared as text. The data functions supply rows of a script and the
 * "name=value" pairs it should lead to, and one shared routine builds the window and compares. The
 * exception is the check on the number of renderings, whose rows hold bare commands and which
 * reads its counts from the window directly. Each row gets a fresh window, so no row depends on
 * another.
 */
#include "script_probe.h"

#include "app/lesson_window.h"

#include <QTest>

using probe::Lesson;

namespace {
// Compares every "name=value" of `expected` with the configured window.
void CompareValues(const LessonWindow& window, const QStringList& expected)
{
    // The checks return from this function only, so the first mismatch ends the comparison but not
    // the caller. A caller with more to do afterwards would have to ask QTest whether the test has
    // failed.
    for (const QString& expectation : expected) {
        const qsizetype equals = expectation.indexOf(u'=');
        // Rejects a mistyped row: without an equals sign the index is -1, and with an empty name
        // it is 0.
        QVERIFY2(equals > 0, qPrintable(expectation));
        const QString name = expectation.left(equals);
        const QString actual = probe::Value(window, name);
        // The value is everything after the first equals sign, so it may contain further ones or
        // be empty: "CB1.text=" splits at 8 and expects an empty text.
        QVERIFY2(actual == expectation.mid(equals + 1),
                 qPrintable(QStringLiteral("%1, but it is \"%2\"").arg(expectation, actual)));
    }
}
} // namespace

// QTest runs the private slots as tests and finds the rows of each by the suffix _data, so the two
// names of a pair must stay in step.
class TestCommandBlock : public QObject {
    Q_OBJECT

private slots:
    void passRules_data();
    void passRules();
    void commandEffects_data();
    void commandEffects();
    void maskPositions_data();
    void maskPositions();
    void configurationRendersOnce_data();
    void configurationRendersOnce();

private:
    // Kept out of the slots, since QTest would otherwise run it as a test of its own, without rows
    // to fetch.
    static void runRow();
};

void TestCommandBlock::runRow()
{
    QFETCH(QStringList, script);
    QFETCH(QStringList, expected);
    // Must exist before the window, because the script is worked through while the window is
    // constructed.
    probe::CollectedReports reports;
    LessonWindow window(script);
    // A report fails the row here, before the values are compared.
    QCOMPARE(reports.texts(), QStringList{});
    CompareValues(window, expected);
}

void TestCommandBlock::passRules_data()
{
    // Names and types of the columns must match what runRow fetches.
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QStringList>("expected");
    // #H takes the next line as its number. "#M" does not convert, so the help context becomes 0,
    // and the line then still runs as a command.
    QTest::addRow("number line naming a later command runs it")
        << Lesson({"#H", "#M"}) << QStringList{"HelpContext=0", "State.FineGridOn=true"};
    QTest::addRow("which reads its own arguments")
        << Lesson({"#1S", "#6", "Text"}) << QStringList{"CB2.text=Text"};
    QTest::addRow("and may hand on again")
        << Lesson({"#H", "#1S", "#M"}) << QStringList{"HelpContext=0", "State.FineGridOn=true"};
    // #9 reads "#H" as height 0. #H does not run afterwards, so 77 is no argument either and the
    // help context keeps its initial 101.
    QTest::addRow("number line naming an earlier command is skipped")
        << Lesson({"#9", "#H", "77"}) << QStringList{"P29.height=0", "HelpContext=101"};
    // #1S uses up "#5", which therefore never takes "Text" and "40" as its own arguments; both are
    // passed over as lines that name no command.
    QTest::addRow("consumed line does nothing else")
        << Lesson({"#1S", "#5", "Text", "40"}) << QStringList{"CB1.text=", "P19.height=63", "HelpContext=101"};
    // Written out in full because the block ends early: #H reads the bracket as 0 and the block
    // stops there, which makes "#M" the description instead of a command.
    QTest::addRow("bracket as a number argument ends the block")
        << QStringList{"[", "T", "[1", "1", "#H", "[", "#M", "[", "Zeile", "[#]"}
        << QStringList{"HelpContext=0", "State.FineGridOn=false", "M2.lines=#M"};
    QTest::addRow("bracket as a text argument does not")
        << Lesson({"#6", "[", "#M"}) << QStringList{"CB2.text=[", "State.FineGridOn=true"};
    QTest::addRow("text argument that names a command does not run it")
        << Lesson({"#6", "#M", "#7", "#G"})
        << QStringList{"CB2.text=#M", "CB3.text=#G", "State.FineGridOn=false", "State.GridOn=false"};
    // Lines are matched exactly, without trimming or folding case. Even "[ " with its trailing
    // blank does not end the block, as the #G after it still takes effect.
    QTest::addRow("unknown, empty and miscased lines are skipped")
        << Lesson({"", "#m", "#h", "#X", " #M", "#M ", "M", "184", "[ ", "#G"})
        << QStringList{"State.GridOn=true", "State.FineGridOn=false", "HelpContext=101"};
    // The nine lines run from "#M" to "f", including the bracket and the empty line; #G is the
    // first line read as a command again.
    QTest::addRow("headings take nine lines whatever they hold")
        << Lesson({"#L22", "#M", "[", "", "a", "b", "c", "d", "e", "f", "#G"})
        << QStringList{"SG1.headings=#M|[||a|b|c|d|e|f", "State.FineGridOn=false", "State.GridOn=true"};
    // The arguments are maximum, minimum, frequency, position and label. The minimum 9 does not
    // fit under 5, so the range is 0..5 and the slider stops at 5, while the stored value and its
    // label keep the 7 as written.
    QTest::addRow("slider minimum above its maximum")
        << Lesson({"#1", "5", "9", "1", "7", "Breite"})
        << QStringList{"TB1.range=0..5", "TB1.position=5", "State.TrackValue1=7", "L7.text=7", "L2.text=Breite"};
    QTest::addRow("slider position below its minimum")
        << Lesson({"#2", "20", "10", "2", "-3", "Höhe"})
        << QStringList{"TB2.range=10..20", "TB2.position=10", "State.TrackValue2=-3", "L8.text=-3"};
    // For #1 only the minimum 1 converts, and it lies above the maximum 0, hence the range 0..0. A
    // lone "$" has no hexadecimal digits to read.
    QTest::addRow("numbers that do not convert read 0")
        << Lesson({"#9", "viel", "#5", "Linien", "", "#1", "zehn", "1", "x", "$", "Null"})
        << QStringList{"P29.height=0", "P19.height=0", "TB1.range=0..0", "TB1.position=0", "L7.text=0"};
    // Block 10 comes first, so a search by prefix for "[1" would stop there, switch on the grid
    // and show "falsch".
    QTest::addRow("header is a whole line")
        << QStringList{"[", "T", "[10", "0", "#G", "[", "falsch", "[#]", "[1", "1", "#M", "[", "richtig", "[#]"}
        << QStringList{"State.FineGridOn=true", "State.GridOn=false", "M2.lines=richtig"};
    // Unlike the command block, which only a bare bracket ends, the description stops at "[2" too.
    // Its empty line appears as a blank between the separators.
    QTest::addRow("description ends at any line starting with a bracket")
        << Lesson({}, "1", {"eins", "", "zwei", "[2", "drei"}) << QStringList{"M2.lines=eins| |zwei"};
    QTest::addRow("empty description") << Lesson({}, "1", {}) << QStringList{"M2.lines="};
}

void TestCommandBlock::passRules()
{
    runRow();
}

void TestCommandBlock::commandEffects_data()
{
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QStringList>("expected");
    // The first row records the state without commands. Rows for a command that switches something
    // off first switch it on, since the expected false would otherwise hold from the start. For #4
    // the leading number sets the height in steps of 48, so 3 gives 144.
    const QList<std::pair<QStringList, QStringList>> rows = {
        {{}, {"S14.shown=false", "S10.shown=true", "S16.shown=true", "P9.shown=false", "P1.shown=false",
              "HelpContext=101", "State.AxesOn=false"}},
        {{"#H", "$B8"}, {"HelpContext=184"}},
        {{"#1", "100", "10", "5", "50", "Winkel"},
         {"TB1.range=10..100", "TB1.frequency=5", "TB1.position=50", "State.TrackValue1=50", "L7.text=50",
          "L2.text=Winkel"}},
        {{"#2", "9", "1", "2", "3", "Zwei"},
         {"TB2.range=1..9", "TB2.frequency=2", "TB2.position=3", "State.TrackValue2=3", "L8.text=3", "L3.text=Zwei"}},
        {{"#3", "9", "1", "2", "4", "Drei"},
         {"TB3.range=1..9", "TB3.position=4", "State.TrackValue3=4", "L10.text=4", "L9.text=Drei"}},
        {{"#4", "3", "20", "0", "2", "4", "Länge"},
         {"P20.height=144", "TB6.shown=true", "TB4.range=0..20", "TB4.position=4", "State.TrackValue4=4",
          "L12.text=4", "L11.text=Länge"}},
        {{"#4", "1", "20", "0", "2", "4", "Länge"}, {"P20.height=48", "TB6.shown=false"}},
        {{"#4", "0", "20", "0", "2", "4", "Länge"}, {"P20.height=0", "TB6.shown=false"}},
        {{"#10", "9", "1", "1", "6", "Sechs"},
         {"TB6.range=1..9", "TB6.position=6", "State.TrackValue6=6", "L15.text=6", "L14.text=Sechs"}},
        {{"#12", "9", "1", "1", "7", "Sieben"},
         {"TB7.range=1..9", "TB7.position=7", "State.TrackValue7=7", "L18.text=7", "L17.text=Sieben"}},
        {{"#15", "360", "0", "15", "45", "Winkel"},
         {"TB8.range=0..360", "TB8.frequency=15", "TB8.position=45", "State.TrackValue8=45", "tb8y.text=45°",
          "tb8x.text=Winkel"}},
        {{"#RX", "60", "a", "b", "c", "d", "e"},
         {"P13.height=60", "r1.text=a", "R2.text=b", "R3.text=c", "R4.text=d", "R5.text=e", "R6.text="}},
        {{"#R", "a", "b", "c", "d", "e"}, {"P13.height=90", "r1.text=a", "R5.text=e"}},
        {{"#R6", "sechs"}, {"R6.text=sechs", "r7.text=kepler-galileisch"}},
        {{"#13", "100", "Punkt", "P", "x", "1", "y", "2"},
         {"P25.height=100", "L4.text=Punkt", "E1.text=P", "L5.text=x", "E2.text=1", "L19.text=y", "E3.text=2",
          "L13.text=.", "E1.left=48", "E1.width=116", "E2.left=64", "E2.width=100", "E3.left=64", "E3.width=100"}},
        {{"#14", "z", "3"}, {"L13.text=z", "E4.text=3"}},
        {{"#5", "Linien", "70"}, {"CB1.text=Linien", "P19.height=70"}},
        {{"#12S", "Text"}, {"L18.text=Text"}},
        {{"#6", "a", "#7", "b", "#8", "c", "#8b", "d", "#8c", "e"},
         {"CB2.text=a", "CB3.text=b", "CB4.text=c", "CB5.text=d", "CB6.text=e"}},
        {{"#9", "40"}, {"P29.height=40"}},
        {{"#11", "Zeichnen", "120"}, {"D1.text=Zeichnen", "D1.width=120", "D1.left=43"}},
        {{"#G"}, {"State.GridOn=true", "State.FineGridOn=false"}},
        {{"#G", "#M"}, {"State.GridOn=true", "State.FineGridOn=true"}},
        {{"#M", "#G"}, {"State.GridOn=true", "State.FineGridOn=false"}},
        {{"#G", "#M", "#U"}, {"State.GridOn=false", "State.FineGridOn=false"}},
        {{"#C1"}, {"CB1.checked=true"}},
        {{"#C1", "#C1a"}, {"CB1.checked=false"}},
        {{"#C2"}, {"CB2.checked=true"}},
        {{"#C2", "#C2a"}, {"CB2.checked=false"}},
        {{"#C3"}, {"CB3.checked=true"}},
        {{"#C4a"}, {"CB4.checked=true", "CB5.checked=false"}},
        {{"#C4a", "#C4b"}, {"CB4.checked=false"}},
        {{"#C4"}, {"CB4.checked=true", "CB5.checked=true", "CB6.checked=false"}},
        {{"#C5"}, {"CB5.checked=true", "CB4.checked=false"}},
        {{"#C6"}, {"CB6.checked=true"}},
        {{"#R2"}, {"R2.checked=true", "r1.checked=false"}},
        {{"#R2", "#R1"}, {"r1.checked=true", "R2.checked=false"}},
        {{"#L1", "a", "#L2", "b", "#L3", "c", "#L4", "d", "#L5", "e", "#L6", "f"},
         {"L7.text=a", "L8.text=b", "L10.text=c", "L12.text=d", "L15.text=e", "L18.text=f"}},
        {{"#L21b"}, {"CB7.checked=true", "P18.shown=true"}},
        {{"#L21b", "#L21a"}, {"CB7.checked=false", "P18.shown=false"}},
        {{"#L22", "A", "B", "C", "D", "E", "F", "G", "H", "I"}, {"SG1.headings=A|B|C|D|E|F|G|H|I"}},
        {{"#Sa"}, {"S14.shown=true", "State.AxesOn=true"}},
        {{"#Sa", "#Sb"}, {"S14.shown=true", "State.AxesOn=false"}},
        {{"#G", "#D10"}, {"S10.shown=false", "State.GridOn=false"}},
        {{"#M", "#D16"}, {"S16.shown=false", "State.FineGridOn=false"}},
    };
    for (const auto& [commands, expected] : rows) {
        const QString name = commands.isEmpty() ? QStringLiteral("no commands") : commands.join(u' ');
        // The name goes through "%s" because addRow takes a printf format, and a command text must
        // not be read as one.
        QTest::addRow("%s", qPrintable(name)) << Lesson(commands) << expected;
    }
}

void TestCommandBlock::commandEffects()
{
    runRow();
}

void TestCommandBlock::maskPositions_data()
{
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QStringList>("expected");
    // Digits count from the left, so "101" sets the third and adds P24. The eighth and fourteenth
    // add nothing, and P22 and P30 stand even with an empty mask. The last row shows that the
    // panels follow the order of the column, not of the digits: P21, from the ninth digit, comes
    // before P25, from the fourth.
    const QList<std::pair<const char*, const char*>> rows = {
        {"11", "P22|P23|P30"},
        {"101", "P22|P24|P30"},
        {"1001", "P22|P25|P30"},
        {"10001", "P22|P27|P30"},
        {"100001", "P22|P28|P30"},
        {"1000001", "P22|P29|P30"},
        {"10000001", "P22|P30"},
        {"100000001", "P22|P21|P30"},
        {"1000000001", "P22|P20|P30"},
        {"10000000001", "P22|P19|P30"},
        {"100000000001", "P22|P13|P30"},
        {"1000000000001", "P22|P15|P30"},
        {"10000000000001", "P22|P30"},
        {"1", "P22|P30"},
        {"", "P22|P30"},
        {"0111111111111", "P22|P23|P24|P21|P20|P25|P15|P27|P28|P13|P19|P29|P30"},
    };
    for (const auto& [mask, column] : rows) {
        // The quotes keep the row with the empty mask recognisable in the output.
        QTest::addRow("mask \"%s\"", mask) << Lesson({}, QString::fromLatin1(mask))
                                           << QStringList{QStringLiteral("column=") + QString::fromLatin1(column)};
    }
}

void TestCommandBlock::maskPositions()
{
    runRow();
}

void TestCommandBlock::configurationRendersOnce_data()
{
    // Holds commands only; the test itself wraps them in a lesson.
    QTest::addColumn<QStringList>("commands");
    QTest::addRow("ticking CB1") << QStringList{"#C1"};
    // The box ends as it began, which must neither add a rendering nor save the one that is due.
    QTest::addRow("ticking and unticking it") << QStringList{"#C1", "#C1a"};
    QTest::addRow("a tick that changes nothing") << QStringList{"#C1", "#C1"};
    QTest::addRow("CB2") << QStringList{"#C2"};
    QTest::addRow("CB4 and CB5") << QStringList{"#C4"};
    QTest::addRow("radio buttons") << QStringList{"#R2", "#R1"};
    QTest::addRow("sliders") << QStringList{"#1", "10", "0", "1", "5", "x"};
    QTest::addRow("table switch") << QStringList{"#L21b"};
}

void TestCommandBlock::configurationRendersOnce()
{
    // Whatever the commands tick, the configuration renders once, as it ends.
    QFETCH(QStringList, commands);
    // The window is not shown and no events are processed, so the count covers construction alone.
    const LessonWindow window(Lesson(commands));
    // Exactly one: 0 would mean a window without its picture, 2 that a command had drawn on its
    // own.
    QCOMPARE(window.renderings(), quint64(1));
    QCOMPARE(window.State.Configuring, false);
}

QTEST_MAIN(TestCommandBlock)
#include "tst_command_block.moc"

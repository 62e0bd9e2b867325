/*
 * Pins down how a lesson script is read, from single lines up to whole blocks. ScriptNumber turns
 * one line into a number and MaskShows looks up one position in a mask line. ScriptReader walks a
 * StringList from a position that the caller owns and sees move, and it remembers a current line
 * that only some of its reads replace. Running off the end of the list raises ListIndexError,
 * while a line that is no number quietly reads as 0.
 */
#include "config/number_line.h"
#include "config/script_reader.h"
#include "config/string_list.h"
#include "config/visibility_mask.h"

#include <QTest>

#include <limits>

using config::ScriptReader;

class TestScriptReading : public QObject {
    Q_OBJECT

private slots:
    void numberLines_data();
    void numberLines();
    void maskPositions_data();
    void maskPositions();
    void sectionHeader();
    void onlyNumbersBecomeTheCurrentLine();
    void readingPastTheEndFailsWithoutMoving();
    void blockLinesUpToTheBracket_data();
    void blockLinesUpToTheBracket();
    void blockWithoutItsClosingLineFailsAfterTakingItsLines();
};

void TestScriptReading::numberLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("value");
    const int max = std::numeric_limits<int32_t>::max();
    const int min = std::numeric_limits<int32_t>::min();

    QTest::addRow("zero") << "0" << 0;
    QTest::addRow("decimal") << "184" << 184;
    QTest::addRow("leading blanks") << "   59" << 59;
    QTest::addRow("plus sign") << "+7" << 7;
    QTest::addRow("minus sign after blanks") << "  -12" << -12;
    QTest::addRow("leading zeros stay decimal") << "0089" << 89;
    QTest::addRow("largest") << "2147483647" << max;
    QTest::addRow("smallest") << "-2147483648" << min;
    // Values outside the 32-bit range become 0; they are neither clamped to the limit nor wrapped
    // round.
    QTest::addRow("one past the largest") << "2147483648" << 0;
    QTest::addRow("one past the smallest") << "-2147483649" << 0;
    QTest::addRow("far too long") << "123456789012345678901234567890" << 0;

    QTest::addRow("dollar") << "$10" << 16;
    QTest::addRow("lower-case digits") << "$ff" << 255;
    QTest::addRow("mixed-case digits") << "$aB" << 171;
    QTest::addRow("x") << "x1F" << 31;
    QTest::addRow("X") << "X1f" << 31;
    QTest::addRow("0x") << "0x1F" << 31;
    QTest::addRow("0X") << "0X10" << 16;
    QTest::addRow("signed hexadecimal") << "-$10" << -16;
    QTest::addRow("blanks, sign, 0x") << "  +0x10" << 16;
    QTest::addRow("eight digits with leading zeros") << "$00000010" << 16;
    QTest::addRow("largest pattern below the sign bit") << "$7FFFFFFF" << max;
    // Hexadecimal digits give a bit pattern, not a magnitude: with the top bit set the result is
    // negative, so $FFFFFFFF is -1. A minus sign is applied after that, and -$FFFFFFFF becomes 1.
    QTest::addRow("sign bit set") << "$80000000" << min;
    QTest::addRow("all bits set") << "$FFFFFFFF" << -1;
    QTest::addRow("negated pattern") << "-$FFFFFFFF" << 1;
    QTest::addRow("nine digits") << "$100000000" << 0;
    // The number of digits decides, not the value: nine are refused even when they amount to 1,
    // while the eight of $00000010 are read as 16.
    QTest::addRow("nine digits, small value") << "$000000001" << 0;

    // From here on nothing is a valid number, and each line reads as 0. A caller therefore cannot
    // tell a written "0" from a word or an empty line by the result alone.
    QTest::addRow("empty") << "" << 0;
    QTest::addRow("blanks only") << "   " << 0;
    // Blanks are accepted only in front of the number and its sign, not after either of them.
    QTest::addRow("trailing blank") << "12 " << 0;
    QTest::addRow("blank after the sign") << "- 5" << 0;
    QTest::addRow("two signs") << "+-5" << 0;
    QTest::addRow("sign alone") << "-" << 0;
    QTest::addRow("decimal point") << "1.5" << 0;
    QTest::addRow("decimal comma") << "1,5" << 0;
    QTest::addRow("exponent") << "1e3" << 0;
    QTest::addRow("letters after digits") << "12a" << 0;
    QTest::addRow("word") << "waagerecht" << 0;
    QTest::addRow("block end") << "[" << 0;
    QTest::addRow("command name") << "#M" << 0;
    QTest::addRow("dollar alone") << "$" << 0;
    QTest::addRow("0x alone") << "0x" << 0;
    QTest::addRow("x alone") << "x" << 0;
    QTest::addRow("no hexadecimal digit") << "$G1" << 0;
    QTest::addRow("decimal with hexadecimal digit") << "1F" << 0;
    // One prefix at most: after the first 0x, the second x is not a hexadecimal digit.
    QTest::addRow("two prefixes") << "0x0x1" << 0;
    QTest::addRow("prefix after leading zero") << "00x1" << 0;
    // Unicode counts this character and the next as digits, but only 0 to 9 from ASCII are
    // accepted.
    QTest::addRow("arabic-indic digit") << QString(QChar(0x0663)) << 0;
    QTest::addRow("full-width digit") << QString(QChar(0xFF11)) << 0;
}

void TestScriptReading::numberLines()
{
    QFETCH(QString, line);
    QFETCH(int, value);
    QCOMPARE(config::ScriptNumber(line), value);
}

void TestScriptReading::maskPositions_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QList<int>>("shown");
    // Positions count from 1, so the ones in this mask stand at 1, 6, 8, 11, 12 and 13. Position
    // 14 lies past its end and is hidden.
    QTest::addRow("this lesson") << "1000010100111" << QList<int>{1, 6, 8, 11, 12, 13};
    QTest::addRow("one character") << "1" << QList<int>{1};
    QTest::addRow("empty") << "" << QList<int>{};
    QTest::addRow("short mask hides the rest") << "0111" << QList<int>{2, 3, 4};
    QTest::addRow("longer than needed") << "111111111111111" << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    QTest::addRow("only a one shows") << "1x 2I1" << QList<int>{1, 6};
}

void TestScriptReading::maskPositions()
{
    QFETCH(QString, mask);
    QFETCH(QList<int>, shown);
    QList<int> actual;
    // Starts at 0, one before the first character. No expected list contains it, so it must come
    // back as hidden, even for an empty mask.
    for (int position = 0; position <= 14; ++position) {
        if (config::MaskShows(mask, position)) {
            actual.append(position);
        }
    }
    QCOMPARE(actual, shown);
}

void TestScriptReading::sectionHeader()
{
    // The header has no closing bracket. As it begins with one, such a line also ends a block that
    // is being read before it.
    QCOMPARE(config::SectionHeader(1), QStringLiteral("[1"));
    QCOMPARE(config::SectionHeader(12), QStringLiteral("[12"));
}

void TestScriptReading::onlyNumbersBecomeTheCurrentLine()
{
    const config::StringList lines(QStringList{"#5", "Spiegellinien", "59", "#H", "x"});
    // The reader advances this variable itself, so the caller can read on from it afterwards; the
    // checks on position below rely on that.
    int32_t position = 0;
    ScriptReader reader(lines, position);
    QCOMPARE(reader.readCurrent(), QStringLiteral("#5"));
    // readText() moves on by one line but leaves the current line alone, so "#5" is still current
    // afterwards.
    QCOMPARE(reader.readText(), QStringLiteral("Spiegellinien"));
    QCOMPARE(reader.current(), QStringLiteral("#5"));
    QCOMPARE(reader.readNumber(), 59);
    QCOMPARE(reader.current(), QStringLiteral("59"));
    QCOMPARE(position, 3);
    // "#H" is no number and gives 0, yet it is used up and becomes the current line all the same.
    // It is the kind of read that decides this, not what the line holds.
    QCOMPARE(reader.readNumber(), 0);
    QCOMPARE(reader.current(), QStringLiteral("#H"));
    QCOMPARE(reader.readText(), QStringLiteral("x"));
    QCOMPARE(reader.current(), QStringLiteral("#H"));
    QCOMPARE(position, 5);
}

void TestScriptReading::readingPastTheEndFailsWithoutMoving()
{
    const config::StringList lines(QStringList{"[", "1"});
    // Starts on the last line, so one read brings the position to 2, the number of lines, where
    // nothing is left.
    int32_t position = 1;
    ScriptReader reader(lines, position);
    QCOMPARE(reader.readNumber(), 1);
    QVERIFY_THROWS_EXCEPTION(config::ListIndexError, reader.readText());
    QVERIFY_THROWS_EXCEPTION(config::ListIndexError, reader.readNumber());
    // Neither failed read may change the position or the current line, so whoever catches the
    // error finds the reader as the last good read left it.
    QCOMPARE(position, 2);
    QCOMPARE(reader.current(), QStringLiteral("1"));
}

void TestScriptReading::blockLinesUpToTheBracket_data()
{
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QStringList>("taken");
    QTest::addColumn<int>("endPosition");
    // The closing line, at index 3, is used up as well, so the position ends on "danach" at index
    // 4.
    QTest::addRow("empty lines become one blank")
        << QStringList{"Punktspiegelung", "", "Text", "[#]", "danach"} << QStringList{"Punktspiegelung", " ", "Text"}
        << 4;
    QTest::addRow("any line starting with the bracket ends it")
        << QStringList{"a", "[2", "b"} << QStringList{"a"} << 2;
    // Only the first character counts: " [" starts with a blank and is passed on as text.
    QTest::addRow("a bracket later in the line does not") << QStringList{" [", "a[", "["} << QStringList{" [", "a["}
                                                           << 3;
    // The bracket comes first, so the callback never runs, but the position still moves past that
    // line.
    QTest::addRow("empty block") << QStringList{"[", "a"} << QStringList{} << 1;
}

void TestScriptReading::blockLinesUpToTheBracket()
{
    QFETCH(QStringList, script);
    QFETCH(QStringList, taken);
    QFETCH(int, endPosition);
    const config::StringList lines(script);
    int32_t position = 0;
    ScriptReader reader(lines, position);
    QStringList actual;
    // Lines are handed over one at a time as they are read, not collected and returned at the end.
    reader.readBlock([&actual](const QString& line) { actual.append(line); });
    QCOMPARE(actual, taken);
    QCOMPARE(position, endPosition);
}

void TestScriptReading::blockWithoutItsClosingLineFailsAfterTakingItsLines()
{
    // Starts after the header, as "[1" would otherwise end the block at once. The lines at 1 and 2
    // are delivered, then reading at 3 raises the error.
    const config::StringList lines(QStringList{"[1", "eins", ""});
    int32_t position = 1;
    ScriptReader reader(lines, position);
    QStringList taken;
    QVERIFY_THROWS_EXCEPTION(config::ListIndexError,
                             reader.readBlock([&taken](const QString& line) { taken.append(line); }));
    // What the callback has received is not taken back, so a caller that catches the error has to
    // deal with a partly filled block.
    QCOMPARE(taken, (QStringList{"eins", " "}));
    QCOMPARE(position, 3);
}

// Runs without an application object, which reading strings does not need; a test added here that
// uses fonts or an event loop would need another main macro.
QTEST_APPLESS_MAIN(TestScriptReading)
#include "tst_script_reading.moc"

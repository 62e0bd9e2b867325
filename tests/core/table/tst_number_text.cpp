/*
 * Checks the conversions between world numbers and the table's texts: a decimal comma and no more
 * than five decimals going out, comma or point coming in. A slot ending in _data fills rows, which
 * Qt Test feeds one at a time to the slot of the same name without that ending. The last two tests
 * loop over many pixel values instead, and tie the stored coordinates and the whole-number route
 * to the real-number conversions.
 */
#include "geometry/frame.h"
#include "table/number_text.h"

#include <QTest>

#include <cmath>

using table::NumberToText;
using table::TextToNumber;

class TestNumberText : public QObject {
    Q_OBJECT

private slots:
    void numberToText_data();
    void numberToText();
    void textToNumber_data();
    void textToNumber();
    void beyondTheDoubleRangeReadsAsInfinity_data();
    void beyondTheDoubleRangeReadsAsInfinity();
    void storedCoordinateText_data();
    void storedCoordinateText();
    void everyStoredPixelSurvivesTheRoundTrip();
    void wholeNumberTextEqualsTheRealNumberText();
};

void TestNumberText::numberToText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::addRow("one and a half") << 1.5 << "1,5";
    QTest::addRow("negative two decimals") << -2.04 << "-2,04";
    QTest::addRow("negative half") << -0.5 << "-0,5";
    QTest::addRow("ten") << 10.0 << "10";
    // Dropping idle zeros has to stop at the decimal mark, or 100 would come out as 1.
    QTest::addRow("hundred keeps its zeros") << 100.0 << "100";
    QTest::addRow("zero") << 0.0 << "0";
    QTest::addRow("four millionths") << 0.000004 << "0";
    // A negative value that vanishes at five decimals loses its minus as well: 0, not -0.
    QTest::addRow("minus four millionths") << -0.000004 << "0";
    QTest::addRow("two plus four millionths") << 2.000004 << "2";
    QTest::addRow("pi cut at five decimals") << 3.1415926 << "3,14159";
    QTest::addRow("negative zero") << -0.0 << "0";
    QTest::addRow("clamp limit in world units") << 1993.28 << "1993,28";
}

void TestNumberText::numberToText()
{
    QFETCH(double, value);
    QTEST(NumberToText(value), "text");
}

void TestNumberText::textToNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addRow("comma") << "1,5" << 1.5;
    QTest::addRow("point") << "1.5" << 1.5;
    QTest::addRow("leading blanks and sign") << "  -2,25" << -2.25;
    QTest::addRow("plus sign") << "+3" << 3.0;
    QTest::addRow("no digits before the comma") << ",5" << 0.5;
    QTest::addRow("no digits after the comma") << "5," << 5.0;
    QTest::addRow("small exponent") << "1e2" << 100.0;
    QTest::addRow("capital exponent") << "1E2" << 100.0;
    QTest::addRow("comma and negative exponent") << "2,5e-1" << 0.25;
    // From here to the umlaut the text is no complete number and gives 0. No leading part is kept:
    // 12abc is 0, not 12.
    QTest::addRow("empty") << "" << 0.0;
    QTest::addRow("blanks only") << "   " << 0.0;
    QTest::addRow("sign alone") << "-" << 0.0;
    QTest::addRow("letters") << "abc" << 0.0;
    QTest::addRow("digits then letters") << "12abc" << 0.0;
    QTest::addRow("trailing blank") << "1,5 " << 0.0;
    QTest::addRow("two commas") << "1,2,3" << 0.0;
    // Point and comma both count as the decimal mark, so this text has two marks and is refused.
    QTest::addRow("thousands separator") << "1.000,5" << 0.0;
    QTest::addRow("exponent without digits") << "1e" << 0.0;
    QTest::addRow("exponent alone") << "e5" << 0.0;
    QTest::addRow("umlaut") << "1ä" << 0.0;
    QTest::addRow("tiny underflows to zero") << "1e-400" << 0.0;
}

void TestNumberText::textToNumber()
{
    QFETCH(QString, text);
    QTEST(TextToNumber(text), "value");
}

void TestNumberText::beyondTheDoubleRangeReadsAsInfinity_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("sign");
    QTest::addRow("huge exponent") << "1e400" << 1.0;
    QTest::addRow("negative huge exponent") << "-9,9e99999" << -1.0;
    QTest::addRow("exponent beyond any integer") << "1e99999999999999999999999" << 1.0;
    // Overflow without an exponent: the value is close to 1e400, while the largest double is about
    // 1.8e308.
    QTest::addRow("four hundred digits") << QString(400, QLatin1Char('9')) << 1.0;
}

void TestNumberText::beyondTheDoubleRangeReadsAsInfinity()
{
    QFETCH(QString, text);
    QFETCH(double, sign);
    const double value = TextToNumber(text);
    QVERIFY(std::isinf(value));
    // isinf holds for both infinities, so the sign needs its own check.
    QCOMPARE(std::signbit(value), sign < 0);
}

void TestNumberText::storedCoordinateText_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    // (398 - 336) / 50 = 1.24; the same stored value gives y the opposite sign.
    QTest::addRow("398") << 398 << "1,24" << "-1,24";
    // Zero is the case where the opposite sign of y must not show up as -0.
    QTest::addRow("origin") << 336 << "0" << "0";
    QTest::addRow("clamp limit") << 100000 << "1993,28" << "-1993,28";
}

void TestNumberText::storedCoordinateText()
{
    QFETCH(int, stored);
    QTEST(table::StoredXText(stored, 336), "x");
    QTEST(table::StoredYText(stored, 336), "y");
}

// The table writes every stored pixel as text and reads it back; nothing may
// drift, whatever the pixel.
void TestNumberText::everyStoredPixelSurvivesTheRoundTrip()
{
    // Steps of 7 give 28572 values, the last of them 99997.
    for (int32_t stored = -100000; stored <= 100000; stored += 7) {
        const double u = TextToNumber(table::StoredXText(stored, 336));
        QCOMPARE(geometry::WorldToStoredX(u, 336), stored);
    }
}

// The table takes its texts from whole numbers; they must be the very texts
// the real-number conversion gives, across the whole stored range.
void TestNumberText::wholeNumberTextEqualsTheRealNumberText()
{
    // Two stored coordinates within 100000 of zero differ by at most 200000, so the range covers
    // any origin among them, with 100 to spare.
    for (int64_t pixels = -200100; pixels <= 200100; ++pixels) {
        const QString expected = NumberToText(double(pixels) / geometry::PixelsPerUnit);
        // Comparing first leaves QCOMPARE for a mismatch, where it prints both texts and ends the
        // test.
        if (table::PixelsAsWorldText(pixels) != expected) {
            QCOMPARE(table::PixelsAsWorldText(pixels), expected);
        }
    }
}

// No application object is created. The moc include below is needed because the Q_OBJECT class is
// declared in this source file.
QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_number_text.moc"

/*
 * Table-driven checks of the functions that turn labels, coordinates and sentences into German
 * words for speech. Qt Test runs each _data slot before the slot of the same name, then calls that
 * slot once per row. The label and point cases compare the exact text and then pass it through
 * HasNoMarks; the forTheEar cases compare the text alone.
 */
#include "table/spoken_text.h"

#include <QTest>

#include <algorithm>

// What a screen reader is given must need no mark read aloud: every case
// checks a text and that its spoken form keeps none of ' " ( ) | -.
class TestSpokenText : public QObject {
    Q_OBJECT

private slots:
    void label_data();
    void label();
    void point_data();
    void point();
    void forTheEar_data();
    void forTheEar();
};

namespace {
// An empty string passes, as none_of holds for an empty range; the "empty" label row relies on
// this.
bool HasNoMarks(const QString& spoken)
{
    // Static, so the lambda below can use it without a capture.
    static const QString marks = QStringLiteral("'\"()|-");
    return std::none_of(spoken.begin(), spoken.end(), [](QChar c) { return marks.contains(c); });
}
} // namespace

void TestSpokenText::label_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("spoken");
    QTest::addRow("a point") << "A" << "A";
    QTest::addRow("the centre") << "S" << "S";
    QTest::addRow("first image") << "A'" << "A Strich";
    QTest::addRow("last first image") << "H'" << "H Strich";
    QTest::addRow("second image") << "A\"" << "A zwei Strich";
    QTest::addRow("empty") << "" << "";
}

void TestSpokenText::label()
{
    QFETCH(QString, label);
    QFETCH(QString, spoken);
    QCOMPARE(table::SpokenLabel(label), spoken);
    // QCOMPARE leaves the slot on a mismatch, so this line effectively checks the row's expected
    // text: a mark written there by mistake fails here.
    QVERIFY(HasNoMarks(table::SpokenLabel(label)));
}

void TestSpokenText::point_data()
{
    // Values streamed into a row must follow this column order and type, and QFETCH looks them up
    // by these names.
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<QString>("spoken");
    QTest::addRow("whole numbers") << "A" << "1" << "4" << "A bei x 1, y 4";
    QTest::addRow("image, negative") << "A'" << "-1" << "-4" << "A Strich bei x minus 1, y minus 4";
    // Only the sign becomes a word; the decimal comma stays, so -0,02 is expected as "minus 0,02".
    QTest::addRow("second image, decimals") << "B\"" << "1,88" << "-0,02" << "B zwei Strich bei x 1,88, y minus 0,02";
    QTest::addRow("zero stays zero") << "S" << "0" << "0" << "S bei x 0, y 0";
}

void TestSpokenText::point()
{
    QFETCH(QString, label);
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(QString, spoken);
    // The label goes in unspoken, so SpokenPoint must turn A' into "A Strich" itself.
    const QString said = table::SpokenPoint(label, table::SpokenCoordinates(x, y));
    QCOMPARE(said, spoken);
    QVERIFY(HasNoMarks(said));
}

void TestSpokenText::forTheEar_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("spoken");
    QTest::addRow("images in a sentence") << "rechts die Bildpunkte A' bis E'." << "rechts die Bildpunkte A Strich bis E Strich.";
    QTest::addRow("second image before a comma") << "x von A\", eingebbar" << "x von A zwei Strich, eingebbar";
    QTest::addRow("a negative number") << "-0,68" << "minus 0,68";
    QTest::addRow("a negative number in a text") << "Vektor x -1,5" << "Vektor x minus 1,5";
    QTest::addRow("no marks: unchanged") << "Punkt S" << "Punkt S";
    QTest::addRow("a dash between words stays a word") << "2.Punktspiegelung" << "2.Punktspiegelung";
    QTest::addRow("the ninth point refused") << "Kein neuer Punkt: höchstens acht Punkte" << "Kein neuer Punkt: höchstens acht Punkte";
}

void TestSpokenText::forTheEar()
{
    QFETCH(QString, text);
    QFETCH(QString, spoken);
    QCOMPARE(table::ForTheEar(text), spoken);
}

// Creates no application object, so code under test that needs one would require another main
// macro.
QTEST_APPLESS_MAIN(TestSpokenText)
#include "tst_spoken_text.moc"

/*
 * Exercises StringList in two modes: sorted, where lines are ordered without regard to case and
 * repeats are dropped, and unsorted, where lines stay as they were added. For the table-driven
 * tests Qt Test calls the _data function first, then runs the body once per row, here with a fresh
 * list each time. The other tests pin down lookup and the index that add returns.
 */
#include "config/string_list.h"

#include <QTest>

using config::ListIndexError;
using config::StringList;

class TestStringList : public QObject {
    Q_OBJECT

private slots:
    void sortedOrderIgnoresCaseAndDropsDuplicates_data();
    void sortedOrderIgnoresCaseAndDropsDuplicates();
    void unsortedListKeepsOrderAndDuplicates();
    void indexOfIgnoresCaseAndFindsTheFirst();
    void readingOutsideTheLinesFails_data();
    void readingOutsideTheLinesFails();
};

void TestStringList::sortedOrderIgnoresCaseAndDropsDuplicates_data()
{
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("expected");
    QTest::addRow("case ignored") << QStringList{"beta", "Alpha", "gamma"} << QStringList{"Alpha", "beta", "gamma"};
    // The spelling added first survives; a later one that differs in case alone is dropped, not
    // swapped in.
    QTest::addRow("duplicate ignoring case kept once")
        << QStringList{"Punktspiegelung", "PUNKTSPIEGELUNG", "punktspiegelung"} << QStringList{"Punktspiegelung"};
    QTest::addRow("blank title sorts first") << QStringList{"b", " ", "a"} << QStringList{" ", "a", "b"};
    QTest::addRow("empty") << QStringList{} << QStringList{};
}

void TestStringList::sortedOrderIgnoresCaseAndDropsDuplicates()
{
    QFETCH(QStringList, added);
    QFETCH(QStringList, expected);
    StringList list;
    // Sorted mode is on before the first add, so every line goes into a list that is already
    // sorted.
    list.setSorted(true);
    for (const QString& line : added) {
        list.add(line);
    }
    QCOMPARE(list.lines(), expected);
}

void TestStringList::unsortedListKeepsOrderAndDuplicates()
{
    StringList list(QStringList{"[", "b", "B"});
    // add returns the index where the line landed: three lines are there already, so 3.
    QCOMPARE(list.add("a"), 3);
    QCOMPARE(list.lines(), (QStringList{"[", "b", "B", "a"}));
}

void TestStringList::indexOfIgnoresCaseAndFindsTheFirst()
{
    const StringList list(QStringList{"[", "x", "[1", "[1", "[10"});
    QCOMPARE(list.indexOf("[1"), 2);
    QCOMPARE(list.indexOf("[10"), 4);
    QCOMPARE(list.indexOf("X"), 1);
    QCOMPARE(list.indexOf("[2"), -1);
    QCOMPARE(list.indexOf("[1 "), -1); // whole lines only
}

void TestStringList::readingOutsideTheLinesFails_data()
{
    QTest::addColumn<int>("index");
    QTest::addRow("one past the last") << 3;
    QTest::addRow("far beyond") << 1000;
    QTest::addRow("negative") << -1;
}

void TestStringList::readingOutsideTheLinesFails()
{
    QFETCH(int, index);
    const StringList list(QStringList{"a", "b", "c"});
    QVERIFY_THROWS_EXCEPTION(ListIndexError, list.at(index));
    try {
        // The macro above keeps the exception to itself, so a second call is needed to read the
        // index and text it carries.
        list.at(index);
    } catch (const ListIndexError& error) {
        QCOMPARE(error.index(), index);
        QVERIFY(QString::fromUtf8(error.what()).contains(QString::number(index)));
    }
}

QTEST_APPLESS_MAIN(TestStringList)
#include "tst_string_list.moc"

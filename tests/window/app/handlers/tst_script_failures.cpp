/*
 * Feeds LessonWindow scripts that are cut short or lack their header, and pins how far the
 * configuration gets and what is reported. A failed read ends the configuration with one report,
 * yet settings made before it stay, Configuring is cleared and the window is repainted. Each test
 * installs its report collector before building the window, since the first failure already occurs
 * in the constructor. Calling resetLesson afterwards shows whether the failure comes back.
 */
#include "script_probe.h"

#include "app/error_report.h"
#include "app/lesson_window.h"
#include "config/lesson_script.h"

#include <QTest>

namespace {
// Must match the reported text word for word, as the tests compare whole messages. The index is
// the first one beyond the end, so a list of 5 lines gives 5.
QString IndexError(int index)
{
    return QStringLiteral("Listenindex überschreitet das Maximum (%1)").arg(index);
}

// Replaces the header line in place, so all other lines keep their numbers and the script position
// still ends at 44.
QStringList LessonWithoutHeader()
{
    QStringList script = config::LessonScript();
    script[2] = QStringLiteral("[2");
    return script;
}
} // namespace

class TestScriptFailures : public QObject {
    Q_OBJECT

private slots:
    void brokenScripts_data();
    void brokenScripts();
    void unclosedTitleBlockIsReportedAtCreation();
    void failedResetReportsAfterItsRepaint();
};

void TestScriptFailures::brokenScripts_data()
{
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<int>("failedIndex"); // -1: the script reads to its end without failing
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("laterCallFails");

    QTest::addRow("command block without its closing line")
        << QStringList{"[", "T", "[1", "1", "#M"} << 5
        << QStringList{"State.LastTitle=T", "P14.text=T", "State.FineGridOn=true"} << false;
    QTest::addRow("argument lines missing at the end")
        << QStringList{"[", "T", "[1", "1", "#5", "Linien"} << 6
        << QStringList{"State.LastTitle=T", "CB1.text=Linien", "P19.height=63"} << false;
    QTest::addRow("slider set-up cut short")
        << QStringList{"[", "T", "[1", "1", "#1", "50", "10"} << 7
        << QStringList{"State.LastTitle=T", "TB1.range=10..50", "State.TrackValue1=0"} << false;
    // The empty last line arrives in the memo as a single space, hence the space after the bar in
    // the expected text.
    QTest::addRow("description without its closing line")
        << QStringList{"[", "T", "[1", "1", "[", "eins", ""} << 7
        << QStringList{"State.LastTitle=T", "M2.lines=eins| "} << false;
    QTest::addRow("no header and no closing line")
        << QStringList{"[", "T", "[2", "#M"} << 4
        << QStringList{"State.LastTitle=T", "State.FineGridOn=true", "column=P22|P30"} << false;
    QTest::addRow("no header: reading starts at line 0")
        << LessonWithoutHeader() << -1
        << QStringList{"State.LastTitle=Punktspiegelung", "column=P22|P30", "CB1.text=Spiegellinien",
                       "HelpContext=184", "State.ScriptPos=44"}
        << false;
    // The title is already displayed when the read of the missing mask line at index 3 fails, but
    // LastTitle is not yet stored. The next call thus fails in the same way, unlike the rows
    // above, where the title was stored before the failure.
    QTest::addRow("header on the last line")
        << QStringList{"[", "T", "[1"} << 3 << QStringList{"State.LastTitle=", "P14.text=T"} << true;
    // Index 0 exists among the seven script lines; it is the title list, left empty here, that is
    // read beyond its end. No command runs, so FineGridOn stays false.
    QTest::addRow("empty title block")
        << QStringList{"[", "[1", "1", "#M", "[", "Text", "[#]"} << 0
        << QStringList{"State.LastTitle=", "P14.text=", "State.FineGridOn=false", "M2.lines="} << true;
}

void TestScriptFailures::brokenScripts()
{
    QFETCH(QStringList, script);
    QFETCH(int, failedIndex);
    QFETCH(QStringList, expected);
    QFETCH(bool, laterCallFails);
    const QStringList reported = failedIndex < 0 ? QStringList{} : QStringList{IndexError(failedIndex)};

    probe::CollectedReports reports;
    LessonWindow window(script);
    QCOMPARE(reports.texts(), reported);
    QCOMPARE(window.State.Configuring, false);
    for (const QString& expectation : expected) {
        // Splits at the first equals sign. Nothing after it means that an empty value is expected.
        const qsizetype equals = expectation.indexOf(u'=');
        QCOMPARE(probe::Value(window, expectation.left(equals)), expectation.mid(equals + 1));
    }

    // Outside the window's creation, the end of resetLesson is the only repaint.
    window.State.PointCount = 2;
    // Set by hand so that the check below proves resetLesson clears it, even when the call fails.
    window.State.Configuring = true;
    const quint64 before = window.renderings();
    window.resetLesson();
    QCOMPARE(window.renderings(), before + 1);
    QCOMPARE(window.State.Configuring, false);
    // The collector still holds the report from the creation, so a script that fails on both calls
    // gives 1 + 1 = 2.
    QCOMPARE(reports.texts().size(), reported.size() + (laterCallFails ? 1 : 0));
}

void TestScriptFailures::unclosedTitleBlockIsReportedAtCreation()
{
    probe::CollectedReports reports;
    LessonWindow window(QStringList{"[", "T"});
    QCOMPARE(reports.texts(), QStringList{IndexError(2)});
    window.show();
    QCOMPARE(window.State.Configuring, false);
    QVERIFY(window.renderings() > 0);
}

// The report of a failed resetLesson comes after the repaint and the end of the
// configuration, so whatever the report does sees a finished window.
void TestScriptFailures::failedResetReportsAfterItsRepaint()
{
    // Takes the report made at creation, so that only the one from resetLesson reaches the list
    // below.
    probe::CollectedReports quiet;
    LessonWindow window(QStringList{"[", "T", "[1"});
    const quint64 before = window.renderings();
    window.State.Configuring = true;
    QList<std::pair<bool, quint64>> seen; // Configuring and Renderings at each report
    const ErrorReporter previous = SetErrorReporter([&](const QString&) {
        seen.append({window.State.Configuring, window.renderings()});
    });
    window.resetLesson();
    // The reporter refers to local variables, so it has to be replaced before they go out of
    // scope.
    SetErrorReporter(previous);
    QCOMPARE(seen, (QList<std::pair<bool, quint64>>{{false, before + 1}}));
}

QTEST_MAIN(TestScriptFailures)
#include "tst_script_failures.moc"

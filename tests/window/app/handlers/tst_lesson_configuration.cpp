/*
 * Checks how a lesson window sets itself up from its configuration script. Constructing the window
 * already runs the whole configuration, so most tests compare titles, control texts, state and
 * panel geometry straight after the constructor. The last two tests call resetLesson() again:
 * while the remembered title still matches, the call resets only the working state, and with a
 * different title it runs the configuration once more. The script position tells the two apart, 44
 * after a full configuration and 4 after a plain reset.
 */
#include "script_probe.h"

#include "app/lesson_window.h"
#include "config/string_list.h"
#include "controls/align.h"
#include "controls/controls.h"
#include "controls/panel.h"
#include "controls/string_grid.h"
#include "controls/timer.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace {
// Compared line by line with the description box, so the single space in the second entry counts.
// QString decodes these literals as UTF-8, so the file must stay in that encoding or the umlaut no
// longer matches.
const QStringList LessonDescription{
    "Punktspiegelung",
    " ",
    "Mit der linken Maustaste maximal acht Punkte anklicken",
    "Spiegelpunkt S und Punkte A bis H durch linken Mausklick und Mausbewegung verändern",
    "Mit rechtem Maustastenklick Punkt A bis H wieder löschen",
    "Evtl. zweiten Spiegelpunkt T zuschalten",
    "Punkt S wird bei Animation bewegt",
};
} // namespace

// Qt Test calls the private slots in the order declared and feeds a test from the slot with the
// same name plus _data. The tests share no window, so one test's changes can't reach another.
class TestLessonConfiguration : public QObject {
    Q_OBJECT

private slots:
    void titles();
    void configuredValues_data();
    void configuredValues();
    void columnReadsFromTheTop();
    void configurationRaisesNoErrorAndRepaints();
    void laterCallOnlyResets();
    void newTitleConfiguresAgain();
};

void TestLessonConfiguration::titles()
{
    LessonWindow window;
    QCOMPARE(window.TitleList->lines(), QStringList{"Punktspiegelung"});
    QCOMPARE(window.TitleIndex, 0);
    // This remembered title is what makes a later resetLesson() with the same title skip the
    // configuration.
    QCOMPARE(window.State.LastTitle, QStringLiteral("Punktspiegelung"));
    QCOMPARE(window.titleBar->caption(), QStringLiteral("Punktspiegelung"));
}

void TestLessonConfiguration::configuredValues_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    // The first string is both the row's tag in the test output and the key that probe::Value
    // looks up. Numbers and booleans are written as text because the probe's answer is compared as
    // a string.
    const QList<std::pair<const char*, const char*>> rows = {
        {"column", "P22|P15|P28|P13|P19|P30"},
        {"P1.shown", "false"},
        {"P9.shown", "false"},
        {"SpeedButton1.shown", "true"},
        {"S16.shown", "true"},
        {"S10.shown", "true"},
        {"S14.shown", "true"},
        {"P13.height", "39"},
        {"P19.height", "59"},
        {"r1.text", "waagerecht"},
        {"R2.text", "senkrecht"},
        {"R3.text", ""},
        {"R5.text", ""},
        {"r1.checked", "true"},
        {"R2.checked", "false"},
        {"CB1.text", "Spiegellinien"},
        {"CB2.text", "2.Punktspiegelung"},
        {"CB3.text", "Verschiebung zeigen"},
        {"CB1.checked", "true"},
        {"CB2.checked", "false"},
        {"CB3.checked", "false"},
        {"CB7.checked", "false"},
        {"P18.shown", "false"},
        {"SG1.headings", "Punkt|x|y|Punkt|x|y|Punkt|x|y"},
        {"State.GridOn", "false"},
        {"State.FineGridOn", "true"},
        {"State.AxesOn", "true"},
        {"State.Configuring", "false"},
        {"HelpContext", "184"},
        {"State.ScriptPos", "44"},
    };
    for (const auto& [name, value] : rows) {
        // fromLatin1 reads one byte per character, so a UTF-8 umlaut added to the rows would
        // arrive as two wrong characters.
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(value);
    }
}

void TestLessonConfiguration::configuredValues()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    LessonWindow window;
    QCOMPARE(probe::Value(window, name), value);
}

void TestLessonConfiguration::columnReadsFromTheTop()
{
    LessonWindow window;
    QCOMPARE(window.coordinateTable->rowCountWithHeading(), 6);
    QCOMPARE(probe::MemoLines(window.descriptionText), LessonDescription);
    // The panels stack without gaps, each top being the previous top plus height: 0 + 8 = 8, 8 +
    // 26 = 34, 34 + 80 = 114, and so on down to 212 + 460 = 672. Changing one height therefore
    // moves every panel below it. The heights 39 and 59 also appear in configuredValues_data() and
    // must change with it.
    QCOMPARE(window.columnSpacer->geometry(), QRect(0, 0, 175, 8));
    QCOMPARE(window.tableSwitchPanel->geometry(), QRect(0, 8, 175, 26));
    QCOMPARE(window.simulationPanel->geometry(), QRect(0, 34, 175, 80));
    QCOMPARE(window.radioPanel->geometry(), QRect(0, 114, 175, 39));
    QCOMPARE(window.optionPanel->geometry(), QRect(0, 153, 175, 59));
    QCOMPARE(window.descriptionPanel->geometry(), QRect(0, 212, 175, 460));
}

void TestLessonConfiguration::configurationRaisesNoErrorAndRepaints()
{
    // Has to exist before the window, since the configuration runs inside the constructor and its
    // reports would otherwise be missed.
    probe::CollectedReports reports;
    LessonWindow window;
    QCOMPARE(reports.texts(), QStringList{});
    // The script's tick of CB1, resetLesson's end and the window's creation
    // each ask for the picture; it is rendered once, when the configuration
    // ends, and showing the window at the same size keeps it.
    QCOMPARE(window.renderings(), 1u);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.renderings(), 1u);
}

void TestLessonConfiguration::laterCallOnlyResets()
{
    LessonWindow window;
    // What the user did since the start.
    window.State.PointTable[1] = {100, 120};
    window.State.PointTable[geometry::IndexS] = {10, 20};
    window.State.PointCount = 1;
    // The values up to the button text "Abbruch" are ones the reset must put back, so they differ
    // from the expected results, such as interval 5 against 0.
    window.State.SimulationOn = true;
    window.animationTimer->setInterval(5);
    window.simulationButton->setText(QStringLiteral("Stop"));
    window.State.DrawReady = false;
    window.guideGridButton->setText(QStringLiteral("Abbruch"));
    window.mirrorLinesCheck->setChecked(false);
    window.verticalSweepRadio->setChecked(true);
    window.showTableCheck->setChecked(true);
    // A full configuration leaves this true, so finding it still false after the call shows that
    // only the reset ran.
    window.State.FineGridOn = false;
    // Changes no script command would undo silently.
    window.secondReflectionCheck->setText(QStringLiteral("anders"));
    window.descriptionText->clear();
    window.HelpContext = 7;
    // Taken after the changes above, so that any drawing they cause is not counted against
    // resetLesson().
    const quint64 before = window.renderings();

    window.resetLesson();

    QCOMPARE(window.renderings(), before + 1);
    QCOMPARE(window.State.Configuring, false);
    QCOMPARE(window.State.PointCount, 0);
    QCOMPARE(window.State.PointTable[1], (geometry::StoredPoint{0, 0}));
    // The table is shown, so the frame comes from the 826 x 554 paint box.
    QCOMPARE(window.State.ScaleFactor, 554 / 400.0);
    // The scale is 554 / 400 = 1.385, and S lands at half the height, 554 / 2 = 277, in both
    // coordinates.
    QCOMPARE(window.State.PointTable[geometry::IndexS], (geometry::StoredPoint{277, 277}));
    QCOMPARE(window.State.PointTable[geometry::IndexT], (geometry::StoredPoint{305, 305}));
    QCOMPARE(window.State.SimulationOn, false);
    QCOMPARE(window.animationTimer->interval(), 0);
    QCOMPARE(window.simulationButton->text(), QStringLiteral("Simulation"));
    QCOMPARE(window.State.DrawReady, true);
    QCOMPARE(window.guideGridButton->text(), QStringLiteral("Darstellung"));

    QCOMPARE(window.mirrorLinesCheck->isChecked(), false);
    QCOMPARE(window.verticalSweepRadio->isChecked(), true);
    QCOMPARE(window.showTableCheck->isChecked(), true);
    // The window is never shown in this test, so QWidget::isVisible() would be false here and
    // can't replace IsShown.
    QCOMPARE(widgets::IsShown(window.tablePanel), true);
    QCOMPARE(window.State.FineGridOn, false);
    QCOMPARE(window.secondReflectionCheck->text(), QStringLiteral("anders"));
    QCOMPARE(probe::MemoLines(window.descriptionText), QStringList{});
    QCOMPARE(window.HelpContext, 7);
    // Header and mask are read on every call.
    QCOMPARE(window.State.ScriptPos(), 4);
}

void TestLessonConfiguration::newTitleConfiguresAgain()
{
    LessonWindow window;
    window.secondReflectionCheck->setText(QStringLiteral("anders"));
    // Any title other than the configured one will do; without this line resetLesson() would keep
    // "anders", as in laterCallOnlyResets().
    window.State.LastTitle = QStringLiteral("eine andere Lektion");
    window.resetLesson();
    QCOMPARE(window.secondReflectionCheck->text(), QStringLiteral("2.Punktspiegelung"));
    QCOMPARE(probe::MemoLines(window.descriptionText), LessonDescription); // written anew, not appended
    QCOMPARE(window.State.LastTitle, QStringLiteral("Punktspiegelung"));
    QCOMPARE(window.State.ScriptPos(), 44);
}

// Supplies main() with the application object that widgets need. The moc include below it is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestLessonConfiguration)
#include "tst_lesson_configuration.moc"

// Broken lesson scripts must never bring the program down: the script of
// this lesson cut after every one of its lines, and thousands of random
// scripts made of command names, number lines, masks and texts. For each,
// the window must come up, finish configuring, and report every failure
// through the one error report. Setting: PUNKT_RANDOM_SCRIPTS (how many).
#include "script_probe.h"

#include "app/lesson_window.h"
#include "config/lesson_script.h"
#include "controls/panel.h"

#include <QRegularExpression>
#include <QTest>

#include <random>

namespace {
// The only error a script can cause: reading beyond its last line.
bool IsReadError(const QString& report)
{
    static const QRegularExpression pattern(QStringLiteral("^Listenindex überschreitet das Maximum \\(-?\\d+\\)$"));
    return pattern.match(report).hasMatch();
}

const char* const Vocabulary[] = {
    "#H", "#1", "#2", "#3", "#4", "#RX", "#R6", "#13", "#14", "#10", "#12", "#15", "#5", "#12S", "#1S", "#6", "#7",
    "#8", "#8b", "#8c", "#9", "#11", "#G", "#U", "#M", "#C1", "#C1a", "#C2", "#C2a", "#C3", "#C4a", "#C4b", "#C4",
    "#C5", "#C6", "#R1", "#R2", "#L5", "#L6", "#L4", "#L3", "#L2", "#L1", "#L21a", "#L21b", "#L22", "#R", "#Sa",
    "#Sb", "#D10", "#D16", "[", "[1", "[2", "[#]", "", " ", "0", "1", "-1", "59", "39", "184", "$7FFFFFFF",
    "$80000000", "0x10", "X1F", "2147483648", "-2147483648", "99999999999", "abc", "1000010100111", "1", "0000",
    "11111111111111111", "Punktspiegelung", "#h", "#l22", "Spiegellinien", "ÄÖÜ", "  12", "+5", "12 ",
};

QStringList RandomScript(std::mt19937_64& random)
{
    std::uniform_int_distribution<int> length(0, 60);
    std::uniform_int_distribution<int> word(0, int(std::size(Vocabulary)) - 1);
    QStringList script;
    const int lines = length(random);
    for (int i = 0; i < lines; ++i) {
        script.append(QString::fromUtf8(Vocabulary[word(random)]));
    }
    // Most random scripts get a recognisable frame, so that their command
    // blocks are reached at all.
    if (random() % 4 != 0) {
        script = QStringList{QStringLiteral("["), QStringLiteral("Titel"), QStringLiteral("[1")} + script;
    }
    if (random() % 2 != 0) {
        script += QStringList{QStringLiteral("["), QStringLiteral("Beschreibung"), QStringLiteral("[#]")};
    }
    return script;
}
} // namespace

class TestScriptRobustness : public QObject {
    Q_OBJECT

private slots:
    void lessonCutAfterEveryLine();
    void randomScripts();

private:
    // Builds and shows the window; returns the reports it made.
    QStringList open(const QStringList& script);
};

QStringList TestScriptRobustness::open(const QStringList& script)
{
    probe::CollectedReports reports;
    LessonWindow window(script);
    window.show();
    [&] {
        QVERIFY(!window.State.Configuring);
        QVERIFY(window.renderings() > 0);
        QCOMPARE(window.backBuffer().size(), window.drawingPanel->size());
    }();
    for (const QString& report : reports.texts()) {
        if (!IsReadError(report)) {
            qWarning("unexpected report: %s", qPrintable(report));
            return {QStringLiteral("?")};
        }
    }
    return reports.texts();
}

void TestScriptRobustness::lessonCutAfterEveryLine()
{
    const QStringList lesson = config::LessonScript();
    // The description ends with its closing line at 43; every script cut
    // before it runs off its end once, while the window configures itself.
    constexpr int ClosingLine = 43;
    for (int last = -1; last < lesson.size(); ++last) {
        const QStringList reports = open(lesson.mid(0, last + 1));
        if (QTest::currentTestFailed()) {
            qWarning("script cut after line %d", last);
            return;
        }
        QCOMPARE(reports.size(), last < ClosingLine ? 1 : 0);
    }
}

void TestScriptRobustness::randomScripts()
{
    bool ok = false;
    int count = qEnvironmentVariableIntValue("PUNKT_RANDOM_SCRIPTS", &ok);
    if (!ok) {
        count = 2000;
    }
    std::mt19937_64 random(20261216);
    int failing = 0;
    for (int i = 0; i < count; ++i) {
        const QStringList script = RandomScript(random);
        const QStringList reports = open(script);
        if (QTest::currentTestFailed() || reports.contains(QStringLiteral("?"))) {
            qWarning("random script %d failed:\n%s", i, qPrintable(script.join(QLatin1Char('\n'))));
            QFAIL("a random script broke the window");
        }
        failing += reports.isEmpty() ? 0 : 1;
    }
    qInfo("%d random scripts, %d of them reported a read beyond their end", count, failing);
}

QTEST_MAIN(TestScriptRobustness)
#include "tst_script_robustness.moc"

// The lesson with the real screen reader: Orca, started by the suite on a
// D-Bus session of its own (orca_session.h), hears the program while the
// keyboard alone (xdotool) drives it, and every step is checked against what
// Orca says, as its debug file records it. Where Orca cannot start, every
// scenario says why and is skipped.
#include "lesson_suite.h"
#include "orca_session.h"

#include <QTest>

#include <memory>

namespace {
// Orca's words for the controls as Tab visits them from the start.
const QList<QStringList> TabWalk = {
    {"Feines Gitter toggle button pressed."},
    {"Gitter toggle button not pressed."},
    {"Tabelle anzeigen check box not checked."},
    {"Verzögerung 1 spin button."},
    {"Schrittweite 1 spin button."},
    {"Simulation push button."},
    {"waagerecht.", "selected radio button"},
    {"Spiegellinien check box checked."},
    {"2.Punktspiegelung check box not checked."},
    {"Verschiebung zeigen check box not checked."},
    // The pointer starts in the middle of the area, paint-box (412, 335):
    // world (0,52 | 0,02) with S at (386, 336) and 50 pixels a unit.
    {"Zeichenfläche canvas.", "Zeiger bei x 0,52, y 0,02"},
    {"Achsen toggle button pressed."},
};
} // namespace

class TestEndToEndOrca : public e2e::LessonSuite {
    Q_OBJECT

private slots:
    void init();

    void tabWalkReadsEveryControl();
    void crossHairTellsWhereItIsAndWhatItLandsOn();
    void pointsSetCarriedAndDeletedAreSpoken();
    void aRefusedKeySaysWhy();
    void quickKeysAndAMouseDragAreToldAFewTimesEndingWithTheLast();
    void secondReflectionTellsTheNewPoints();
    void tableIsReadCellByCellAndTakesAValue();
    void simulationButtonSaysItsNewCaption();
    void probeToggle();

private:
    // Presses `keys` and returns what Orca said for them, once it has said
    // at least `count` things and then nothing for a while.
    QStringList hear(const QString& keys, int count = 1);
    void toDrawingArea();

    std::unique_ptr<e2e::OrcaSession> orca_;
    QString orcaMissing_;
};

void TestEndToEndOrca::init()
{
    if (orca_ == nullptr && orcaMissing_.isEmpty()) {
        orca_ = std::make_unique<e2e::OrcaSession>();
        if (!orca_->start(session_, &orcaMissing_)) {
            orca_.reset();
        }
    }
    if (orca_ == nullptr) {
        QSKIP(qPrintable(orcaMissing_));
    }
    const int mark = orca_->mark();
    QVERIFY(startLesson(orca_->environment()));
    // The window comes with the focus on the first tool button.
    const QStringList first = orca_->waitForSpeech(mark, [](const QStringList& said) {
        return said.contains(QStringLiteral("Achsen toggle button pressed."));
    });
    QVERIFY2(first.contains(QStringLiteral("Achsen toggle button pressed.")), qPrintable(first.join(" | ")));
}

QStringList TestEndToEndOrca::hear(const QString& keys, int count)
{
    const int mark = orca_->mark();
    window_->key(keys);
    return orca_->waitForSpeech(mark, [count](const QStringList& said) { return said.size() >= count; });
}

// Shift+Tab from the first control: the drawing area is the last stop.
void TestEndToEndOrca::toDrawingArea()
{
    QCOMPARE(hear(QStringLiteral("shift+Tab"), 2), (QStringList{"Zeichenfläche canvas.", "Zeiger bei x 0,52, y 0,02"}));
}

void TestEndToEndOrca::tabWalkReadsEveryControl()
{
    for (const QStringList& expected : TabWalk) {
        QCOMPARE(hear(QStringLiteral("Tab"), int(expected.size())), expected);
    }
}

// The arrows and the letters move the cross-hair; each place is spoken, and
// the point it lands on with its image. Where Am I names the drawing area,
// its role and the point under the cross-hair.
void TestEndToEndOrca::crossHairTellsWhereItIsAndWhatItLandsOn()
{
    toDrawingArea();
    QCOMPARE(hear(QStringLiteral("Right")), QStringList{"x 0,72"});
    QCOMPARE(hear(QStringLiteral("shift+Down")), QStringList{"y minus 0,98"});
    QCOMPARE(hear(QStringLiteral("ctrl+Left")), QStringList{"x 0,7"});
    QCOMPARE(hear(QStringLiteral("s")), QStringList{"S bei x 0, y 0"});
    QCOMPARE(hear(QStringLiteral("shift+Right")), QStringList{"x 1"});
    QCOMPARE(hear(QStringLiteral("space")), QStringList{"A gesetzt bei x 1, y 0, Bildpunkt A Strich bei x minus 1, y 0"});
    QCOMPARE(hear(QStringLiteral("s")), QStringList{"S bei x 0, y 0"});
    QCOMPARE(hear(QStringLiteral("a")), QStringList{"A bei x 1, y 0, Bildpunkt A Strich bei x minus 1, y 0"});
    QCOMPARE(hear(QStringLiteral("KP_Enter"), 2),
             (QStringList{"canvas.", "Zeichenfläche.", "Zeiger auf A bei x 1, y 0, Bildpunkt A Strich bei x minus 1, y 0"}));
}

void TestEndToEndOrca::pointsSetCarriedAndDeletedAreSpoken()
{
    toDrawingArea();
    QCOMPARE(hear(QStringLiteral("space")), QStringList{"A gesetzt bei x 0,52, y 0,02, Bildpunkt A Strich bei x minus 0,52, y minus 0,02"});
    QCOMPARE(hear(QStringLiteral("shift+Up")), QStringList{"y 1,02"});
    QCOMPARE(hear(QStringLiteral("space")), QStringList{"B gesetzt bei x 0,52, y 1,02, Bildpunkt B Strich bei x minus 0,52, y minus 1,02"});
    // A is picked up, carried by the arrows and put down.
    QCOMPARE(hear(QStringLiteral("a")), QStringList{"A bei x 0,52, y 0,02, Bildpunkt A Strich bei x minus 0,52, y minus 0,02"});
    QCOMPARE(hear(QStringLiteral("space")), QStringList{"A aufgenommen."});
    QCOMPARE(hear(QStringLiteral("Right")), QStringList{"x 0,72, A Strich x minus 0,72"});
    QCOMPARE(hear(QStringLiteral("shift+Down")), QStringList{"y minus 0,98, A Strich y 0,98"});
    QCOMPARE(hear(QStringLiteral("space")), QStringList{"A abgelegt bei x 0,72, y minus 0,98, Bildpunkt A Strich bei x minus 0,72, y 0,98"});
    // Deleting A makes B the first point, A.
    QCOMPARE(hear(QStringLiteral("Delete")), QStringList{"A gelöscht. B heißt jetzt A."});
    QCOMPARE(hear(QStringLiteral("a")), QStringList{"A bei x 0,52, y 1,02, Bildpunkt A Strich bei x minus 0,52, y minus 1,02"});
}

// A letter without a point, and a ninth point: the key says why it did
// nothing.
void TestEndToEndOrca::aRefusedKeySaysWhy()
{
    toDrawingArea();
    QCOMPARE(hear(QStringLiteral("c")), QStringList{"Kein Punkt C."});
    for (int i = 0; i < 8; ++i) {
        const QStringList heard = hear(QStringLiteral("space"));
        QCOMPARE(heard.size(), 1);
        QVERIFY2(heard.first().contains(QStringLiteral(" gesetzt (")), qPrintable(heard.first()));
        QCOMPARE(hear(QStringLiteral("shift+Right")).size(), 1);
    }
    QCOMPARE(hear(QStringLiteral("space")), QStringList{"Kein neuer Punkt: höchstens acht Punkte."});
}

// Keys quicker than four a second are told at most four times a second,
// the last time where the pointer ended; a drag with the mouse is told once,
// where the point was put down; nothing is said while nothing changes.
void TestEndToEndOrca::quickKeysAndAMouseDragAreToldAFewTimesEndingWithTheLast()
{
    toDrawingArea();
    int mark = orca_->mark();
    window_->keys(QStringList(20, QStringLiteral("Right")), 25);
    QStringList heard = orca_->waitForSpeech(
        mark, [](const QStringList& said) { return said.contains(QStringLiteral("x 4,52")); });
    QVERIFY2(heard.size() >= 1 && heard.size() <= 4, qPrintable(heard.join(" | ")));
    QCOMPARE(heard.last(), QStringLiteral("x 4,52"));
    QCOMPARE(hear(QStringLiteral("space")), QStringList{"A gesetzt bei x 4,52, y 0,02, Bildpunkt A Strich bei x minus 4,52, y minus 0,02"});
    mark = orca_->mark();
    window_->drag(e2e::LessonWindow::paintBoxPoint(612, 335), e2e::LessonWindow::paintBoxPoint(562, 285));
    heard = orca_->waitForSpeech(mark, [](const QStringList& said) { return !said.isEmpty(); });
    QCOMPARE(heard, QStringList{"A abgelegt bei x 3,52, y 1,02, Bildpunkt A Strich bei x minus 3,52, y minus 1,02"});
    mark = orca_->mark();
    QTest::qWait(1500);
    QCOMPARE(orca_->spokenSince(mark), QStringList());
}

void TestEndToEndOrca::secondReflectionTellsTheNewPoints()
{
    toDrawingArea();
    QCOMPARE(hear(QStringLiteral("space")), QStringList{"A gesetzt bei x 0,52, y 0,02, Bildpunkt A Strich bei x minus 0,52, y minus 0,02"});
    for (const char* check : {"Verschiebung zeigen check box not checked.", "2.Punktspiegelung check box not checked."}) {
        QCOMPARE(hear(QStringLiteral("shift+Tab")), QStringList{check});
    }
    QCOMPARE(hear(QStringLiteral("space"), 2),
             (QStringList{"checked", "T gezeigt bei x 0,68, y minus 0,68, Bildpunkte A zwei Strich bei x 1,88, y minus 1,34"}));
    QCOMPARE(hear(QStringLiteral("space"), 2), (QStringList{"not checked", "T ausgeblendet."}));
}

// Entering the table speaks the cell that has the focus with its point's
// row; each cell its column, its point and whether it takes typing; a value
// typed moves the point, which is told.
void TestEndToEndOrca::tableIsReadCellByCellAndTakesAValue()
{
    for (int i = 0; i < 3; ++i) {
        hear(QStringLiteral("Tab"));
    }
    QCOMPARE(hear(QStringLiteral("space")), QStringList{"checked"});
    for (int i = 0; i < 4; ++i) {
        hear(QStringLiteral("shift+Tab"));
    }
    QCOMPARE(hear(QStringLiteral("shift+Tab"), 6),
             (QStringList{"Koordinatentabelle.", "table with 15 rows 3 columns", "S.", "0.", "0.", "Punkt S."}));
    QCOMPARE(hear(QStringLiteral("Tab"), 2), (QStringList{"x column header 0.", "x von S, eingebbar."}));
    QCOMPARE(hear(QStringLiteral("Down"), 4), (QStringList{"T.", "0,68.", "minus 0,68.", "x von T, eingebbar."}));
    QCOMPARE(hear(QStringLiteral("Down"), 2), (QStringList{"A, leer.", "x von A, eingebbar."}));
    QCOMPARE(hear(QStringLiteral("Right"), 2), (QStringList{"y column header.", "y von A, eingebbar."}));
    QCOMPARE(hear(QStringLiteral("Right"), 2), (QStringList{"F, leer.", "Punkt F."}));
    QCOMPARE(hear(QStringLiteral("Up"), 2), (QStringList{"E, leer.", "Punkt E."}));
    // Back to x of S, where 1,5 is typed and Tab moves on: S moves there.
    for (const char* key : {"Up", "Up", "Left", "Left"}) {
        hear(QString::fromLatin1(key));
    }
    const int mark = orca_->mark();
    window_->type(QStringLiteral("1,5"));
    window_->key(QStringLiteral("Tab"));
    const QStringList heard = orca_->waitForSpeech(
        mark, [](const QStringList& said) { return said.contains(QStringLiteral("S bei x 1,5, y 0")); });
    QVERIFY2(heard.contains(QStringLiteral("S bei x 1,5, y 0")), qPrintable(heard.join(" | ")));
}

void TestEndToEndOrca::simulationButtonSaysItsNewCaption()
{
    for (int i = 0; i < 6; ++i) {
        hear(QStringLiteral("Tab"));
    }
    QCOMPARE(hear(QStringLiteral("space")), QStringList{"Stopp."});
    // The animation runs: Orca stays quiet.
    const int mark = orca_->mark();
    QTest::qWait(2000);
    QCOMPARE(orca_->spokenSince(mark), QStringList());
    QCOMPARE(hear(QStringLiteral("space")), QStringList{"Simulation."});
}

void TestEndToEndOrca::probeToggle()
{
    hear(QStringLiteral("Tab"));
    qInfo() << hear(QStringLiteral("space"), 1);
    qInfo() << hear(QStringLiteral("space"), 1);
    qInfo() << hear(QStringLiteral("F1"), 1);
    for (int i = 0; i < 5; ++i) qInfo() << hear(QStringLiteral("Tab"), 1);
    qInfo() << hear(QStringLiteral("Tab"), 1);
    qInfo() << hear(QStringLiteral("Down"), 1);
    qInfo() << hear(QStringLiteral("shift+Tab"), 1);
    qInfo() << hear(QStringLiteral("shift+Tab"), 1);
    qInfo() << hear(QStringLiteral("shift+Tab"), 1);
    qInfo() << hear(QStringLiteral("shift+Tab"), 1);
}

QTEST_GUILESS_MAIN(TestEndToEndOrca)
#include "tst_e2e_orca.moc"

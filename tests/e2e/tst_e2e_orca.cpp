// The lesson with the real screen reader: Orca, started by the suite on a
// D-Bus session of its own (orca_session.h), hears the program while the
// keyboard alone (xdotool) drives it, and every step is checked against what
// Orca says, as its debug file records it. Where Orca cannot start, every
// scenario says why and is skipped.
//
// With PUNKT_ORCA_LANGUAGE=de (the test tst_e2e_orca_de) the session is a
// German one, as a learner in Germany has it, and one walk through the
// lesson checks every step against a table of phrases; the scenarios in
// English cover the same ground step by step.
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
    {"Verzögerung in Millisekunden 1 spin button."},
    {"Schrittweite in Pixeln 1 spin button."},
    {"Simulation push button."},
    {"Richtung der Simulation panel.", "waagerecht.", "selected radio button"},
    {"Spiegellinien check box checked."},
    {"2.Punktspiegelung check box not checked."},
    {"Verschiebung zeigen check box not checked."},
    // The pointer starts in the middle of the area, paint-box (412, 335):
    // world (0,52 | 0,02) with S at (386, 336) and 50 pixels a unit.
    {"Zeichenfläche canvas.", "S bei x 0, y 0, noch kein Punkt. Zeiger bei x 0,52, y 0,02. F1 nennt die Tasten."},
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
    void walkInGerman();

private:
    static bool German();
    // Presses `keys` and returns what Orca said for them, once it has said
    // at least `count` things and then nothing for a while.
    QStringList hear(const QString& keys, int count = 1);
    void toDrawingArea();

    std::unique_ptr<e2e::OrcaSession> orca_;
    QString orcaMissing_;
};

bool TestEndToEndOrca::German()
{
    return qEnvironmentVariable("PUNKT_ORCA_LANGUAGE") == QLatin1String("de");
}

void TestEndToEndOrca::init()
{
    const bool walk = QTest::currentTestFunction() == QByteArrayLiteral("walkInGerman");
    if (walk != German()) {
        QSKIP(German() ? "the German session walks the lesson once (walkInGerman)"
                       : "walkInGerman runs in the German session (tst_e2e_orca_de)");
    }
    if (orca_ == nullptr && orcaMissing_.isEmpty()) {
        orca_ = std::make_unique<e2e::OrcaSession>(German() ? e2e::OrcaSession::Language::German
                                                            : e2e::OrcaSession::Language::English);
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
    const QString axes = German() ? QStringLiteral("Achsen Auslöseknopf gedrückt.") : QStringLiteral("Achsen toggle button pressed.");
    const QStringList first = orca_->waitForSpeech(mark, [&axes](const QStringList& said) { return said.contains(axes); });
    QVERIFY2(first.contains(axes), qPrintable(first.join(" | ")));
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
    QCOMPARE(hear(QStringLiteral("shift+Tab"), 2),
             (QStringList{"Zeichenfläche canvas.",
                          "S bei x 0, y 0, noch kein Punkt. Zeiger bei x 0,52, y 0,02. F1 nennt die Tasten."}));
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
    QCOMPARE(hear(QStringLiteral("Right")), QStringList{"x 0,72."});
    QCOMPARE(hear(QStringLiteral("shift+Down")), QStringList{"y minus 0,98."});
    QCOMPARE(hear(QStringLiteral("ctrl+Left")), QStringList{"x 0,7."});
    QCOMPARE(hear(QStringLiteral("s")), QStringList{"S bei x 0, y 0."});
    QCOMPARE(hear(QStringLiteral("shift+Right")), QStringList{"x 1."});
    QCOMPARE(hear(QStringLiteral("space")), QStringList{"A gesetzt bei x 1, y 0, Bildpunkt A Strich bei x minus 1, y 0."});
    QCOMPARE(hear(QStringLiteral("s")), QStringList{"S bei x 0, y 0."});
    QCOMPARE(hear(QStringLiteral("a")), QStringList{"A bei x 1, y 0, Bildpunkt A Strich bei x minus 1, y 0."});
    QCOMPARE(hear(QStringLiteral("KP_Enter"), 2),
             (QStringList{"canvas.", "Zeichenfläche.",
                          "S bei x 0, y 0, ein Punkt, A. Zeiger auf A bei x 1, y 0, Bildpunkt A Strich bei x minus 1, y 0. "
                          "F1 nennt die Tasten."}));
}

void TestEndToEndOrca::pointsSetCarriedAndDeletedAreSpoken()
{
    toDrawingArea();
    QCOMPARE(hear(QStringLiteral("space")), QStringList{"A gesetzt bei x 0,52, y 0,02, Bildpunkt A Strich bei x minus 0,52, y minus 0,02."});
    QCOMPARE(hear(QStringLiteral("shift+Up")), QStringList{"y 1,02."});
    QCOMPARE(hear(QStringLiteral("space")), QStringList{"B gesetzt bei x 0,52, y 1,02, Bildpunkt B Strich bei x minus 0,52, y minus 1,02."});
    // A is picked up, carried by the arrows and put down.
    QCOMPARE(hear(QStringLiteral("a")), QStringList{"A bei x 0,52, y 0,02, Bildpunkt A Strich bei x minus 0,52, y minus 0,02."});
    QCOMPARE(hear(QStringLiteral("space")), QStringList{"A aufgenommen."});
    QCOMPARE(hear(QStringLiteral("Right")), QStringList{"x 0,72, A Strich x minus 0,72."});
    QCOMPARE(hear(QStringLiteral("shift+Down")), QStringList{"y minus 0,98, A Strich y 0,98."});
    QCOMPARE(hear(QStringLiteral("space")), QStringList{"A abgelegt bei x 0,72, y minus 0,98, Bildpunkt A Strich bei x minus 0,72, y 0,98."});
    // Deleting A makes B the first point, A.
    QCOMPARE(hear(QStringLiteral("Delete")), QStringList{"A gelöscht. B heißt jetzt A."});
    QCOMPARE(hear(QStringLiteral("a")), QStringList{"A bei x 0,52, y 1,02, Bildpunkt A Strich bei x minus 0,52, y minus 1,02."});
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
        QVERIFY2(heard.first().contains(QStringLiteral(" gesetzt bei ")), qPrintable(heard.first()));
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
        mark, [](const QStringList& said) { return said.contains(QStringLiteral("x 4,52.")); });
    QVERIFY2(heard.size() >= 1 && heard.size() <= 4, qPrintable(heard.join(" | ")));
    QCOMPARE(heard.last(), QStringLiteral("x 4,52."));
    QCOMPARE(hear(QStringLiteral("space")), QStringList{"A gesetzt bei x 4,52, y 0,02, Bildpunkt A Strich bei x minus 4,52, y minus 0,02."});
    mark = orca_->mark();
    window_->drag(e2e::LessonWindow::paintBoxPoint(612, 335), e2e::LessonWindow::paintBoxPoint(562, 285));
    heard = orca_->waitForSpeech(mark, [](const QStringList& said) { return !said.isEmpty(); });
    QCOMPARE(heard, QStringList{"A abgelegt bei x 3,52, y 1,02, Bildpunkt A Strich bei x minus 3,52, y minus 1,02."});
    mark = orca_->mark();
    QTest::qWait(1500);
    QCOMPARE(orca_->spokenSince(mark), QStringList());
}

void TestEndToEndOrca::secondReflectionTellsTheNewPoints()
{
    toDrawingArea();
    QCOMPARE(hear(QStringLiteral("space")), QStringList{"A gesetzt bei x 0,52, y 0,02, Bildpunkt A Strich bei x minus 0,52, y minus 0,02."});
    for (const char* check : {"Verschiebung zeigen check box not checked.", "2.Punktspiegelung check box not checked."}) {
        QCOMPARE(hear(QStringLiteral("shift+Tab")), QStringList{check});
    }
    QCOMPARE(hear(QStringLiteral("space"), 2),
             (QStringList{"checked", "T gezeigt bei x 0,68, y minus 0,68, Bildpunkte A zwei Strich bei x 1,88, y minus 1,34."}));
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
    QCOMPARE(hear(QStringLiteral("shift+Tab"), 6), (QStringList{"Koordinatentabelle.", "table with 15 rows 3 columns", "S.",
                                                              "0.", "0.", "Punkt S, nicht eingebbar."}));
    QCOMPARE(hear(QStringLiteral("Tab"), 2), (QStringList{"x column header 0.", "x von S, eingebbar."}));
    // The keys walk the table as it is told: a point a row.
    QCOMPARE(hear(QStringLiteral("Down"), 4), (QStringList{"T.", "0,68.", "minus 0,68.", "x von T, eingebbar."}));
    QCOMPARE(hear(QStringLiteral("Down"), 2), (QStringList{"A, leer.", "x von A, eingebbar."}));
    QCOMPARE(hear(QStringLiteral("Right"), 2), (QStringList{"y column header.", "y von A, eingebbar."}));
    QCOMPARE(hear(QStringLiteral("Tab"), 2), (QStringList{"B, leer.", "Punkt B, nicht eingebbar."}));
    QCOMPARE(hear(QStringLiteral("Up"), 2), (QStringList{"A, leer.", "Punkt A, nicht eingebbar."}));
    // Back to x of S, where 1,5 is typed and Tab moves on: S moves there,
    // and the cell now focused is named.
    for (const char* key : {"Up", "Up", "Right"}) {
        hear(QString::fromLatin1(key));
    }
    const int mark = orca_->mark();
    window_->type(QStringLiteral("1,5"));
    window_->key(QStringLiteral("Tab"));
    const QString moved = QStringLiteral("S bei x 1,5, y 0. weiter: y von S 0.");
    const QStringList heard =
        orca_->waitForSpeech(mark, [&moved](const QStringList& said) { return said.contains(moved); });
    QVERIFY2(heard.contains(moved), qPrintable(heard.join(" | ")));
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
    const QStringList stopped = hear(QStringLiteral("space"));
    QCOMPARE(stopped.size(), 1);
    QVERIFY2(stopped.first().startsWith(QStringLiteral("Simulation. S steht bei x ")), qPrintable(stopped.first()));
}

namespace {
// A step of the walk: the keys pressed, and what Orca says then, phrase by
// phrase; a phrase ending in "…" stands for any phrase that begins so.
struct Step {
    QString keys;
    QStringList said;
};

bool Heard(const QStringList& said, const QStringList& expected)
{
    if (said.size() != expected.size()) {
        return false;
    }
    for (qsizetype i = 0; i < said.size(); ++i) {
        const QString& phrase = expected[i];
        if (phrase.endsWith(QChar(0x2026)) ? !said[i].startsWith(phrase.chopped(1)) : said[i] != phrase) {
            return false;
        }
    }
    return true;
}

// The walk in German, from the start: every point of the lesson once, in
// words a maths class says, with Orca's own German words for the controls.
const QList<Step> GermanWalk = {
    {"F1", {"Leertaste schaltet die Ebene ein oder aus. Überall: Tabulator geht zum nächsten Bedienelement, "
            "Steuerung Z macht rückgängig, Steuerung Y stellt wieder her, Steuerung C kopiert das Bild der "
            "Zeichenfläche."}},
    {"Tab", {"Feines Gitter Auslöseknopf gedrückt."}},
    {"Tab", {"Gitter Auslöseknopf nicht gedrückt."}},
    {"space", {"gedrückt", "Gitter ein, Feines Gitter aus."}},
    {"space", {"nicht gedrückt", "Gitter aus."}},
    {"Tab", {"Tabelle anzeigen Kontrollkästchen nicht ausgewählt."}},
    {"Tab", {"Verzögerung in Millisekunden 1 Einstellknopf."}},
    {"Tab", {"Schrittweite in Pixeln 1 Einstellknopf."}},
    {"Tab", {"Simulation Druckknopf."}},
    {"Tab", {"Richtung der Simulation Panel.", "waagerecht.", "ausgewählt Radioknopf"}},
    {"Tab", {"Spiegellinien Kontrollkästchen ausgewählt."}},
    {"Tab", {"2.Punktspiegelung Kontrollkästchen nicht ausgewählt."}},
    {"Tab", {"Verschiebung zeigen Kontrollkästchen nicht ausgewählt."}},
    // The pointer starts at world (0,52 | 0,02).
    {"Tab", {"Zeichenfläche Leinwand.", "S bei x 0, y 0, noch kein Punkt. Zeiger bei x 0,52, y 0,02. F1 nennt die Tasten."}},
    {"F1", {"Pfeiltasten bewegen den Zeiger…"}},
    {"Right", {"x 0,72."}},
    {"space", {"A gesetzt bei x 0,72, y 0,02, Bildpunkt A Strich bei x minus 0,72, y minus 0,02."}},
    {"shift+Up", {"y 1,02."}},
    {"space", {"B gesetzt bei x 0,72, y 1,02, Bildpunkt B Strich bei x minus 0,72, y minus 1,02."}},
    {"a", {"A bei x 0,72, y 0,02, Bildpunkt A Strich bei x minus 0,72, y minus 0,02."}},
    {"space", {"A aufgenommen."}},
    {"Right", {"x 0,92, A Strich x minus 0,92."}},
    {"Escape", {"Esc tut nichts, Leertaste legt A ab."}},
    {"space", {"A abgelegt bei x 0,92, y 0,02, Bildpunkt A Strich bei x minus 0,92, y minus 0,02."}},
    {"shift+Right", {"x 1,92."}},
    {"Delete", {"Hier ist kein Punkt zum Löschen."}},
    {"s", {"S bei x 0, y 0."}},
    {"Delete", {"S bleibt, löschen lassen sich A bis H."}},
    {"b", {"B bei x 0,72, y 1,02, Bildpunkt B Strich bei x minus 0,72, y minus 1,02."}},
    {"Delete", {"B gelöscht."}},
    {"ctrl+z", {"rückgängig: B wieder da bei x 0,72, y 1,02, Bildpunkt B Strich bei x minus 0,72, y minus 1,02."}},
    {"ctrl+y", {"wiederhergestellt: B gelöscht."}},
    {"ctrl+y", {"Nichts wiederherzustellen."}},
    {"ctrl+c", {"Bild der Zeichenfläche kopiert."}},
    {"s", {"S bei x 0, y 0."}},
    {"space", {"S aufgenommen."}},
    {"Right", {"x 0,2."}},
    {"space", {"S abgelegt bei x 0,2, y 0, Bildpunkt A Strich bei x minus 0,52, y minus 0,02."}},
    {"shift+Tab", {"Verschiebung zeigen Kontrollkästchen nicht ausgewählt."}},
    {"shift+Tab", {"2.Punktspiegelung Kontrollkästchen nicht ausgewählt."}},
    {"space", {"ausgewählt", "T gezeigt bei x 0,68, y minus 0,68, Bildpunkte A zwei Strich bei x 1,88, y minus 1,34."}},
    {"Tab", {"Verschiebung zeigen Kontrollkästchen nicht ausgewählt."}},
    {"space", {"ausgewählt", "Verschiebung gezeigt: Pfeile von jedem Punkt zu seinem zweiten Bildpunkt, Vektor x 0,96, "
                             "y minus 1,36."}},
    // The sweep, stopped: where it left S and the images.
    {"shift+Tab", {"2.Punktspiegelung Kontrollkästchen ausgewählt."}},
    {"shift+Tab", {"Spiegellinien Kontrollkästchen ausgewählt."}},
    {"shift+Tab", {"Richtung der Simulation Panel.", "waagerecht.", "ausgewählt Radioknopf"}},
    {"shift+Tab", {"Simulation Druckknopf."}},
    {"space", {"Stopp."}},
    {"space", {"Simulation. S steht bei x …"}},
    // The table, shown, walked a point a row as it is told; a value typed
    // moves S, and the cell now focused is named.
    {"shift+Tab", {"Schrittweite in Pixeln 1 Einstellknopf."}},
    {"shift+Tab", {"Verzögerung in Millisekunden 1 Einstellknopf."}},
    {"shift+Tab", {"Tabelle anzeigen Kontrollkästchen nicht ausgewählt."}},
    {"space", {"ausgewählt"}},
    {"shift+Tab", {"Gitter Auslöseknopf nicht gedrückt."}},
    {"shift+Tab", {"Feines Gitter Auslöseknopf nicht gedrückt."}},
    {"shift+Tab", {"Achsen Auslöseknopf gedrückt."}},
    {"shift+Tab", {"Tabelle kopieren Druckknopf."}},
    {"space", {"Tabelle kopiert."}},
    {"shift+Tab", {"Koordinatentabelle.", "Tabelle mit 15 Zeilen 3 Spalten", "S.", "…", "0.", "Punkt S, nicht eingebbar."}},
    {"F1", {"Tabulator und Pfeiltasten gehen zur nächsten Zelle…"}},
    {"Tab", {"x Spaltenkopf …", "x von S, eingebbar."}},
    {"Tab", {"y Spaltenkopf 0.", "y von S, eingebbar."}},
    {"1 comma 5 Tab", {"Text ist nicht mehr ausgewählt.", "T.", "0,68.", "minus 0,68.", "Punkt T, nicht eingebbar.",
                       "S bei x …"}},
    {"Tab", {"x Spaltenkopf 0,68.", "x von T, eingebbar."}},
    {"Down", {"A.", "0,92.", "0,02.", "x von A, eingebbar."}},
    {"Down", {"B, leer.", "x von B, eingebbar."}},
    {"Down", {"C, leer.", "x von C, eingebbar."}},
    {"Down", {"D, leer.", "x von D, eingebbar."}},
    {"Down", {"E, leer.", "x von E, eingebbar."}},
    {"Down", {"F, leer.", "x von F, eingebbar."}},
    {"Down", {"G, leer.", "x von G, eingebbar."}},
    {"Down", {"H, leer.", "x von H, eingebbar."}},
    {"Down", {"A Strich.", "…", "…", "x von A Strich, nicht eingebbar."}},
    {"Down", {"B Strich, leer.", "x von B Strich, nicht eingebbar."}},
    {"Down", {"C Strich, leer.", "x von C Strich, nicht eingebbar."}},
    {"Down", {"D Strich, leer.", "x von D Strich, nicht eingebbar."}},
    {"Down", {"E Strich, leer.", "x von E Strich, nicht eingebbar."}},
    // A new size of the window resets the figure: why, and the way back.
    {"title", {"Neue Fenstergröße: Die Figur beginnt von vorn. Steuerung Z holt sie zurück."}},
    {"ctrl+z", {"rückgängig: A wieder da bei x 0,92, y 0,02, Bildpunkte A Strich bei …"}},
    // The value typed, undone.
    {"ctrl+z", {"rückgängig: S bei x …"}},
};
} // namespace

// One walk through the lesson in German, each step with the phrases Orca
// says for it.
void TestEndToEndOrca::walkInGerman()
{
    for (const Step& step : GermanWalk) {
        const int mark = orca_->mark();
        if (step.keys == QLatin1String("title")) {
            // openbox maximises the window on a double click on its title.
            window_->doubleClick(QPoint(300, -std::max(window_->frameExtents().top() / 2, 1)));
        } else {
            window_->keys(step.keys.split(QLatin1Char(' ')), 60);
        }
        const int count = int(step.said.size());
        const QStringList said =
            orca_->waitForSpeech(mark, [count](const QStringList& heard) { return heard.size() >= count; });
        QVERIFY2(Heard(said, step.said), qPrintable(step.keys + QStringLiteral(": ") + said.join(QStringLiteral(" | "))));
    }
}

QTEST_GUILESS_MAIN(TestEndToEndOrca)
#include "tst_e2e_orca.moc"

// Every step a learner takes is told in words, and why, also a key that
// does nothing: each row one action on the real window and the message a
// screen reader is given for it (the status strip's notification).
#include "../app/accessibility_probe.h"

#include "controls/paint_box.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <functional>

using namespace access_test;

namespace {
using Action = std::function<void(LessonWindow&)>;

// Sets the focus before each key, with the reason that the Tab key would give, so an action may
// call this several times in a row.
void OnPicture(LessonWindow& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    window.drawingArea->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window.drawingArea, key, modifiers);
}

// The actions of the rows, by name; each starts from the window as it opens.
const QMap<QString, Action>& Actions()
{
    // The names are the link to the action column of the rows. A name missing here would give an
    // empty function, and calling that throws.
    static const QMap<QString, Action> actions{
        {"Gitter", [](LessonWindow& w) { QTest::mouseClick(w.coarseGridButton, Qt::LeftButton); }},
        {"Feines Gitter", [](LessonWindow& w) { QTest::mouseClick(w.fineGridButton, Qt::LeftButton); }},
        {"Achsen", [](LessonWindow& w) { QTest::mouseClick(w.axesButton, Qt::LeftButton); }},
        {"Tabelle kopieren", [](LessonWindow& w) { w.copyTableButton->click(); }},
        {"Ctrl+C", [](LessonWindow& w) { OnPicture(w, Qt::Key_C, Qt::ControlModifier); }},
        {"Ctrl+Z", [](LessonWindow& w) { OnPicture(w, Qt::Key_Z, Qt::ControlModifier); }},
        {"Ctrl+Y", [](LessonWindow& w) { OnPicture(w, Qt::Key_Y, Qt::ControlModifier); }},
        {"Delete", [](LessonWindow& w) { OnPicture(w, Qt::Key_Delete); }},
        {"S, Delete",
         [](LessonWindow& w) {
             OnPicture(w, Qt::Key_S);
             // Lets one throttle interval pass, so that the message for S and the one for Delete
             // are not pressed into the same interval.
             QTest::qWait(widgets::AccessibleThrottle::IntervalMs);
             OnPicture(w, Qt::Key_Delete);
         }},
        {"S, Space, Esc",
         [](LessonWindow& w) {
             OnPicture(w, Qt::Key_S);
             OnPicture(w, Qt::Key_Space);
             QTest::qWait(widgets::AccessibleThrottle::IntervalMs);
             OnPicture(w, Qt::Key_Escape);
         }},
        {"Verschiebung zeigen", [](LessonWindow& w) { QTest::mouseClick(w.translationCheck, Qt::LeftButton); }},
        {"F1", [](LessonWindow& w) { OnPicture(w, Qt::Key_F1); }},
        {"a point, then a new size",
         [](LessonWindow& w) {
             // Sets a point first, so that the reset has a figure to throw away. The reset is then
             // called directly, without resizing the window.
             OnPicture(w, Qt::Key_Space);
             QTest::qWait(widgets::AccessibleThrottle::IntervalMs);
             w.resetLesson();
         }},
    };
    return actions;
}
} // namespace

class TestToldSteps : public QObject {
    Q_OBJECT

private slots:
    void everyStepIsTold_data();
    void everyStepIsTold();
};

void TestToldSteps::everyStepIsTold_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("told"); // the last message; "…" at the end: it begins so
    const auto row = [](const char* tag, const char* action, const QString& told) {
        QTest::addRow("%s", tag) << QString::fromUtf8(action) << told;
    };
    // Each row opens a fresh window, in which the fine grid and the axes are on and the coarse
    // grid is off. One click here therefore changes two switches, and both are expected in a
    // single message.
    row("the coarse grid switches the fine one off", "Gitter", "Gitter ein, Feines Gitter aus");
    row("the fine grid off", "Feines Gitter", "Feines Gitter aus");
    row("the axes off", "Achsen", "Achsen aus");
    row("the table copied", "Tabelle kopieren", "Tabelle kopiert");
    row("the picture copied", "Ctrl+C", "Bild der Zeichenfläche kopiert");
    row("nothing to undo", "Ctrl+Z", "Nichts rückgängig zu machen");
    row("nothing to redo", "Ctrl+Y", "Nichts wiederherzustellen");
    row("Delete on empty ground", "Delete", "Hier ist kein Punkt zum Löschen");
    // The S key takes the pointer to S first, so Delete meets a point that cannot be removed,
    // unlike the empty ground of the row above.
    row("Delete on S", "S, Delete", "S bleibt, löschen lassen sich A bis H");
    row("Esc while carrying", "S, Space, Esc", "Esc tut nichts, Leertaste legt S ab");
    row("the translation without its second reflection", "Verschiebung zeigen",
        "Verschiebung: Pfeile erst mit der zweiten Punktspiegelung");
    row("F1 on the drawing area", "F1", "Pfeiltasten bewegen den Zeiger um 10 Pixel…");
    row("a reset with its reason", "a point, then a new size",
        "Neue Fenstergröße: Die Figur beginnt von vorn. Steuerung Z holt sie zurück");
}

void TestToldSteps::everyStepIsTold()
{
    QFETCH(QString, action);
    QFETCH(QString, told);
    LessonWindow window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Declared after the window and so destroyed before it: the event sink, which points into the
    // catcher, is removed while the window still exists.
    EventCatcher events;
    // Must come after the window is active and before the action, because it forgets the messages
    // caught up to then.
    events.startFrom(window);
    Actions().value(action)(window);
    // The empty prefix matches every name, so this waits for the first message of any text. The
    // further two intervals let later ones arrive, since the last one is compared. The list only
    // grows, so last() has an entry to return.
    QTRY_VERIFY(!events.named(QAccessible::ObjectShow, QString()).isEmpty());
    QTest::qWait(2 * widgets::AccessibleThrottle::IntervalMs);
    const QString last = events.named(QAccessible::ObjectShow, QString()).last();
    // 0x2026 is the "…" that marks a beginning. chopped(1) takes it off, so the F1 row passes for
    // any message starting with "Pfeiltasten bewegen den Zeiger um 10 Pixel".
    if (told.endsWith(QChar(0x2026))) {
        QVERIFY2(last.startsWith(told.chopped(1)), qPrintable(last));
    } else {
        QCOMPARE(last, told);
    }
}

QTEST_MAIN(TestToldSteps)
#include "tst_told_steps.moc"

// The window's controls as a screen reader sees them through Qt's
// accessibility interfaces, in the process: roles, names, states and values,
// the panels' captions as labels, and the controls the panels cut off left
// out.
#include "accessibility_probe.h"

#include "config/lesson_script.h"
#include "controls/panel.h"
#include "platform/atspi_roles.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

using namespace access_test;

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void controlsAsAReaderHearsThem_data();
    void controlsAsAReaderHearsThem();
    void spinEditsTellTheirValues_data();
    void spinEditsTellTheirValues();
    void titleAndDescriptionHeadingAreLabels();
    void cutOffControlsAreNotInTheTree_data();
    void cutOffControlsAreNotInTheTree();
    void layerButtonsFollowTheLayers();
    void hiddenControlsAreNotInTheTree();
    void descriptionIsReadLineByLineWhereItIsDrawn();
};

void TestAccessibility::controlsAsAReaderHearsThem_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("focusable");
    QTest::addColumn<bool>("checked");
    const auto row = [](const char* tag, const char* object, QAccessible::Role role, const QString& name,
                        bool focusable, bool checked) {
        QTest::addRow("%s", tag) << QString::fromLatin1(object) << role << name << focusable << checked;
    };
    row("window", "FInter", QAccessible::Window, QStringLiteral("Affine Bewegung: Punkspiegelung"), false, false);
    // The tool buttons are toggle buttons, pressed while their layer shows.
    const QAccessible::Role toggle = platform::ToggleButtonRole();
    row("axes, shown", "SpeedButton1", toggle, QStringLiteral("Achsen"), true, true);
    row("fine grid, shown", "S16", toggle, QStringLiteral("Feines Gitter"), true, true);
    row("coarse grid, hidden", "S10", toggle, QStringLiteral("Gitter"), true, false);
    row("table switch", "CB7", QAccessible::CheckBox, QStringLiteral("Tabelle anzeigen"), true, false);
    row("simulation", "D2", QAccessible::Button, QStringLiteral("Simulation"), true, false);
    row("horizontal sweep", "r1", QAccessible::RadioButton, QStringLiteral("waagerecht"), true, true);
    row("vertical sweep", "R2", QAccessible::RadioButton, QStringLiteral("senkrecht"), true, false);
    row("mirror lines", "CB1", QAccessible::CheckBox, QStringLiteral("Spiegellinien"), true, true);
    row("second reflection", "CB2", QAccessible::CheckBox, QStringLiteral("2.Punktspiegelung"), true, false);
    row("translation", "CB3", QAccessible::CheckBox, QStringLiteral("Verschiebung zeigen"), true, false);
    row("drawing area", "PaintBox1", QAccessible::Canvas, QStringLiteral("Zeichenfläche"), true, false);
    row("table", "SG1", QAccessible::Table, QStringLiteral("Koordinatentabelle"), true, false);
    row("copy button", "D3", QAccessible::Button, QStringLiteral("Tabelle kopieren"), true, false);
    row("description", "M2", QAccessible::EditableText, QStringLiteral("Beschreibung"), true, false);
}

void TestAccessibility::controlsAsAReaderHearsThem()
{
    QFETCH(QString, objectName);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(bool, focusable);
    QFETCH(bool, checked);
    LessonWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QObject* object = objectName == window.objectName() ? &window : window.findChild<QObject*>(objectName);
    QVERIFY(object != nullptr);
    QAccessibleInterface* control = Of(object);
    QCOMPARE(control->role(), role);
    QCOMPARE(control->text(QAccessible::Name), name);
    QCOMPARE(bool(control->state().focusable), focusable);
    QCOMPARE(bool(control->state().checked), checked);
    // A toggle button's state is "checked" alone: the bridge tells no
    // change of "pressed", which a reader would then keep stale.
    if (role == platform::ToggleButtonRole()) {
        QVERIFY(!control->state().pressed);
    }
}

void TestAccessibility::spinEditsTellTheirValues_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addRow("delay") << "Rx1" << "Verzögerung in Millisekunden" << 1 << 1 << 50;
    QTest::addRow("step width") << "rx2" << "Schrittweite in Pixeln" << 1 << 0 << 20;
}

void TestAccessibility::spinEditsTellTheirValues()
{
    QFETCH(QString, objectName);
    QFETCH(QString, name);
    QFETCH(int, value);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    LessonWindow window;
    QAccessibleInterface* edit = Of(window.findChild<QObject*>(objectName));
    QCOMPARE(edit->role(), QAccessible::SpinBox);
    QCOMPARE(edit->text(QAccessible::Name), name);
    // An interface without a value part returns null here, so this must pass before the three
    // reads below.
    QVERIFY(edit->valueInterface() != nullptr);
    QCOMPARE(edit->valueInterface()->currentValue().toInt(), value);
    QCOMPARE(edit->valueInterface()->minimumValue().toInt(), minimum);
    QCOMPARE(edit->valueInterface()->maximumValue().toInt(), maximum);
}

// The panels paint their captions; a reader hears them as labels.
void TestAccessibility::titleAndDescriptionHeadingAreLabels()
{
    LessonWindow window;
    // The first entry fixes the pair type for the list, and the second is converted to it; both
    // panels must therefore fit one pointer type.
    for (auto [panel, caption] : {std::pair{window.titleBar, QStringLiteral("Punktspiegelung")},
                                  {window.descriptionHeading, QStringLiteral("Beschreibung")}}) {
        QAccessibleInterface* pane = Of(panel);
        QCOMPARE(pane->role(), QAccessible::Pane);
        // The caption is expected as the pane's first child. The checks below go down by child,
        // back by indexOfChild and up by parent, and all three must agree or a reader would lose
        // its place.
        QAccessibleInterface* label = pane->child(0);
        QCOMPARE(label->role(), QAccessible::StaticText);
        QCOMPARE(label->text(QAccessible::Name), caption);
        QCOMPARE(pane->indexOfChild(label), 0);
        QCOMPARE(label->parent(), pane);
    }
    // The description itself is text to read, outside the Tab order.
    QAccessibleInterface* text = Of(window.descriptionText);
    QVERIFY(text->state().readOnly);
    QVERIFY(text->textInterface() != nullptr);
    // The whole text is fetched from 0 to characterCount, so the test covers the content a reader
    // can reach and not just the control's name.
    QVERIFY(text->textInterface()->text(0, text->textInterface()->characterCount())
                .contains(QStringLiteral("Mit der linken Maustaste maximal acht Punkte anklicken")));
}

// A control its panel cuts off is not in the tree; a script that makes the
// panel taller brings it back.
void TestAccessibility::cutOffControlsAreNotInTheTree_data()
{
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QStringList>("absent");
    QTest::addRow("configured lesson")
        << config::LessonScript() << QStringList{"r1", "R2", "CB1", "CB2", "CB3", "SpeedButton1", "S10"}
        << QStringList{"R3", "R4", "R5", "R6", "r7", "CB4", "CB5", "CB6", "S14"};
    // A separate copy is edited, leaving the script of the first row as configured.
    QStringList taller = config::LessonScript();
    // The entry right after the caption is replaced, so a caption at index 7 changes entry 8. The
    // caption must exist in the script: indexOf gives -1 for a missing one, and the sum would then
    // point at entry 0.
    taller[taller.indexOf(QStringLiteral("Spiegellinien")) + 1] = QStringLiteral("120");
    // CB4 to CB6 move from absent to listed, while R3 and S14 stay absent, so a tree that merely
    // listed everything would still fail.
    QTest::addRow("taller option panel") << taller << QStringList{"CB4", "CB5", "CB6"} << QStringList{"R3", "S14"};
}

void TestAccessibility::cutOffControlsAreNotInTheTree()
{
    QFETCH(QStringList, script);
    QFETCH(QStringList, listed);
    QFETCH(QStringList, absent);
    LessonWindow window(script);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStringList showing;
    // Only nodes that are showing count. Nodes without an object name, which could not be matched
    // against the expected lists, are skipped.
    for (const Shown& node : Tree(window)) {
        if (Showing(node.state) && !node.objectName.isEmpty()) {
            showing << node.objectName;
        }
    }
    for (const QString& name : listed) {
        QVERIFY2(showing.contains(name), qPrintable(name));
    }
    for (const QString& name : absent) {
        // The name is passed as the message, since a bare failure inside the loop would not say
        // which control was wrong.
        QVERIFY2(!showing.contains(name), qPrintable(name));
    }
}

void TestAccessibility::layerButtonsFollowTheLayers()
{
    LessonWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Taken while the coarse grid is off and its button unchecked, for the comparison at the end.
    const QImage before = window.coarseGridButton->grab().toImage();
    window.coarseGridButton->click(); // the coarse grid replaces the fine one
    QVERIFY(Of(window.coarseGridButton)->state().checked);
    QVERIFY(!Of(window.fineGridButton)->state().checked);
    window.secondAxesButton->click(); // the other axes button hides the axes
    // The click went to the other button, yet this one must change too: the state follows the
    // layer, not the click.
    QVERIFY(!Of(window.axesButton)->state().checked);
    // Switching the coarse grid off does not bring the fine one back, so both buttons end
    // unchecked.
    window.coarseGridButton->click();
    QVERIFY(!Of(window.coarseGridButton)->state().checked);
    QVERIFY(!Of(window.fineGridButton)->state().checked);
    // Checked or not, a tool button looks the same: the picture shows the layer.
    window.coarseGridButton->click();
    // The third click has checked the button again, so this compares a checked picture with the
    // unchecked one taken first.
    QCOMPARE(window.coarseGridButton->grab().toImage(), before);
}

// The body choice of other lessons is hidden, and its list with it.
void TestAccessibility::hiddenControlsAreNotInTheTree()
{
    LessonWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStringList all;
    for (const Shown& node : Tree(window)) {
        all << node.objectName << node.name;
    }
    for (const QString& hidden : {QStringLiteral("Co2"), QStringLiteral("Würfel"), QStringLiteral("Quader"),
                                  QStringLiteral("Co3"), QStringLiteral("SG1")}) {
        QVERIFY2(!all.contains(hidden), qPrintable(hidden));
    }
    // The table comes with its panel.
    window.showTableCheck->setChecked(true);
    all.clear();
    for (const Shown& node : Tree(window)) {
        all << node.objectName;
    }
    QVERIFY(all.contains(QStringLiteral("SG1")));
    // A choice comes with its panel, as a combo box with its text.
    window.bodyPanel->show();
    bool found = false;
    for (const Shown& node : Tree(window)) {
        if (node.objectName == QLatin1String("Co2")) {
            found = true;
            QCOMPARE(node.role, QAccessible::ComboBox);
            QVERIFY(Showing(node.state));
        }
    }
    QVERIFY(found);
}

// Each screen line of the description is a line of its text, placed where
// it is drawn: the lines go down the text, the characters of a line along
// it, and the line at a character holds it.
void TestAccessibility::descriptionIsReadLineByLineWhereItIsDrawn()
{
    LessonWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAccessibleTextInterface* text = Of(window.descriptionText)->textInterface();
    QVERIFY(text != nullptr);
    const int count = text->characterCount();
    int offset = 0;
    int lastTop = -1;
    int lines = 0;
    while (offset < count) {
        int start = -1;
        int end = -1;
        const QString line = text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
        QCOMPARE(start, offset);
        QVERIFY(end > start);
        QCOMPARE(line, text->text(start, end));
        const QRect first = text->characterRect(start);
        QVERIFY2(first.top() > lastTop, qPrintable(line));
        if (end - start > 2) {
            const QRect second = text->characterRect(start + 1);
            QCOMPARE(second.top(), first.top());
            QVERIFY(second.left() > first.left());
            QCOMPARE(text->offsetAtPoint(first.center()), start);
        }
        lastTop = first.top();
        offset = end;
        ++lines;
    }
    QVERIFY(lines > 10);
    // The line after the first starts where the first ends.
    int firstStart = -1;
    int firstEnd = -1;
    text->textAtOffset(0, QAccessible::LineBoundary, &firstStart, &firstEnd);
    int start = -1;
    int end = -1;
    text->textAfterOffset(0, QAccessible::LineBoundary, &start, &end);
    QCOMPARE(start, firstEnd);
    text->textBeforeOffset(start, QAccessible::LineBoundary, &start, &end);
    QCOMPARE(start, 0);
}


QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"

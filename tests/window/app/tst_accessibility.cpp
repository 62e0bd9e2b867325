// The window's controls as a screen reader sees them through Qt's
// accessibility interfaces, in the process: roles, names, states and values,
// the panels' captions as labels, and the controls the panels cut off left
// out.
#include "accessibility_probe.h"

#include "config/lesson_script.h"
#include "widgets/atspi_roles.h"
#include "widgets/panel.h"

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
    const QAccessible::Role toggle = widgets::ToggleButtonRole();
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
    if (role == widgets::ToggleButtonRole()) {
        QCOMPARE(bool(control->state().pressed), checked);
    }
}

void TestAccessibility::spinEditsTellTheirValues_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addRow("delay") << "Rx1" << "Verzögerung" << 1 << 1 << 50;
    QTest::addRow("step width") << "rx2" << "Schrittweite" << 1 << 0 << 20;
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
    QVERIFY(edit->valueInterface() != nullptr);
    QCOMPARE(edit->valueInterface()->currentValue().toInt(), value);
    QCOMPARE(edit->valueInterface()->minimumValue().toInt(), minimum);
    QCOMPARE(edit->valueInterface()->maximumValue().toInt(), maximum);
}

// The panels paint their captions; a reader hears them as labels.
void TestAccessibility::titleAndDescriptionHeadingAreLabels()
{
    LessonWindow window;
    for (auto [panel, caption] : {std::pair{window.titleBar, QStringLiteral("Punktspiegelung")},
                                  {window.descriptionHeading, QStringLiteral("Beschreibung")}}) {
        QAccessibleInterface* pane = Of(panel);
        QCOMPARE(pane->role(), QAccessible::Pane);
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
    QStringList taller = config::LessonScript();
    taller[taller.indexOf(QStringLiteral("Spiegellinien")) + 1] = QStringLiteral("120");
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
    for (const Shown& node : Tree(window)) {
        if (Showing(node.state) && !node.objectName.isEmpty()) {
            showing << node.objectName;
        }
    }
    for (const QString& name : listed) {
        QVERIFY2(showing.contains(name), qPrintable(name));
    }
    for (const QString& name : absent) {
        QVERIFY2(!showing.contains(name), qPrintable(name));
    }
}

void TestAccessibility::layerButtonsFollowTheLayers()
{
    LessonWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage before = window.coarseGridButton->grab().toImage();
    window.coarseGridButton->click(); // the coarse grid replaces the fine one
    QVERIFY(Of(window.coarseGridButton)->state().checked);
    QVERIFY(!Of(window.fineGridButton)->state().checked);
    window.secondAxesButton->click(); // the other axes button hides the axes
    QVERIFY(!Of(window.axesButton)->state().checked);
    window.coarseGridButton->click();
    QVERIFY(!Of(window.coarseGridButton)->state().checked);
    QVERIFY(!Of(window.fineGridButton)->state().checked);
    // Checked or not, a tool button looks the same: the picture shows the layer.
    window.coarseGridButton->click();
    QCOMPARE(window.coarseGridButton->grab().toImage(), before);
}

// S and T as the table writes them, the points and their images, in the
// picture's drawing order; T and the second images while T shows.

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"

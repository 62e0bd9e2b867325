// The window as a screen reader sees it through Qt's accessibility
// interfaces, in the process: roles, names, states and values of the
// controls, the picture's points, the table's cells, and the events that
// tell of changes, caught before they would go to the bridge.
#include "app/lesson_window.h"

#include "config/lesson_script.h"
#include "widgets/accessible_events.h"
#include "widgets/paint_box.h"
#include "widgets/panel.h"
#include "widgets/string_grid.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

namespace {
struct Shown {
    QString objectName; // empty for an item without a QObject
    QAccessible::Role role;
    QString name;
    QAccessible::State state;
};

QAccessibleInterface* Of(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Everything a reader reaches from the window, depth first.
void Collect(QAccessibleInterface* node, QList<Shown>& into)
{
    const QObject* object = node->object();
    into.append({object != nullptr ? object->objectName() : QString(), node->role(), node->text(QAccessible::Name),
                 node->state()});
    if (node->role() == QAccessible::Table) {
        return; // its cells are tested on their own
    }
    for (int i = 0; i < node->childCount(); ++i) {
        Collect(node->child(i), into);
    }
}

QList<Shown> Tree(LessonWindow& window)
{
    QList<Shown> all;
    Collect(Of(&window), all);
    return all;
}

bool Showing(const QAccessible::State& state)
{
    return !state.invisible && !state.offscreen;
}

QStringList ChildNames(QAccessibleInterface* parent)
{
    QStringList names;
    for (int i = 0; i < parent->childCount(); ++i) {
        names << parent->child(i)->text(QAccessible::Name);
    }
    return names;
}

void Click(LessonWindow& window, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    window.pressOnDrawingArea(button, at.x(), at.y());
    window.releaseOnDrawingArea(button, at.x(), at.y());
}

// The events the window sends of its own, with the name each object had
// when its event went out.
struct Caught {
    QAccessible::Event type;
    QString name;
};

class EventCatcher {
public:
    EventCatcher()
    {
        widgets::SetAccessibleEventSink([this](QAccessibleEvent& event) {
            QAccessibleInterface* about = event.accessibleInterface();
            caught.append({event.type(), about != nullptr ? about->text(QAccessible::Name) : QString()});
        });
    }
    ~EventCatcher() { widgets::SetAccessibleEventSink({}); }

    // What the window tells from now on is what changes after this state:
    // the window tells its present state once, and that is forgotten.
    void startFrom(LessonWindow& window)
    {
        window.redrawScene();
        QTest::qWait(2 * widgets::AccessibleThrottle::IntervalMs);
        caught.clear();
    }
    EventCatcher(const EventCatcher&) = delete;
    EventCatcher& operator=(const EventCatcher&) = delete;

    QStringList named(QAccessible::Event type, const QString& prefix) const
    {
        QStringList names;
        for (const Caught& event : caught) {
            if (event.type == type && event.name.startsWith(prefix)) {
                names << event.name;
            }
        }
        return names;
    }

    QList<Caught> caught;
};
} // namespace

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
    void pointsOfThePictureWithTheirCoordinates();
    void tableCellsNamedAndTheTypedOnesEditable();
    void cellEditorIsNamedAfterItsCell_data();
    void cellEditorIsNamedAfterItsCell();
    void changesAreToldAFewTimesASecondEndingWithTheLast();
    void pointsThatComeAndGoAreTold();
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
    row("axes, shown", "SpeedButton1", QAccessible::CheckBox, QStringLiteral("Achsen"), true, true);
    row("fine grid, shown", "S16", QAccessible::CheckBox, QStringLiteral("Feines Gitter"), true, true);
    row("coarse grid, hidden", "S10", QAccessible::CheckBox, QStringLiteral("Gitter"), true, false);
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
void TestAccessibility::pointsOfThePictureWithTheirCoordinates()
{
    LessonWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAccessibleInterface* picture = Of(window.drawingArea);
    QCOMPARE(ChildNames(picture), QStringList{"S (0 | 0)"});
    const int32_t shift = window.State.ShiftX;
    const int32_t origin = window.State.Origin();
    Click(window, {shift + origin + 100, origin - 50});  // A at (2 | 1)
    Click(window, {shift + origin - 25, origin + 150});  // B at (-0,5 | -3)
    Click(window, {shift + origin + 50, origin + 50});   // C, deleted again
    Click(window, {shift + origin + 50, origin + 50}, Qt::RightButton);
    QCOMPARE(ChildNames(picture),
             (QStringList{"S (0 | 0)", "A (2 | 1)", "B (-0,5 | -3)", "A' (-2 | -1)", "B' (0,5 | 3)"}));
    window.secondReflectionCheck->setChecked(true);
    const QStringList withT = ChildNames(picture);
    QCOMPARE(withT.size(), 8);
    QVERIFY(withT[1].startsWith(QStringLiteral("T (")));
    QVERIFY(withT[6].startsWith(QStringLiteral("A\" (")));
    QVERIFY(withT[7].startsWith(QStringLiteral("B\" (")));
    // Each point is a graphic in the picture, where it is drawn.
    QAccessibleInterface* a = picture->child(2);
    QCOMPARE(a->role(), QAccessible::Graphic);
    QCOMPARE(a->parent(), picture);
    QCOMPARE(picture->indexOfChild(a), 2);
    const QPoint drawn = window.drawingArea->mapToGlobal(QPoint(shift + origin + 100, origin - 50));
    QCOMPARE(a->rect().center(), drawn);
    QCOMPARE(picture->childAt(drawn.x(), drawn.y()), a);
}

// Cells are named by their text; those a read-back takes are editable.
void TestAccessibility::tableCellsNamedAndTheTypedOnesEditable()
{
    LessonWindow window;
    window.showTableCheck->setChecked(true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAccessibleInterface* grid = Of(window.coordinateTable);
    QAccessibleTableInterface* table = grid->tableInterface();
    QVERIFY(table != nullptr);
    QCOMPARE(table->rowCount(), 5);
    QCOMPARE(table->columnCount(), 9);
    QCOMPARE(table->columnDescription(1), QStringLiteral("x"));
    struct Cell {
        int row; // data rows from 0
        int col;
        QString name;
        bool editable;
    };
    for (const Cell& cell : {Cell{0, 0, "S", false}, Cell{0, 1, "0", true}, Cell{1, 2, "-0,68", true},
                             Cell{0, 4, "", true}, Cell{0, 7, "", false}}) {
        QAccessibleInterface* item = table->cellAt(cell.row, cell.col);
        QCOMPARE(item->role(), QAccessible::Cell);
        QCOMPARE(item->text(QAccessible::Name), cell.name);
        QCOMPARE(bool(item->state().editable), cell.editable);
        QCOMPARE(item->tableCellInterface()->columnHeaderCells().value(0)->text(QAccessible::Name),
                 window.coordinateTable->cell(cell.col, 0));
        QCOMPARE(grid->child(grid->indexOfChild(item)), item);
    }
    // The current cell is the focused child, as Qt's focus events name it.
    window.coordinateTable->setFocus();
    window.coordinateTable->setCurrentCell(1, 2);
    QCOMPARE(grid->focusChild(), table->cellAt(1, 2));
    QVERIFY(grid->focusChild()->state().focused);
}

void TestAccessibility::cellEditorIsNamedAfterItsCell_data()
{
    QTest::addColumn<int>("row"); // data rows from 0
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("name");
    QTest::addRow("x of S") << 0 << 1 << "x von S";
    QTest::addRow("y of T") << 1 << 2 << "y von T";
    QTest::addRow("x of D, not yet placed") << 0 << 4 << "x von D";
    QTest::addRow("label of C") << 4 << 0 << "Punkt C";
    QTest::addRow("y of the image E'") << 4 << 8 << "y von E'";
}

void TestAccessibility::cellEditorIsNamedAfterItsCell()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, name);
    LessonWindow window;
    window.showTableCheck->setChecked(true);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.coordinateTable->setFocus();
    window.coordinateTable->setCurrentCell(row, col);
    QTest::keyClick(window.coordinateTable, Qt::Key_F2);
    QVERIFY(window.coordinateTable->openEditor() != nullptr);
    QCOMPARE(Of(window.coordinateTable->openEditor())->text(QAccessible::Name), name);
}

// A drag of many steps: a reader hears a few names, and the last it hears
// is where the point ended; the cells the program rewrote come with it.
void TestAccessibility::changesAreToldAFewTimesASecondEndingWithTheLast()
{
    LessonWindow window;
    window.showTableCheck->setChecked(true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const int32_t shift = window.State.ShiftX;
    const int32_t origin = window.State.Origin();
    Click(window, {shift + origin + 100, origin - 50});
    EventCatcher events;
    events.startFrom(window);
    window.pressOnDrawingArea(Qt::LeftButton, shift + origin + 100, origin - 50);
    QElapsedTimer clock;
    clock.start();
    int steps = 0;
    for (; clock.elapsed() < 3 * widgets::AccessibleThrottle::IntervalMs; ++steps) {
        window.moveOnDrawingArea(shift + origin + 100 + steps, origin - 50);
        QTest::qWait(5);
    }
    window.releaseOnDrawingArea(Qt::LeftButton, 0, 0);
    QTest::qWait(2 * widgets::AccessibleThrottle::IntervalMs);
    const QStringList heard = events.named(QAccessible::NameChanged, QStringLiteral("A ("));
    QVERIFY2(heard.size() >= 2 && heard.size() <= 5, qPrintable(heard.join(QLatin1Char(','))));
    QVERIFY(steps > 2 * heard.size());
    const QString last = Of(window.drawingArea)->child(1)->text(QAccessible::Name);
    QCOMPARE(heard.last(), last);
    // The table's x cell of A was rewritten at each step; it too ends as shown.
    const QString cellOfA = window.coordinateTable->cell(1, 3);
    QVERIFY(events.named(QAccessible::NameChanged, QString()).contains(cellOfA));
}

void TestAccessibility::pointsThatComeAndGoAreTold()
{
    LessonWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    EventCatcher events;
    events.startFrom(window);
    const int32_t shift = window.State.ShiftX;
    const int32_t origin = window.State.Origin();
    Click(window, {shift + origin + 100, origin - 50});
    QTRY_COMPARE(events.named(QAccessible::ObjectCreated, QString()),
                 (QStringList{"A (2 | 1)", "A' (-2 | -1)"}));
    Click(window, {shift + origin + 100, origin - 50}, Qt::RightButton);
    // The point is gone when its end is told: its name is empty by then.
    QTRY_COMPARE(events.named(QAccessible::ObjectDestroyed, QString()).size(), 2);
    QCOMPARE(ChildNames(Of(window.drawingArea)), QStringList{"S (0 | 0)"});
    // Nothing was renamed: S stayed, and the hidden table's cells are not read.
    QCOMPARE(events.named(QAccessible::NameChanged, QString()), QStringList());
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"

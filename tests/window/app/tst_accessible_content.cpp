// What the window tells a screen reader beyond its controls, through Qt's
// accessibility interfaces in the process: the picture's points with their
// coordinates, the table's cells and its editor, and the events that tell of
// their changes, caught before they would go to the bridge.
#include "accessibility_probe.h"

#include "controls/paint_box.h"
#include "controls/panel.h"
#include "controls/string_grid.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>

using namespace access_test;

class TestAccessibleContent : public QObject {
    Q_OBJECT

private slots:
    void pointsOfThePictureWithTheirCoordinates();
    void aPlaceOnThePictureIsTheMarkDrawnOnTop();
    void tableCellsNamedAndTheTypedOnesEditable();
    void theKeysWalkTheTableAsItIsTold();
    void cellEditorIsNamedAfterItsCell_data();
    void cellEditorIsNamedAfterItsCell();
    void changesAreToldAFewTimesASecondEndingWithTheLast();
    void pointsThatComeAndGoAreTold();
    void aCarryBetweenTwoReportsIsToldPutDown();
    void aPutDownRightAfterAReportIsTold();
    void keysOnThePictureAreToldInWords();
    void quickKeysAreToldAFewTimesEndingWithTheLast();
    void theSimulationButtonTellsItsNewCaption();
};

namespace {
// The messages the window told since the catcher started, in words: the
// notification of the status strip shown anew, with its text then.
QStringList Messages(const EventCatcher& events)
{
    return events.named(QAccessible::ObjectShow, QString());
}

void PressOnPicture(LessonWindow& window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(window.drawingArea, Qt::Key(key), modifiers);
}
} // namespace

void TestAccessibleContent::pointsOfThePictureWithTheirCoordinates()
{
    LessonWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAccessibleInterface* picture = Of(window.drawingArea);
    QCOMPARE(ChildNames(picture), QStringList{"S bei x 0, y 0"});
    const int32_t shift = window.State.ShiftX;
    const int32_t origin = window.State.Origin();
    Click(window, {shift + origin + 100, origin - 50});  // A at (2 | 1)
    Click(window, {shift + origin - 25, origin + 150});  // B at (-0,5 | -3)
    Click(window, {shift + origin + 50, origin + 50});   // C, deleted again
    Click(window, {shift + origin + 50, origin + 50}, Qt::RightButton);
    QCOMPARE(ChildNames(picture),
             (QStringList{"S bei x 0, y 0", "A bei x 2, y 1", "B bei x minus 0,5, y minus 3", "A Strich bei x minus 2, y minus 1", "B Strich bei x 0,5, y 3"}));
    window.secondReflectionCheck->setChecked(true);
    const QStringList withT = ChildNames(picture);
    QCOMPARE(withT.size(), 8);
    QVERIFY(withT[1].startsWith(QStringLiteral("T bei ")));
    QVERIFY(withT[6].startsWith(QStringLiteral("A zwei Strich bei ")));
    QVERIFY(withT[7].startsWith(QStringLiteral("B zwei Strich bei ")));
    // Each point is a graphic in the picture, where it is drawn.
    QAccessibleInterface* a = picture->child(2);
    QCOMPARE(a->role(), QAccessible::Graphic);
    QCOMPARE(a->parent(), picture);
    QCOMPARE(picture->indexOfChild(a), 2);
    const QPoint drawn = window.drawingArea->mapToGlobal(QPoint(shift + origin + 100, origin - 50));
    QCOMPARE(a->rect().center(), drawn);
    QCOMPARE(picture->childAt(drawn.x(), drawn.y()), a);
}

// A reader following the pointer hears the mark it sees: where A is
// dragged onto S, A and its image lie under S, which is drawn last.
void TestAccessibleContent::aPlaceOnThePictureIsTheMarkDrawnOnTop()
{
    LessonWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const int32_t shift = window.State.ShiftX;
    const int32_t origin = window.State.Origin();
    const QPoint a(shift + origin + 100, origin - 50);
    const QPoint s(shift + origin, origin);
    Click(window, a);
    window.pressOnDrawingArea(Qt::LeftButton, a.x(), a.y());
    window.moveOnDrawingArea(s.x(), s.y());
    window.releaseOnDrawingArea(Qt::LeftButton, s.x(), s.y());
    QAccessibleInterface* picture = Of(window.drawingArea);
    QCOMPARE(ChildNames(picture), (QStringList{"S bei x 0, y 0", "A bei x 0, y 0", "A Strich bei x 0, y 0"}));
    const QPoint onScreen = window.drawingArea->mapToGlobal(s);
    QAccessibleInterface* found = picture->childAt(onScreen.x(), onScreen.y());
    QVERIFY(found != nullptr);
    QCOMPARE(found->text(QAccessible::Name), QStringLiteral("S bei x 0, y 0"));
}

// A reader's row is one point (the grid's three groups one under the
// other), headed by the point's name; cells are named by their text, the
// label cell of a point not set says so, and each cell's description says
// whose coordinate it is and whether it takes typing.
void TestAccessibleContent::tableCellsNamedAndTheTypedOnesEditable()
{
    LessonWindow window;
    window.showTableCheck->setChecked(true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAccessibleInterface* grid = Of(window.coordinateTable);
    QAccessibleTableInterface* table = grid->tableInterface();
    QVERIFY(table != nullptr);
    QCOMPARE(table->rowCount(), 15);
    QCOMPARE(table->columnCount(), 3);
    QCOMPARE(table->columnDescription(1), QStringLiteral("x"));
    struct Cell {
        int row; // a reader's rows: S, T, A to H, A' to E'
        int col;
        QString point; // the row header's name
        QString name;
        QString description;
        bool editable;
    };
    for (const Cell& cell : {Cell{0, 0, "S", "S", "Punkt S, nicht eingebbar", false}, Cell{0, 1, "S", "0", "x von S, eingebbar", true},
                             Cell{1, 2, "T", "minus 0,68", "y von T, eingebbar", true},
                             Cell{5, 0, "D", "D, leer", "Punkt D, nicht eingebbar", false},
                             Cell{5, 1, "D", "", "x von D, eingebbar", true}, Cell{10, 1, "A Strich", "", "x von A Strich, nicht eingebbar", false}}) {
        QAccessibleInterface* item = table->cellAt(cell.row, cell.col);
        QCOMPARE(item->role(), QAccessible::Cell);
        QCOMPARE(item->text(QAccessible::Name), cell.name);
        QCOMPARE(item->text(QAccessible::Description), cell.description);
        QCOMPARE(bool(item->state().editable), cell.editable);
        QAccessibleTableCellInterface* place = item->tableCellInterface();
        QCOMPARE(place->rowIndex(), cell.row);
        QCOMPARE(place->columnIndex(), cell.col);
        QCOMPARE(place->columnHeaderCells().value(0)->text(QAccessible::Name),
                 window.coordinateTable->cell(cell.col, 0));
        QAccessibleInterface* header = place->rowHeaderCells().value(0);
        QCOMPARE(header->role(), QAccessible::RowHeader);
        QCOMPARE(header->text(QAccessible::Name), cell.point);
        QCOMPARE(grid->child(grid->indexOfChild(item)), item);
        QCOMPARE(grid->child(grid->indexOfChild(header)), header);
    }
    // The current cell is the focused child, as Qt's focus events name it:
    // x of D, in the grid's first row and fifth column.
    window.coordinateTable->setFocus();
    window.coordinateTable->setCurrentCell(0, 4);
    QCOMPARE(grid->focusChild(), table->cellAt(5, 1));
    QVERIFY(grid->focusChild()->state().focused);
}

// The keys walk the table as it is told: Down from S visits the reader's
// rows one by one, all fifteen, images included, and Tab a row's three
// cells before the next row.
void TestAccessibleContent::theKeysWalkTheTableAsItIsTold()
{
    LessonWindow window;
    window.showTableCheck->setChecked(true);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QAccessibleTableInterface* table = Of(window.coordinateTable)->tableInterface();
    window.coordinateTable->setFocus();
    window.coordinateTable->setCurrentCell(0, 0);
    QStringList walked;
    for (int row = 0; row < table->rowCount(); ++row) {
        QCOMPARE(Of(window.coordinateTable)->focusChild(), table->cellAt(row, 0));
        walked << table->cellAt(row, 0)->tableCellInterface()->rowHeaderCells().value(0)->text(QAccessible::Name);
        QTest::keyClick(window.coordinateTable, Qt::Key_Down);
    }
    QCOMPARE(walked, (QStringList{"S", "T", "A", "B", "C", "D", "E", "F", "G", "H", "A Strich", "B Strich",
                                  "C Strich", "D Strich", "E Strich"}));
    window.coordinateTable->setCurrentCell(0, 0);
    for (int cell = 0; cell < 6; ++cell) {
        QCOMPARE(Of(window.coordinateTable)->focusChild(), table->cellAt(cell / 3, cell % 3));
        QTest::keyClick(window.coordinateTable, Qt::Key_Tab);
    }
}

void TestAccessibleContent::cellEditorIsNamedAfterItsCell_data()
{
    QTest::addColumn<int>("row"); // data rows from 0
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("name");
    QTest::addRow("x of S") << 0 << 1 << "x von S";
    QTest::addRow("y of T") << 1 << 2 << "y von T";
    QTest::addRow("x of D, not yet placed") << 0 << 4 << "x von D";
    QTest::addRow("y of H") << 4 << 5 << "y von H";
    // White cells, which the program writes anew, open no editor.
    QTest::addRow("label of C") << 4 << 0 << "";
    QTest::addRow("y of the image E'") << 4 << 8 << "";
}

void TestAccessibleContent::cellEditorIsNamedAfterItsCell()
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
    const QString before = window.coordinateTable->cell(col, row + 1);
    QTest::keyClick(window.coordinateTable, Qt::Key_F2);
    if (name.isEmpty()) {
        QCOMPARE(window.coordinateTable->openEditor(), nullptr);
        QTest::keyClicks(window.coordinateTable, QStringLiteral("7"));
        QCOMPARE(window.coordinateTable->openEditor(), nullptr);
        QCOMPARE(window.coordinateTable->cell(col, row + 1), before);
        return;
    }
    QVERIFY(window.coordinateTable->openEditor() != nullptr);
    QCOMPARE(Of(window.coordinateTable->openEditor())->text(QAccessible::Name), name);
}

// A drag of many steps: a reader hears a few names, and the last it hears
// is where the point ended; the cells the program rewrote come with it.
void TestAccessibleContent::changesAreToldAFewTimesASecondEndingWithTheLast()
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
    const QStringList heard = events.named(QAccessible::NameChanged, QStringLiteral("A bei "));
    QVERIFY2(heard.size() >= 2 && heard.size() <= 5, qPrintable(heard.join(QLatin1Char(','))));
    QVERIFY(steps > 2 * heard.size());
    const QString last = Of(window.drawingArea)->child(1)->text(QAccessible::Name);
    QCOMPARE(heard.last(), last);
    // The table's x cell of A was rewritten at each step; it too ends as shown.
    const QString cellOfA = window.coordinateTable->cell(1, 3);
    QVERIFY(events.named(QAccessible::NameChanged, QString()).contains(cellOfA));
}

// A carry that begins and ends before the report's timer runs (a quick
// drag; in a busy browser, touches that run before any timer): its end is
// told all the same.
void TestAccessibleContent::aCarryBetweenTwoReportsIsToldPutDown()
{
    LessonWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const int32_t shift = window.State.ShiftX;
    const int32_t origin = window.State.Origin();
    Click(window, {shift + origin + 100, origin - 50});
    EventCatcher events;
    events.startFrom(window);
    window.pressOnDrawingArea(Qt::LeftButton, shift + origin + 100, origin - 50);
    for (int step = 1; step <= 10; ++step) {
        window.moveOnDrawingArea(shift + origin + 100 - 10 * step, origin - 50);
    }
    window.releaseOnDrawingArea(Qt::LeftButton, 0, 0);
    QTest::qWait(2 * widgets::AccessibleThrottle::IntervalMs);
    QCOMPARE(Messages(events),
             QStringList{"A abgelegt bei x 0, y 1, Bildpunkt A Strich bei x 0, y minus 1"});
}

// The report came after the carry's last move: the put-down, which draws
// nothing anew, is told all the same.
void TestAccessibleContent::aPutDownRightAfterAReportIsTold()
{
    LessonWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const int32_t shift = window.State.ShiftX;
    const int32_t origin = window.State.Origin();
    Click(window, {shift + origin + 100, origin - 50});
    EventCatcher events;
    events.startFrom(window);
    window.pressOnDrawingArea(Qt::LeftButton, shift + origin + 100, origin - 50);
    window.moveOnDrawingArea(shift + origin, origin - 50);
    QTest::qWait(2 * widgets::AccessibleThrottle::IntervalMs);
    window.releaseOnDrawingArea(Qt::LeftButton, 0, 0);
    QTest::qWait(2 * widgets::AccessibleThrottle::IntervalMs);
    QCOMPARE(Messages(events),
             QStringList{"A abgelegt bei x 0, y 1, Bildpunkt A Strich bei x 0, y minus 1"});
}

void TestAccessibleContent::pointsThatComeAndGoAreTold()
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
                 (QStringList{"A bei x 2, y 1", "A Strich bei x minus 2, y minus 1"}));
    Click(window, {shift + origin + 100, origin - 50}, Qt::RightButton);
    // The point is gone when its end is told: its name is empty by then.
    QTRY_COMPARE(events.named(QAccessible::ObjectDestroyed, QString()).size(), 2);
    QCOMPARE(ChildNames(Of(window.drawingArea)), QStringList{"S bei x 0, y 0"});
    // Nothing was renamed: S stayed, and the hidden table's cells are not read.
    QCOMPARE(events.named(QAccessible::NameChanged, QString()), QStringList());
}

// Every key on the drawing area is answered in words, through the status
// strip's notification, which Orca speaks whatever has the focus.
void TestAccessibleContent::keysOnThePictureAreToldInWords()
{
    LessonWindow window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.drawingArea->setFocus(Qt::TabFocusReason);
    QAccessibleInterface* strip = Of(window.bottomStrip);
    QCOMPARE(strip->role(), QAccessible::StatusBar);
    QAccessibleInterface* notification = strip->child(strip->childCount() - 1);
    QCOMPARE(notification->role(), QAccessible::Notification);
    QCOMPARE(strip->indexOfChild(notification), strip->childCount() - 1);
    EventCatcher events;
    events.startFrom(window);
    // The pointer starts in the middle: paint-box (412, 335), world (0,52 | 0,02).
    struct Step {
        int key;
        Qt::KeyboardModifiers modifiers;
        QString told;
    };
    const QList<Step> steps = {
        {Qt::Key_Right, Qt::NoModifier, "x 0,72"},
        {Qt::Key_Space, Qt::NoModifier, "A gesetzt bei x 0,72, y 0,02, Bildpunkt A Strich bei x minus 0,72, y minus 0,02"},
        {Qt::Key_S, Qt::NoModifier, "S bei x 0, y 0"},
        {Qt::Key_A, Qt::NoModifier, "A bei x 0,72, y 0,02, Bildpunkt A Strich bei x minus 0,72, y minus 0,02"},
        {Qt::Key_Space, Qt::NoModifier, "A aufgenommen"},
        {Qt::Key_Up, Qt::ShiftModifier, "y 1,02, A Strich y minus 1,02"},
        {Qt::Key_Space, Qt::NoModifier, "A abgelegt bei x 0,72, y 1,02, Bildpunkt A Strich bei x minus 0,72, y minus 1,02"},
        {Qt::Key_B, Qt::NoModifier, "Kein Punkt B"},
        {Qt::Key_Delete, Qt::NoModifier, "A gelöscht"},
    };
    for (const Step& step : steps) {
        const int before = int(Messages(events).size());
        PressOnPicture(window, step.key, step.modifiers);
        QTRY_COMPARE(Messages(events).size(), before + 1);
        QCOMPARE(Messages(events).last(), step.told);
        QCOMPARE(notification->text(QAccessible::Name), step.told);
        QTest::qWait(widgets::AccessibleThrottle::IntervalMs);
    }
    // Where Am I reads the canvas's description: what it holds, where the pointer is.
    QCOMPARE(Of(window.drawingArea)->text(QAccessible::Description),
             QStringLiteral("S bei x 0, y 0, noch kein Punkt. Zeiger bei x 0,72, y 1,02. F1 nennt die Tasten"));
    // Nothing is told while nothing changes.
    const int told = int(Messages(events).size());
    QTest::qWait(3 * widgets::AccessibleThrottle::IntervalMs);
    QCOMPARE(Messages(events).size(), told);
}

// Twenty steps quicker than the throttle: a few messages, the last where
// the pointer ended; and a ninth point is refused in words.
void TestAccessibleContent::quickKeysAreToldAFewTimesEndingWithTheLast()
{
    LessonWindow window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.drawingArea->setFocus(Qt::TabFocusReason);
    EventCatcher events;
    events.startFrom(window);
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 20; ++i) {
        PressOnPicture(window, Qt::Key_Right, Qt::ControlModifier);
        QTest::qWait(10);
    }
    const qint64 spent = clock.elapsed();
    QTRY_COMPARE(Messages(events).value(Messages(events).size() - 1), QStringLiteral("x 0,92"));
    QTest::qWait(2 * widgets::AccessibleThrottle::IntervalMs);
    const QStringList told = Messages(events);
    QVERIFY2(told.size() <= spent / widgets::AccessibleThrottle::IntervalMs + 2, qPrintable(told.join(" | ")));
    QCOMPARE(told.last(), QStringLiteral("x 0,92"));
    for (int i = 0; i < 9; ++i) {
        PressOnPicture(window, Qt::Key_Right);
        QTest::qWait(widgets::AccessibleThrottle::IntervalMs + 20);
        PressOnPicture(window, Qt::Key_Space);
        QTest::qWait(widgets::AccessibleThrottle::IntervalMs + 20);
    }
    QTRY_COMPARE(Messages(events).last(), QStringLiteral("Kein neuer Punkt: höchstens acht Punkte"));
    QCOMPARE(window.State.PointCount, 8);
}

// The button's caption alone reaches no reader in words; the window tells it.
void TestAccessibleContent::theSimulationButtonTellsItsNewCaption()
{
    LessonWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    EventCatcher events;
    events.startFrom(window);
    window.simulationButton->click();
    QCOMPARE(Messages(events), QStringList{"Stopp"});
    // The animation moves S: nothing is told of it.
    QTest::qWait(4 * widgets::AccessibleThrottle::IntervalMs);
    window.simulationButton->click();
    // The stop says where the sweep left S.
    QCOMPARE(Messages(events).size(), 2);
    QVERIFY2(Messages(events).last().startsWith(QStringLiteral("Simulation. S steht bei x ")),
             qPrintable(Messages(events).last()));
}

QTEST_MAIN(TestAccessibleContent)
#include "tst_accessible_content.moc"

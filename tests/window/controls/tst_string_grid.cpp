// Real key and mouse events through the window system, so that focus,
// implicit grabs and the cell editor behave as they do for a user.
#define QTEST_QPA_MOUSE_HANDLING

#include "grid_host.h"

#include <QHeaderView>

using grid_test::Cell;
using grid_test::GridHost;
using grid_test::Press;
using grid_test::Type;
using widgets::StringGrid;

// Tests when the grid reports a click, and when typed text reaches the cell. Each test function
// builds its own GridHost, usually makes a cell current with clickCell, sends input and compares
// the current cell, the click count and the stored text. Cells are written as {column, row}:
// columns run from 0 to 8, row 0 is the heading and rows 1 to 5 hold data.
class TestStringGrid : public QObject {
    Q_OBJECT

private slots:
    void keyThatMovesTheCurrentCellClicksOnce_data();
    void keyThatMovesTheCurrentCellClicksOnce();
    void keyThatDoesNotMoveDoesNotClick_data();
    void keyThatDoesNotMoveDoesNotClick();
    void typedTextIsStoredBeforeTheClick_data();
    void typedTextIsStoredBeforeTheClick();
    void typedTextIsStoredWithoutAClick_data();
    void typedTextIsStoredWithoutAClick();
    void mouseClickOnADataCellClicksOnRelease_data();
    void mouseClickOnADataCellClicksOnRelease();
    void clickOnAnotherCellWhileEditingStoresFirst();
    void pressAwayFromTheDataCellsDoesNotClick_data();
    void pressAwayFromTheDataCellsDoesNotClick();
    void otherButtonsNeitherMoveNorClick_data();
    void otherButtonsNeitherMoveNorClick();
    void dragAcrossCellsClicksOnceOnRelease();
    void doubleClickOpensTheEditorWithOneClickPerRelease();
    void focusComingByKeyboardDoesNotClick();
    void programChangesDoNotClick();
    void writingACellReachesTheOpenEditor_data();
    void writingACellReachesTheOpenEditor();
};

void TestStringGrid::keyThatMovesTheCurrentCellClicksOnce_data()
{
    QTest::addColumn<Cell>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<Cell>("to");
    QTest::addRow("Tab") << Cell{1, 1} << int(Qt::Key_Tab) << 0 << Cell{2, 1};
    // Column 8 is the last, so Tab goes on at column 0 of the next row.
    QTest::addRow("Tab at the end of a row") << Cell{8, 1} << int(Qt::Key_Tab) << 0 << Cell{0, 2};
    // Qt reports Shift+Tab as the key Backtab, with the Shift modifier still set.
    QTest::addRow("Shift+Tab") << Cell{2, 3} << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << Cell{1, 3};
    QTest::addRow("Right") << Cell{1, 2} << int(Qt::Key_Right) << 0 << Cell{2, 2};
    QTest::addRow("Left") << Cell{4, 2} << int(Qt::Key_Left) << 0 << Cell{3, 2};
    QTest::addRow("Down") << Cell{1, 1} << int(Qt::Key_Down) << 0 << Cell{1, 2};
    QTest::addRow("Up") << Cell{5, 4} << int(Qt::Key_Up) << 0 << Cell{5, 3};
    // The five data rows count as one page here, so Page Down from row 1 ends at row 5; Page Up
    // goes back to row 1, not into the heading.
    QTest::addRow("Page Down") << Cell{2, 1} << int(Qt::Key_PageDown) << 0 << Cell{2, 5};
    QTest::addRow("Page Up") << Cell{4, 5} << int(Qt::Key_PageUp) << 0 << Cell{4, 1};
}

void TestStringGrid::keyThatMovesTheCurrentCellClicksOnce()
{
    QFETCH(Cell, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(Cell, to);
    GridHost host;
    QVERIFY(host.show());
    host.clickCell(from);
    // Makes sure of the starting cell; otherwise a wrong start could pass for a wrong move.
    QCOMPARE(host.current(), from);
    Press(key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(host.current(), to);
    // Only the key's click is expected: the one that clickCell makes to set the start is not part
    // of the count.
    QCOMPARE(host.clicks->count(), 1);
}

void TestStringGrid::keyThatDoesNotMoveDoesNotClick_data()
{
    QTest::addColumn<Cell>("from");
    QTest::addColumn<int>("key");
    // Row 1 is the top for the current cell, since row 0 is the heading.
    QTest::addRow("Up in the first data row") << Cell{1, 1} << int(Qt::Key_Up);
    QTest::addRow("Left in the first column") << Cell{0, 3} << int(Qt::Key_Left);
    QTest::addRow("Down in the last row") << Cell{4, 5} << int(Qt::Key_Down);
    // No editor is open in this test, so Enter and Escape have nothing to store or drop and must
    // leave the cell as it is.
    QTest::addRow("Enter") << Cell{2, 2} << int(Qt::Key_Return);
    QTest::addRow("Escape") << Cell{2, 2} << int(Qt::Key_Escape);
}

void TestStringGrid::keyThatDoesNotMoveDoesNotClick()
{
    QFETCH(Cell, from);
    QFETCH(int, key);
    GridHost host;
    QVERIFY(host.show());
    host.clickCell(from);
    Press(key);
    QCOMPARE(host.current(), from);
    QCOMPARE(host.clicks->count(), 0);
}

void TestStringGrid::typedTextIsStoredBeforeTheClick_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<Cell>("to");
    QTest::addRow("Tab") << int(Qt::Key_Tab) << 0 << Cell{2, 1};
    QTest::addRow("Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << Cell{0, 1};
    QTest::addRow("Down") << int(Qt::Key_Down) << 0 << Cell{1, 2};
    QTest::addRow("Page Down") << int(Qt::Key_PageDown) << 0 << Cell{1, 5};
}

void TestStringGrid::typedTextIsStoredBeforeTheClick()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(Cell, to);
    GridHost host;
    QVERIFY(host.show());
    host.grid->setCell(1, 1, QStringLiteral("0"));
    host.clickCell({1, 1});
    Type(QStringLiteral("1,5"));
    // While the editor is open the typed text lives only there: the cell still reads "0" and no
    // click has been reported.
    QVERIFY(host.grid->openEditor() != nullptr);
    QCOMPARE(host.grid->cell(1, 1), QStringLiteral("0"));
    QCOMPARE(host.clicks->count(), 0);
    Press(key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(host.current(), to);
    // seenAtClick holds the edited cell's text as read at each click. One entry "1,5" therefore
    // proves two things: there was one click, and the text was stored before it. A click sent too
    // early would have recorded "0".
    QCOMPARE(host.seenAtClick, QStringList{QStringLiteral("1,5")});
}

void TestStringGrid::typedTextIsStoredWithoutAClick_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("stored");
    QTest::addRow("Enter") << "enter" << "1,5";
    QTest::addRow("focus moves to another control") << "focus" << "1,5";
    QTest::addRow("Escape keeps the old text") << "escape" << "0";
}

void TestStringGrid::typedTextIsStoredWithoutAClick()
{
    QFETCH(QString, how);
    QFETCH(QString, stored);
    GridHost host;
    QVERIFY(host.show());
    host.grid->setCell(1, 1, QStringLiteral("0"));
    host.clickCell({1, 1});
    Type(QStringLiteral("1,5"));
    if (how == QLatin1String("enter")) {
        Press(Qt::Key_Return);
    } else if (how == QLatin1String("escape")) {
        Press(Qt::Key_Escape);
    } else {
        QTest::mouseClick(host.elsewhere, Qt::LeftButton, {}, QPoint(5, 5));
        // If the focus had stayed in the grid, the text would not have been stored for the reason
        // this row names.
        QCOMPARE(QApplication::focusWidget(), host.elsewhere);
    }
    // Retries with the event loop running, as the editor may go away only after the input has been
    // handled.
    QTRY_VERIFY(host.grid->openEditor() == nullptr);
    QCOMPARE(host.grid->cell(1, 1), stored);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(host.current(), (Cell{1, 1}));
    QCOMPARE(host.clicks->count(), 0);
}

void TestStringGrid::mouseClickOnADataCellClicksOnRelease_data()
{
    QTest::addColumn<QString>("before");
    QTest::addRow("grid has the focus") << "grid";
    QTest::addRow("another control has the focus") << "elsewhere";
    // Without the earlier clickCell the press has to set a current cell where there was none.
    QTest::addRow("grid never had a current cell") << "fresh";
}

void TestStringGrid::mouseClickOnADataCellClicksOnRelease()
{
    QFETCH(QString, before);
    GridHost host;
    QVERIFY(host.show());
    if (before != QLatin1String("fresh")) {
        host.clickCell({1, 1});
    }
    if (before == QLatin1String("elsewhere")) {
        host.elsewhere->setFocus();
    }
    // Press and release use the same point, so this is a plain click and not a drag.
    const QPoint at = host.centreOf({4, 3});
    QTest::mousePress(host.grid->viewport(), Qt::LeftButton, {}, at);
    // The press already moves the current cell, but the click waits for the release; a handler
    // that runs on the click thus finds the new cell current.
    QCOMPARE(host.current(), (Cell{4, 3}));
    QCOMPARE(host.clicks->count(), 0);
    QTest::mouseRelease(host.grid->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(host.clicks->count(), 1);
}

void TestStringGrid::clickOnAnotherCellWhileEditingStoresFirst()
{
    GridHost host;
    QVERIFY(host.show());
    host.clickCell({1, 1});
    Type(QStringLiteral("2"));
    // One mouse click has to do three things in order: store "2" in {1, 1}, move to {5, 4}, then
    // report the click. The recorded text shows that storing came first.
    QTest::mouseClick(host.grid->viewport(), Qt::LeftButton, {}, host.centreOf({5, 4}));
    QCOMPARE(host.current(), (Cell{5, 4}));
    QCOMPARE(host.seenAtClick, QStringList{QStringLiteral("2")});
    QVERIFY(host.grid->openEditor() == nullptr);
}

void TestStringGrid::pressAwayFromTheDataCellsDoesNotClick_data()
{
    QTest::addColumn<QString>("where");
    QTest::addRow("heading row") << "heading";
    QTest::addRow("empty ground below the last row") << "below";
}

void TestStringGrid::pressAwayFromTheDataCellsDoesNotClick()
{
    QFETCH(QString, where);
    GridHost host;
    QVERIFY(host.show());
    host.clickCell({1, 1});
    if (where == QLatin1String("heading")) {
        // The heading is a widget of its own with its own viewport, so the click must go there and
        // not to the grid's viewport.
        QTest::mouseClick(host.grid->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(100, 8));
    } else {
        // Five pixels above the viewport's lower edge, which is empty ground only as long as the
        // rows do not fill the grid.
        QTest::mouseClick(host.grid->viewport(), Qt::LeftButton, {}, QPoint(100, host.grid->viewport()->height() - 5));
    }
    QCOMPARE(host.current(), (Cell{1, 1}));
    QCOMPARE(host.clicks->count(), 0);
}

void TestStringGrid::otherButtonsNeitherMoveNorClick_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addRow("right") << Qt::RightButton;
    QTest::addRow("middle") << Qt::MiddleButton;
}

// A value typed into a cell must not be read back because the learner
// opened a context click on another cell.
void TestStringGrid::otherButtonsNeitherMoveNorClick()
{
    QFETCH(Qt::MouseButton, button);
    GridHost host;
    QVERIFY(host.show());
    host.clickCell({1, 1});
    QTest::mouseClick(host.grid->viewport(), button, {}, host.centreOf({4, 3}));
    // A double click is tried as well, because with the left button it opens the editor.
    QTest::mouseDClick(host.grid->viewport(), button, {}, host.centreOf({4, 3}));
    QCOMPARE(host.current(), (Cell{1, 1}));
    QCOMPARE(host.clicks->count(), 0);
    QVERIFY(host.grid->openEditor() == nullptr);
}

void TestStringGrid::dragAcrossCellsClicksOnceOnRelease()
{
    GridHost host;
    QVERIFY(host.show());
    host.clickCell({1, 1});
    // The drag starts on another cell than the current one and crosses two more. The current cell
    // follows the mouse to {3, 4}, yet the whole drag counts as one click, at the release.
    QTest::mousePress(host.grid->viewport(), Qt::LeftButton, {}, host.centreOf({1, 2}));
    QTest::mouseMove(host.grid->viewport(), host.centreOf({2, 3}));
    QTest::mouseMove(host.grid->viewport(), host.centreOf({3, 4}));
    QCOMPARE(host.clicks->count(), 0);
    QTest::mouseRelease(host.grid->viewport(), Qt::LeftButton, {}, host.centreOf({3, 4}));
    QCOMPARE(host.current(), (Cell{3, 4}));
    QCOMPARE(host.clicks->count(), 1);
}

// The second press of a double click is a press on a data cell like the
// first, so each release clicks.
void TestStringGrid::doubleClickOpensTheEditorWithOneClickPerRelease()
{
    GridHost host;
    QVERIFY(host.show());
    host.grid->setCell(2, 2, QStringLiteral("7"));
    // Another cell is current first, so the double click also has to move to {2, 2} before it
    // opens the editor there.
    host.clickCell({1, 1});
    QTest::mouseDClick(host.grid->viewport(), Qt::LeftButton, {}, host.centreOf({2, 2}));
    QCOMPARE(host.current(), (Cell{2, 2}));
    QVERIFY(host.grid->openEditor() != nullptr);
    QCOMPARE(host.clicks->count(), 2);
}

void TestStringGrid::focusComingByKeyboardDoesNotClick()
{
    GridHost host;
    QVERIFY(host.show());
    // No cell has been clicked yet, so a current cell that is picked as the focus arrives must not
    // count as a click either.
    host.elsewhere->setFocus();
    QCOMPARE(QApplication::focusWidget(), host.elsewhere);
    Press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), host.grid);
    QCOMPARE(host.clicks->count(), 0);
}

void TestStringGrid::programChangesDoNotClick()
{
    GridHost host;
    QVERIFY(host.show());
    host.clickCell({1, 1});
    for (int row = 1; row <= 5; ++row) {
        for (int col = 0; col < 9; ++col) {
            // The loops also write the current cell {1, 1}, where a changed text could most easily
            // be taken for user input.
            host.grid->setCell(col, row, QStringLiteral("%1").arg(col * row));
        }
    }
    // Six rows are the heading and the five data rows, and nine columns are those just filled, so
    // nothing is cut off and cell {8, 5} still holds 8 * 5 = 40.
    host.grid->setRowCountWithHeading(6);
    host.grid->setColCount(9);
    QCOMPARE(host.clicks->count(), 0);
    QCOMPARE(host.grid->cell(8, 5), QStringLiteral("40"));
}

void TestStringGrid::writingACellReachesTheOpenEditor_data()
{
    QTest::addColumn<Cell>("written");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("editorShows");
    QTest::addRow("new text in the edited cell") << Cell{1, 1} << "3" << "3";
    // The cell already holds "0" while the editor shows "7". The write must reach the editor
    // although the stored text does not change, so reacting to changes alone would not be enough.
    QTest::addRow("the stored text again") << Cell{1, 1} << "0" << "0";
    QTest::addRow("empty text") << Cell{1, 1} << "" << "";
    // A write elsewhere must not disturb the typing: the editor keeps "7".
    QTest::addRow("another cell") << Cell{2, 1} << "3" << "7";
    QTest::addRow("the heading above") << Cell{1, 0} << "3" << "7";
}

void TestStringGrid::writingACellReachesTheOpenEditor()
{
    QFETCH(Cell, written);
    QFETCH(QString, text);
    QFETCH(QString, editorShows);
    GridHost host;
    QVERIFY(host.show());
    host.grid->setCell(1, 1, QStringLiteral("0"));
    host.clickCell({1, 1});
    Type(QStringLiteral("7"));
    auto* editor = qobject_cast<QLineEdit*>(host.grid->openEditor());
    // The cast gives null if no editor is open or it is not a line edit; the check ends the test
    // before the pointer is used.
    QVERIFY(editor != nullptr);
    host.grid->setCell(written.col, written.row, text);
    QCOMPARE(editor->text(), editorShows);
    QCOMPARE(host.grid->cell(written.col, written.row), text);
    // From here on the editor pointer is not used again, as closing may destroy the editor.
    Press(Qt::Key_Return);
    QTRY_VERIFY(host.grid->openEditor() == nullptr);
    // Enter stores what the editor showed: "3" after a write to this cell, but "7" if only another
    // cell was written.
    QCOMPARE(host.grid->cell(1, 1), editorShows);
    QCOMPARE(host.clicks->count(), 0);
}

QTEST_MAIN(TestStringGrid)
#include "tst_string_grid.moc"

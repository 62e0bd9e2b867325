// The coordinate table in the real window, driven with real key and mouse
// events through the window system.
#define QTEST_QPA_MOUSE_HANDLING

#include "table_window_fixture.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using geometry::IndexS;
using geometry::IndexT;
using geometry::StoredPoint;
using table_test::Act;
using table_test::ClickCell;
using table_test::ClickCheckBox;
using table_test::PlacePoints;
using table_test::PointClicks;
using table_test::Prepare;
using table_test::ShowActive;

namespace {
// The data rows as "|"-separated cells, row 1 first.
QStringList Rows(const LessonWindow& window)
{
    QStringList rows;
    // Row 0 is the heading and is counted by rowCountWithHeading(), so the data starts at 1. An
    // empty row of 9 cells becomes 8 bars.
    for (int row = 1; row < window.coordinateTable->rowCountWithHeading(); ++row) {
        QStringList cells;
        for (int col = 0; col < window.coordinateTable->colCount(); ++col) {
            cells << window.coordinateTable->cell(col, row);
        }
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// S, T and the live points: a read-back also writes the entries behind the
// count, which no reader looks at.
QList<StoredPoint> LivePoints(const LessonWindow& window)
{
    QList<StoredPoint> points{window.State.PointTable[IndexS], window.State.PointTable[IndexT]};
    // Points are numbered from 1, so the last live entry is PointCount itself: A is 1, B is 2 and
    // C is 3.
    for (int i = 1; i <= window.State.PointCount; ++i) {
        points << window.State.PointTable[size_t(i)];
    }
    return points;
}

// The first three columns hold S, T, A, B and C, the next three D and its successors, the last
// three the image points. An image is the point reflected in S: with S at 0|0, A at 1|1 gives A'
// at -1|-1.
const QStringList ThreePointRows{"S|0|0||||A'|-1|-1", "T|0,68|-0,68||||B'|-2|-2", "A|1|1||||C'|-3|-3",
                                 "B|2|2||||||", "C|3|3||||||"};

// "i=x,y" (point-table entry and stored point) or "c,r=text" (grid cell).
std::pair<QStringList, QString> Split(const QString& item)
{
    // "2=336,236" gives {"2"} and "336,236"; "0,5=" gives {"0", "5"} and an empty text, which
    // stands for a cell that must be empty.
    const qsizetype equals = item.indexOf(QLatin1Char('='));
    return {item.left(equals).split(QLatin1Char(',')), item.mid(equals + 1)};
}
} // namespace

class TestTableWindow : public QObject {
    Q_OBJECT

private slots:
    void fillFollowsEveryRendering_data();
    void fillFollowsEveryRendering();
    void typedCoordinateTakesEffectOnMovingOn_data();
    void typedCoordinateTakesEffectOnMovingOn();
    void storedTextWaitsForTheNextMove();
    void storedTextIsReplacedByTheNextRendering_data();
    void storedTextIsReplacedByTheNextRendering();
    void openEditorTakesTheFilledText_data();
    void openEditorTakesTheFilledText();
    void movingAroundWithoutTypingChangesNothing();
    void tableSwitchChangesOnlyThePaintBoxHeight();
    void copyButtonPutsTheTableOnTheClipboard_data();
    void copyButtonPutsTheTableOnTheClipboard();
    void historyKeysInTheCellEditor_data();
    void historyKeysInTheCellEditor();
};

void TestTableWindow::fillFollowsEveryRendering_data()
{
    QTest::addColumn<bool>("shown");
    QTest::addRow("table hidden") << false;
    QTest::addRow("table shown") << true;
}

void TestTableWindow::fillFollowsEveryRendering()
{
    QFETCH(bool, shown);
    LessonWindow window;
    QVERIFY(ShowActive(window));
    // The table starts hidden, so one click shows it. The expectations below are the same for both
    // rows: the grid is filled even while nobody can see it.
    if (shown) {
        ClickCheckBox(window.showTableCheck);
    }
    QCOMPARE(window.tablePanel->isVisible(), shown);
    // Without points just S and T have rows; the grid still keeps its five data rows.
    QCOMPARE(Rows(window),
             (QStringList{"S|0|0||||||", "T|0,68|-0,68||||||", "||||||||", "||||||||", "||||||||"}));

    PlacePoints(window, 3);
    QCOMPARE(Rows(window), ThreePointRows);

    QTest::mouseClick(window.drawingArea, Qt::RightButton, {}, PointClicks[1]); // B goes, C becomes B
    QCOMPARE(Rows(window), (QStringList{"S|0|0||||A'|-1|-1", "T|0,68|-0,68||||B'|-3|-3", "A|1|1||||||",
                                        "B|3|3||||||", "||||||||"}));

    // S is stored at x = 336 and drawn at 386, since the panel adds a shift of 50. Moving 25
    // pixels is half a unit.
    QTest::mousePress(window.drawingArea, Qt::LeftButton, {}, QPoint(386, 336)); // S
    QTest::mouseMove(window.drawingArea, QPoint(411, 336));
    // Checked in the middle of the drag, before the release. With S at 0,5|0 the image of A is 2 *
    // 0,5 - 1 = 0 and 2 * 0 - 1 = -1.
    QCOMPARE(Rows(window), (QStringList{"S|0,5|0||||A'|0|-1", "T|0,68|-0,68||||B'|-2|-3", "A|1|1||||||",
                                        "B|3|3||||||", "||||||||"}));
    QTest::mouseMove(window.drawingArea, QPoint(436, 336));
    QTest::mouseRelease(window.drawingArea, Qt::LeftButton, {}, QPoint(436, 336));
    QCOMPARE(Rows(window), (QStringList{"S|1|0||||A'|1|-1", "T|0,68|-0,68||||B'|-1|-3", "A|1|1||||||",
                                        "B|3|3||||||", "||||||||"}));
}

void TestTableWindow::typedCoordinateTakesEffectOnMovingOn_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("newCount");
    QTest::addColumn<QStringList>("entries"); // "i=x,y": entries that moved
    QTest::addColumn<QStringList>("cells");   // "c,r=text" afterwards

    // A unit is 50 pixels and the origin is stored at 336,336, with y growing downwards: x = 336 +
    // 50 * value and y = 336 - 50 * value. So 1,5 becomes 336 + 75 = 411.
    QTest::addRow("1,5 in the x cell of S, Tab")
        << 3 << 1 << 1 << QStringList{"1,5", "<Tab>"} << 3 << QStringList{"0=411,336"} << QStringList{"1,1=1,5"};
    // A point is accepted as the decimal sign too, but the cell is filled again with a comma.
    QTest::addRow("1.5 in the x cell of S, Tab")
        << 3 << 1 << 1 << QStringList{"1.5", "<Tab>"} << 3 << QStringList{"0=411,336"} << QStringList{"1,1=1,5"};
    // 1,234 is 61,7 pixels, which rounds to 62 and is stored as 398. The cell then shows the
    // stored pixel, 62 / 50 = 1,24, and not what was typed.
    QTest::addRow("1,234 in the x cell of A, Down")
        << 3 << 1 << 3 << QStringList{"1,234", "<Down>"} << 3 << QStringList{"1=398,286"} << QStringList{"1,3=1,24"};
    // Text that is not a number reads as 0.
    QTest::addRow("abc in the y cell of A, Shift+Tab")
        << 3 << 2 << 3 << QStringList{"abc", "<Backtab>"} << 3 << QStringList{"1=386,336"} << QStringList{"2,3=0"};
    // 336 + 50 * 5000 would be 250336; the stored value is limited to 100000, which is shown as
    // (100000 - 336) / 50 = 1993,28.
    QTest::addRow("5000 in the x cell of B, Page Down")
        << 3 << 1 << 4 << QStringList{"5000", "<PageDown>"} << 3 << QStringList{"2=100000,236"}
        << QStringList{"1,4=1993,28"};
    // Typing a character and deleting it leaves an open editor with an empty text. An empty x cell
    // of the last point removes that point, together with its label and its image.
    QTest::addRow("x cell of C emptied, Up")
        << 3 << 1 << 5 << QStringList{"x", "<Backspace>", "<Up>"} << 2 << QStringList{}
        << QStringList{"0,5=", "2,5=", "6,3=", "7,3="};
    // An empty y cell does not remove the point, even the last one: it reads as 0.
    QTest::addRow("y cell of C emptied, click elsewhere")
        << 3 << 2 << 5 << QStringList{"x", "<Backspace>", "<Click 7,2>"} << 3 << QStringList{"3=486,336"}
        << QStringList{"2,5=0", "8,3=0"};
    // B is not the last point, so its empty x reads as 0 and the count stays at 3.
    QTest::addRow("x cell of B emptied, Tab")
        << 3 << 1 << 4 << QStringList{"x", "<Backspace>", "<Tab>"} << 3 << QStringList{"2=336,236"}
        << QStringList{"0,4=B", "1,4=0"};
    // A value for D with two points also creates C, which had nothing typed, at the origin. D
    // itself starts with y = 0 until the second value is read.
    QTest::addRow("D typed with two points")
        << 2 << 4 << 1 << QStringList{"1", "<Tab>", "2", "<Tab>"} << 4 << QStringList{"3=336,336", "4=386,236"}
        << QStringList{"0,5=C", "1,5=0", "2,5=0", "3,1=D", "4,1=1", "5,1=2", "6,4=D'", "8,4=-2"};
    // A blank is not an empty text: it reads as 0 and creates E, and D before it, at the origin.
    QTest::addRow("a lone blank in the x cell of E")
        << 3 << 4 << 2 << QStringList{" ", "<Tab>"} << 5 << QStringList{"4=336,336", "5=336,336"}
        << QStringList{"3,1=D", "4,1=0", "3,2=E", "4,2=0", "5,2=0", "6,5=E'"};
    // Clicked again or double-clicked, then typed into at once: the first key
    // must not search the table for a cell starting with "2" (B's x and y).
    for (const char* again : {"Click", "DClick"}) {
        // This arg() fills just the lowest marker, %1, so "<Click %2,%3>" is left for the column
        // and the row given in the rows below.
        const QString click = QStringLiteral("<%1 %2,%3>").arg(QLatin1String(again));
        QTest::addRow("25 in the x cell of S, %s again, Tab", again)
            << 3 << 1 << 1 << QStringList{click.arg(1).arg(1), "25", "<Tab>"} << 3 << QStringList{"0=1586,336"}
            << QStringList{"1,1=25", "1,4=2"};
        // Stored values may be negative: 336 - 50 * 25 = -914. B's cell is checked as well, since
        // a search would have moved there.
        QTest::addRow("25 in the y cell of A, %s again, Tab", again)
            << 3 << 2 << 3 << QStringList{click.arg(2).arg(3), "25", "<Tab>"} << 3 << QStringList{"1=386,-914"}
            << QStringList{"2,3=25", "2,4=2"};
        QTest::addRow("25 in the x cell of D, %s again, Tab", again)
            << 3 << 4 << 1 << QStringList{click.arg(4).arg(1), "25", "<Tab>"} << 4 << QStringList{"4=1586,336"}
            << QStringList{"3,1=D", "4,1=25", "5,1=0"};
    }
    // Typing into a label or an image cell moves no point, and after the move the cell shows its
    // filled text again.
    QTest::addRow("a label cell") << 3 << 0 << 3 << QStringList{"X", "<Tab>"} << 3 << QStringList{}
                                  << QStringList{"0,3=A"};
    QTest::addRow("an image cell") << 3 << 7 << 1 << QStringList{"9", "<Down>"} << 3 << QStringList{}
                                   << QStringList{"7,1=-1"};
}

void TestTableWindow::typedCoordinateTakesEffectOnMovingOn()
{
    QFETCH(int, points);
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(QStringList, steps);
    QFETCH(int, newCount);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, cells);
    LessonWindow window;
    QVERIFY(Prepare(window, points));
    ClickCell(window, col, row);
    // A copy taken after the click, since the click itself reads the table back. The entries of
    // the row are then written over it, and the rest must stay as it was.
    geometry::PointTable expected = window.State.PointTable;
    for (const QString& entry : entries) {
        const auto [index, point] = Split(entry);
        const QStringList xy = point.split(QLatin1Char(','));
        expected[size_t(index[0].toInt())] = {xy[0].toInt(), xy[1].toInt()};
    }

    Act(window, steps);
    QCOMPARE(window.State.PointCount, newCount);
    // S and T are compared in every case, then the points up to the new count. Entries behind it
    // are left out, so a removed point may leave old values there.
    QList<int> checked{IndexS, IndexT};
    for (int i = 1; i <= newCount; ++i) {
        checked << i;
    }
    // Named entries may already be in the list; comparing one twice does no harm.
    for (const QString& entry : entries) {
        checked << Split(entry).first[0].toInt();
    }
    for (int i : checked) {
        QVERIFY2(window.State.PointTable[size_t(i)] == expected[size_t(i)], qPrintable(QString::number(i)));
    }
    for (const QString& cell : cells) {
        const auto [address, text] = Split(cell);
        QCOMPARE(window.coordinateTable->cell(address[0].toInt(), address[1].toInt()), text);
    }
}

// Enter stores the typed text in the cell; only the next move of the
// current cell reads it back.
void TestTableWindow::storedTextWaitsForTheNextMove()
{
    LessonWindow window;
    QVERIFY(Prepare(window, 1));
    ClickCell(window, 1, 1);
    const quint64 before = window.renderings();
    Act(window, {"1,5", "<Enter>"});
    // Enter is handled by the item delegate through a queued call, so the editor closes after the
    // event loop has run.
    QTRY_VERIFY(window.coordinateTable->openEditor() == nullptr);
    QCOMPARE(window.coordinateTable->cell(1, 1), QStringLiteral("1,5"));
    QCOMPARE(window.State.PointTable[IndexS], (StoredPoint{336, 336}));
    QCOMPARE(window.renderings(), before);

    // Now the 1,5 is read: S moves by 75 pixels to 411, with a single rendering.
    Act(window, {"<Down>"});
    QCOMPARE(window.State.PointTable[IndexS], (StoredPoint{411, 336}));
    QCOMPARE(window.renderings(), before + 1);
}

void TestTableWindow::storedTextIsReplacedByTheNextRendering_data()
{
    QTest::addColumn<QString>("how");
    QTest::addRow("Enter, then the fine grid button") << "enter";
    QTest::addRow("a click on a check box") << "checkbox";
}

void TestTableWindow::storedTextIsReplacedByTheNextRendering()
{
    QFETCH(QString, how);
    LessonWindow window;
    QVERIFY(Prepare(window, 2));
    const QList<StoredPoint> before = LivePoints(window);
    ClickCell(window, 1, 3);
    Act(window, {"2,5"});
    if (how == QLatin1String("enter")) {
        Act(window, {"<Enter>"});
        // Wait until the text is in the cell. Otherwise the button would be clicked with the
        // editor still open, which is the case of the other row.
        QTRY_COMPARE(window.coordinateTable->cell(1, 3), QStringLiteral("2,5"));
        // The button repaints without moving the current cell, so the 2,5 is overwritten by the
        // fill before it can be read.
        QTest::mouseClick(window.fineGridButton, Qt::LeftButton);
    } else {
        // Here the editor is still open when the check box is clicked, and the typed text must be
        // lost all the same.
        ClickCheckBox(window.mirrorLinesCheck);
    }
    QVERIFY(window.coordinateTable->openEditor() == nullptr);
    QCOMPARE(window.coordinateTable->cell(1, 3), QStringLiteral("1"));
    QVERIFY(LivePoints(window) == before);
    QCOMPARE(window.State.PointCount, 2);
}

void TestTableWindow::openEditorTakesTheFilledText_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("filled");
    // S is put at 386 in the test, which is (386 - 336) / 50 = 1.
    QTest::addRow("x cell of S") << 1 << 1 << "1";
    // With three points G does not exist, so the fill writes an empty text over what was typed.
    QTest::addRow("x cell of G, no G") << 4 << 4 << "";
}

// A rendering while the learner types (an animation step, say) writes the
// cell under the editor, and what was typed there is gone.
void TestTableWindow::openEditorTakesTheFilledText()
{
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(QString, filled);
    LessonWindow window;
    QVERIFY(Prepare(window, 3));
    ClickCell(window, col, row);
    Act(window, {"7"});
    // The same editor object is looked at again after the rendering: its text is replaced, while
    // the editor stays open.
    auto* editor = qobject_cast<QLineEdit*>(window.coordinateTable->openEditor());
    QVERIFY(editor != nullptr);
    QCOMPARE(editor->text(), QStringLiteral("7"));

    // Changes State behind the table's back, as an animation step would, and then renders; the
    // fill carries the new position into the grid.
    window.State.PointTable[IndexS] = {386, 336};
    window.redrawScene();
    QCOMPARE(editor->text(), filled);
    // Enter now stores the filled text, so the 7 cannot come back through a later read-back.
    Act(window, {"<Enter>"});
    QTRY_VERIFY(window.coordinateTable->openEditor() == nullptr);
    QCOMPARE(window.coordinateTable->cell(col, row), filled);
    QCOMPARE(window.State.PointCount, 3);
}

// Every click and every keyboard move reads the table back and repaints
// once; without typing, nothing moves.
void TestTableWindow::movingAroundWithoutTypingChangesNothing()
{
    LessonWindow window;
    QVERIFY(Prepare(window, 3));
    const QList<StoredPoint> before = LivePoints(window);
    // Each step starts where the one before it ended, so the order matters: from 7,5 the keys go
    // up to 7,4, on to 8,4 and down to 8,5. A key with nowhere to go would not be a move.
    const QStringList steps{"<Click 0,1>", "<Click 1,1>", "<Click 5,3>", "<Click 7,5>", "<Up>",     "<Tab>",
                            "<Down>",      "<PageUp>",    "<PageDown>",  "<Backtab>",  "<Right>"};
    for (const QString& step : steps) {
        // Counted anew for each step, so a step with two renderings cannot make up for one with
        // none.
        const quint64 renderings = window.renderings();
        Act(window, {step});
        QVERIFY2(window.renderings() == renderings + 1, qPrintable(step));
        QVERIFY2(LivePoints(window) == before, qPrintable(step));
        QCOMPARE(window.State.PointCount, 3);
    }
    // Repeated read-backs do not drift: a pixel is 1 / 50 = 0,02 units, so two decimals hold each
    // position exactly. T's 0,68 is 34 pixels.
    QCOMPARE(Rows(window), ThreePointRows);
}

// No reset, no read-back: a stored but unread text stays unread.
void TestTableWindow::tableSwitchChangesOnlyThePaintBoxHeight()
{
    LessonWindow window;
    QVERIFY(Prepare(window, 3));
    QCOMPARE(window.drawingArea->size(), QSize(826, 554));
    ClickCell(window, 1, 1);
    // Leaves a 9 in the cell that no move has read. A read-back during the switching would put S
    // at 336 + 450 = 786 and fail the comparison of the points.
    Act(window, {"9", "<Enter>"});
    QTRY_COMPARE(window.coordinateTable->cell(1, 1), QStringLiteral("9"));
    const QList<StoredPoint> before = LivePoints(window);
    const double scale = window.State.ScaleFactor;

    // The table is already shown here, so the first click hides it.
    for (bool shown : {false, true, false}) {
        ClickCheckBox(window.showTableCheck);
        QCOMPARE(window.showTableCheck->isChecked(), shown);
        QCOMPARE(window.tablePanel->isVisible(), shown);
        // Hiding the table gives the drawing 118 pixels more height, while the width stays the
        // same.
        QCOMPARE(window.drawingArea->size(), shown ? QSize(826, 554) : QSize(826, 672));
        QVERIFY(LivePoints(window) == before);
        QCOMPARE(window.State.PointCount, 3);
        QCOMPARE(window.State.ScaleFactor, scale);
    }
}

void TestTableWindow::copyButtonPutsTheTableOnTheClipboard_data()
{
    QTest::addColumn<QStringList>("typed"); // typed before the button, not read back
    QTest::addColumn<QString>("yOfA");
    QTest::addRow("as filled") << QStringList{} << "1";
    // The editor is still open when the button is clicked, and its text has to be in the copy.
    QTest::addRow("with a value typed but not yet read back") << QStringList{"<Click 2,3>", "2,5"} << "2,5";
}

void TestTableWindow::copyButtonPutsTheTableOnTheClipboard()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, yOfA);
    LessonWindow window;
    QVERIFY(Prepare(window, 1));
    Act(window, typed);
    const QList<StoredPoint> before = LivePoints(window);
    const quint64 renderings = window.renderings();
    // Emptied first, so the text compared below must come from the button.
    QGuiApplication::clipboard()->clear();

    QTest::mouseClick(window.copyTableButton, Qt::LeftButton);
    // Heading and data rows, nine cells separated by tabs, a line break after the last row too. A'
    // keeps -1 even when A's y is 2,5: the cells are copied as they stand, without reading them
    // back first.
    const QString expected = QStringLiteral("Punkt\tx\ty\tPunkt\tx\ty\tPunkt\tx\ty\n"
                                            "S\t0\t0\t\t\t\tA'\t-1\t-1\n"
                                            "T\t0,68\t-0,68\t\t\t\t\t\t\n"
                                            "A\t1\t%1\t\t\t\t\t\t\n"
                                            "\t\t\t\t\t\t\t\t\n"
                                            "\t\t\t\t\t\t\t\t\n")
                                 .arg(yOfA);
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);
    QVERIFY(LivePoints(window) == before);
    QCOMPARE(window.State.PointCount, 1);
    // Copying repaints nothing, which also shows that no read-back took place.
    QCOMPARE(window.renderings(), renderings);
}

// With a step of the figure to redo, a cell editor that holds typing keeps
// Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z for its typing, also where it has nothing
// to redo: a redo of the figure would rewrite the open cell and throw the
// typing away. An editor with nothing typed leaves them to the figure.
void TestTableWindow::historyKeysInTheCellEditor_data()
{
    QTest::addColumn<QString>("typed");       // into the x cell of S, which shows "0"
    QTest::addColumn<QStringList>("keys");    // pressed in the cell editor, in turn
    QTest::addColumn<QString>("editorText");  // afterwards
    QTest::addColumn<int>("pointCount");      // 1 with the second point still undone
    QTest::addRow("25 typed, Ctrl+Y") << "25" << QStringList{"Ctrl+Y"} << "25" << 1;
    QTest::addRow("25 typed, Ctrl+Shift+Z") << "25" << QStringList{"Ctrl+Shift+Z"} << "25" << 1;
    QTest::addRow("25 typed, Ctrl+Z") << "25" << QStringList{"Ctrl+Z"} << "0" << 1;
    QTest::addRow("25 typed, Ctrl+Z, Ctrl+Y") << "25" << QStringList{"Ctrl+Z", "Ctrl+Y"} << "25" << 1;
    QTest::addRow("25 typed, Ctrl+Z, Ctrl+Shift+Z, Ctrl+Y")
        << "25" << QStringList{"Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+Y"} << "25" << 1;
    QTest::addRow("nothing typed, Ctrl+Y redoes the point") << "" << QStringList{"Ctrl+Y"} << "0" << 2;
    QTest::addRow("nothing typed, Ctrl+Shift+Z redoes the point")
        << "" << QStringList{"Ctrl+Shift+Z"} << "0" << 2;
}

void TestTableWindow::historyKeysInTheCellEditor()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, keys);
    QFETCH(QString, editorText);
    QFETCH(int, pointCount);
    LessonWindow window;
    QVERIFY(Prepare(window, 1));
    QTest::mouseClick(window.drawingArea, Qt::LeftButton, {}, PointClicks[1]);
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window.State.PointCount, 1);
    // A double click opens the editor with nothing typed; a key typed opens it too.
    Act(window, {typed.isEmpty() ? "<DClick 1,1>" : "<Click 1,1>", typed});
    auto* editor = qobject_cast<QLineEdit*>(window.coordinateTable->openEditor());
    QVERIFY(editor != nullptr);
    QCOMPARE(editor->text(), typed.isEmpty() ? QStringLiteral("0") : typed);

    for (const QString& key : keys) {
        const QKeyCombination combination = QKeySequence::fromString(key)[0];
        QTest::keyClick(QApplication::focusWidget(), combination.key(), combination.keyboardModifiers());
    }
    QCOMPARE(window.State.PointCount, pointCount);
    editor = qobject_cast<QLineEdit*>(window.coordinateTable->openEditor());
    QVERIFY(editor != nullptr);
    QCOMPARE(editor->text(), editorText);
}

QTEST_MAIN(TestTableWindow)
#include "tst_table_window.moc"

// Typing into the grid and the look of its heading row, with real key and
// mouse events through the window system and no pause between them, as a
// quick learner types.
#define QTEST_QPA_MOUSE_HANDLING

#include "grid_host.h"

#include <QHeaderView>

using grid_test::Cell;
using grid_test::GridHost;
using grid_test::Press;
using grid_test::Type;

namespace {
// Every data cell starts with "2", so that a search by typing would find
// one, except the cell under test, which holds "1,25".
void FillLures(GridHost& host, Cell cell)
{
    for (int row = 1; row <= 5; ++row) {
        for (int col = 0; col < 9; ++col) {
            host.grid->setCell(col, row, QStringLiteral("2%1%2").arg(col).arg(row));
        }
    }
    host.grid->setCell(cell.col, cell.row, QStringLiteral("1,25"));
}

QStringList AllCells(const GridHost& host)
{
    QStringList cells;
    for (int row = 1; row <= 5; ++row) {
        for (int col = 0; col < 9; ++col) {
            cells << host.grid->cell(col, row);
        }
    }
    return cells;
}

// Opens the editor of the current cell `cell` the way `how` names.
void OpenEditor(GridHost& host, Cell cell, const QString& how)
{
    if (how == QLatin1String("second click")) {
        QTest::mouseClick(host.grid->viewport(), Qt::LeftButton, {}, host.centreOf(cell));
        QTRY_VERIFY(host.grid->openEditor() != nullptr);
    } else if (how == QLatin1String("double click")) {
        QTest::mouseDClick(host.grid->viewport(), Qt::LeftButton, {}, host.centreOf(cell));
    } else if (how == QLatin1String("F2")) {
        Press(Qt::Key_F2);
    } else {
        Type(QStringLiteral("3"));
    }
}

bool Near(QRgb pixel, const QColor& colour)
{
    return std::abs(qRed(pixel) - colour.red()) <= 2 && std::abs(qGreen(pixel) - colour.green()) <= 2
        && std::abs(qBlue(pixel) - colour.blue()) <= 2;
}
} // namespace

class TestStringGridTyping : public QObject {
    Q_OBJECT

private slots:
    void keysRightAfterAClickGoIntoTheClickedCell_data();
    void keysRightAfterAClickGoIntoTheClickedCell();
    void editorOpensWithTheWholeTextSelected_data();
    void editorOpensWithTheWholeTextSelected();
    void clickOnTheCurrentCellOpensNoEditorAfterAKey_data();
    void clickOnTheCurrentCellOpensNoEditorAfterAKey();
    void headingRowLooksLikeFixedCells();
};

void TestStringGridTyping::keysRightAfterAClickGoIntoTheClickedCell_data()
{
    QTest::addColumn<Cell>("cell");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<QStringList>("seenAtClick"); // the cell's text at each click event
    const QStringList twoClicksAndTab{"1,25", "1,25", "25"};
    for (const auto& [name, cell] : {std::pair{"x cell of S", Cell{1, 1}}, std::pair{"y cell of A", Cell{2, 3}},
                                     std::pair{"x cell of F, second group", Cell{4, 3}}}) {
        QTest::addRow("%s, clicked twice", name) << cell << false << twoClicksAndTab;
        QTest::addRow("%s, double-clicked", name) << cell << true << twoClicksAndTab;
    }
}

// Click, click again (or double-click), type and Tab at once: every key goes
// into the clicked cell and no cell but it changes.
void TestStringGridTyping::keysRightAfterAClickGoIntoTheClickedCell()
{
    QFETCH(Cell, cell);
    QFETCH(bool, doubleClick);
    QFETCH(QStringList, seenAtClick);
    GridHost host;
    QVERIFY(host.show());
    FillLures(host, cell);
    host.watched = cell;
    QStringList expected = AllCells(host);
    expected[(cell.row - 1) * 9 + cell.col] = QStringLiteral("25");

    if (doubleClick) {
        QTest::mouseDClick(host.grid->viewport(), Qt::LeftButton, {}, host.centreOf(cell));
    } else {
        QTest::mouseClick(host.grid->viewport(), Qt::LeftButton, {}, host.centreOf(cell));
        QTest::mouseClick(host.grid->viewport(), Qt::LeftButton, {}, host.centreOf(cell));
    }
    Type(QStringLiteral("25"));
    Press(Qt::Key_Tab);

    QCOMPARE(host.current(), (Cell{cell.col + 1, cell.row}));
    QCOMPARE(AllCells(host), expected);
    QCOMPARE(host.seenAtClick, seenAtClick);
}

void TestStringGridTyping::editorOpensWithTheWholeTextSelected_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("editorText");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("stored"); // after typing "4" and Enter
    QTest::addRow("a second click") << "second click" << "1,25" << "1,25" << "4";
    QTest::addRow("a double click") << "double click" << "1,25" << "1,25" << "4";
    QTest::addRow("F2") << "F2" << "1,25" << "1,25" << "4";
    QTest::addRow("a typed key replaces the text") << "key" << "3" << "" << "34";
}

// A learner who opens a cell means to type a new value: the old one is
// selected, and the first key replaces it.
void TestStringGridTyping::editorOpensWithTheWholeTextSelected()
{
    QFETCH(QString, how);
    QFETCH(QString, editorText);
    QFETCH(QString, selected);
    QFETCH(QString, stored);
    const Cell cell{2, 4};
    GridHost host;
    QVERIFY(host.show());
    FillLures(host, cell);
    host.clickCell(cell);
    OpenEditor(host, cell, how);

    auto* editor = qobject_cast<QLineEdit*>(host.grid->openEditor());
    QVERIFY(editor != nullptr);
    QCOMPARE(editor->text(), editorText);
    QCOMPARE(editor->selectedText(), selected);
    Type(QStringLiteral("4"));
    Press(Qt::Key_Return);
    QTRY_VERIFY(host.grid->openEditor() == nullptr);
    QCOMPARE(host.grid->cell(cell.col, cell.row), stored);
    QCOMPARE(host.current(), cell);
}

void TestStringGridTyping::clickOnTheCurrentCellOpensNoEditorAfterAKey_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Cell>("current");
    QTest::addRow("Escape") << int(Qt::Key_Escape) << Cell{2, 4};
    QTest::addRow("Right") << int(Qt::Key_Right) << Cell{3, 4};
    QTest::addRow("Down") << int(Qt::Key_Down) << Cell{2, 5};
}

// The editor that a click on the current cell opens once no double click
// can follow does not pop up after the learner has moved on or refused it.
void TestStringGridTyping::clickOnTheCurrentCellOpensNoEditorAfterAKey()
{
    QFETCH(int, key);
    QFETCH(Cell, current);
    GridHost host;
    QVERIFY(host.show());
    host.clickCell({2, 4});
    QTest::mouseClick(host.grid->viewport(), Qt::LeftButton, {}, host.centreOf({2, 4}));
    Press(key);
    QTest::qWait(QApplication::doubleClickInterval() + 200);
    QVERIFY(host.grid->openEditor() == nullptr);
    QCOMPARE(host.current(), current);
}

// Flat panel grey, a light edge above and left, a shadow below and right,
// the text 2 pixels in; the style's gradient would make the grey vary.
void TestStringGridTyping::headingRowLooksLikeFixedCells()
{
    GridHost host;
    QVERIFY(host.show());
    QHeaderView* header = host.grid->horizontalHeader();
    const QImage image = header->viewport()->grab().toImage();
    const QColor panelGrey(240, 240, 240);
    const QColor light(255, 255, 255);
    const QColor shadow(160, 160, 160);
    for (int col = 0; col < 9; ++col) {
        const QRect cell(header->sectionViewportPosition(col), 0, 70, 16);
        const QString name = QStringLiteral("heading %1").arg(col);
        for (int y = cell.top() + 1; y < cell.bottom(); ++y) {
            QVERIFY2(Near(image.pixel(cell.right() - 4, y), panelGrey), qPrintable(name));
        }
        QVERIFY2(Near(image.pixel(cell.center().x(), cell.top()), light), qPrintable(name));
        QVERIFY2(Near(image.pixel(cell.left(), cell.center().y()), light), qPrintable(name));
        QVERIFY2(Near(image.pixel(cell.center().x(), cell.bottom()), shadow), qPrintable(name));
        QVERIFY2(Near(image.pixel(cell.right(), cell.center().y()), shadow), qPrintable(name));

        QPoint inkTopLeft = cell.bottomRight();
        for (int y = cell.top() + 1; y < cell.bottom(); ++y) {
            for (int x = cell.left() + 1; x < cell.right(); ++x) {
                if (qGray(image.pixel(x, y)) < 128) {
                    inkTopLeft = QPoint(std::min(inkTopLeft.x(), x), std::min(inkTopLeft.y(), y));
                }
            }
        }
        const QPoint start = inkTopLeft - cell.topLeft();
        QVERIFY2(start.x() >= 2 && start.x() <= 4, qPrintable(name));
        QVERIFY2(start.y() >= 2 && start.y() <= 6, qPrintable(name));
    }
}

QTEST_MAIN(TestStringGridTyping)
#include "tst_string_grid_typing.moc"

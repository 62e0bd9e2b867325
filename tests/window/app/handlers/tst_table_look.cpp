// How the coordinate table looks in the real window: the typed columns, and
// the frame that marks the current cell.
#define QTEST_QPA_MOUSE_HANDLING

#include "table_window_fixture.h"

#include <QPushButton>

using table_test::Act;
using table_test::CellCentre;
using table_test::Prepare;

namespace {
// Background of the x and y columns that take typed coordinates.
const QColor LightYellow(255, 255, 176);

// `row` counts data rows from 1 as the grid does, while the model counts them from 0: row 3 is
// model row 2. The rectangle is in viewport coordinates.
QRect CellRect(const LessonWindow& window, int col, int row)
{
    return window.coordinateTable->visualRect(window.coordinateTable->model()->index(row - 1, col));
}

// Grabs the viewport and not the table widget, because visualRect() measures from the viewport's
// corner; with the headings in the picture the cut would be displaced.
QImage CellImage(const LessonWindow& window, int col, int row)
{
    return window.coordinateTable->viewport()->grab().toImage().copy(CellRect(window, col, row));
}
} // namespace

class TestTableLook : public QObject {
    Q_OBJECT

private slots:
    void typedColumnsAreYellowAndBold();
    void currentCellCarriesAFocusFrame_data();
    void currentCellCarriesAFocusFrame();
};

void TestTableLook::typedColumnsAreYellowAndBold()
{
    LessonWindow window;
    QVERIFY(Prepare(window, 3));
    // A range selection over every data cell; the last one is current.
    QTest::mousePress(window.coordinateTable->viewport(), Qt::LeftButton, {}, CellCentre(window, 0, 1));
    QTest::mouseMove(window.coordinateTable->viewport(), CellCentre(window, 8, 5));
    QTest::mouseRelease(window.coordinateTable->viewport(), Qt::LeftButton, {}, CellCentre(window, 8, 5));
    // 9 columns by 5 rows. If the drag missed a cell, the colours below would not be tested under
    // a selection.
    QCOMPARE(window.coordinateTable->selectionModel()->selectedIndexes().size(), 45);
    // Same text and same row in a label column and a typed column, so a difference in dark pixels
    // comes from the font.
    window.coordinateTable->setCell(0, 4, QStringLiteral("8888"));
    window.coordinateTable->setCell(1, 4, QStringLiteral("8888"));
    const QImage image = window.coordinateTable->viewport()->grab().toImage();

    const auto rectOf = [&](int col, int row) {
        return window.coordinateTable->visualRect(window.coordinateTable->model()->index(row - 1, col));
    };
    for (int row = 1; row <= 5; ++row) {
        for (int col = 0; col < 9; ++col) {
            const QRect rect = rectOf(col, row);
            // The x and y columns of the first two groups. Columns 7 and 8 hold image points,
            // which are calculated, and stay white like the label columns.
            const bool typed = col == 1 || col == 2 || col == 4 || col == 5;
            const QColor expected = typed ? QColor(255, 255, 176) : QColor(Qt::white);
            // Sampled 3 pixels in from the bottom right corner, away from the text at the left and
            // from the frame on the border of the current cell.
            QVERIFY2(image.pixelColor(rect.right() - 3, rect.bottom() - 3) == expected,
                     qPrintable(QStringLiteral("cell %1,%2").arg(col).arg(row)));
        }
    }

    // The same text in bold covers more pixels, and starts 2 pixels in.
    const auto ink = [&](const QRect& rect, QPoint* topLeft) {
        int dark = 0;
        *topLeft = rect.bottomRight();
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                // The yellow has a grey value of 242 and white has 255, so neither background
                // counts as ink.
                if (qGray(image.pixel(x, y)) < 128) {
                    ++dark;
                    // The smallest x and y are taken separately and measured from the cell's
                    // corner. Together they give the corner of the box around the text, which need
                    // not be a dark pixel itself.
                    topLeft->setX(std::min(topLeft->x(), x - rect.left()));
                    topLeft->setY(std::min(topLeft->y(), y - rect.top()));
                }
            }
        }
        return dark;
    };
    QPoint normalStart;
    QPoint boldStart;
    const int normal = ink(rectOf(0, 4), &normalStart);
    const int bold = ink(rectOf(1, 4), &boldStart);
    QVERIFY2(bold > normal, qPrintable(QStringLiteral("%1 %2").arg(bold).arg(normal)));
    for (const QPoint& start : {normalStart, boldStart}) {
        // The upper limit leaves 2 pixels for the blank edge that a glyph may have on its left.
        QVERIFY(start.x() >= 2 && start.x() <= 4);
        QVERIFY(start.y() >= 2);
    }
}

void TestTableLook::currentCellCarriesAFocusFrame_data()
{
    QTest::addColumn<QStringList>("steps"); // they end with the x cell of A current
    QTest::addColumn<bool>("focusElsewhere");
    QTest::addColumn<bool>("framed");
    // Steps name cells as column,row. The other rows reach 1,3 from a neighbour: down from 1,2,
    // forward from 0,3 and back from 2,3.
    QTest::addRow("a click") << QStringList{"<Click 1,3>"} << false << true;
    QTest::addRow("an arrow key") << QStringList{"<Click 1,2>", "<Down>"} << false << true;
    QTest::addRow("Tab") << QStringList{"<Click 0,3>", "<Tab>"} << false << true;
    QTest::addRow("Shift+Tab") << QStringList{"<Click 2,3>", "<Backtab>"} << false << true;
    QTest::addRow("the grid without the focus") << QStringList{"<Click 1,3>"} << true << false;
}

// The cell compared with itself while another cell is current: the frame
// changes its border, and its inside keeps the cell's own yellow, never the
// selection colour.
void TestTableLook::currentCellCarriesAFocusFrame()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, focusElsewhere);
    QFETCH(bool, framed);
    LessonWindow window;
    QVERIFY(Prepare(window, 3));
    // Puts the current cell elsewhere while the table is in use, so the reference picture of 1,3
    // has no frame.
    Act(window, {"<Click 5,5>"});
    const QImage unmarked = CellImage(window, 1, 3);

    Act(window, steps);
    QCOMPARE(window.coordinateTable->currentColumn(), 1);
    QCOMPARE(window.coordinateTable->currentRow() + 1, 3);
    if (focusElsewhere) {
        // Takes the keyboard focus away and leaves the current cell at 1,3, so the missing frame
        // can be put down to the focus.
        QTest::mouseClick(window.copyTableButton, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), window.copyTableButton);
    }
    const QImage marked = CellImage(window, 1, 3);
    // Compares the pictures pixel by pixel: with the focus they must differ, without it they must
    // be identical.
    QCOMPARE(marked != unmarked, framed);
    // Leaves out a border of one pixel, the width of the frame. The two corners tested lie on the
    // right, clear of the text.
    const QRect inside = marked.rect().adjusted(1, 1, -1, -1);
    QCOMPARE(marked.pixelColor(inside.bottomRight()), LightYellow);
    QCOMPARE(marked.pixelColor(inside.right(), inside.top()), LightYellow);
    if (framed) {
        QVERIFY(marked.pixelColor(0, 0) != LightYellow);
    }
}

QTEST_MAIN(TestTableLook)
#include "tst_table_look.moc"

// A string grid shaped like the coordinate table in a small window, and
// keys as a user types them, for the tests of the grid.
#pragma once

#include "controls/string_grid.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace grid_test {
struct Cell {
    int col = 0;
    int row = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// A grid shaped like the coordinate table, taller than its rows so that
// there is empty ground below them, and a line edit to take the focus away.
struct GridHost {
    QWidget window;
    widgets::StringGrid* grid = nullptr;
    QLineEdit* elsewhere = nullptr;
    // The text of the watched cell each time the click event came.
    Cell watched{1, 1};
    QStringList seenAtClick;
    std::unique_ptr<QSignalSpy> clicks;

    GridHost()
    {
        auto* layout = new QVBoxLayout(&window);
        grid = new widgets::StringGrid(&window);
        grid->setColCount(9);
        grid->setRowCountWithHeading(6);
        grid->setDefaultColWidth(70);
        grid->setDefaultRowHeight(16);
        grid->setFixedSize(661, 160);
        elsewhere = new QLineEdit(&window);
        layout->addWidget(elsewhere);
        layout->addWidget(grid);
        for (int col = 0; col < 9; ++col) {
            grid->setCell(col, 0, QStringLiteral("H%1").arg(col));
        }
        clicks = std::make_unique<QSignalSpy>(grid, &widgets::StringGrid::clicked);
        QObject::connect(grid, &widgets::StringGrid::clicked, grid,
                         [this] { seenAtClick << grid->cell(watched.col, watched.row); });
    }

    bool show()
    {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }

    QPoint centreOf(Cell cell) const
    {
        return grid->visualRect(grid->model()->index(cell.row - 1, cell.col)).center();
    }

    Cell current() const { return {grid->currentColumn(), grid->currentRow() + 1}; }

    // Makes `cell` current as the user would, then forgets that click.
    void clickCell(Cell cell)
    {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centreOf(cell));
        clicks->clear();
        seenAtClick.clear();
    }
};

// Keys go where a user's keys go: to the widget with the focus, which is the
// cell editor while one is open.
inline void Press(int key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
}

inline void Type(const QString& text)
{
    for (QChar c : text) {
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
}
} // namespace grid_test

Q_DECLARE_METATYPE(grid_test::Cell)

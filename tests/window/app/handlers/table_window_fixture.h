// The lesson window with the coordinate table shown, and a learner's clicks
// and keys on it, for the tests of the table in the real window.
#pragma once

#include "app/lesson_window.h"
#include "controls/paint_box.h"
#include "controls/panel.h"
#include "controls/string_grid.h"

#include <QApplication>
#include <QCheckBox>
#include <QHash>
#include <QRegularExpression>
#include <QTest>

namespace table_test {
// At the design size the origin is stored 336 and the shift 50, so these
// paint-box clicks place A, B, C at world (1, 1), (2, 2), (3, 3).
inline const QList<QPoint> PointClicks{{436, 286}, {486, 236}, {536, 186}};

inline bool ShowActive(LessonWindow& window)
{
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        return false;
    }
    QCoreApplication::processEvents();
    return window.State.Origin() == 336 && window.State.ShiftX == 50;
}

// A click where a user ticks a check box: on its box.
inline void ClickCheckBox(QCheckBox* box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    QCoreApplication::processEvents(); // the paint box's new size repaints later
}

inline void PlacePoints(LessonWindow& window, int count)
{
    for (int i = 0; i < count; ++i) {
        QTest::mouseClick(window.drawingArea, Qt::LeftButton, {}, PointClicks[i]);
    }
}

// The window with the table shown and `count` points placed.
inline bool Prepare(LessonWindow& window, int count)
{
    if (!ShowActive(window)) {
        return false;
    }
    ClickCheckBox(window.showTableCheck);
    PlacePoints(window, count);
    return window.tablePanel->isVisible() && window.State.PointCount == count;
}

inline QPoint CellCentre(const LessonWindow& window, int col, int row)
{
    return window.coordinateTable->visualRect(window.coordinateTable->model()->index(row - 1, col)).center();
}

inline void ClickCell(LessonWindow& window, int col, int row)
{
    QTest::mouseClick(window.coordinateTable->viewport(), Qt::LeftButton, {}, CellCentre(window, col, row));
}

// Keys as a user presses them, to the widget with the focus: plain text is
// typed character by character, "<Tab>", "<Backtab>", "<Down>", "<Up>",
// "<PageDown>", "<PageUp>", "<Right>", "<Backspace>" and "<Enter>" are keys,
// "<Click c,r>" clicks the grid cell (c, r) and "<DClick c,r>" double-clicks it.
inline void Act(LessonWindow& window, const QStringList& steps)
{
    static const QHash<QString, Qt::Key> keys{
        {"<Tab>", Qt::Key_Tab},           {"<Backtab>", Qt::Key_Backtab}, {"<Down>", Qt::Key_Down},
        {"<Up>", Qt::Key_Up},             {"<PageDown>", Qt::Key_PageDown}, {"<PageUp>", Qt::Key_PageUp},
        {"<Right>", Qt::Key_Right},       {"<Backspace>", Qt::Key_Backspace}, {"<Enter>", Qt::Key_Return}};
    static const QRegularExpression click(QStringLiteral("^<(D?)Click (\\d),(\\d)>$"));
    for (const QString& step : steps) {
        if (keys.contains(step)) {
            const Qt::KeyboardModifiers modifiers = step == "<Backtab>" ? Qt::ShiftModifier : Qt::NoModifier;
            QTest::keyClick(QApplication::focusWidget(), keys[step], modifiers);
        } else if (const QRegularExpressionMatch m = click.match(step); m.hasMatch()) {
            const QPoint at = CellCentre(window, m.captured(2).toInt(), m.captured(3).toInt());
            if (m.captured(1).isEmpty()) {
                QTest::mouseClick(window.coordinateTable->viewport(), Qt::LeftButton, {}, at);
            } else {
                QTest::mouseDClick(window.coordinateTable->viewport(), Qt::LeftButton, {}, at);
            }
        } else {
            for (QChar c : step) {
                QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
            }
        }
    }
}
} // namespace table_test

/*
 * Paints one data cell completely, background first and text on top, taking fill and font weight
 * from the column through IsTypedColumn.
 */
#include "table/cell_look.h"

#include "table/table_shape.h"

#include <QPainter>

namespace table {

namespace {
// Background of the cells a learner types into.
const QColor LightYellow(255, 255, 176);
} // namespace

void DrawDataCell(QPainter& painter, const QRect& cell, const QFont& gridFont, int col, const QString& text)
{
    const bool typed = IsTypedColumn(col);
    QFont font = gridFont;
    font.setBold(typed);
    painter.fillRect(cell, typed ? LightYellow : QColor(Qt::white));
    // Text wider than the cell is cut off here instead of running into the next column.
    painter.setClipRect(cell);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(cell.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

} // namespace table

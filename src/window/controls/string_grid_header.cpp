/*
 * Paints each heading section by hand, in layers. The grid line colour fills the whole section,
 * the grey panel covers all but its last column and row of pixels, and the raised edge and the
 * text go on top. The text comes from the model's header data, or is empty without a model.
 */
#include "controls/string_grid_header.h"

#include <QPainter>
#include <QStyleOption>

namespace widgets {

namespace {
const QColor FixedColour(240, 240, 240); // panel grey
const QColor EdgeLight(255, 255, 255);
const QColor EdgeShadow(160, 160, 160);

void DrawRaisedEdge(QPainter& painter, const QRect& cell)
{
    painter.setPen(EdgeLight);
    // Both light lines stop one pixel short, leaving the top-right and bottom-left corners to the
    // shadow.
    painter.drawLine(cell.topLeft(), QPoint(cell.right() - 1, cell.top()));
    painter.drawLine(cell.topLeft(), QPoint(cell.left(), cell.bottom() - 1));
    painter.setPen(EdgeShadow);
    painter.drawLine(cell.bottomLeft(), cell.bottomRight());
    painter.drawLine(cell.topRight(), cell.bottomRight());
}
} // namespace

StringGridHeader::StringGridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

void StringGridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    // A section of 65 by 17 pixels leaves a cell of 64 by 16.
    const QRect cell = rect.adjusted(0, 0, -1, -1);
    // The grid lines take the colour the table gives its own.
    QStyleOption option;
    option.initFrom(parentWidget() != nullptr ? parentWidget() : this);
    const QColor gridLine =
        QColor::fromRgba(QRgb(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, parentWidget())));

    painter->save();
    painter->fillRect(rect, gridLine);
    painter->fillRect(cell, FixedColour);
    DrawRaisedEdge(*painter, cell);
    // Keeps long text off the grid line and the next section.
    painter->setClipRect(cell);
    painter->setFont(font());
    painter->setPen(palette().color(QPalette::ButtonText));
    const QString text = model() != nullptr ? model()->headerData(logicalIndex, orientation()).toString() : QString();
    painter->drawText(cell.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    painter->restore();
}

} // namespace widgets

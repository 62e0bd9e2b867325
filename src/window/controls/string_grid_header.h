#pragma once

#include <QHeaderView>

namespace widgets {

// The heading row of the string grid, drawn as the old grid drew its fixed
// cells: flat panel grey, the text 2 pixels right of and below the cell's
// top-left corner, and a raised edge (light top and left, shadow bottom and
// right), with the grid line after each cell as between the data cells.
class StringGridHeader : public QHeaderView {
    Q_OBJECT

public:
    explicit StringGridHeader(QWidget* parent = nullptr);

protected:
    // rect holds the cell and the grid line to its right and below it, in
    // header pixels.
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};

} // namespace widgets

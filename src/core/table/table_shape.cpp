/*
 * Translates between three ways of naming a point: EntryOf leads from typing position to
 * point-table entry, LabelCellOf from entry to cell, and XCellOf chains the two.
 */
#include "table/table_shape.h"

#include "geometry/point_table.h"

namespace table {

namespace {
constexpr int PointsUnderCentres = 3; // A to C share the first group with S and T
} // namespace

CellAddress LabelCellOf(int entry)
{
    if (entry == geometry::IndexS) {
        return {0, 1};
    }
    if (entry == geometry::IndexT) {
        return {0, 2};
    }
    // Entry 3 (C) fills row 5 of the first group, and entry 4 (D) starts the second in row 1.
    return entry <= PointsUnderCentres ? CellAddress{0, entry + 2} : CellAddress{GroupWidth, entry - 3};
}

CellAddress ImageLabelCellOf(int i)
{
    return {2 * GroupWidth, i};
}

bool IsTypedColumn(int col)
{
    return col < 2 * GroupWidth && col % GroupWidth != 0;
}

int EntryOf(int position)
{
    if (position == 0) {
        return geometry::IndexS;
    }
    return position == 1 ? geometry::IndexT : position - 1;
}

CellAddress XCellOf(int position)
{
    const CellAddress label = LabelCellOf(EntryOf(position));
    return {label.col + 1, label.row};
}

} // namespace table

#pragma once

// The shape of the coordinate table, written once: the grid's size, which
// cell shows which point, and which cells a learner types into. Cells are
// addressed (column, row) like the grid; row 0 is the heading row.
namespace table {

constexpr int GroupWidth = 3;                // a group: label, x and y
constexpr int ColumnCount = 3 * GroupWidth;  // three groups
constexpr int RowCount = 6;                  // the heading row and the data rows
constexpr int DataRowCount = RowCount - 1;   // rows 1 to 5
constexpr int ImageCount = DataRowCount;     // A' to E' fill the third group
constexpr int PositionCount = 10;            // S, T, A to H: the points a learner can type

struct CellAddress {
    int col = 0;
    int row = 0;
};

// The label cell of a point-table entry that the table shows: S in row 1
// and T in row 2 of the first group, A to C under them, D to H in rows 1 to
// 5 of the second group. Its x and y cells follow it in the same row.
CellAddress LabelCellOf(int entry);

// The label cell of the image of user point i (1 to ImageCount): row i of
// the third group.
CellAddress ImageLabelCellOf(int i);

// The columns a learner types into, drawn on yellow: the x and y columns of
// the first two groups.
bool IsTypedColumn(int col);

// Position k is S (0), T (1) or A to H (2 to 9), in the order a read-back
// takes them.
// Its entry in the point table.
int EntryOf(int position);
// Its x cell; the y cell is the next column of the same row.
CellAddress XCellOf(int position);

} // namespace table

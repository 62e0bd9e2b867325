#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

namespace table {

// A data cell of the coordinate table as the learner sees it, painted over
// the grid's standard drawing: the columns a learner types into yellow and
// bold, the others white, the text from 2 pixels in at the top left, and no
// selection colour. `cell` is in the painter's pixels; `gridFont` is the
// grid's own font.
void DrawDataCell(QPainter& painter, const QRect& cell, const QFont& gridFont, int col, const QString& text);

} // namespace table

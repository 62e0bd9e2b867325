#pragma once

#include <QString>

// The names of the points, as the picture and the coordinate table write
// them. Each is built once; the table and the figure ask for them on every
// rendering.
namespace geometry {

// Table entry `entry`: "S" (0), "A" to "H" (1 to 8, the letter with code
// 64 + entry), "T" (10); the empty text for any other entry.
const QString& PointLabel(int entry);

// The image of user point i (1 to 8) in S: its letter and an apostrophe,
// "A'".
const QString& ImageLabel(int i);

// Its second image, in T: the letter and one straight double quote, "A\"".
const QString& SecondImageLabel(int i);

} // namespace geometry

#pragma once

#include "geometry/point_table.h"

#include <QString>

#include <cstdint>

// The words a screen reader is given for names and coordinates, as a German
// maths class says them. Speech at a reader's default settings reads marks
// aloud ("A'" as "A Apostroph", "(1 | 4)" as "Runde Klammer auf 1 Senkrechter
// Strich 4 …") or drops them ("A'" as "A"), so what is spoken carries no mark
// at all: a prime is "Strich", a minus sign "minus". The screen keeps its
// marks; these texts go only to readers.
//
// A point is "A bei x 1, y 4": the class reads "A(1|4)" as "A eins vier",
// which a listener who cannot see the table cannot sort; naming x and y says
// which number is which, "bei" joins them to the point as in "A liegt bei …",
// and the comma is a pause that the reader does not speak.
namespace table {

// "A" -> "A", "A'" -> "A Strich", "A\"" -> "A zwei Strich".
QString SpokenLabel(const QString& label);

// A number as the table writes it, for the ear: "-0,5" -> "minus 0,5";
// the decimal comma stays, which speech reads "Komma".
QString SpokenNumber(const QString& number);

// One coordinate with its name: "x 1", "y minus 0,5".
QString SpokenX(const QString& number);
QString SpokenY(const QString& number);

// Both coordinates: "x 1, y 4".
QString SpokenCoordinates(const QString& x, const QString& y);
// The same of a stored point (stored pixels) for the origin (stored pixels).
QString SpokenCoordinates(geometry::StoredPoint point, int32_t origin);

// A point with its place: "A Strich bei x minus 1, y 4". The label as the
// table writes it, the place as SpokenCoordinates gives it.
QString SpokenPoint(const QString& label, const QString& place);

// Any text of the program for the ear: every point name with a mark and
// every negative number said in words, the rest unchanged:
// "Bildpunkte A' bis E'" -> "Bildpunkte A Strich bis E Strich".
QString ForTheEar(const QString& text);

} // namespace table

namespace table {

// What "Verschiebung zeigen" shows, for the ear: the arrows from each point
// to its second image and their vector, twice the way from S to T, as
// SpokenCoordinates gives it; or why it shows nothing yet. `shown` is the
// box's new state.
QString TranslationWords(bool shown, bool secondReflection, int pointCount, const QString& vector);

} // namespace table

#pragma once

#include <QString>

#include <cstdint>

namespace table {

// A real number as the learner reads it: fixed point rounded to five
// decimals, trailing zeros and a trailing separator cut, "-0" shown as "0",
// and a decimal comma: 1.5 -> "1,5", 100 -> "100", -0.000004 -> "0".
QString NumberToText(double value);

// Typed text as a number: a comma or a point as the separator, leading
// blanks, a sign, digits with an optional separator, an optional exponent.
// Any other text reads as 0, including a trailing blank or a thousands
// separator. A magnitude beyond the range of a double reads as plus or minus
// infinity, which the frame then clamps like any other large value.
double TextToNumber(const QString& text);

// The text of `pixels` stored pixels as world units (50 pixels each), the
// same text NumberToText gives for pixels / 50, worked out in whole numbers:
// the table writes dozens of them on every step of a drag.
QString PixelsAsWorldText(int64_t pixels);

// The table text of a stored x or y coordinate for the given origin.
QString StoredXText(int32_t x, int32_t origin);
QString StoredYText(int32_t y, int32_t origin);

} // namespace table

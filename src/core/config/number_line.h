#pragma once

#include <QString>

#include <cstdint>

namespace config {

// The value of a script line read as a number: leading blanks, an optional
// sign, then decimal digits or up to eight hexadecimal digits after "$",
// "x", "X", "0x" or "0X" (taken as a 32-bit pattern, so "$FFFFFFFF" is -1).
// Anything that does not convert completely, an empty line, a decimal
// outside the signed 32-bit range or more hexadecimal digits give 0.
int32_t ScriptNumber(const QString& line);

} // namespace config

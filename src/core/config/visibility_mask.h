#pragma once

#include <QString>

namespace config {

// Whether the panel at `position` (counted from 1) of a lesson's visibility
// mask is shown: only a "1" there shows it, and a position past the end of
// the mask hides its panel.
bool MaskShows(const QString& mask, int position);

} // namespace config

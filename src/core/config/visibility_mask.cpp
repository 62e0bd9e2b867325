/*
 * Checks the range first, then reads the character at position - 1.
 */
#include "config/visibility_mask.h"

namespace config {

bool MaskShows(const QString& mask, int position)
{
    return position >= 1 && position <= mask.size() && mask.at(position - 1) == u'1';
}

} // namespace config

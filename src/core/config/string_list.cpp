/*
 * Keeps lines either in the order added or sorted, with one case-blind comparison behind sorting,
 * searching and duplicate checks. The sorted flag decides which way add() works, and at() turns a
 * bad index into ListIndexError.
 */
#include "config/string_list.h"

#include <algorithm>

namespace config {

namespace {
std::string IndexMessage(int index)
{
    return QStringLiteral("Listenindex überschreitet das Maximum (%1)").arg(index).toStdString();
}

bool LessIgnoringCase(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}
} // namespace

ListIndexError::ListIndexError(int index)
    : std::runtime_error(IndexMessage(index)), index_(index)
{
}

void StringList::setSorted(bool sorted)
{
    // Sorts only on the switch from unsorted. Equal lines already in the list all stay, in their
    // old order; switching back leaves the order as it is.
    if (sorted && !sorted_) {
        std::stable_sort(lines_.begin(), lines_.end(), LessIgnoringCase);
    }
    sorted_ = sorted;
}

int StringList::sortedInsertPosition(const QString& line, bool* found) const
{
    // The binary search needs lines_ ordered by this same comparison, so add() calls it only while
    // sorted_ is set.
    auto it = std::lower_bound(lines_.begin(), lines_.end(), line, LessIgnoringCase);
    *found = it != lines_.end() && QString::compare(*it, line, Qt::CaseInsensitive) == 0;
    return int(it - lines_.begin());
}

int StringList::add(const QString& line)
{
    if (!sorted_) {
        lines_.append(line);
        return count() - 1;
    }
    bool found = false;
    const int position = sortedInsertPosition(line, &found);
    // With "a" and "C" held, "B" goes in at 1, while "c" adds nothing and returns 1.
    if (!found) {
        lines_.insert(position, line);
    }
    return position;
}

const QString& StringList::at(int index) const
{
    if (index < 0 || index >= count()) {
        throw ListIndexError(index);
    }
    return lines_.at(index);
}

int StringList::indexOf(const QString& line) const
{
    for (int i = 0; i < count(); ++i) {
        if (QString::compare(lines_.at(i), line, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

} // namespace config

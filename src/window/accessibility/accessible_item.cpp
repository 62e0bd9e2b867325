/*
 * Makes accessible items on demand and keeps only their ids, leaving the objects in Qt's cache.
 */
#include "accessibility/accessible_item.h"

namespace widgets {

QAccessibleInterface* AccessibleItems::get(int key, const std::function<AccessibleItem*()>& make) const
{
    if (QAccessibleInterface* known = find(key)) {
        return known;
    }
    QAccessibleInterface* item = make();
    // Overwrites a stale id too, as find() also returns null once Qt has dropped the interface.
    ids_[key] = QAccessible::registerAccessibleInterface(item);
    return item;
}

QAccessibleInterface* AccessibleItems::find(int key) const
{
    const auto known = ids_.find(key);
    return known != ids_.end() ? QAccessible::accessibleInterface(known->second) : nullptr;
}

void AccessibleItems::clear()
{
    for (const auto& [key, id] : ids_) {
        // Deletes the item itself, so pointers from get() dangle afterwards.
        QAccessible::deleteAccessibleInterface(id);
    }
    ids_.clear();
}

} // namespace widgets

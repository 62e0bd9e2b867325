#pragma once

#include <QAccessible>
#include <QAccessibleInterface>

#include <functional>
#include <map>

namespace widgets {

// A part of a widget that screen readers see as an object of its own but
// that has no QObject: a panel's caption, a point of the picture, a cell of
// the grid. Its widget's interface is its parent and owns it.
class AccessibleItem : public QAccessibleInterface {
public:
    explicit AccessibleItem(QAccessibleInterface* parent) : parent_(parent) {}

    bool isValid() const override { return parent_->isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent_->window(); }
    QAccessibleInterface* parent() const override { return parent_; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    QAccessibleInterface* parent_;
};

// The items of one widget's interface by a key of its own, each made when a
// reader first asks for it and registered with Qt's cache of interfaces,
// which gives it the identity the reader holds on to; all are released
// with the set.
class AccessibleItems {
public:
    AccessibleItems() = default;
    AccessibleItems(const AccessibleItems&) = delete;
    AccessibleItems& operator=(const AccessibleItems&) = delete;
    ~AccessibleItems() { clear(); }

    QAccessibleInterface* get(int key, const std::function<AccessibleItem*()>& make) const;
    // The item of that key if one was made.
    QAccessibleInterface* find(int key) const;
    void clear();

private:
    mutable std::map<int, QAccessible::Id> ids_;
};

} // namespace widgets

#pragma once

#include "widgets/accessible_item.h"

#include <QAccessibleWidget>
#include <QPoint>
#include <QString>

#include <functional>
#include <vector>

namespace widgets {

class PaintBox;

// One thing drawn in the picture, as a screen reader hears it: its name
// ("A (2 | 3)") and where it is drawn (paint-box pixels). The key stays
// the same while the thing is drawn, whatever its name becomes.
struct PictureItem {
    int key = 0;
    QString name;
    QPoint at;
    int layer = 0; // what lies over what: the higher layer, or the later item in one layer
};

// What the picture shows, in the order a reader reads it, and where the
// keyboard pointer stands, as the program that draws it describes them.
struct PictureContents {
    std::vector<PictureItem> items;
    QString pointer;
};

using PictureSource = std::function<PictureContents()>;

// The drawing area as screen readers see it: a canvas, described by where
// its keyboard pointer is, that holds the things it draws as children.
class PictureAccessible : public QAccessibleWidget {
public:
    explicit PictureAccessible(PaintBox* box);

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // The child of that key, made if need be.
    QAccessibleInterface* childOfKey(int key) const;
    PictureContents contents() const;
    PaintBox* box() const;

private:
    AccessibleItems items_;
};

// Tells screen readers what changed in the picture since it last told them:
// things that came and went, new names, a new place of the pointer.
class PictureAnnouncer {
public:
    void announce(PaintBox* box);

private:
    PictureContents told_;
};

} // namespace widgets

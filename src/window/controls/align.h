#pragma once

#include <QRect>

#include <vector>

class QWidget;

namespace widgets {

// How a control fills its parent, in the manner of the old toolkit.
enum class Align { None, Top, Bottom, Left, Right, Client };

struct AlignSlot {
    Align align = Align::None;
    QRect rect;          // in: the control's current bounds; out: its new bounds
    bool shown = true;   // a hidden control takes no space
};

// Lays out the aligned items inside `client` (parent client pixels): first
// every Top slot from the top down, then Bottom from the bottom up, then Left,
// Right and at last Client, which takes what is left. Within one kind the
// items keep their order. A Top or Bottom slot keeps its height, a Left or
// Right slot its width. Hidden and unaligned items are left as they are.
void ArrangeAligned(const QRect& client, std::vector<AlignSlot>& items);

// A widget that tells its own listeners when the layout gives it a new size,
// as the old toolkit's OnResize did: Panel and PaintBox.
class ReportsResize {
public:
    // Called after the widget's own aligned children were laid out anew.
    virtual void reportResize() = 0;

protected:
    ~ReportsResize() = default;
};

void SetAlign(QWidget* widget, Align align);
Align AlignOf(const QWidget* widget);

// True unless the program hid the widget; a widget's own visibility, not
// whether its parents are on screen.
bool IsShown(const QWidget* widget);

// Moves and sizes a widget (parent pixels). When the size changes, its own
// aligned children are laid out again, and then a widget that reports its
// resizes does so.
void SetBounds(QWidget* widget, const QRect& bounds);

// Lays out the aligned children of `parent` again, recursively.
void RealignChildren(QWidget* parent);

// Size and place changes made by the program; the parent's aligned children
// close up or make room at once, as the old toolkit did.
void SetHeight(QWidget* widget, int height);
void SetWidth(QWidget* widget, int width);
void SetLeft(QWidget* widget, int left);

} // namespace widgets

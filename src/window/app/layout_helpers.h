#pragma once

#include "controls/align.h"

#include <QColor>
#include <QRect>
#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace widgets {
class Label;
class Panel;
} // namespace widgets

// Small helpers that keep the window's layout code to one line per control.
namespace layout {

inline const QColor PanelGrey(240, 240, 240);
inline const QColor Navy(0, 0, 128);

// Names the widget (also as objectName), places it in parent pixels and
// gives it its place in the tab order among its siblings (-1: none).
template <class W>
W* Place(W* widget, const char* name, const QRect& bounds, int tab = -1);

void SetTab(QWidget* widget, int tab);
void SetTextColour(QWidget* widget, const QColor& colour);
// The colour behind a control's own content (edits, lists, memo, grid).
void SetBaseColour(QWidget* widget, const QColor& colour);

widgets::Panel* MakePanel(QWidget* parent, const char* name, widgets::Align align, const QRect& bounds,
                          const QColor& colour, int tab);
widgets::Label* MakeLabel(QWidget* parent, const char* name, int x, int y, const QString& caption = QString());

// The widgets that take the focus by Tab, in the old toolkit's order:
// containers in the order of their tab numbers, depth first.
std::vector<QWidget*> TabChain(QWidget* root);
// Chains Qt's keyboard focus through the widgets in this order.
void ApplyTabOrder(const std::vector<QWidget*>& chain);

// Runs `make` once, when `container` is first shown (itself or with its
// window), before it is painted: for what a container holds that costs the
// start and is seen only with it. What `make` puts in the container must
// show itself, as a widget added to a shown one does.
void MakeWhenFirstShown(QWidget* container, std::function<void()> make);

void NameAndPlace(QWidget* widget, const char* name, const QRect& bounds, int tab);

template <class W>
W* Place(W* widget, const char* name, const QRect& bounds, int tab)
{
    NameAndPlace(widget, name, bounds, tab);
    return widget;
}

} // namespace layout

#include "accessibility/accessible_factory.h"

#include "accessibility/accessible_events.h"
#include "accessibility/panel_accessible.h"
#include "accessibility/picture_accessible.h"
#include "accessibility/reading_text_accessible.h"
#include "accessibility/string_grid_accessible.h"
#include "accessibility/toggle_accessible.h"
#include "controls/controls.h"
#include "controls/paint_box.h"
#include "controls/panel.h"
#include "controls/string_grid.h"

#include <QAccessible>
#include <QPlainTextEdit>

namespace widgets {

namespace {
// Qt asks every factory with the class name of each level of an object's
// class, the most derived first, so a class of our own is ours before Qt's
// factory sees the Qt class it derives from.
QAccessibleInterface* MakeInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String(Panel::staticMetaObject.className())) {
        return new PanelAccessible(static_cast<Panel*>(object));
    }
    if (className == QLatin1String(PaintBox::staticMetaObject.className())) {
        return new PictureAccessible(static_cast<PaintBox*>(object));
    }
    if (className == QLatin1String(QPlainTextEdit::staticMetaObject.className())) {
        return new ReadingTextAccessible(static_cast<QPlainTextEdit*>(object));
    }
    if (className == QLatin1String(LayerButton::staticMetaObject.className())) {
        return new ToggleButtonAccessible(static_cast<LayerButton*>(object));
    }
    if (className == QLatin1String(StringGrid::staticMetaObject.className())) {
        return new StringGridAccessible(static_cast<StringGrid*>(object));
    }
    return nullptr;
}
} // namespace

void InstallAccessibleInterfaces()
{
    QAccessible::installFactory(MakeInterface);
    InstallBridgeFilter();
}

} // namespace widgets

// F1, wherever the focus is: the keys of that place, told to a screen
// reader and shown beside the focus for the eye, until the next key or a
// few seconds have passed. Nothing is shown until F1 is pressed.
#include "app/lesson_window.h"

#include "controls/paint_box.h"
#include "controls/spin_edit.h"
#include "controls/string_grid.h"
#include "interaction/key_help.h"

#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QToolTip>

namespace {
// How long the keys stay shown, milliseconds: long enough to read them.
constexpr int ShownMs = 20000;
// The width of the text shown, pixels.
constexpr int TipWidth = 420;

bool Within(const QWidget* focus, const QWidget* area)
{
    return focus != nullptr && area != nullptr && (focus == area || area->isAncestorOf(focus));
}
} // namespace

void LessonWindow::tellKeysHere()
{
    const QWidget* focus = QApplication::focusWidget();
    interaction::KeyPlace place = interaction::KeyPlace::Elsewhere;
    if (Within(focus, drawingArea)) {
        place = interaction::KeyPlace::DrawingArea;
    } else if (Within(focus, coordinateTable)) {
        place = interaction::KeyPlace::Table;
    } else if (Within(focus, delayEdit) || Within(focus, stepWidthEdit)) {
        place = interaction::KeyPlace::SpinEdit;
    } else if (qobject_cast<const QToolButton*>(focus) != nullptr) {
        place = interaction::KeyPlace::ToolButton;
    } else if (qobject_cast<const QCheckBox*>(focus) != nullptr) {
        place = interaction::KeyPlace::CheckBox;
    } else if (qobject_cast<const QRadioButton*>(focus) != nullptr) {
        place = interaction::KeyPlace::RadioButton;
    } else if (qobject_cast<const QPushButton*>(focus) != nullptr) {
        place = interaction::KeyPlace::PushButton;
    } else if (qobject_cast<const QPlainTextEdit*>(focus) != nullptr) {
        place = interaction::KeyPlace::Text;
    }
    const QString keys = interaction::KeyHelp(place);
    const QWidget* anchor = focus != nullptr ? focus : this;
    // Rich text, so that the tip wraps its lines, at a width that reads well.
    QToolTip::showText(anchor->mapToGlobal(QPoint(0, anchor->height())),
                       QStringLiteral("<table width=\"%1\"><tr><td>").arg(TipWidth) + keys.toHtmlEscaped()
                           + QStringLiteral("</td></tr></table>"),
                       const_cast<QWidget*>(anchor), QRect(), ShownMs);
    say(keys);
}

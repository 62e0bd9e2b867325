/*
 * Lets tests read a lesson window through names and compare the answers as plain text. Value
 * splits a name at its first dot and passes the rest to the state lookup or, after finding the
 * control by its object name, to the control lookup, which goes on by the control's type. A name
 * that leads nowhere comes back as text starting with "?", so a misspelling shows up in the failed
 * comparison instead of ending the test. The rest builds lesson scripts and holds back error
 * reports by swapping the global reporter for the lifetime of an object.
 */
#include "script_probe.h"

#include "app/lesson_window.h"
#include "controls/align.h"
#include "controls/controls.h"
#include "controls/panel.h"
#include "controls/string_grid.h"
#include "controls/track_bar.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>

namespace probe {

namespace {
QString Flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString StateValue(const LessonWindow& w, const QString& field)
{
    const SharedState& s = w.State;
    // All values are turned into text before the search, which is cheap enough for a test. A field
    // can be read only if it has an entry here; otherwise the answer is "?State." and its name.
    const QList<std::pair<const char*, QString>> values = {
        {"GridOn", Flag(s.GridOn)},
        {"FineGridOn", Flag(s.FineGridOn)},
        {"AxesOn", Flag(s.AxesOn)},
        {"Configuring", Flag(s.Configuring)},
        {"LastTitle", s.LastTitle},
        {"ScriptPos", QString::number(s.ScriptPos())},
        {"TrackValue1", QString::number(s.TrackValue1)},
        {"TrackValue2", QString::number(s.TrackValue2)},
        {"TrackValue3", QString::number(s.TrackValue3)},
        {"TrackValue4", QString::number(s.TrackValue4)},
        {"TrackValue6", QString::number(s.TrackValue6)},
        {"TrackValue7", QString::number(s.TrackValue7)},
        {"TrackValue8", QString::number(s.TrackValue8)},
    };
    for (const auto& [name, value] : values) {
        if (field == QLatin1String(name)) {
            return value;
        }
    }
    return QStringLiteral("?State.") + field;
}

// Tries the known types in turn; the QAbstractButton case also covers check boxes and radio
// buttons. A memo ends at "?text", as its content is read through "lines".
QString TextOf(const QWidget* control)
{
    if (const auto* label = qobject_cast<const widgets::Label*>(control)) {
        return label->caption();
    }
    if (const auto* panel = qobject_cast<const widgets::Panel*>(control)) {
        return panel->caption();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        return button->text();
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
        return edit->text();
    }
    return QStringLiteral("?text");
}

QString SliderValue(const widgets::TrackBar* slider, const QString& property)
{
    if (property == QLatin1String("range")) {
        return QStringLiteral("%1..%2").arg(slider->min()).arg(slider->max());
    }
    if (property == QLatin1String("position")) {
        return QString::number(slider->position());
    }
    if (property == QLatin1String("frequency")) {
        return QString::number(slider->frequency());
    }
    return QStringLiteral("?") + property;
}

QString Headings(const widgets::StringGrid* grid)
{
    // Row 0 of the grid holds the headings.
    QStringList cells;
    for (int col = 0; col < grid->colCount(); ++col) {
        cells.append(grid->cell(col, 0));
    }
    return cells.join(u'|');
}

// The properties that any widget has come first, then those of single types. A type that does not
// fit falls through to the last line, so "checked" on a panel gives "?checked".
QString ControlValue(const QWidget* control, const QString& property)
{
    if (property == QLatin1String("text")) {
        return TextOf(control);
    }
    if (property == QLatin1String("height")) {
        return QString::number(control->height());
    }
    if (property == QLatin1String("width")) {
        return QString::number(control->width());
    }
    if (property == QLatin1String("left")) {
        return QString::number(control->x());
    }
    if (property == QLatin1String("shown")) {
        return Flag(widgets::IsShown(control));
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(control);
        button && property == QLatin1String("checked")) {
        return Flag(button->isChecked());
    }
    // A slider ends here for each remaining property, so its unknown names are answered by
    // SliderValue.
    if (const auto* slider = qobject_cast<const widgets::TrackBar*>(control)) {
        return SliderValue(slider, property);
    }
    if (const auto* grid = qobject_cast<const widgets::StringGrid*>(control);
        grid && property == QLatin1String("headings")) {
        return Headings(grid);
    }
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(control); memo && property == QLatin1String("lines")) {
        return MemoLines(memo).join(u'|');
    }
    return QStringLiteral("?") + property;
}
} // namespace

QStringList Lesson(const QStringList& commands, const QString& mask, const QStringList& description)
{
    // With the commands a and b and the defaults this gives nine lines: "[", "Versuch", "[1", the
    // mask, "a", "b", "[", "Beschreibung", "[#]".
    QStringList script{QStringLiteral("["), QStringLiteral("Versuch"), QStringLiteral("[1"), mask};
    script << commands << QStringLiteral("[") << description << QStringLiteral("[#]");
    return script;
}

QStringList MemoLines(const QPlainTextEdit* memo)
{
    QStringList lines;
    // An empty document still has one block, so without this check an empty memo would give one
    // empty line instead of none.
    if (memo->document()->isEmpty()) {
        return lines;
    }
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
        lines.append(block.text());
    }
    return lines;
}

QStringList ShownColumnPanels(const LessonWindow& window)
{
    QStringList names;
    // The result follows the order of this list and not the positions on the screen, so a panel
    // moved in the column must be moved here too.
    const widgets::Panel* const column[] = {
        window.columnSpacer,     window.sliderPanel1,   window.sliderPanel2,    window.sliderPanel3,
        window.sliderGroupPanel, window.editPanel,      window.tableSwitchPanel, window.guideGridPanel,
        window.simulationPanel,  window.radioPanel,     window.optionPanel,     window.resultsPanel,
        window.descriptionPanel,
    };
    for (const widgets::Panel* panel : column) {
        if (widgets::IsShown(panel)) {
            names.append(panel->objectName());
        }
    }
    return names;
}

QString Value(const LessonWindow& window, const QString& name)
{
    if (name == QLatin1String("HelpContext")) {
        return QString::number(window.HelpContext);
    }
    if (name == QLatin1String("column")) {
        return ShownColumnPanels(window).join(u'|');
    }
    const qsizetype dot = name.indexOf(u'.');
    if (dot < 0) {
        return QStringLiteral("?") + name;
    }
    const QString owner = name.left(dot);
    const QString property = name.mid(dot + 1);
    if (owner == QLatin1String("State")) {
        return StateValue(window, property);
    }
    // Searches the whole tree below the window. A missing control returns the full name, as in
    // "?Nope.text", while an unknown property of an existing control returns the property alone,
    // as in "?foo".
    const auto* control = window.findChild<const QWidget*>(owner);
    return control != nullptr ? ControlValue(control, property) : QStringLiteral("?") + name;
}

// SetErrorReporter hands back the reporter it replaces, which is kept for the destructor. The
// lambda holds this object's address, so the object must not be copied or moved.
CollectedReports::CollectedReports()
    : previous_(SetErrorReporter([this](const QString& text) { texts_.append(text); }))
{
}

CollectedReports::~CollectedReports()
{
    // Without this the reporter would go on writing into a destroyed list. Nested collectors have
    // to end in reverse order, so that each puts back the one it found.
    SetErrorReporter(std::move(previous_));
}

} // namespace probe

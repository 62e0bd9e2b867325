// The command vocabulary of the lesson script. Changing a tick, a selection
// or a slider here raises that control's own event, as a user's change
// would; the slider and radio handlers do nothing while Configuring.
#include "app/script_commands.h"

#include "app/lesson_window.h"
#include "app/slider_family.h"
#include "config/script_reader.h"
#include "controls/align.h"
#include "controls/controls.h"
#include "controls/panel.h"
#include "controls/string_grid.h"
#include "controls/track_bar.h"
#include "table/table_shape.h"

#include <QCheckBox>
#include <QLatin1String>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <initializer_list>

namespace {
using Reader = config::ScriptReader;
using Window = LessonWindow;

// One entry of the command table. The function gets the window to change and the reader that
// supplies the arguments, so it must read exactly what its command carries, in script order; a
// read too few or too many would shift what later reads get.
struct ScriptCommand {
    QLatin1String name;
    void (*run)(Window&, Reader&);
};

constexpr int SliderRowHeight = 48;  // stored pixels per row of the slider group
constexpr int ButtonRightEdge = 163; // where the guide grid button keeps its right edge

// Sizes from the script are 32-bit values; products wrap as 32-bit
// arithmetic would instead of overflowing.
int32_t Wrapped(int64_t value)
{
    // Callers compute in 64 bits, where the result fits, and the cast keeps the low 32 bits: 48 *
    // 89478486 = 4294967328 becomes 32.
    return static_cast<int32_t>(value);
}

// Takes one text from the reader per button, so the order of the list is the order of the texts in
// the script.
void SetTexts(Reader& reader, std::initializer_list<QAbstractButton*> buttons)
{
    for (QAbstractButton* button : buttons) {
        button->setText(reader.readText());
    }
}

// Shared by #RX, which reads the panel height from the script ahead of the captions, and #R, which
// passes a fixed 90. Five captions follow either way; radio6 has a command of its own, #R6.
void SetRadioCaptions(Window& w, Reader& reader, int32_t panelHeight)
{
    widgets::SetHeight(w.radioPanel, panelHeight);
    SetTexts(reader, {w.horizontalSweepRadio, w.verticalSweepRadio, w.radio3, w.radio4, w.radio5});
}

void PlaceEdit(QWidget* edit, int width, int left)
{
    widgets::SetWidth(edit, width);
    widgets::SetLeft(edit, left);
}

// Reads seven values: the panel height, then a caption and a content for each of three fields. The
// fourth field is left to #14.
void SetUpInputFields(Window& w, Reader& r)
{
    // Left plus width is 164 in each call (48 + 116, 64 + 100), so the fields end on one line
    // although the first starts further left.
    PlaceEdit(w.edit1, 116, 48);
    PlaceEdit(w.edit2, 100, 64);
    PlaceEdit(w.edit3, 100, 64);
    widgets::SetHeight(w.editPanel, r.readNumber());
    w.editCaption1->setCaption(r.readText());
    w.edit1->setText(r.readText());
    w.editCaption2->setCaption(r.readText());
    w.edit2->setText(r.readText());
    w.editCaption3->setCaption(r.readText());
    w.edit3->setText(r.readText());
}

// The row count stands before the arguments of Slider4, so it has to be read first. Two rows give
// a height of 96 and show slider6; one row gives 48 and hides it.
void SetUpSliderGroup(Window& w, Reader& r)
{
    const int32_t rows = r.readNumber();
    widgets::SetHeight(w.sliderGroupPanel, Wrapped(int64_t(SliderRowHeight) * rows));
    w.slider6->setVisible(rows > 1);
    SetUpSlider(w, r, SliderId::Slider4);
}

void SetGuideGridButton(Window& w, Reader& r)
{
    w.guideGridButton->setText(r.readText());
    const int32_t width = r.readNumber();
    widgets::SetWidth(w.guideGridButton, width);
    // Left follows from the width just read, which keeps the right edge in place: a width of 100
    // gives 163 - 100 = 63. The subtraction is done in 64 bits because a very negative width would
    // overflow an int.
    widgets::SetLeft(w.guideGridButton, Wrapped(int64_t(ButtonRightEdge) - width));
}

// Row 0 holds the headings. The script has to supply one text for each of the ColumnCount columns,
// in column order.
void SetHeadings(Window& w, Reader& r)
{
    for (int col = 0; col < table::ColumnCount; ++col) {
        w.coordinateTable->setCell(col, 0, r.readText());
    }
}

// The table switch: its own click handler shows or hides the table panel as well.
void ShowTable(Window& w, bool shown)
{
    // setChecked signals nothing when the box already has the wanted state, so the panel is set
    // directly as well and does not depend on the handler having run.
    w.showTableCheck->setChecked(shown);
    w.tablePanel->setVisible(shown);
}

// In the order in which a pass compares them.
const ScriptCommand Commands[] = {
    {QLatin1String("#H"), [](Window& w, Reader& r) { w.HelpContext = r.readNumber(); }},
    {QLatin1String("#1"), [](Window& w, Reader& r) { SetUpSlider(w, r, SliderId::Slider1); }},
    {QLatin1String("#2"), [](Window& w, Reader& r) { SetUpSlider(w, r, SliderId::Slider2); }},
    {QLatin1String("#3"), [](Window& w, Reader& r) { SetUpSlider(w, r, SliderId::Slider3); }},
    {QLatin1String("#4"), SetUpSliderGroup},
    {QLatin1String("#RX"), [](Window& w, Reader& r) { SetRadioCaptions(w, r, r.readNumber()); }},
    {QLatin1String("#R6"), [](Window& w, Reader& r) { w.radio6->setText(r.readText()); }},
    {QLatin1String("#13"), SetUpInputFields},
    {QLatin1String("#14"),
     [](Window& w, Reader& r) {
         w.editCaption4->setCaption(r.readText());
         w.edit4->setText(r.readText());
     }},
    {QLatin1String("#10"), [](Window& w, Reader& r) { SetUpSlider(w, r, SliderId::Slider6); }},
    {QLatin1String("#12"), [](Window& w, Reader& r) { SetUpSlider(w, r, SliderId::Slider7); }},
    {QLatin1String("#15"), [](Window& w, Reader& r) { SetUpSlider(w, r, SliderId::Slider8, QStringLiteral("°")); }},
    {QLatin1String("#5"),
     [](Window& w, Reader& r) {
         // Here the text comes first and the height second, the reverse of #RX.
         w.mirrorLinesCheck->setText(r.readText());
         widgets::SetHeight(w.optionPanel, r.readNumber());
     }},
    {QLatin1String("#12S"), [](Window& w, Reader& r) { w.sliderValue7->setCaption(r.readText()); }},
    {QLatin1String("#1S"), [](Window&, Reader& r) { r.readNumber(); }},
    {QLatin1String("#6"), [](Window& w, Reader& r) { w.secondReflectionCheck->setText(r.readText()); }},
    {QLatin1String("#7"), [](Window& w, Reader& r) { w.translationCheck->setText(r.readText()); }},
    {QLatin1String("#8"), [](Window& w, Reader& r) { w.optionCheck4->setText(r.readText()); }},
    {QLatin1String("#8b"), [](Window& w, Reader& r) { w.optionCheck5->setText(r.readText()); }},
    {QLatin1String("#8c"), [](Window& w, Reader& r) { w.optionCheck6->setText(r.readText()); }},
    {QLatin1String("#9"), [](Window& w, Reader& r) { widgets::SetHeight(w.resultsPanel, r.readNumber()); }},
    {QLatin1String("#11"), SetGuideGridButton},
    {QLatin1String("#G"),
     [](Window& w, Reader&) {
         // Coarse grid on, fine grid off. #M sets only FineGridOn, so #M after #G leaves both
         // flags on, while #G after #M leaves just GridOn.
         w.State.GridOn = true;
         w.State.FineGridOn = false;
     }},
    {QLatin1String("#U"),
     [](Window& w, Reader&) {
         w.State.GridOn = false;
         w.State.FineGridOn = false;
     }},
    {QLatin1String("#M"), [](Window& w, Reader&) { w.State.FineGridOn = true; }},
    {QLatin1String("#C1"), [](Window& w, Reader&) { w.mirrorLinesCheck->setChecked(true); }},
    {QLatin1String("#C1a"), [](Window& w, Reader&) { w.mirrorLinesCheck->setChecked(false); }},
    {QLatin1String("#C2"), [](Window& w, Reader&) { w.secondReflectionCheck->setChecked(true); }},
    {QLatin1String("#C2a"), [](Window& w, Reader&) { w.secondReflectionCheck->setChecked(false); }},
    {QLatin1String("#C3"), [](Window& w, Reader&) { w.translationCheck->setChecked(true); }},
    {QLatin1String("#C4a"), [](Window& w, Reader&) { w.optionCheck4->setChecked(true); }},
    {QLatin1String("#C4b"), [](Window& w, Reader&) { w.optionCheck4->setChecked(false); }},
    {QLatin1String("#C4"),
     [](Window& w, Reader&) {
         // Ticks two boxes at once, where #C4a ticks only optionCheck4. #C4b takes back only the
         // first of them; no command in this table unticks optionCheck5.
         w.optionCheck4->setChecked(true);
         w.optionCheck5->setChecked(true);
     }},
    {QLatin1String("#C5"), [](Window& w, Reader&) { w.optionCheck5->setChecked(true); }},
    {QLatin1String("#C6"), [](Window& w, Reader&) { w.optionCheck6->setChecked(true); }},
    {QLatin1String("#R1"), [](Window& w, Reader&) { w.horizontalSweepRadio->setChecked(true); }},
    {QLatin1String("#R2"), [](Window& w, Reader&) { w.verticalSweepRadio->setChecked(true); }},
    {QLatin1String("#L5"), [](Window& w, Reader& r) { w.sliderValue6->setCaption(r.readText()); }},
    {QLatin1String("#L6"), [](Window& w, Reader& r) { w.sliderValue7->setCaption(r.readText()); }},
    {QLatin1String("#L4"), [](Window& w, Reader& r) { w.sliderValue4->setCaption(r.readText()); }},
    {QLatin1String("#L3"), [](Window& w, Reader& r) { w.sliderValue3->setCaption(r.readText()); }},
    {QLatin1String("#L2"), [](Window& w, Reader& r) { w.sliderValue2->setCaption(r.readText()); }},
    {QLatin1String("#L1"), [](Window& w, Reader& r) { w.sliderValue1->setCaption(r.readText()); }},
    {QLatin1String("#L21a"), [](Window& w, Reader&) { ShowTable(w, false); }},
    {QLatin1String("#L21b"), [](Window& w, Reader&) { ShowTable(w, true); }},
    {QLatin1String("#L22"), SetHeadings},
    {QLatin1String("#R"), [](Window& w, Reader& r) { SetRadioCaptions(w, r, 90); }},
    {QLatin1String("#Sa"),
     [](Window& w, Reader&) {
         // #Sa and #Sb both bring the second axes button into view and differ only in whether the
         // axes start on or off.
         w.secondAxesButton->show();
         w.State.AxesOn = true;
     }},
    {QLatin1String("#Sb"),
     [](Window& w, Reader&) {
         w.secondAxesButton->show();
         w.State.AxesOn = false;
     }},
    {QLatin1String("#D10"),
     [](Window& w, Reader&) {
         // The grid goes off together with its button, since a hidden button could not be clicked
         // to turn it off. A later #G would set GridOn again and leave the button hidden.
         w.coarseGridButton->hide();
         w.State.GridOn = false;
     }},
    {QLatin1String("#D16"),
     [](Window& w, Reader&) {
         // The same for the fine grid: an #M that follows would turn it on again without its
         // button.
         w.fineGridButton->hide();
         w.State.FineGridOn = false;
     }},
};
} // namespace

// Runs script entries against the table until the current one is "[". An entry that matches no
// command is passed over without a message, and a block must be closed by "[", the only condition
// that ends the loop.
void RunCommandBlock(LessonWindow& window, config::ScriptReader& reader)
{
    const QLatin1String blockEnd("[");
    do {
        reader.readCurrent();
        for (const ScriptCommand& command : Commands) {
            // Names are compared whole, so "#C4" does not catch "#C4a". There is no break after a
            // match: the remaining entries are still compared, with whatever current() returns
            // once the command has read its arguments, so moving entries in the table can matter.
            if (reader.current() == command.name) {
                command.run(window, reader);
            }
        }
    } while (reader.current() != blockEnd);
}


// The control column P17: a stack of panels from the top, each shown or
// hidden by the lesson script; the description P30 fills the rest.
#include "app/layout_helpers.h"
#include "app/lesson_window.h"
#include "app/slider_family.h"

#include "canvas/lesson_font.h"
#include "controls/controls.h"
#include "controls/list_box.h"
#include "controls/panel.h"
#include "controls/spin_button.h"
#include "controls/spin_edit.h"
#include "controls/track_bar.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using layout::MakeLabel;
using layout::MakePanel;
using layout::PanelGrey;
using layout::Place;
using canvas::LessonFont;
using widgets::Align;

namespace {
// Equals the width createFrame gives controlColumn. The panels with side margins below add up to
// it: 8 + 159 + 8 for the results, 7 + 160 + 8 for the description.
constexpr int ColumnWidth = 175;

// Each panel gets the same origin, so its place in the stack comes from Align::Top and not from
// the rectangle; the height is what a caller chooses. `tab` ranks the panel among its siblings in
// the column, from 0 for P22 to 12 for P30.
widgets::Panel* ColumnPanel(QWidget* parent, const char* name, int height, int tab)
{
    return MakePanel(parent, name, Align::Top, QRect(0, 0, ColumnWidth, height), PanelGrey, tab);
}

// One row of the slider family: caption, value label, slider and spin
// button, the row's `top` pixels below its panel's top edge.
void MakeSliderRow(LessonWindow& w, const SliderMembers& row)
{
    // The row names its members by pointers to members: the panel is read here and must exist
    // already, while the four controls are written below.
    QWidget* panel = w.*row.panel;
    w.*row.caption = MakeLabel(panel, row.captionName, 16, row.top + 2);
    w.*row.valueLabel = MakeLabel(panel, row.valueLabelName, 112, row.top + 2);
    // With `top` 0 the slider covers y 16 to 46, inside a panel 48 pixels high, and ends at x 140,
    // where the spin button begins.
    w.*row.slider = Place(new widgets::TrackBar(panel), row.sliderName, QRect(12, row.top + 16, 128, 30), row.tab);
    // No tab number is passed, so the default -1 applies and CollectTabChain leaves the spin
    // button out; Tab stops at most at the slider of a row.
    w.*row.spin = Place(new widgets::SpinButton(panel), row.spinName, QRect(140, row.top + 18, 20, 20));
}

// The white base sets the field off from the grey panel; the spin fields of the simulation panel
// take the panel's grey instead.
widgets::Edit* MakeEdit(QWidget* parent, const char* name, const QRect& bounds, int tab)
{
    auto* edit = Place(new widgets::Edit(parent), name, bounds, tab);
    layout::SetBaseColour(edit, Qt::white);
    return edit;
}

QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const QRect& bounds, int tab,
                        const QString& caption = QString())
{
    return Place(new QCheckBox(caption, parent), name, bounds, tab);
}

QRadioButton* MakeRadio(QWidget* parent, const char* name, const QRect& bounds, int tab,
                        const QString& caption = QString())
{
    return Place(new QRadioButton(caption, parent), name, bounds, tab);
}
} // namespace

// Needs controlColumn from createFrame, and must run before orderKeyboardFocus, which collects the
// tab numbers given here and hands radioPanel to its key handling.
void LessonWindow::createColumn()
{
    columnSpacer = ColumnPanel(controlColumn, "P22", 8, 0);
    createSliderPanels();
    createOptionPanels();
    createListPanels();
}

void LessonWindow::createSliderPanels()
{
    sliderPanel1 = ColumnPanel(controlColumn, "P23", 48, 1);
    sliderPanel2 = ColumnPanel(controlColumn, "P24", 48, 2);
    sliderPanel3 = ColumnPanel(controlColumn, "P21", 48, 3);
    sliderGroupPanel = ColumnPanel(controlColumn, "P20", 201, 4);
    // Set on the panel, the font passes by Qt's inheritance to the controls inside that set none
    // of their own.
    for (widgets::Panel* panel : {sliderPanel1, sliderPanel2, sliderPanel3, sliderGroupPanel}) {
        panel->setFont(LessonFont(12));
    }
    // The panels must be made before this loop, because MakeSliderRow takes each row's parent from
    // the window's members.
    for (const SliderMembers& row : SliderFamily()) {
        MakeSliderRow(*this, row);
    }
    // The caption exists only once the loop has made its row. Qt fills a plain widget's background
    // from the Window colour only when auto-fill is on, so the flag and the colour belong
    // together.
    sliderCaption1->setAutoFillBackground(true);
    QPalette grey = sliderCaption1->palette();
    grey.setColor(QPalette::Window, PanelGrey);
    sliderCaption1->setPalette(grey);
}

void LessonWindow::createOptionPanels()
{
    // All four rows are made, but 41 pixels show only the first in full: E1 ends at y 27, while E2
    // runs from 29 to 51. The others come into view only when the panel is made higher.
    editPanel = ColumnPanel(controlColumn, "P25", 41, 5);
    editPanel->setFont(LessonFont(12));
    editCaption1 = MakeLabel(editPanel, "L4", 12, 8);
    editCaption2 = MakeLabel(editPanel, "L5", 12, 32);
    editCaption3 = MakeLabel(editPanel, "L19", 12, 56, QStringLiteral("."));
    editCaption4 = MakeLabel(editPanel, "L13", 12, 80, QStringLiteral("."));
    edit1 = MakeEdit(editPanel, "E1", QRect(48, 5, 116, 22), 0);
    edit1->setUpperCase(true);
    edit2 = MakeEdit(editPanel, "E2", QRect(64, 29, 100, 22), 1);
    edit3 = MakeEdit(editPanel, "E3", QRect(64, 53, 100, 22), 2);
    edit4 = MakeEdit(editPanel, "E4", QRect(122, 77, 42, 22), 3);

    tableSwitchPanel = ColumnPanel(controlColumn, "P15", 26, 6);
    tableSwitchPanel->setFont(LessonFont(12));
    showTableCheck =
        MakeCheckBox(tableSwitchPanel, "CB7", QRect(16, 6, 153, 17), 0, QStringLiteral("Tabelle anzeigen"));
    // An explicit hide outlasts the showing of the window, so the panel stays away until something
    // shows it by name. Its check box still gets its place in the Tab chain.
    tableSwitchPanel->hide();

    guideGridPanel = ColumnPanel(controlColumn, "P27", 31, 7);
    guideGridPanel->setFont(LessonFont(12));
    guideGridButton =
        Place(new QPushButton(QStringLiteral("Darstellung"), guideGridPanel), "D1", QRect(34, 3, 105, 25), 0);

    simulationPanel = ColumnPanel(controlColumn, "P28", 80, 8);
    simulationPanel->setFont(LessonFont(12));
    delayEdit = Place(new widgets::SpinEdit(1, 50, 1, simulationPanel), "Rx1", QRect(24, 8, 40, 19), 0);
    stepWidthEdit = Place(new widgets::SpinEdit(0, 20, 1, simulationPanel), "rx2", QRect(104, 8, 40, 19), 1);
    layout::SetBaseColour(delayEdit, PanelGrey);
    layout::SetBaseColour(stepWidthEdit, PanelGrey);
    // One label serves both fields from below. The spaces inside the text push the second word
    // under the second field, so a change of font or wording shifts it.
    simulationCaption = MakeLabel(simulationPanel, "L6", 8, 32, QStringLiteral("Verzögerung    Schrittweite"));
    simulationCaption->setFont(LessonFont(11));
    simulationCaption->resize(155, 13);
    simulationButton =
        Place(new QPushButton(QStringLiteral("Simulation"), simulationPanel), "D2", QRect(34, 50, 105, 25), 2);

    // The rows are 16 pixels apart. A height of 39 takes in r1 and nearly all of R2, which ends at
    // 41; R3 starts at 40 and is out of sight.
    radioPanel = ColumnPanel(controlColumn, "P13", 39, 9);
    radioPanel->setFont(LessonFont(12));
    // Qt makes radio buttons with the same parent exclusive, so these must all stay direct
    // children of radioPanel to form one choice.
    horizontalSweepRadio = MakeRadio(radioPanel, "r1", QRect(12, 8, 150, 17), 0);
    verticalSweepRadio = MakeRadio(radioPanel, "R2", QRect(12, 24, 150, 17), 1);
    radio3 = MakeRadio(radioPanel, "R3", QRect(12, 40, 150, 17), 2);
    radio4 = MakeRadio(radioPanel, "R4", QRect(12, 56, 150, 17), 3);
    radio5 = MakeRadio(radioPanel, "R5", QRect(12, 72, 150, 17), 4);
    radio6 = MakeRadio(radioPanel, "R6", QRect(12, 88, 150, 17), 5);
    radio7 = MakeRadio(radioPanel, "r7", QRect(12, 104, 130, 17), 6, QStringLiteral("kepler-galileisch"));
    radioPanel->hide();

    // The boxes are 19 pixels apart, so 63 pixels hold the first three in full (CB3 ends at 56)
    // and cut CB4, which runs from 58 to 75.
    optionPanel = ColumnPanel(controlColumn, "P19", 63, 10);
    optionPanel->setFont(LessonFont(12));
    mirrorLinesCheck = MakeCheckBox(optionPanel, "CB1", QRect(16, 1, 153, 17), 0);
    secondReflectionCheck = MakeCheckBox(optionPanel, "CB2", QRect(16, 20, 153, 17), 1);
    translationCheck = MakeCheckBox(optionPanel, "CB3", QRect(16, 39, 153, 17), 2);
    optionCheck4 = MakeCheckBox(optionPanel, "CB4", QRect(16, 58, 161, 17), 3);
    optionCheck5 = MakeCheckBox(optionPanel, "CB5", QRect(16, 77, 161, 17), 4);
    optionCheck6 = MakeCheckBox(optionPanel, "CB6", QRect(16, 96, 153, 17), 5);
}

void LessonWindow::createListPanels()
{
    // At 20 pixels there is room for the heading alone, and the list starts with height 0. It
    // gains rows only when the panel grows.
    resultsPanel = ColumnPanel(controlColumn, "P29", 20, 11);
    resultsHeading = MakePanel(resultsPanel, "P26", Align::Top, QRect(0, 0, ColumnWidth, 20), PanelGrey, 3);
    resultsHeading->setCaption(QStringLiteral("Ergebnisse"));
    resultsLeftMargin = MakePanel(resultsPanel, "P32", Align::Left, QRect(0, 20, 8, 0), PanelGrey, 1);
    resultsRightMargin = MakePanel(resultsPanel, "P31", Align::Right, QRect(167, 20, 8, 0), PanelGrey, 2);
    resultsList = Place(new widgets::ListBox(resultsPanel), "LB2", QRect(8, 20, 159, 0), 0);
    // Client takes what the heading and the two margins leave over, so the list follows the
    // panel's size and the bounds above are only a start.
    widgets::SetAlign(resultsList, Align::Client);
    resultsList->setFont(LessonFont(12));
    resultsList->setFrameShape(QFrame::NoFrame);
    resultsList->setItemHeight(14);
    resultsList->setIntegralHeight(true);
    resultsList->addItem(QStringLiteral("Listbox2"));
    layout::SetBaseColour(resultsList, PanelGrey);

    // The one Client panel among the column's Top panels: it gets the height they leave, and the
    // 200 here is a starting value that its parts match, 24 for the heading and 176 below.
    descriptionPanel = MakePanel(controlColumn, "P30", Align::Client, QRect(0, 0, ColumnWidth, 200), Qt::white, 12);
    descriptionHeading = MakePanel(descriptionPanel, "P16", Align::Top, QRect(0, 0, ColumnWidth, 24), PanelGrey, 2);
    descriptionHeading->setCaption(QStringLiteral("Beschreibung"));
    descriptionHeading->setFont(LessonFont(12));
    layout::SetTextColour(descriptionHeading, layout::Navy);
    descriptionLeftMargin = MakePanel(descriptionPanel, "P10", Align::Left, QRect(0, 24, 7, 176), PanelGrey, 1);
    descriptionRightMargin = MakePanel(descriptionPanel, "", Align::Right, QRect(167, 24, 8, 176), PanelGrey, 3);
    descriptionText = Place(new QPlainTextEdit(descriptionPanel), "M2", QRect(7, 24, 160, 176), 0);
    widgets::SetAlign(descriptionText, Align::Client);
    descriptionText->setReadOnly(true);
    descriptionText->setFrameShape(QFrame::NoFrame);
    descriptionText->setFont(LessonFont(11));
    // Click focus lets the learner select and copy text with the mouse, while CollectTabChain,
    // which asks for Tab focus, passes the text over despite its tab number 0.
    descriptionText->setFocusPolicy(Qt::ClickFocus);
    descriptionText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    layout::SetBaseColour(descriptionText, PanelGrey);
    layout::SetTextColour(descriptionText, Qt::black);
}

// The control column P17: a stack of panels from the top, each shown or
// hidden by the lesson script; the description P30 fills the rest.
#include "app/layout_helpers.h"
#include "app/slider_family.h"
#include "app/tfinter.h"

#include "widgets/controls.h"
#include "widgets/list_box.h"
#include "widgets/panel.h"
#include "widgets/spin_button.h"
#include "widgets/spin_edit.h"
#include "widgets/track_bar.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using layout::MakeLabel;
using layout::MakePanel;
using layout::PanelGrey;
using layout::Place;
using layout::Verdana;
using widgets::Align;

namespace {
constexpr int ColumnWidth = 175;

widgets::Panel* ColumnPanel(QWidget* parent, const char* name, int height, int tab)
{
    return MakePanel(parent, name, Align::Top, QRect(0, 0, ColumnWidth, height), PanelGrey, tab);
}

// One row of the slider family: caption, value label, slider and spin
// button, the row's `top` pixels below its panel's top edge.
void MakeSliderRow(LessonWindow& w, const SliderMembers& row)
{
    QWidget* panel = w.*row.panel;
    w.*row.caption = MakeLabel(panel, row.captionName, 16, row.top + 2);
    w.*row.valueLabel = MakeLabel(panel, row.valueLabelName, 112, row.top + 2);
    w.*row.slider = Place(new widgets::TrackBar(panel), row.sliderName, QRect(12, row.top + 16, 128, 30), row.tab);
    w.*row.spin = Place(new widgets::SpinButton(panel), row.spinName, QRect(140, row.top + 18, 20, 20));
}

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

void LessonWindow::createColumn()
{
    P22 = ColumnPanel(P17, "P22", 8, 0);
    createSliderPanels();
    createOptionPanels();
    createListPanels();
}

void LessonWindow::createSliderPanels()
{
    P23 = ColumnPanel(P17, "P23", 48, 1);
    P24 = ColumnPanel(P17, "P24", 48, 2);
    P21 = ColumnPanel(P17, "P21", 48, 3);
    P20 = ColumnPanel(P17, "P20", 201, 4);
    for (widgets::Panel* panel : {P23, P24, P21, P20}) {
        panel->setFont(Verdana(12));
    }
    for (const SliderMembers& row : SliderFamily()) {
        MakeSliderRow(*this, row);
    }
    L2->setAutoFillBackground(true);
    QPalette grey = L2->palette();
    grey.setColor(QPalette::Window, PanelGrey);
    L2->setPalette(grey);
}

void LessonWindow::createOptionPanels()
{
    P25 = ColumnPanel(P17, "P25", 41, 5);
    P25->setFont(Verdana(12));
    L4 = MakeLabel(P25, "L4", 12, 8);
    L5 = MakeLabel(P25, "L5", 12, 32);
    L19 = MakeLabel(P25, "L19", 12, 56, QStringLiteral("."));
    L13 = MakeLabel(P25, "L13", 12, 80, QStringLiteral("."));
    E1 = MakeEdit(P25, "E1", QRect(48, 5, 116, 22), 0);
    E1->setUpperCase(true);
    E2 = MakeEdit(P25, "E2", QRect(64, 29, 100, 22), 1);
    E3 = MakeEdit(P25, "E3", QRect(64, 53, 100, 22), 2);
    E4 = MakeEdit(P25, "E4", QRect(122, 77, 42, 22), 3);

    P15 = ColumnPanel(P17, "P15", 26, 6);
    P15->setFont(Verdana(12));
    CB7 = MakeCheckBox(P15, "CB7", QRect(16, 6, 153, 17), 0, QStringLiteral("Tabelle anzeigen"));
    P15->hide();

    P27 = ColumnPanel(P17, "P27", 31, 7);
    P27->setFont(Verdana(12));
    D1 = Place(new QPushButton(QStringLiteral("Darstellung"), P27), "D1", QRect(34, 3, 105, 25), 0);

    P28 = ColumnPanel(P17, "P28", 80, 8);
    P28->setFont(Verdana(12));
    Rx1 = Place(new widgets::SpinEdit(1, 50, 1, P28), "Rx1", QRect(24, 8, 40, 19), 0);
    rx2 = Place(new widgets::SpinEdit(0, 20, 1, P28), "rx2", QRect(104, 8, 40, 19), 1);
    layout::SetBaseColour(Rx1, PanelGrey);
    layout::SetBaseColour(rx2, PanelGrey);
    L6 = MakeLabel(P28, "L6", 8, 32, QStringLiteral("Verzögerung    Schrittweite"));
    L6->setFont(Verdana(11));
    L6->resize(155, 13);
    D2 = Place(new QPushButton(QStringLiteral("Simulation"), P28), "D2", QRect(34, 50, 105, 25), 2);

    P13 = ColumnPanel(P17, "P13", 39, 9);
    P13->setFont(Verdana(12));
    r1 = MakeRadio(P13, "r1", QRect(12, 8, 150, 17), 0);
    R2 = MakeRadio(P13, "R2", QRect(12, 24, 150, 17), 1);
    R3 = MakeRadio(P13, "R3", QRect(12, 40, 150, 17), 2);
    R4 = MakeRadio(P13, "R4", QRect(12, 56, 150, 17), 3);
    R5 = MakeRadio(P13, "R5", QRect(12, 72, 150, 17), 4);
    R6 = MakeRadio(P13, "R6", QRect(12, 88, 150, 17), 5);
    r7 = MakeRadio(P13, "r7", QRect(12, 104, 130, 17), 6, QStringLiteral("kepler-galileisch"));
    P13->hide();

    P19 = ColumnPanel(P17, "P19", 63, 10);
    P19->setFont(Verdana(12));
    CB1 = MakeCheckBox(P19, "CB1", QRect(16, 1, 153, 17), 0);
    CB2 = MakeCheckBox(P19, "CB2", QRect(16, 20, 153, 17), 1);
    CB3 = MakeCheckBox(P19, "CB3", QRect(16, 39, 153, 17), 2);
    CB4 = MakeCheckBox(P19, "CB4", QRect(16, 58, 161, 17), 3);
    CB5 = MakeCheckBox(P19, "CB5", QRect(16, 77, 161, 17), 4);
    CB6 = MakeCheckBox(P19, "CB6", QRect(16, 96, 153, 17), 5);
}

void LessonWindow::createListPanels()
{
    P29 = ColumnPanel(P17, "P29", 20, 11);
    P26 = MakePanel(P29, "P26", Align::Top, QRect(0, 0, ColumnWidth, 20), PanelGrey, 3);
    P26->setCaption(QStringLiteral("Ergebnisse"));
    P32 = MakePanel(P29, "P32", Align::Left, QRect(0, 20, 8, 0), PanelGrey, 1);
    P31 = MakePanel(P29, "P31", Align::Right, QRect(167, 20, 8, 0), PanelGrey, 2);
    LB2 = Place(new widgets::ListBox(P29), "LB2", QRect(8, 20, 159, 0), 0);
    widgets::SetAlign(LB2, Align::Client);
    LB2->setFont(Verdana(12));
    LB2->setFrameShape(QFrame::NoFrame);
    LB2->setItemHeight(14);
    LB2->setIntegralHeight(true);
    LB2->addItem(QStringLiteral("Listbox2"));
    layout::SetBaseColour(LB2, PanelGrey);

    P30 = MakePanel(P17, "P30", Align::Client, QRect(0, 0, ColumnWidth, 200), Qt::white, 12);
    P16 = MakePanel(P30, "P16", Align::Top, QRect(0, 0, ColumnWidth, 24), PanelGrey, 2);
    P16->setCaption(QStringLiteral("Beschreibung"));
    P16->setFont(Verdana(12));
    layout::SetTextColour(P16, layout::Navy);
    P10 = MakePanel(P30, "P10", Align::Left, QRect(0, 24, 7, 176), PanelGrey, 1);
    P30Margin = MakePanel(P30, "", Align::Right, QRect(167, 24, 8, 176), PanelGrey, 3);
    M2 = Place(new QPlainTextEdit(P30), "M2", QRect(7, 24, 160, 176), 0);
    widgets::SetAlign(M2, Align::Client);
    M2->setReadOnly(true);
    M2->setFrameShape(QFrame::NoFrame);
    M2->setFont(Verdana(11));
    M2->setFocusPolicy(Qt::ClickFocus);
    M2->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    layout::SetBaseColour(M2, PanelGrey);
    layout::SetTextColour(M2, Qt::black);
}

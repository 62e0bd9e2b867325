// The frame of the window: the panels that divide it, the top bar and the
// drawing area with the coordinate table panel.
#include "app/layout_helpers.h"
#include "app/lesson_window.h"

#include "canvas/lesson_font.h"
#include "controls/controls.h"
#include "controls/glyphs.h"
#include "controls/paint_box.h"
#include "controls/panel.h"
#include "controls/string_grid.h"
#include "controls/timer.h"
#include "table/table_shape.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

using layout::MakePanel;
using layout::PanelGrey;
using layout::Place;
using canvas::LessonFont;
using widgets::Align;

namespace {
const QColor White(255, 255, 255);

// The old toolkit's speed buttons took no focus; these come after the
// numbered children of the title bar, from left to right, so that the
// keyboard reaches them too.
QToolButton* MakeToolButton(QWidget* parent, const char* name, const QRect& bounds, const QImage& glyph, int tab)
{
    auto* button = Place(new widgets::LayerButton(parent), name, bounds, tab);
    button->setIcon(widgets::TransparentGlyph(glyph));
    // The icon size follows the glyph; otherwise Qt would take the style's icon size and could
    // scale the drawing down.
    button->setIconSize(glyph.size());
    return button;
}

QComboBox* MakeComboBox(QWidget* parent, const char* name, const QRect& bounds, const QStringList& items)
{
    auto* combo = Place(new QComboBox(parent), name, bounds, 0);
    combo->setEditable(true);
    combo->addItems(items);
    combo->setCurrentIndex(0);
    combo->setMaxVisibleItems(12);
    combo->setFocusPolicy(Qt::ClickFocus);
    layout::SetBaseColour(combo, White);
    // Made in a panel that shows already, which does not show it itself.
    combo->show();
    return combo;
}
} // namespace

// Has to run first, as the other create methods hang their widgets on these panels. The rectangles
// divide the design size: 27 + 672 + 2 = 701 down and 826 + 175 = 1001 across. On a resize
// layOutAt sets only outerPanel's bounds, and the alignments carry the change inwards.
void LessonWindow::createFrame()
{
    outerPanel = MakePanel(this, "P5", Align::Client, QRect(0, 0, DesignWidth, DesignHeight), White, 0);
    outerPanel->setFont(LessonFont(11));
    innerPanel = MakePanel(outerPanel, "P7", Align::Client, outerPanel->rect(), White, 0);
    titleBar = MakePanel(innerPanel, "P14", Align::Top, QRect(0, 0, DesignWidth, 27), PanelGrey, 2);
    // Children inherit this font and colour, so the panels placed on the title bar set their own.
    titleBar->setFont(LessonFont(16, true, true));
    layout::SetTextColour(titleBar, layout::Navy);
    bottomStrip = MakePanel(innerPanel, "P11", Align::Bottom, QRect(0, 699, DesignWidth, 2), White, 0);
    controlColumn = MakePanel(innerPanel, "P17", Align::Right, QRect(826, 27, 175, 672), PanelGrey, 3);
    // Tab numbers differ from the order on screen: the drawing panel (1) comes before the title
    // bar (2) and the control column (3), so the chain runs through the table first, then the tool
    // buttons, then the column.
    drawingPanel = MakePanel(innerPanel, "P12", Align::Client, QRect(0, 27, 826, 672), White, 1);
}

void LessonWindow::createTopBar()
{
    bodyPanel = MakePanel(titleBar, "P9", Align::Left, QRect(0, 0, 226, 27), PanelGrey, 0);
    bodyPanel->setCaption(QStringLiteral("  Körper"));
    bodyPanel->setCaptionLeft(true);
    bodyPanel->setFont(LessonFont(12));
    layout::SetTextColour(bodyPanel, Qt::black);
    // The choices of other lessons come with their panel, which this
    // lesson never shows: made at start, they would cost the first frame
    // some 1.5 ms (a line edit, a completer and a popup list each).
    layout::MakeWhenFirstShown(bodyPanel, [this] {
        bodyChoice = MakeComboBox(bodyPanel, "Co2", QRect(56, 1, 165, 22),
                                  {QStringLiteral("Würfel"), QStringLiteral("Quader"), QStringLiteral("Pyramide"),
                                   QStringLiteral("Prisma"), QStringLiteral("Tetraeder"), QStringLiteral("Oktaeder"),
                                   QStringLiteral("Ikosaeder"), QStringLiteral("Gebäude"), QStringLiteral("Dodekaeder"),
                                   QStringLiteral("Würfelgitter"), QStringLiteral("Pyramide und Prisma")});
        connect(bodyChoice, &QComboBox::currentTextChanged, this, &LessonWindow::redrawScene);
    });
    bodyPanel->hide();

    lineTypePanel = MakePanel(titleBar, "P1", Align::Left, QRect(226, 0, 276, 27), PanelGrey, 1);
    lineTypePanel->setCaption(QStringLiteral(" Typ"));
    lineTypePanel->setCaptionLeft(true);
    lineTypePanel->setFont(LessonFont(11));
    layout::SetTextColour(lineTypePanel, Qt::black);
    layout::MakeWhenFirstShown(lineTypePanel, [this] {
        lineTypeChoice = MakeComboBox(lineTypePanel, "Co3", QRect(30, 2, 241, 21),
                                      {QStringLiteral("Seitenhalbierende-Winkelhalbierende"),
                                       QStringLiteral("Seitenhalbierende-Höhe"),
                                       QStringLiteral("Höhe-Mittelsenkrechte"),
                                       QStringLiteral("Seitenhalbierende-Mittelsenkrechte"),
                                       QStringLiteral("Höhe-Seitenhalbierende"),
                                       QStringLiteral("Höhe-Winkelhalbierende"),
                                       QStringLiteral("Winkelhalbierende-Mittelsenkrechte"),
                                       QStringLiteral("Winkelhalbierende-Höhe"),
                                       QStringLiteral("Winkelhalbierende-Seitenhalbierende")});
        connect(lineTypeChoice, &QComboBox::currentTextChanged, this, &LessonWindow::redrawScene);
    });
    lineTypePanel->hide();

    hiddenPicture = Place(new QLabel(titleBar), "I5", QRect(80, -79, 105, 105));
    hiddenPicture->hide();

    axesButton = MakeToolButton(titleBar, "SpeedButton1", QRect(929, 2, 24, 24), widgets::AxesGlyph(), 3);
    fineGridButton = MakeToolButton(titleBar, "S16", QRect(952, 2, 24, 24), widgets::FineGridGlyph(), 4);
    coarseGridButton = MakeToolButton(titleBar, "S10", QRect(976, 2, 25, 24), widgets::CoarseGridGlyph(), 5);
    secondAxesButton = MakeToolButton(titleBar, "S14", QRect(1001, 2, 24, 24), widgets::AxesGlyph(), 6);
}

QListWidget* LessonWindow::scriptListBox()
{
    // Made at start, the hidden list would cost the first frame almost a
    // millisecond.
    if (scriptListBox_ == nullptr) {
        scriptListBox_ = Place(new QListWidget(titleBar), "ListBox1", QRect(672, 8, 121, 97), 2);
        scriptListBox_->hide();
        scriptListBox_->addItems(script_);
        chainTabStops();
    }
    return scriptListBox_;
}

void LessonWindow::createDrawingArea()
{
    drawingArea = Place(new widgets::PaintBox(drawingPanel), "PaintBox1", QRect(0, 0, 826, 672));
    widgets::SetAlign(drawingArea, Align::Client);
    drawingArea->setImage(&SceneRenderer.backBuffer());

    tablePanel = MakePanel(drawingPanel, "P18", Align::Bottom, QRect(0, 554, 826, 118), PanelGrey, 0);
    coordinateTable = Place(new widgets::StringGrid(tablePanel), "SG1", QRect(12, 6, 661, 105), 0);
    coordinateTable->setFrameShape(QFrame::NoFrame);
    coordinateTable->setFont(LessonFont(11));
    layout::SetBaseColour(coordinateTable, PanelGrey);
    coordinateTable->setColCount(table::ColumnCount);
    coordinateTable->setRowCountWithHeading(table::RowCount);
    coordinateTable->setDefaultColWidth(70);
    coordinateTable->setDefaultRowHeight(16);
    // On a tablet the cells want numbers with the decimal comma and a minus.
    // Asking for formatted numbers gives Qt's virtual keyboard its number
    // pad, which has the comma and the minus, and Android a signed decimal
    // pad; "prefer numbers" gives Android a pad of whole numbers without
    // either. The hint never refuses a key, and Windows' touch keyboard and
    // the browser's, which Qt 6.4 does not tell, keep their full layout.
    coordinateTable->setInputMethodHints(Qt::ImhFormattedNumbersOnly | Qt::ImhNoPredictiveText);
    tableHint = layout::MakeLabel(tablePanel, "L20", 678, 8,
                                  QStringLiteral("In farbige Zellen können \r\nWerte eingegeben werden."));
    tableHint->setFont(LessonFont(11));
    tableHint->resize(153, 26);
    copyTableButton =
        Place(new QPushButton(QStringLiteral("Tabelle kopieren"), tablePanel), "D3", QRect(678, 48, 121, 25), 1);
    tablePanel->hide();

    animationTimer = new widgets::Timer(this);
    animationTimer->setObjectName(QStringLiteral("Timer1"));
}

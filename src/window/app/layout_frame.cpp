// The frame of the window: the panels that divide it, the top bar and the
// drawing area with the coordinate table panel.
#include "app/layout_helpers.h"
#include "app/tfinter.h"

#include "widgets/controls.h"
#include "widgets/glyphs.h"
#include "widgets/paint_box.h"
#include "widgets/panel.h"
#include "widgets/string_grid.h"
#include "widgets/timer.h"
#include "table/table_shape.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

using layout::MakePanel;
using layout::PanelGrey;
using layout::Place;
using layout::Verdana;
using widgets::Align;

namespace {
const QColor White(255, 255, 255);

QToolButton* MakeToolButton(QWidget* parent, const char* name, const QRect& bounds, const QImage& glyph)
{
    auto* button = Place(new QToolButton(parent), name, bounds);
    button->setAutoRaise(true);
    button->setIcon(widgets::TransparentGlyph(glyph));
    button->setIconSize(glyph.size());
    button->setFocusPolicy(Qt::NoFocus);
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
    return combo;
}
} // namespace

void LessonWindow::createFrame()
{
    P5 = MakePanel(this, "P5", Align::Client, QRect(0, 0, DesignWidth, DesignHeight), White, 0);
    P5->setFont(Verdana(11));
    P7 = MakePanel(P5, "P7", Align::Client, P5->rect(), White, 0);
    P14 = MakePanel(P7, "P14", Align::Top, QRect(0, 0, DesignWidth, 27), PanelGrey, 2);
    P14->setFont(Verdana(16, true, true));
    layout::SetTextColour(P14, layout::Navy);
    P11 = MakePanel(P7, "P11", Align::Bottom, QRect(0, 699, DesignWidth, 2), White, 0);
    P17 = MakePanel(P7, "P17", Align::Right, QRect(826, 27, 175, 672), PanelGrey, 3);
    P12 = MakePanel(P7, "P12", Align::Client, QRect(0, 27, 826, 672), White, 1);
}

void LessonWindow::createTopBar()
{
    P9 = MakePanel(P14, "P9", Align::Left, QRect(0, 0, 226, 27), PanelGrey, 0);
    P9->setCaption(QStringLiteral("  Körper"));
    P9->setCaptionLeft(true);
    P9->setFont(Verdana(12));
    layout::SetTextColour(P9, Qt::black);
    Co2 = MakeComboBox(P9, "Co2", QRect(56, 1, 165, 22),
                       {QStringLiteral("Würfel"), QStringLiteral("Quader"), QStringLiteral("Pyramide"),
                        QStringLiteral("Prisma"), QStringLiteral("Tetraeder"), QStringLiteral("Oktaeder"),
                        QStringLiteral("Ikosaeder"), QStringLiteral("Gebäude"), QStringLiteral("Dodekaeder"),
                        QStringLiteral("Würfelgitter"), QStringLiteral("Pyramide und Prisma")});
    P9->hide();

    P1 = MakePanel(P14, "P1", Align::Left, QRect(226, 0, 276, 27), PanelGrey, 1);
    P1->setCaption(QStringLiteral(" Typ"));
    P1->setCaptionLeft(true);
    P1->setFont(Verdana(11));
    layout::SetTextColour(P1, Qt::black);
    Co3 = MakeComboBox(P1, "Co3", QRect(30, 2, 241, 21),
                       {QStringLiteral("Seitenhalbierende-Winkelhalbierende"), QStringLiteral("Seitenhalbierende-Höhe"),
                        QStringLiteral("Höhe-Mittelsenkrechte"), QStringLiteral("Seitenhalbierende-Mittelsenkrechte"),
                        QStringLiteral("Höhe-Seitenhalbierende"), QStringLiteral("Höhe-Winkelhalbierende"),
                        QStringLiteral("Winkelhalbierende-Mittelsenkrechte"), QStringLiteral("Winkelhalbierende-Höhe"),
                        QStringLiteral("Winkelhalbierende-Seitenhalbierende")});
    P1->hide();

    ListBox1 = Place(new QListWidget(P14), "ListBox1", QRect(672, 8, 121, 97), 2);
    ListBox1->hide();
    I5 = Place(new QLabel(P14), "I5", QRect(80, -79, 105, 105));
    I5->hide();

    SpeedButton1 = MakeToolButton(P14, "SpeedButton1", QRect(929, 2, 24, 24), widgets::AxesGlyph());
    S16 = MakeToolButton(P14, "S16", QRect(952, 2, 24, 24), widgets::FineGridGlyph());
    S10 = MakeToolButton(P14, "S10", QRect(976, 2, 25, 24), widgets::CoarseGridGlyph());
    S14 = MakeToolButton(P14, "S14", QRect(1001, 2, 24, 24), widgets::AxesGlyph());
}

void LessonWindow::createDrawingArea()
{
    PaintBox1 = Place(new widgets::PaintBox(P12), "PaintBox1", QRect(0, 0, 826, 672));
    widgets::SetAlign(PaintBox1, Align::Client);
    PaintBox1->setImage(&SceneRenderer.backBuffer());

    P18 = MakePanel(P12, "P18", Align::Bottom, QRect(0, 554, 826, 118), PanelGrey, 0);
    SG1 = Place(new widgets::StringGrid(P18), "SG1", QRect(12, 6, 661, 105), 0);
    SG1->setFrameShape(QFrame::NoFrame);
    SG1->setFont(Verdana(11));
    layout::SetBaseColour(SG1, PanelGrey);
    SG1->setColCount(table::ColumnCount);
    SG1->setRowCountWithHeading(table::RowCount);
    SG1->setDefaultColWidth(70);
    SG1->setDefaultRowHeight(16);
    L20 = layout::MakeLabel(P18, "L20", 678, 8,
                            QStringLiteral("In farbige Zellen können \r\nWerte eingegeben werden."));
    L20->setFont(Verdana(11));
    L20->resize(153, 26);
    D3 = Place(new QPushButton(QStringLiteral("Tabelle kopieren"), P18), "D3", QRect(678, 48, 121, 25), 1);
    P18->hide();

    Timer1 = new widgets::Timer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
}

// Reading the lesson script: the titles once at start, and the frame reset
// with the configuration of the control column on every resize of P12.
#include "app/tfinter.h"

#include "app/error_report.h"
#include "app/script_commands.h"
#include "config/script_reader.h"
#include "config/visibility_mask.h"
#include "widgets/paint_box.h"
#include "widgets/panel.h"
#include "widgets/string_grid.h"
#include "config/string_list.h"
#include "widgets/timer.h"
#include "table/table_shape.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <exception>

namespace {
// The panels of the control column that a lesson's visibility mask governs,
// by their position in the mask.
struct MaskedPanel {
    int position;
    widgets::Panel* LessonWindow::*panel;
};

constexpr MaskedPanel MaskedPanels[] = {
    {2, &LessonWindow::P23}, {3, &LessonWindow::P24},  {4, &LessonWindow::P25},  {5, &LessonWindow::P27},
    {6, &LessonWindow::P28}, {7, &LessonWindow::P29},  {9, &LessonWindow::P21},  {10, &LessonWindow::P20},
    {11, &LessonWindow::P19}, {12, &LessonWindow::P13}, {13, &LessonWindow::P15},
};

// Idle D1, stopped animation, and the scale of the paint box's current size.
void ResetFrame(LessonWindow& w)
{
    w.State.DrawReady = true;
    w.D1->setText(QStringLiteral("Darstellung"));
    w.State.SimulationOn = false;
    w.Timer1->setInterval(0);
    w.D2->setText(QStringLiteral("Simulation"));
    w.State.ScaleFactor = geometry::ScaleFactorFor(w.PaintBox1->width(), w.PaintBox1->height());
}

void ShowLessonPanels(LessonWindow& w, const QString& mask)
{
    w.S14->hide();
    w.S10->show();
    w.S16->show();
    w.P9->hide();
    for (const MaskedPanel& masked : MaskedPanels) {
        (w.*masked.panel)->setVisible(config::MaskShows(mask, masked.position));
    }
}

// The description block into M2.
void WriteDescription(LessonWindow& w, config::ScriptReader& reader)
{
    w.M2->clear();
    reader.readBlock([&w](const QString& line) { w.M2->appendPlainText(line); });
}
} // namespace

void LessonWindow::collectTitles()
{
    TitleList->clear();
    State.ScriptPos() = 1;
    config::ScriptReader reader(*ScriptLines, State.ScriptPos());
    reader.readBlock([this](const QString& title) { TitleList->add(title); });
    TitleIndex = 0;
}

void LessonWindow::resetLesson()
{
    State.Configuring = true;
    QString failure;
    try {
        ResetFrame(*this);
        const QString title = TitleList->at(TitleIndex);
        P14->setCaption(title);
        geometry::ResetPointTable(State.PointTable, State.PointCount, State.ScaleFactor);

        State.ScriptPos() = ScriptLines->indexOf(config::SectionHeader(State.TopicNumber)) + 1;
        config::ScriptReader reader(*ScriptLines, State.ScriptPos());
        const QString mask = reader.readText();
        P1->hide();
        if (title != State.LastTitle) {
            ShowLessonPanels(*this, mask);
            State.LastTitle = title;
            SG1->setRowCountWithHeading(table::RowCount);
            config::RunCommandBlock(*this, reader);
            WriteDescription(*this, reader);
        }
    } catch (const std::exception& error) {
        // The repaint and the end of the configuration must happen whatever
        // the script held; the error goes to the report afterwards, not
        // further up, since no exception may cross Qt's event loop.
        failure = QString::fromUtf8(error.what());
    }
    redrawScene();
    State.Configuring = false;
    if (!failure.isNull()) {
        ReportError(failure);
    }
}


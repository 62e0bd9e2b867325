// Reading the lesson script: the titles once at start, and the frame reset
// with the configuration of the control column on every resize of the
// drawing panel.
#include "app/lesson_window.h"

#include "app/error_report.h"
#include "app/script_commands.h"
#include "config/script_reader.h"
#include "config/string_list.h"
#include "config/visibility_mask.h"
#include "controls/paint_box.h"
#include "controls/panel.h"
#include "controls/string_grid.h"
#include "controls/timer.h"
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
    {2, &LessonWindow::sliderPanel1},     {3, &LessonWindow::sliderPanel2},      {4, &LessonWindow::editPanel},
    {5, &LessonWindow::guideGridPanel},   {6, &LessonWindow::simulationPanel},   {7, &LessonWindow::resultsPanel},
    {9, &LessonWindow::sliderPanel3},     {10, &LessonWindow::sliderGroupPanel}, {11, &LessonWindow::optionPanel},
    {12, &LessonWindow::radioPanel},      {13, &LessonWindow::tableSwitchPanel},
};

// Idle guide grid button, stopped animation, and the scale of the paint
// box's current size.
void ResetFrame(LessonWindow& w)
{
    w.State.DrawReady = true;
    w.guideGridButton->setText(QStringLiteral("Darstellung"));
    w.State.SimulationOn = false;
    w.animationTimer->setInterval(0);
    w.simulationButton->setText(QStringLiteral("Simulation"));
    w.State.ScaleFactor = geometry::ScaleFactorFor(w.drawingArea->width(), w.drawingArea->height());
}

void ShowLessonPanels(LessonWindow& w, const QString& mask)
{
    w.secondAxesButton->hide();
    w.coarseGridButton->show();
    w.fineGridButton->show();
    w.bodyPanel->hide();
    for (const MaskedPanel& masked : MaskedPanels) {
        (w.*masked.panel)->setVisible(config::MaskShows(mask, masked.position));
    }
}

// The description block of the script, line by line.
void WriteDescription(LessonWindow& w, config::ScriptReader& reader)
{
    w.descriptionText->clear();
    reader.readBlock([&w](const QString& line) { w.descriptionText->appendPlainText(line); });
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
    const bool figureWasAtStart = noteBeforeReset();
    if (!figureWasAtStart) {
        // The points vanish with no key pressed: readers hear why, and the
        // way back, rather than a list of points deleted.
        tellCause(QStringLiteral("Neue Fenstergröße: Die Figur beginnt von vorn. Steuerung Z holt sie zurück"), true);
    }
    // The script's ticks and the reset itself render once, as it ends.
    holdRendering();
    State.Configuring = true;
    QString failure;
    try {
        ResetFrame(*this);
        const QString title = TitleList->at(TitleIndex);
        titleBar->setCaption(title);
        geometry::ResetPointTable(State.PointTable, State.PointCount, State.ScaleFactor);

        State.ScriptPos() = ScriptLines->indexOf(config::SectionHeader(State.TopicNumber)) + 1;
        config::ScriptReader reader(*ScriptLines, State.ScriptPos());
        const QString mask = reader.readText();
        lineTypePanel->hide();
        if (title != State.LastTitle) {
            ShowLessonPanels(*this, mask);
            State.LastTitle = title;
            coordinateTable->setRowCountWithHeading(table::RowCount);
            RunCommandBlock(*this, reader);
            WriteDescription(*this, reader);
        }
    } catch (const std::exception& error) {
        // The repaint and the end of the configuration must happen whatever
        // the script held; the error goes to the report afterwards, not
        // further up, since no exception may cross Qt's event loop.
        failure = QString::fromUtf8(error.what());
    }
    redrawScene();
    releaseRendering();
    State.Configuring = false;
    noteReset(figureWasAtStart);
    if (!failure.isNull()) {
        ReportError(failure);
    }
}


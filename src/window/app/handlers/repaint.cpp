// The repaint: the whole scene rendered into the back buffer, the coordinate
// table filled from that rendering, and the picture shown in one piece by
// the paint box.
#include "app/lesson_window.h"

#include "controls/paint_box.h"
#include "controls/panel.h"
#include "controls/string_grid.h"
#include "table/coordinate_table.h"

#include <QCheckBox>
#include <QToolButton>

namespace {
// The scene as the controls and the shared state show it now.
geometry::SceneInputs SceneNow(const LessonWindow& w)
{
    geometry::SceneInputs inputs;
    inputs.sizes = {w.drawingPanel->width(), w.drawingPanel->height(), w.drawingArea->width(),
                    w.drawingArea->height()};
    inputs.scaleFactor = w.State.ScaleFactor;
    inputs.devicePixelRatio = w.drawingArea->devicePixelRatioF();
    inputs.layers = {w.State.GridOn, w.State.FineGridOn, w.State.AxesOn};
    inputs.options = {w.mirrorLinesCheck->isChecked(), w.secondReflectionCheck->isChecked(),
                      w.translationCheck->isChecked()};
    inputs.table = w.State.PointTable;
    inputs.pointCount = w.State.PointCount;
    return inputs;
}

// The tool buttons tell screen readers whether their layer shows; the
// script and the other grid button change the layers too.
void ShowLayerStates(const LessonWindow& w)
{
    w.axesButton->setChecked(w.State.AxesOn);
    w.secondAxesButton->setChecked(w.State.AxesOn);
    w.fineGridButton->setChecked(w.State.FineGridOn);
    w.coarseGridButton->setChecked(w.State.GridOn);
}
} // namespace

void LessonWindow::redrawScene()
{
    if (renderingHeld_ > 0) {
        renderingDue_ = true;
        return;
    }
    lastRendered_ = SceneNow(*this);
    const geometry::Renderer::Result rendered = SceneRenderer.render(*lastRendered_);
    // The pointer and the animation work with the shift of the last rendering.
    State.ShiftX = rendered.scene.frame.ShiftX();
    fillTable(rendered.scene);
    ShowLayerStates(*this);
    // The paint event copies the finished image; nothing reaches the screen
    // before it is complete. Only the part that changed needs copying: on a
    // drag step or an animation tick that is the figure's neighbourhood.
    drawingArea->update(rendered.changed);
    emit drawingArea->accessibleContentsChanged();
}

bool LessonWindow::pictureIsCurrent() const
{
    return lastRendered_ && SceneNow(*this) == *lastRendered_;
}

void LessonWindow::releaseRendering()
{
    if (--renderingHeld_ == 0 && renderingDue_) {
        renderingDue_ = false;
        redrawScene();
    }
}

// The last step of every rendering, also while the table is hidden and on
// every step of a drag or the animation; the grid rewrites only cells whose
// text changed, and an open cell editor takes the text of its cell.
void LessonWindow::fillTable(const geometry::SceneResult& rendering)
{
    const table::DataTexts texts = table::FillTexts(State.PointTable, State.PointCount, rendering.frame.Origin,
                                                    rendering.images.ImagePoints);
    const int rows = coordinateTable->rowCountWithHeading();
    const int cols = coordinateTable->colCount();
    for (int row = 1; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            const bool shown = row <= table::DataRowCount && col < table::ColumnCount;
            coordinateTable->setCell(col, row, shown ? texts.at(col, row) : QString());
        }
    }
}

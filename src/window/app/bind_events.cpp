// Which handler each control's events run, as the window's layout binds
// them. Controls not named here react to nothing.
#include "app/lesson_window.h"

#include "app/slider_family.h"
#include "controls/controls.h"
#include "controls/paint_box.h"
#include "controls/panel.h"
#include "controls/spin_button.h"
#include "controls/spin_edit.h"
#include "controls/string_grid.h"
#include "controls/timer.h"
#include "controls/track_bar.h"
#include "keyboard/window_keys.h"
#include "table/cell_look.h"
#include "touch/touch_input.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {
// A check box's click event follows its tick, whether the user or the
// program changed it.
void BindCheck(QCheckBox* box, LessonWindow* window, void (LessonWindow::*handler)())
{
    QObject::connect(box, &QCheckBox::toggled, window, handler);
}
} // namespace

void LessonWindow::bindEvents()
{
    // A new size of the drawing panel (maximise, restore) resets the frame and the figure.
    connect(drawingPanel, &widgets::Panel::resized, this, &LessonWindow::resetLesson);
    // The table panel shown or hidden: only the paint box's height changed.
    connect(drawingArea, &widgets::PaintBox::resized, this, &LessonWindow::requestRedraw);
    // The window went to a screen that scales otherwise: draw for its pixels.
    connect(drawingArea, &widgets::PaintBox::ratioChanged, this, &LessonWindow::redrawForNewRatio);
    // Pressing adds, picks or deletes a point; moving drags it; releasing drops it.
    connect(drawingArea, &widgets::PaintBox::mouseDown, this, &LessonWindow::pressOnDrawingArea);
    connect(drawingArea, &widgets::PaintBox::mouseMove, this, &LessonWindow::moveOnDrawingArea);
    connect(drawingArea, &widgets::PaintBox::mouseUp, this, &LessonWindow::releaseOnDrawingArea);
    // Its keyboard pointer: the arrows come as the mouse's moves above; Space is the left button,
    // Delete the right one, a letter puts the pointer on that point, leaving drops a carried point.
    connect(drawingArea, &widgets::PaintBox::spacePressed, this, &LessonWindow::clickWithKeyboard);
    connect(drawingArea, &widgets::PaintBox::letterTyped, this, &LessonWindow::pointerToPoint);
    connect(drawingArea, &widgets::PaintBox::deletePressed, this, &LessonWindow::deleteWithKeyboard);
    connect(drawingArea, &widgets::PaintBox::escapePressed, this, &LessonWindow::answerEscape);
    connect(drawingArea, &widgets::PaintBox::keyboardLeft, this, &LessonWindow::dropKeyboardDrag);
    // A finger: a tap adds, a touch within reach carries, a hold deletes; a pen is the mouse.
    touchInput_ = new touch::TouchInput(drawingArea, [this](geometry::PaintPoint at) { return touchTargetAt(at); });
    connect(touchInput_, &touch::TouchInput::tapped, this, &LessonWindow::tapOnDrawingArea);
    connect(touchInput_, &touch::TouchInput::pickedUp, this, &LessonWindow::pickUpByTouch);
    connect(touchInput_, &touch::TouchInput::carried, this, &LessonWindow::carryByTouch);
    connect(touchInput_, &touch::TouchInput::putDown, this, &LessonWindow::putDownByTouch);
    connect(touchInput_, &touch::TouchInput::held, this, &LessonWindow::deleteByHold);
    connect(touchInput_, &touch::TouchInput::penPressed, this, &LessonWindow::pressOnDrawingArea);
    connect(touchInput_, &touch::TouchInput::penMoved, this, &LessonWindow::moveOnDrawingArea);
    connect(touchInput_, &touch::TouchInput::penReleased, this, &LessonWindow::releaseOnDrawingArea);

    // Tool buttons: both axes buttons switch the axes, the others the fine and the coarse grid.
    connect(axesButton, &QToolButton::clicked, this, &LessonWindow::toggleAxes);
    connect(secondAxesButton, &QToolButton::clicked, this, &LessonWindow::toggleAxes);
    connect(fineGridButton, &QToolButton::clicked, this, &LessonWindow::toggleFineGrid);
    connect(coarseGridButton, &QToolButton::clicked, this, &LessonWindow::toggleCoarseGrid);

    // The animation: a tick moves S, D2 starts and stops it, the spin edits set its delay and step width.
    connect(animationTimer, &widgets::Timer::tick, this, &LessonWindow::stepSimulation);
    connect(simulationButton, &QPushButton::clicked, this, &LessonWindow::startOrStopSimulation);
    connect(delayEdit, &widgets::SpinEdit::changed, this, &LessonWindow::applyDelay);
    connect(stepWidthEdit, &widgets::SpinEdit::changed, this, &LessonWindow::applyStepWidth);

    // The coordinate table: a click or a move of the current cell reads it back.
    connect(coordinateTable, &widgets::StringGrid::clicked, this, &LessonWindow::readTableBack);
    // Each data cell is drawn in the table's own look over the grid's standard drawing.
    coordinateTable->setDrawCell([grid = coordinateTable](QPainter& painter, int col, int row, const QRect& rect) {
        table::DrawDataCell(painter, rect, grid->font(), col, grid->cell(col, row));
    });
    // "Tabelle anzeigen" shows and hides the table panel.
    BindCheck(showTableCheck, this, &LessonWindow::showOrHideTable);
    // "Tabelle kopieren" puts the table on the clipboard.
    connect(copyTableButton, &QPushButton::clicked, this, &LessonWindow::copyTable);
    // Wherever the focus is, but in a text field being typed into: Ctrl+Z and Ctrl+Y or
    // Ctrl+Shift+Z go back and forth through the figure's history, Ctrl+C copies the picture,
    // F1 tells the keys of the place where the focus is.
    windowKeys_ = new widgets::WindowKeys(this, [this](widgets::WindowKeys::Action action) {
        switch (action) {
        case widgets::WindowKeys::Action::Undo: undoFigureChange(); break;
        case widgets::WindowKeys::Action::Redo: redoFigureChange(); break;
        case widgets::WindowKeys::Action::Copy: copyPicture(); break;
        case widgets::WindowKeys::Action::Help: tellKeysHere(); break;
        }
    });

    bindOptionEvents();
}

void LessonWindow::bindOptionEvents()
{
    // The option boxes repaint the figure they change, also while the script
    // ticks them: the script's tick of "Spiegellinien" shows at once.
    for (QCheckBox* box :
         {mirrorLinesCheck, secondReflectionCheck, translationCheck, optionCheck4, optionCheck5, optionCheck6}) {
        BindCheck(box, this, &LessonWindow::redrawScene);
    }
    // What the learner's tick shows is told; the script's ticks are not.
    connect(translationCheck, &QCheckBox::clicked, this, &LessonWindow::tellTranslation);
    // A radio button's click event comes when it becomes the selected one;
    // the first two choose the axis of the animation.
    for (QRadioButton* radio : {horizontalSweepRadio, verticalSweepRadio, radio3, radio4, radio5, radio6, radio7}) {
        connect(radio, &QRadioButton::toggled, this, [this](bool selected) {
            if (selected) {
                redrawForRadioChoice();
            }
        });
    }
    // Each slider reports its moves, and both arrows of its spin button step
    // it by one; the handler asks the spin button which part is held.
    for (const SliderMembers& row : SliderFamily()) {
        const auto keep = [this, slider = row.id] { keepSliderPosition(slider); };
        const auto step = [this, slider = row.id] { stepSlider(slider); };
        connect(this->*row.slider, &widgets::TrackBar::changed, this, keep);
        connect(this->*row.spin, &widgets::SpinButton::topClick, this, step);
        connect(this->*row.spin, &widgets::SpinButton::bottomClick, this, step);
    }
    // The guide grid over the picture on the screen.
    connect(guideGridButton, &QPushButton::clicked, this, &LessonWindow::drawGuideGrid);
}

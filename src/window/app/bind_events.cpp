// Which handler each control's events run, as the window's layout binds
// them. Controls not named here react to nothing.
#include "app/tfinter.h"

#include "app/slider_family.h"
#include "widgets/controls.h"
#include "widgets/paint_box.h"
#include "widgets/panel.h"
#include "widgets/spin_button.h"
#include "widgets/spin_edit.h"
#include "widgets/string_grid.h"
#include "widgets/timer.h"
#include "widgets/track_bar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {
// Both arrows of a spin button run one handler, which asks the button which
// part is held.
void BindSpin(widgets::SpinButton* spin, LessonWindow* window, void (LessonWindow::*handler)())
{
    QObject::connect(spin, &widgets::SpinButton::topClick, window, handler);
    QObject::connect(spin, &widgets::SpinButton::bottomClick, window, handler);
}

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
    connect(P12, &widgets::Panel::resized, this, &LessonWindow::resetLesson);
    // The table panel shown or hidden: only the paint box's height changed.
    connect(PaintBox1, &widgets::PaintBox::resized, this, &LessonWindow::requestRedraw);
    // The window went to a screen that scales otherwise: draw for its pixels.
    connect(PaintBox1, &widgets::PaintBox::ratioChanged, this, &LessonWindow::requestRedraw);
    // Pressing adds, picks or deletes a point; moving drags it; releasing drops it.
    connect(PaintBox1, &widgets::PaintBox::mouseDown, this, &LessonWindow::pressOnDrawingArea);
    connect(PaintBox1, &widgets::PaintBox::mouseMove, this, &LessonWindow::moveOnDrawingArea);
    connect(PaintBox1, &widgets::PaintBox::mouseUp, this, &LessonWindow::releaseOnDrawingArea);
    // The hidden combo boxes of other lessons only repaint.
    connect(Co2, &QComboBox::currentTextChanged, this, &LessonWindow::redrawScene);
    connect(Co3, &QComboBox::currentTextChanged, this, &LessonWindow::redrawScene);

    // Tool buttons: both axes buttons switch the axes, S16 the fine grid, S10 the coarse grid.
    connect(SpeedButton1, &QToolButton::clicked, this, &LessonWindow::toggleAxes);
    connect(S14, &QToolButton::clicked, this, &LessonWindow::toggleAxes);
    connect(S16, &QToolButton::clicked, this, &LessonWindow::toggleFineGrid);
    connect(S10, &QToolButton::clicked, this, &LessonWindow::toggleCoarseGrid);

    // The animation: a tick moves S; D2 starts and stops; Rx1 is the delay, rx2 the step width.
    connect(Timer1, &widgets::Timer::tick, this, &LessonWindow::stepSimulation);
    connect(D2, &QPushButton::clicked, this, &LessonWindow::startOrStopSimulation);
    connect(Rx1, &widgets::SpinEdit::changed, this, &LessonWindow::applyDelay);
    connect(rx2, &widgets::SpinEdit::changed, this, &LessonWindow::applyStepWidth);

    // The coordinate table: a click or a move of the current cell reads it back.
    connect(SG1, &widgets::StringGrid::clicked, this, &LessonWindow::readTableBack);
    // Each data cell is drawn by the program over the grid's standard drawing.
    SG1->setDrawCell([this](QPainter& painter, int col, int row, const QRect& rect) {
        drawTableCell(painter, col, row, rect);
    });
    // "Tabelle anzeigen" shows and hides the table panel.
    BindCheck(CB7, this, &LessonWindow::showOrHideTable);
    // "Tabelle kopieren" puts the table on the clipboard.
    connect(D3, &QPushButton::clicked, this, &LessonWindow::copyTable);

    bindOptionEvents();
}

void LessonWindow::bindOptionEvents()
{
    // "Spiegellinien" repaints, also while the script ticks it.
    BindCheck(CB1, this, &LessonWindow::CB1Click);
    // The other option boxes repaint the figure they change.
    for (QCheckBox* box : {CB2, CB3, CB4, CB5, CB6}) {
        BindCheck(box, this, &LessonWindow::redrawScene);
    }
    // A radio button's click event comes when it becomes the selected one;
    // r1 and R2 choose the axis of the animation.
    for (QRadioButton* radio : {r1, R2, R3, R4, R5, R6, r7}) {
        connect(radio, &QRadioButton::toggled, this, [this](bool selected) {
            if (selected) {
                redrawForRadioChoice();
            }
        });
    }
    // Each slider reports its moves, and its spin button steps it by one.
    for (const SliderMembers& row : SliderFamily()) {
        connect(this->*row.slider, &widgets::TrackBar::changed, this, row.changed);
        BindSpin(this->*row.spin, this, row.stepped);
    }
    // The edits of other lessons carry nothing here.
    connect(E1, &QLineEdit::textChanged, this, &LessonWindow::E1Change);
    connect(E2, &QLineEdit::textChanged, this, &LessonWindow::E1Change);
    // D1 draws the guide grid over the picture on the screen.
    connect(D1, &QPushButton::clicked, this, &LessonWindow::drawGuideGrid);
}

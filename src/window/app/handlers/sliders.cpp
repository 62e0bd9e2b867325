// The sliders of the control column and the spin buttons beside them, one
// pair of handlers for the whole family. The scene reads no slider, so a
// change only repaints the same figure.
#include "app/lesson_window.h"

#include "app/slider_family.h"
#include "controls/controls.h"
#include "controls/spin_button.h"
#include "controls/track_bar.h"

// Keeps the slider's new position; repaints only when it really moved. The
// script sets sliders up while Configuring, so the first change after that
// is compared with the position the script stored.
void LessonWindow::keepSliderPosition(SliderId slider)
{
    if (State.Configuring) {
        return;
    }
    const SliderMembers& row = MembersOf(slider);
    int32_t& kept = State.*row.kept;
    const int32_t old = kept;
    kept = (this->*row.slider)->position();
    if (kept == old) {
        return;
    }
    if (row.showsPosition) {
        (this->*row.valueLabel)->setCaption(QString::number(kept));
    }
    redrawScene();
}

// One step of the slider by the held arrow; a step beyond either end
// changes nothing, and a real move raises the slider's own change event.
void LessonWindow::stepSlider(SliderId slider)
{
    const SliderMembers& row = MembersOf(slider);
    widgets::TrackBar* bar = this->*row.slider;
    const widgets::SpinButton::Part held = (this->*row.spin)->heldPart();
    if (held == widgets::SpinButton::Part::Bottom) {
        bar->setPosition(bar->position() - 1);
    }
    if (held == widgets::SpinButton::Part::Top) {
        bar->setPosition(bar->position() + 1);
    }
}

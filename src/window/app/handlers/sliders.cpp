// The sliders of the control column and the spin buttons beside them. The
// scene reads no slider, so a change only repaints the same figure. Each
// handler forwards to the shared steps with its row of the slider family.
#include "app/lesson_window.h"

#include "app/slider_family.h"
#include "widgets/controls.h"
#include "widgets/spin_button.h"
#include "widgets/track_bar.h"

// Keeps the slider's new position; repaints only when it really moved. The
// script sets sliders up while Configuring, so the first change after that
// is compared with the position the script stored.
void LessonWindow::keepSliderPosition(SliderId which)
{
    if (State.Configuring) {
        return;
    }
    const SliderMembers& row = MembersOf(which);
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
void LessonWindow::stepSlider(SliderId which)
{
    const SliderMembers& row = MembersOf(which);
    widgets::TrackBar* slider = this->*row.slider;
    const widgets::SpinButton::Part held = (this->*row.spin)->heldPart();
    if (held == widgets::SpinButton::Part::Bottom) {
        slider->setPosition(slider->position() - 1);
    }
    if (held == widgets::SpinButton::Part::Top) {
        slider->setPosition(slider->position() + 1);
    }
}

void LessonWindow::TB1C() { keepSliderPosition(SliderId::Slider1); }
void LessonWindow::TB2C() { keepSliderPosition(SliderId::Slider2); }
void LessonWindow::TB3C() { keepSliderPosition(SliderId::Slider3); }
void LessonWindow::TB4C() { keepSliderPosition(SliderId::Slider4); }
void LessonWindow::TB6C() { keepSliderPosition(SliderId::Slider6); }
void LessonWindow::TB7C() { keepSliderPosition(SliderId::Slider7); }
void LessonWindow::TB8C() { keepSliderPosition(SliderId::Slider8); }

void LessonWindow::S13C() { stepSlider(SliderId::Slider1); }
void LessonWindow::S15C() { stepSlider(SliderId::Slider2); }
void LessonWindow::S17C() { stepSlider(SliderId::Slider3); }
void LessonWindow::S22C() { stepSlider(SliderId::Slider4); }
void LessonWindow::S24C() { stepSlider(SliderId::Slider6); }
void LessonWindow::S26C() { stepSlider(SliderId::Slider7); }
void LessonWindow::Rx8BC() { stepSlider(SliderId::Slider8); }

// The sliders of the control column and the spin buttons beside them. The
// scene reads no slider, so a change only repaints the same figure. Each
// handler forwards to the shared steps with its row of the slider family.
#include "app/tfinter.h"

#include "app/slider_family.h"
#include "widgets/controls.h"
#include "widgets/spin_button.h"
#include "widgets/track_bar.h"

// Keeps the slider's new position; repaints only when it really moved. The
// script sets sliders up while Configuring, so the first change after that
// is compared with the position the script stored.
void TFInter::SliderChanged(SliderId which)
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
    Darstellung();
}

// One step of the slider by the held arrow; a step beyond either end
// changes nothing, and a real move raises the slider's own change event.
void TFInter::StepSlider(SliderId which)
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

void TFInter::TB1C() { SliderChanged(SliderId::TB1); }
void TFInter::TB2C() { SliderChanged(SliderId::TB2); }
void TFInter::TB3C() { SliderChanged(SliderId::TB3); }
void TFInter::TB4C() { SliderChanged(SliderId::TB4); }
void TFInter::TB6C() { SliderChanged(SliderId::TB6); }
void TFInter::TB7C() { SliderChanged(SliderId::TB7); }
void TFInter::TB8C() { SliderChanged(SliderId::TB8); }

void TFInter::S13C() { StepSlider(SliderId::TB1); }
void TFInter::S15C() { StepSlider(SliderId::TB2); }
void TFInter::S17C() { StepSlider(SliderId::TB3); }
void TFInter::S22C() { StepSlider(SliderId::TB4); }
void TFInter::S24C() { StepSlider(SliderId::TB6); }
void TFInter::S26C() { StepSlider(SliderId::TB7); }
void TFInter::Rx8BC() { StepSlider(SliderId::TB8); }

// The sliders of the control column and the spin buttons beside them. The
// scene reads no slider, so a change only repaints the same figure.
#include "app/tfinter.h"

#include "platform/controls.h"
#include "platform/spin_button.h"
#include "platform/track_bar.h"

// Keeps the slider's new position; repaints only when it really moved. The
// script sets sliders up while Configuring, so the first change after that
// is compared with the position the script stored.
void TFInter::SliderChanged(const platform::TrackBar* slider, int32_t& kept, platform::Label* valueLabel)
{
    if (State.Configuring) {
        return;
    }
    const int32_t old = kept;
    kept = slider->position();
    if (kept == old) {
        return;
    }
    if (valueLabel != nullptr) {
        valueLabel->setCaption(QString::number(kept));
    }
    Darstellung();
}

// One step of the slider; a step beyond either end changes nothing, and a
// real move raises the slider's own change event.
void TFInter::StepSlider(const platform::SpinButton* spin, platform::TrackBar* slider)
{
    if (spin->heldPart() == platform::SpinButton::Part::Bottom) {
        slider->setPosition(slider->position() - 1);
    }
    if (spin->heldPart() == platform::SpinButton::Part::Top) {
        slider->setPosition(slider->position() + 1);
    }
}

void TFInter::TB1C() { SliderChanged(TB1, State.TrackValue1, L7); }
void TFInter::TB2C() { SliderChanged(TB2, State.TrackValue2, L8); }
void TFInter::TB3C() { SliderChanged(TB3, State.TrackValue3, nullptr); }
void TFInter::TB4C() { SliderChanged(TB4, State.TrackValue4, nullptr); }
void TFInter::TB6C() { SliderChanged(TB6, State.TrackValue6, nullptr); }
void TFInter::TB7C() { SliderChanged(TB7, State.TrackValue7, nullptr); }
void TFInter::TB8C() { SliderChanged(TB8, State.TrackValue8, nullptr); }

void TFInter::S13C() { StepSlider(s13, TB1); }
void TFInter::S15C() { StepSlider(s15, TB2); }
void TFInter::S17C() { StepSlider(Rx3, TB3); }
void TFInter::S22C() { StepSlider(Rx4, TB4); }
void TFInter::S24C() { StepSlider(Rx5, TB6); }
void TFInter::S26C() { StepSlider(Rx6, TB7); }
void TFInter::Rx8BC() { StepSlider(Rx8, TB8); }

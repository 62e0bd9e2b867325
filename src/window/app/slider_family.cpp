/*
 * Binds each slider row to its widgets and its kept position through member pointers, so that one
 * routine can set up any slider. SetUpSlider picks the row by its id, then takes five script lines
 * through the reader and hands them to the bar, the shared state and the two labels. The table
 * holds no widgets itself: a row is resolved against the window passed in, whose controls must
 * exist by then.
 */
#include "app/slider_family.h"

#include "app/lesson_window.h"
#include "config/script_reader.h"
#include "controls/controls.h"
#include "controls/track_bar.h"

namespace {
using W = LessonWindow;
using S = SharedState;

// In the order of SliderId.
constexpr SliderMembers Family[] = {
    {SliderId::Slider1, &W::sliderPanel1, 0, 0, &W::sliderCaption1, "L2", &W::sliderValue1, "L7", &W::slider1, "TB1",
     &W::sliderSpinButton1, "s13", &S::TrackValue1, true},
    {SliderId::Slider2, &W::sliderPanel2, 0, 0, &W::sliderCaption2, "L3", &W::sliderValue2, "L8", &W::slider2, "TB2",
     &W::sliderSpinButton2, "s15", &S::TrackValue2, true},
    {SliderId::Slider3, &W::sliderPanel3, 0, 0, &W::sliderCaption3, "L9", &W::sliderValue3, "L10", &W::slider3, "TB3",
     &W::sliderSpinButton3, "Rx3", &S::TrackValue3, false},
    {SliderId::Slider4, &W::sliderGroupPanel, 0, 0, &W::sliderCaption4, "L11", &W::sliderValue4, "L12", &W::slider4,
     "TB4", &W::sliderSpinButton4, "Rx4", &S::TrackValue4, false},
    {SliderId::Slider6, &W::sliderGroupPanel, 48, 1, &W::sliderCaption6, "L14", &W::sliderValue6, "L15", &W::slider6,
     "TB6", &W::sliderSpinButton6, "Rx5", &S::TrackValue6, false},
    {SliderId::Slider7, &W::sliderGroupPanel, 96, 2, &W::sliderCaption7, "L17", &W::sliderValue7, "L18", &W::slider7,
     "TB7", &W::sliderSpinButton7, "Rx6", &S::TrackValue7, false},
    {SliderId::Slider8, &W::sliderGroupPanel, 144, 3, &W::sliderCaption8, "tb8x", &W::sliderValue8, "tb8y", &W::slider8,
     "TB8", &W::sliderSpinButton8, "Rx8", &S::TrackValue8, false},
};
} // namespace

std::span<const SliderMembers> SliderFamily()
{
    return Family;
}

const SliderMembers& MembersOf(SliderId slider)
{
    // The id's number is the row's index, so the table and the enum must keep the same order.
    // Slider6 has the number 4, as there is no Slider5, and finds the fifth row.
    return Family[static_cast<int>(slider)];
}

void SetUpSlider(LessonWindow& window, config::ScriptReader& reader, SliderId slider, const QString& unit)
{
    const SliderMembers& row = MembersOf(slider);
    widgets::TrackBar& bar = *(window.*row.slider);
    bar.setMin(0);
    bar.setMax(reader.readNumber());
    bar.setMin(reader.readNumber());
    bar.setFrequency(reader.readNumber());
    const int32_t position = reader.readNumber();
    // Raises the slider's change event, which does nothing while the window
    // configures itself; the kept position is set here instead.
    bar.setPosition(position);
    window.State.*row.kept = position;
    (window.*row.valueLabel)->setCaption(QString::number(position) + unit);
    (window.*row.caption)->setCaption(reader.readText());
}

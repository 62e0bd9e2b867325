#pragma once

#include <QString>

#include <cstdint>
#include <span>

class LessonWindow;
struct SharedState;

namespace config {
class ScriptReader;
}

namespace widgets {
class Label;
class Panel;
class SpinButton;
class TrackBar;
} // namespace widgets

enum class SliderId { Slider1, Slider2, Slider3, Slider4, Slider6, Slider7, Slider8 };

// The seven slider rows of the control column, TB1 to TB8 (there is no
// TB5): each with its caption, its value label, its spin button and the
// position the state keeps. The layout, the event bindings, the handlers
// and the script's slider commands all walk this one table; every row's
// events run the same two handlers, keepSliderPosition and stepSlider.
struct SliderMembers {
    SliderId id;
    widgets::Panel* LessonWindow::*panel; // the slider's own panel, or the group's
    int top;                              // the row's place, pixels below the panel's top edge
    int tab;                              // the slider's place in the panel's tab order
    widgets::Label* LessonWindow::*caption;
    const char* captionName;
    widgets::Label* LessonWindow::*valueLabel;
    const char* valueLabelName;
    widgets::TrackBar* LessonWindow::*slider;
    const char* sliderName;
    widgets::SpinButton* LessonWindow::*spin;
    const char* spinName;
    int32_t SharedState::*kept; // TrackValue1 to TrackValue8
    bool showsPosition;         // a move writes the new position into the value label
};

std::span<const SliderMembers> SliderFamily();
const SliderMembers& MembersOf(SliderId slider);

// Sets a slider up from the script: four number lines (maximum, minimum,
// tick frequency, position) and a text line (its caption). The slider
// applies its own range rules; the kept position and the value label take
// the position as read, the label followed by `unit`.
void SetUpSlider(LessonWindow& window, config::ScriptReader& reader, SliderId slider, const QString& unit = QString());

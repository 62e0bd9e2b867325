#include "app/slider_family.h"

#include "app/tfinter.h"
#include "config/script_reader.h"
#include "widgets/controls.h"
#include "widgets/track_bar.h"

namespace {
using W = LessonWindow;
using S = SharedState;

// In the order of SliderId.
constexpr SliderMembers Family[] = {
    {&W::P23, 0, 0, &W::L2, "L2", &W::L7, "L7", &W::TB1, "TB1", &W::s13, "s13", &S::TrackValue1, true, &W::TB1C,
     &W::S13C},
    {&W::P24, 0, 0, &W::L3, "L3", &W::L8, "L8", &W::TB2, "TB2", &W::s15, "s15", &S::TrackValue2, true, &W::TB2C,
     &W::S15C},
    {&W::P21, 0, 0, &W::L9, "L9", &W::L10, "L10", &W::TB3, "TB3", &W::Rx3, "Rx3", &S::TrackValue3, false,
     &W::TB3C, &W::S17C},
    {&W::P20, 0, 0, &W::L11, "L11", &W::L12, "L12", &W::TB4, "TB4", &W::Rx4, "Rx4", &S::TrackValue4, false,
     &W::TB4C, &W::S22C},
    {&W::P20, 48, 1, &W::L14, "L14", &W::L15, "L15", &W::TB6, "TB6", &W::Rx5, "Rx5", &S::TrackValue6, false,
     &W::TB6C, &W::S24C},
    {&W::P20, 96, 2, &W::L17, "L17", &W::L18, "L18", &W::TB7, "TB7", &W::Rx6, "Rx6", &S::TrackValue7, false,
     &W::TB7C, &W::S26C},
    {&W::P20, 144, 3, &W::tb8x, "tb8x", &W::tb8y, "tb8y", &W::TB8, "TB8", &W::Rx8, "Rx8", &S::TrackValue8, false,
     &W::TB8C, &W::Rx8BC},
};
} // namespace

std::span<const SliderMembers> SliderFamily()
{
    return Family;
}

const SliderMembers& MembersOf(SliderId slider)
{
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

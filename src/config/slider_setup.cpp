#include "config/slider_setup.h"

#include "config/script_reader.h"
#include "platform/controls.h"
#include "platform/track_bar.h"

namespace config {

void SetUpSlider(ScriptReader& reader, platform::TrackBar& slider, int32_t& kept, platform::Label& valueLabel,
                 platform::Label& textLabel, const QString& unit)
{
    slider.setMin(0);
    slider.setMax(reader.readNumber());
    slider.setMin(reader.readNumber());
    slider.setFrequency(reader.readNumber());
    const int32_t position = reader.readNumber();
    // Raises the slider's change event, which does nothing while the window
    // configures itself; the kept value is set here instead.
    slider.setPosition(position);
    kept = position;
    valueLabel.setCaption(QString::number(position) + unit);
    textLabel.setCaption(reader.readText());
}

} // namespace config

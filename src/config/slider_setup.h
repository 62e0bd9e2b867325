#pragma once

#include <QString>

#include <cstdint>

namespace platform {
class Label;
class TrackBar;
} // namespace platform

namespace config {

class ScriptReader;

// One slider set up from the script: four number lines (maximum, minimum,
// tick frequency, position) and a text line (the slider's caption). The
// slider applies its own range rules; `kept` and `valueLabel` take the
// position as read, `valueLabel` followed by `unit`.
void SetUpSlider(ScriptReader& reader, platform::TrackBar& slider, int32_t& kept, platform::Label& valueLabel,
                 platform::Label& textLabel, const QString& unit = QString());

} // namespace config

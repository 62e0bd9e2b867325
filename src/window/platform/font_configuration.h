#pragma once

#include <thread>

namespace platform {

// Where the system's fonts are found through fontconfig (X11 and Wayland),
// its first use reads the configuration's files and the caches of every
// font folder, some 2.5 ms that Qt would spend in the window's first font.
// This reads them on a thread of its own from its construction on, while
// Qt connects to the display and loads its plugins, which needs no font;
// wait() returns once they are read, and must come before anything asks
// Qt for a font. Elsewhere it does nothing. fontconfig keeps the one
// configuration it read, whichever thread read it first.
class FontConfigurationReader {
public:
    FontConfigurationReader();
    ~FontConfigurationReader();
    FontConfigurationReader(const FontConfigurationReader&) = delete;
    FontConfigurationReader& operator=(const FontConfigurationReader&) = delete;

    void wait();

private:
    std::thread thread_;
};

} // namespace platform

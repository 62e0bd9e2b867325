#include "platform/font_configuration.h"

#include "platform/side_thread.h"

#ifdef PUNKT_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace platform {

FontConfigurationReader::FontConfigurationReader()
{
#ifdef PUNKT_HAVE_FONTCONFIG
    thread_ = StartBesideThisThread([] { FcInit(); });
#endif
}

FontConfigurationReader::~FontConfigurationReader()
{
    wait();
}

void FontConfigurationReader::wait()
{
    if (thread_.joinable()) {
        thread_.join();
    }
}

} // namespace platform

#include "platform/font_configuration.h"

#ifdef PUNKT_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif
#if defined(PUNKT_HAVE_FONTCONFIG) && defined(__linux__)
#include <pthread.h>
#include <sched.h>
#endif

namespace platform {

#ifdef PUNKT_HAVE_FONTCONFIG
namespace {
// Linux puts a new thread beside the one that made it, on the same
// processor, and moves it only after a while: the reading would then wait
// for the start it is to run beside, some 2 ms. It runs on the others.
void KeepOffThisProcessor([[maybe_unused]] std::thread& thread)
{
#ifdef __linux__
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    const int here = sched_getcpu();
    if (here < 0 || sched_getaffinity(0, sizeof allowed, &allowed) != 0 || CPU_COUNT(&allowed) < 2) {
        return;
    }
    CPU_CLR(here, &allowed);
    pthread_setaffinity_np(thread.native_handle(), sizeof allowed, &allowed);
#endif
}
} // namespace
#endif

FontConfigurationReader::FontConfigurationReader()
{
#ifdef PUNKT_HAVE_FONTCONFIG
    thread_ = std::thread([] { FcInit(); });
    KeepOffThisProcessor(thread_);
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

/*
 * Starts a thread first and then, on Linux, narrows its affinity to the caller's allowed
 * processors less the one the caller is on.
 */
#include "platform/side_thread.h"

#ifdef __linux__
#include <pthread.h>
#include <sched.h>
#endif

namespace platform {

namespace {
void KeepOffThisProcessor([[maybe_unused]] std::thread& thread)
{
#ifdef __linux__
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    const int here = sched_getcpu();
    // With a single allowed processor, clearing it would leave an empty mask, so the thread stays
    // where the scheduler puts it.
    if (here < 0 || sched_getaffinity(0, sizeof allowed, &allowed) != 0 || CPU_COUNT(&allowed) < 2) {
        return;
    }
    // Allowed 0 to 3 with the caller on 2 leaves 0, 1 and 3; the caller's own mask is unchanged.
    CPU_CLR(here, &allowed);
    pthread_setaffinity_np(thread.native_handle(), sizeof allowed, &allowed);
#endif
}
} // namespace

bool ThreadsBesideTheStart()
{
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return false;
#else
    return true;
#endif
}

std::thread StartBesideThisThread(std::function<void()> work)
{
    std::thread thread(std::move(work));
    // The thread is already running here, so `work` may begin before the mask applies.
    KeepOffThisProcessor(thread);
    return thread;
}

} // namespace platform

#pragma once

#include <functional>
#include <thread>

namespace platform {

// Whether the program may give work to a thread of its own beside its
// start: not in the browser, whose build has none.
bool ThreadsBesideTheStart();

// Starts `work` on a thread of its own, on another processor than the
// caller's where the system lets it choose: Linux puts a new thread beside
// the one that made it, on the same processor, and moves it only after a
// while, so that work meant to run beside the start would wait for it, some
// 2 ms. The caller joins the thread.
std::thread StartBesideThisThread(std::function<void()> work);

} // namespace platform

#pragma once
// Work handed to the main thread from any thread; the director runs it at the start of the
// next tick, in the order it was posted.

#include <functional>

namespace engine {

class MainThreadQueue {
public:
    static void post(std::function<void()> task);
    // Runs what was posted before this call (tasks posted while running wait for the next).
    static int drain();
    static size_t pending();
    static void clear();
};

} // namespace engine

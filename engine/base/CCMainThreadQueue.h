#pragma once
// Work handed to the main thread from any thread; the director runs it at the start of the
// next tick, in the order it was posted. Work running on another thread whose outcome the main
// thread looks for holds a Working while it runs, so that a host stepping frames faster than the
// wall clock can wait for it as for a transfer in flight.

#include <functional>

namespace engine {

class MainThreadQueue {
public:
    static void post(std::function<void()> task);
    // Runs what was posted before this call (tasks posted while running wait for the next).
    static int drain();
    static size_t pending();
    static void clear();

    struct Working {
        Working();
        ~Working();
        Working(const Working&) = delete;
        Working& operator=(const Working&) = delete;
    };
    static int working();  // the Working objects alive
};

} // namespace engine

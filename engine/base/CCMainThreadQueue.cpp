#include "engine/base/CCMainThreadQueue.h"

#include <atomic>
#include <deque>
#include <mutex>

namespace engine {

namespace {
struct QueueState {
    std::mutex mutex;
    std::deque<std::function<void()>> tasks;
};
std::atomic<int> s_working{0};

QueueState& queueState()
{
    static QueueState* s = new QueueState();
    return *s;
}
} // namespace

void MainThreadQueue::post(std::function<void()> task)
{
    std::lock_guard<std::mutex> lock(queueState().mutex);
    queueState().tasks.push_back(std::move(task));
}

int MainThreadQueue::drain()
{
    // Most frames hand nothing over: an empty queue costs no batch (a deque allocates when made).
    std::unique_lock<std::mutex> lock(queueState().mutex);
    if (queueState().tasks.empty()) {
        return 0;
    }
    std::deque<std::function<void()>> batch;
    batch.swap(queueState().tasks);
    lock.unlock();
    int n = 0;
    for (auto& task : batch) {
        task();
        ++n;
    }
    return n;
}

size_t MainThreadQueue::pending()
{
    std::lock_guard<std::mutex> lock(queueState().mutex);
    return queueState().tasks.size();
}

void MainThreadQueue::clear()
{
    std::lock_guard<std::mutex> lock(queueState().mutex);
    queueState().tasks.clear();
}

} // namespace engine

namespace engine {

MainThreadQueue::Working::Working() { ++s_working; }

MainThreadQueue::Working::~Working() { --s_working; }

int MainThreadQueue::working() { return s_working.load(); }

} // namespace engine

#pragma once
// The libcurl transport: one worker thread drives every transfer at once through a curl
// multi handle, both started by the first transfer. Results are passed to the client's callback
// on that worker thread. The read time-out is an idle limit: a transfer fails when no byte moved
// for that many seconds.

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/network/HttpTransport.h"

namespace engine {

class CurlHttpTransport : public HttpTransport {
public:
    CurlHttpTransport();
    ~CurlHttpTransport() override;  // stops the worker; unfinished transfers are abandoned
    void start(const HttpTransfer& transfer, Done done) override;

    struct Job;  // one transfer; defined in the source

private:
    void startWorker();
    void run();
    // Fails the transfers that moved no byte for their read time-out; returns how long the
    // worker may wait, in milliseconds, before the next such deadline.
    int failIdleTransfers(std::map<void*, std::unique_ptr<Job>>& active);

    std::once_flag m_started;
    void* m_multi = nullptr;  // CURLM*
    std::mutex m_mutex;
    std::deque<std::unique_ptr<Job>> m_incoming;
    bool m_stop = false;
    std::thread m_worker;
};

} // namespace engine

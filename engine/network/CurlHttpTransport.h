#pragma once
// The libcurl transport: one worker thread drives every transfer at once through a curl
// multi handle, both started by the first transfer. Results are passed to the client's callback
// on that worker thread.

#include <deque>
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

private:
    struct Job;
    void startWorker();
    void run();

    std::once_flag m_started;
    void* m_multi = nullptr;  // CURLM*
    std::mutex m_mutex;
    std::deque<std::unique_ptr<Job>> m_incoming;
    bool m_stop = false;
    std::thread m_worker;
};

} // namespace engine

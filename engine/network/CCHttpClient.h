#pragma once
// The shared asynchronous HTTP client. send() hands a copy of the request to the transport
// (libcurl on a worker thread unless a test installs another); the finished response is
// posted to MainThreadQueue and delivered to the request's callback on the main thread, one
// per queued task, in the order the transport finished them. Request and response stay alive
// until that delivery.
//
// The callback receives (sender, response): sender is this client passed as an opaque
// CCNode* (compare or pass it on; it is not a node), response is the CCHttpResponse*.

#include <map>
#include <memory>
#include <string>

#include "engine/base/CCObject.h"
#include "engine/network/HttpTransport.h"

namespace engine {

class CCHttpRequest;
class CCHttpResponse;

class CCHttpClient : public CCObject {
public:
    static CCHttpClient* getInstance();
    static void destroyInstance();  // transfers in flight are dropped without a callback

    // The director calls this once per tick: the transport hands over answers that are due
    // (the fake's virtual delays); they reach their callbacks when MainThreadQueue drains.
    static void pumpMainThread();

    void send(CCHttpRequest* request);

    void setTimeoutForConnect(int seconds) { m_nTimeoutForConnect = seconds; }
    int getTimeoutForConnect() const { return m_nTimeoutForConnect; }
    void setTimeoutForRead(int seconds) { m_nTimeoutForRead = seconds; }
    int getTimeoutForRead() const { return m_nTimeoutForRead; }
    // A reply whose body is longer fails with an error naming the limit (0: no limit). The
    // libcurl transport stops reading it at the limit.
    void setMaxResponseSize(size_t bytes) { m_maxResponseSize = bytes; }
    size_t getMaxResponseSize() const { return m_maxResponseSize; }
    static std::string overLimitError(size_t limit);

    // Replaces the transport (tests install a fake); transfers in flight are dropped.
    void setTransport(std::unique_ptr<HttpTransport> transport);
    HttpTransport* getTransport();  // creates the libcurl transport on first use
    size_t pendingCount() const { return m_pending.size(); }

private:
    CCHttpClient() = default;
    ~CCHttpClient() override;
    void dropPending();
    // Any thread: queues the result for the main thread, which then delivers it.
    static void postResult(unsigned long id, HttpResult result);
    static void deliverResult(unsigned long id, HttpResult result);

    int m_nTimeoutForConnect = 30;
    int m_nTimeoutForRead = 60;
    size_t m_maxResponseSize = 0;
    std::unique_ptr<HttpTransport> m_transport;
    std::map<unsigned long, CCHttpResponse*> m_pending;  // retained until delivered
};

} // namespace engine

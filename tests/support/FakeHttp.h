#pragma once
// Test helpers for the HTTP client: a fake transport installed in the shared client for the
// life of the object, and a callback target that records the responses it receives.

#include <string>
#include <vector>

#include "engine/base/CCObject.h"
#include "engine/network/FakeHttpTransport.h"

namespace engine {
class CCHttpResponse;
class CCHttpRequest;
}

namespace testing_support {

// Installs a fresh fake transport; destroys the shared client when it goes.
class ScopedFakeHttp {
public:
    ScopedFakeHttp();
    ~ScopedFakeHttp();
    ScopedFakeHttp(const ScopedFakeHttp&) = delete;
    ScopedFakeHttp& operator=(const ScopedFakeHttp&) = delete;

    engine::FakeHttpTransport& fake() { return *m_fake; }
    engine::FakeHttpTransport* operator->() { return m_fake; }
    // What the start of a tick does for HTTP: due answers are handed over, then the
    // main-thread queue runs. Returns the number of tasks run.
    int deliver();

private:
    engine::FakeHttpTransport* m_fake;  // owned by the client
};

// A callback target keeping every response it is given (retained), in arrival order.
class HttpResponseRecorder : public engine::CCObject {
public:
    ~HttpResponseRecorder() override;
    void onResponse(engine::CCNode* sender, void* response);
    engine::SEL_CallFuncND selector() const;

    std::vector<engine::CCHttpResponse*> responses;
    std::vector<engine::CCNode*> senders;
    std::vector<std::string> tags() const;  // the requests' tags, in arrival order
    std::string body(size_t index) const;
};

// A new request with the recorder (or no one) as its target; the caller releases it.
engine::CCHttpRequest* makeRequest(const std::string& url, bool post, HttpResponseRecorder* target,
                                   const std::string& tag = "", const std::string& body = "");

} // namespace testing_support

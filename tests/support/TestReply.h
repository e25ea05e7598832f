#pragma once
// A game-server reply around a JSON text, as the completions receive it.

#include <string>
#include <vector>

#include "data/KvHttpResponseData.h"
#include "engine/network/CCHttpRequest.h"
#include "engine/network/CCHttpResponse.h"

namespace testing_support {

class TestReply {
public:
    explicit TestReply(const std::string& json) : m_request(new engine::CCHttpRequest()), m_response(m_request)
    {
        std::vector<char> body(json.begin(), json.end());
        m_response.setResponseData(&body);
        m_response.setSucceed(true);
        data = KvHttpResponseData(&m_response);
    }
    ~TestReply() { m_request->release(); }
    TestReply(const TestReply&) = delete;
    TestReply& operator=(const TestReply&) = delete;

    KvHttpResponseData data;

private:
    engine::CCHttpRequest* m_request;
    engine::CCHttpResponse m_response;
};

} // namespace testing_support

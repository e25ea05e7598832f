#include "support/FakeHttp.h"

#include <memory>

#include "engine/base/CCMainThreadQueue.h"
#include "engine/network/CCHttpClient.h"
#include "engine/network/CCHttpRequest.h"
#include "engine/network/CCHttpResponse.h"

using namespace engine;

namespace testing_support {

ScopedFakeHttp::ScopedFakeHttp()
{
    auto fake = std::make_unique<FakeHttpTransport>();
    m_fake = fake.get();
    CCHttpClient::getInstance()->setTransport(std::move(fake));
}

ScopedFakeHttp::~ScopedFakeHttp()
{
    CCHttpClient::destroyInstance();  // results still queued for it will find nobody
}

int ScopedFakeHttp::deliver()
{
    CCHttpClient::pumpMainThread();
    return MainThreadQueue::drain();
}

HttpResponseRecorder::~HttpResponseRecorder()
{
    for (CCHttpResponse* r : responses) {
        r->release();
    }
}

void HttpResponseRecorder::onResponse(CCNode* sender, void* response)
{
    auto* r = static_cast<CCHttpResponse*>(response);
    r->retain();
    responses.push_back(r);
    senders.push_back(sender);
}

SEL_CallFuncND HttpResponseRecorder::selector() const
{
    return callfuncND_selector(HttpResponseRecorder::onResponse);
}

std::vector<std::string> HttpResponseRecorder::tags() const
{
    std::vector<std::string> out;
    for (CCHttpResponse* r : responses) {
        out.emplace_back(r->getHttpRequest()->getTag());
    }
    return out;
}

std::string HttpResponseRecorder::body(size_t index) const
{
    const std::vector<char>* data = responses.at(index)->getResponseData();
    return std::string(data->begin(), data->end());
}

CCHttpRequest* makeRequest(const std::string& url, bool post, HttpResponseRecorder* target,
                           const std::string& tag, const std::string& body)
{
    auto* request = new CCHttpRequest();
    request->setUrl(url.c_str());
    request->setRequestType(post ? CCHttpRequest::kHttpPost : CCHttpRequest::kHttpGet);
    request->setTag(tag.c_str());
    if (!body.empty()) {
        request->setRequestData(body.data(), static_cast<unsigned int>(body.size()));
    }
    if (target) {
        request->setResponseCallback(target, target->selector());
    }
    return request;
}

} // namespace testing_support

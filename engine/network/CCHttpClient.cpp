#include "engine/network/CCHttpClient.h"

#include <atomic>

#include "engine/base/CCMainThreadQueue.h"
#include "engine/network/CCHttpRequest.h"
#include "engine/network/CCHttpResponse.h"
#include "engine/network/CurlHttpTransport.h"

namespace engine {

namespace {
CCHttpClient* s_instance = nullptr;
std::atomic<unsigned long> s_nextId{1};
} // namespace

CCHttpClient* CCHttpClient::getInstance()
{
    if (!s_instance) {
        s_instance = new CCHttpClient();
    }
    return s_instance;
}

void CCHttpClient::destroyInstance()
{
    CC_SAFE_RELEASE_NULL(s_instance);
}

void CCHttpClient::pumpMainThread()
{
    if (s_instance && s_instance->m_transport) {
        s_instance->m_transport->poll();
    }
}

CCHttpClient::~CCHttpClient()
{
    dropPending();
}

void CCHttpClient::dropPending()
{
    m_transport.reset();  // joins any worker, so no late result refers to these
    for (auto& kv : m_pending) {
        kv.second->release();
    }
    m_pending.clear();
}

void CCHttpClient::setTransport(std::unique_ptr<HttpTransport> transport)
{
    dropPending();
    m_transport = std::move(transport);
}

HttpTransport* CCHttpClient::getTransport()
{
    if (!m_transport) {
        m_transport = std::make_unique<CurlHttpTransport>();
    }
    return m_transport.get();
}

void CCHttpClient::send(CCHttpRequest* request)
{
    if (!request) {
        return;
    }
    HttpTransfer transfer;
    transfer.id = s_nextId++;
    transfer.url = request->getUrl();
    transfer.post = request->getRequestType() == CCHttpRequest::kHttpPost;
    transfer.headers = request->getHeaders();
    transfer.body.assign(request->getRequestData(), static_cast<size_t>(request->getRequestDataSize()));
    transfer.tag = request->getTag();
    transfer.connectTimeout = m_nTimeoutForConnect;
    transfer.readTimeout = m_nTimeoutForRead;
    transfer.maxBody = m_maxResponseSize;

    m_pending[transfer.id] = new CCHttpResponse(request);
    if (request->getRequestType() == CCHttpRequest::kHttpUnknown) {
        HttpResult failed;
        failed.error = "unknown request type";
        postResult(transfer.id, std::move(failed));
        return;
    }
    getTransport()->start(transfer, &postResult);
}

std::string CCHttpClient::overLimitError(size_t limit)
{
    return "reply body over the limit of " + std::to_string(limit) + " bytes";
}

void CCHttpClient::postResult(unsigned long id, HttpResult result)
{
    auto shared = std::make_shared<HttpResult>(std::move(result));
    MainThreadQueue::post([id, shared] { deliverResult(id, std::move(*shared)); });
}

void CCHttpClient::deliverResult(unsigned long id, HttpResult result)
{
    if (!s_instance) {
        return;
    }
    auto it = s_instance->m_pending.find(id);
    if (it == s_instance->m_pending.end()) {
        return;  // dropped with its transport
    }
    CCHttpResponse* response = it->second;
    s_instance->m_pending.erase(it);
    size_t limit = s_instance->m_maxResponseSize;
    if (limit > 0 && result.body.size() > limit) {
        result.transferred = false;
        result.body.clear();
        result.error = overLimitError(limit);
    }
    response->setSucceed(result.transferred && result.code >= 200 && result.code < 300);
    response->setResponseCode(result.code);
    response->setResponseData(&result.body);
    response->setResponseHeader(&result.header);
    if (!response->isSucceed() && result.error.empty() && result.transferred) {
        result.error = "HTTP status " + std::to_string(result.code);
    }
    response->setErrorBuffer(result.error.c_str());

    CCHttpRequest* request = response->getHttpRequest();
    CCObject* target = request->getTarget();
    SEL_CallFuncND selector = request->getSelector();
    if (target && selector) {
        (target->*selector)(reinterpret_cast<CCNode*>(s_instance), response);
    }
    // The target is not needed any more; letting it go avoids a cycle when it keeps the response.
    request->setResponseCallback(nullptr, nullptr);
    response->release();
}

} // namespace engine

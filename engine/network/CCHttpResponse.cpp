#include "engine/network/CCHttpResponse.h"

#include "engine/network/CCHttpRequest.h"

namespace engine {

CCHttpResponse::CCHttpResponse(CCHttpRequest* request) : m_pHttpRequest(request)
{
    CC_SAFE_RETAIN(m_pHttpRequest);
}

CCHttpResponse::~CCHttpResponse()
{
    CC_SAFE_RELEASE(m_pHttpRequest);
}

} // namespace engine

#include "engine/network/CCHttpRequest.h"

namespace engine {

CCHttpRequest::~CCHttpRequest()
{
    CC_SAFE_RELEASE(m_pTarget);
}

void CCHttpRequest::setRequestData(const char* buffer, unsigned int length)
{
    m_requestData.assign(buffer, buffer ? buffer + length : buffer);
}

void CCHttpRequest::setResponseCallback(CCObject* target, SEL_CallFuncND selector)
{
    CC_SAFE_RETAIN(target);
    CC_SAFE_RELEASE(m_pTarget);
    m_pTarget = target;
    m_pSelector = selector;
}

} // namespace engine

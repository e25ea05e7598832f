#include "data/KvRequestQueue.h"

#include "engine/base/CCValue.h"
#include "engine/network/CCHttpResponse.h"

KvRequestQueue::~KvRequestQueue()
{
    releaseTag();
    CC_SAFE_RELEASE_NULL(m_response);
}

void KvRequestQueue::setTag(engine::CCString* tag)
{
    CC_SAFE_RETAIN(tag);
    releaseTag();
    m_tag = tag;
}

void KvRequestQueue::releaseTag()
{
    CC_SAFE_RELEASE_NULL(m_tag);
}

void KvRequestQueue::setTarget(engine::CCObject* target)
{
    m_target = target;
    m_targetAlive = target ? target->lifeFlag() : nullptr;
}

void KvRequestQueue::cancelTarget()
{
    m_state = kCancelled;
    setTarget(nullptr);
    m_selector = nullptr;
    m_startCallback = nullptr;
    m_endCallback = nullptr;
}

void KvRequestQueue::setResponse(engine::CCHttpResponse* response)
{
    CC_SAFE_RETAIN(response);
    CC_SAFE_RELEASE(m_response);
    m_response = response;
}

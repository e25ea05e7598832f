#include "engine/core/CCKeypadDispatcher.h"

#include <algorithm>

namespace engine {

namespace {
CCObject* asObject(CCKeypadDelegate* d) { return dynamic_cast<CCObject*>(d); }
} // namespace

CCKeypadDispatcher::~CCKeypadDispatcher()
{
    for (CCKeypadDelegate* d : m_delegates) {
        if (CCObject* o = asObject(d)) o->release();
    }
}

void CCKeypadDispatcher::addDelegate(CCKeypadDelegate* delegate)
{
    if (!delegate || isRegistered(delegate)) {
        return;
    }
    if (CCObject* o = asObject(delegate)) o->retain();
    m_delegates.push_back(delegate);
}

void CCKeypadDispatcher::removeDelegate(CCKeypadDelegate* delegate)
{
    auto it = std::find(m_delegates.begin(), m_delegates.end(), delegate);
    if (it != m_delegates.end()) {
        m_delegates.erase(it);
        if (CCObject* o = asObject(delegate)) o->release();
    }
}

bool CCKeypadDispatcher::isRegistered(CCKeypadDelegate* delegate) const
{
    return std::find(m_delegates.begin(), m_delegates.end(), delegate) != m_delegates.end();
}

bool CCKeypadDispatcher::dispatchKeypadMSG(ccKeypadMSGType type)
{
    std::vector<CCKeypadDelegate*> snapshot = m_delegates;
    std::vector<CCObject*> keep;
    for (CCKeypadDelegate* d : snapshot) {
        if (CCObject* o = asObject(d)) {
            o->retain();
            keep.push_back(o);
        }
    }
    for (CCKeypadDelegate* d : snapshot) {
        if (!isRegistered(d)) {
            continue;  // removed by an earlier receiver
        }
        if (type == kTypeBackClicked) {
            d->keyBackClicked();
        } else {
            d->keyMenuClicked();
        }
    }
    for (CCObject* o : keep) o->release();
    return !snapshot.empty();
}

} // namespace engine

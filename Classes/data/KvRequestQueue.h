#pragma once
// One outstanding request of the HTTP client: who gets its answer, and the answer itself
// while earlier requests are still waiting for theirs.

#include <memory>

#include "engine/base/CCObject.h"

namespace engine {
class CCHttpResponse;
class CCString;
} // namespace engine

class KvRequestQueue : public engine::CCObject {
public:
    enum State { kWaiting = 0, kParked = 1, kCancelled = 2 };

    KvRequestQueue() = default;
    ~KvRequestQueue() override;

    // Name + "&=%" + a suffix that makes the tag unique among the queued requests.
    engine::CCString* getTag() const { return m_tag; }
    void setTag(engine::CCString* tag);
    void releaseTag();

    // The target is not retained: a scene cancels its requests when it goes (cancelTarget),
    // and any other target reads as null once it is destroyed, so its answer reaches no one.
    engine::CCObject* getTarget() const { return m_targetAlive && *m_targetAlive ? m_target : nullptr; }
    void setTarget(engine::CCObject* target);
    engine::SEL_CallFuncND getSelector() const { return m_selector; }
    void setSelector(engine::SEL_CallFuncND selector) { m_selector = selector; }
    engine::SEL_CallFunc getStartCallback() const { return m_startCallback; }
    void setStartCallback(engine::SEL_CallFunc callback) { m_startCallback = callback; }
    engine::SEL_CallFunc getEndCallback() const { return m_endCallback; }
    void setEndCallback(engine::SEL_CallFunc callback) { m_endCallback = callback; }

    int getState() const { return m_state; }
    void setState(int state) { m_state = state; }
    // Target and callbacks cleared; the entry still takes its answer in turn.
    void cancelTarget();

    // Retained until delivered or the entry goes.
    engine::CCHttpResponse* getResponse() const { return m_response; }
    void setResponse(engine::CCHttpResponse* response);

private:
    engine::CCString* m_tag = nullptr;
    engine::CCObject* m_target = nullptr;
    std::shared_ptr<const bool> m_targetAlive;
    engine::SEL_CallFuncND m_selector = nullptr;
    engine::SEL_CallFunc m_startCallback = nullptr;
    engine::SEL_CallFunc m_endCallback = nullptr;
    int m_state = kWaiting;
    engine::CCHttpResponse* m_response = nullptr;
};

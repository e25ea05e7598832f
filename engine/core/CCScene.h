#pragma once
// Scenes and fade transitions between them.

#include "engine/core/CCNode.h"

namespace engine {

class CCScene : public CCNode {
public:
    static CCScene* create();
    bool init() override;
};

// A transition is the running scene for its duration: the incoming scene enters at the start;
// when the time is up the outgoing scene exits (and is cleaned up when it was replaced) and the
// incoming scene's entry finishes.
class CCTransitionScene : public CCScene {
public:
    ~CCTransitionScene() override;
    static CCTransitionScene* create(float duration, CCScene* scene);
    virtual bool initWithDuration(float duration, CCScene* scene);
    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void finish();
    CCScene* getInScene() const { return m_pInScene; }
    CCScene* getOutScene() const { return m_pOutScene; }
    float getDuration() const { return m_fDuration; }

protected:
    void finishTimer(float dt);
    CCScene* m_pInScene = nullptr;
    CCScene* m_pOutScene = nullptr;
    float m_fDuration = 0.f;
    bool m_bIsSendCleanupToScene = false;
};

class CCTransitionFade : public CCTransitionScene {
public:
    static CCTransitionFade* create(float duration, CCScene* scene);
    static CCTransitionFade* create(float duration, CCScene* scene, const ccColor3B& color);
    const ccColor3B& getColor() const { return m_tColor; }

private:
    ccColor3B m_tColor{0, 0, 0};
};

} // namespace engine

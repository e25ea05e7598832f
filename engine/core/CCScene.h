#pragma once
// Scenes and fade transitions between them.

#include "engine/core/CCNode.h"

namespace engine {

class CCScene : public CCNode {
public:
    static CCScene* create();
    bool init() override;
};

// A transition is the running scene for its duration; the scene stack holds its incoming scene.
// The incoming scene enters at the start and the outgoing one (the scene shown when the fade
// starts) begins to leave; when the time is up the director ends the fade: the outgoing scene
// exits (and is cleaned up when it is off the stack) and the incoming scene's entry finishes.
// A scene change asked for during the fade cuts it short (CCDirector).
class CCTransitionScene : public CCScene {
public:
    ~CCTransitionScene() override;
    static CCTransitionScene* create(float duration, CCScene* scene);
    virtual bool initWithDuration(float duration, CCScene* scene);
    void onEnter() override;
    void onExit() override;
    // The time is up: the director ends the fade in its next scene switch.
    void finish();
    bool isDone() const { return m_bDone; }
    // Ends the fade before its time: its timers stop and the outgoing scene exits; the
    // incoming scene stays entered.
    void cutShort();
    CCScene* getInScene() const { return m_pInScene; }
    CCScene* getOutScene() const { return m_pOutScene; }
    // The director names the outgoing scene when the fade starts.
    void setOutScene(CCScene* scene);
    float getDuration() const { return m_fDuration; }

protected:
    void finishTimer(float dt);
    CCScene* m_pInScene = nullptr;
    CCScene* m_pOutScene = nullptr;
    float m_fDuration = 0.f;
    bool m_bDone = false;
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

#pragma once
// The logo splashes' common part: 2 s or the first touch, then once a fade to the next scene.

#include "ccb/CCBNodeFactory.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

namespace engine {
class CCScene;
}

class CCBSceneSplashBase : public engine::CCLayer, public CCBSceneHandler {
public:
    static constexpr float kShowSeconds = 2.f;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    // Once: the director fades to the next scene.
    void showNext();
    bool isLeaving() const { return m_leaving; }

protected:
    // The scene to show next (null when it cannot be made) and the fade's length.
    virtual engine::CCScene* nextScene() = 0;
    virtual float fadeSeconds() const = 0;
    // Opens a splash scene file by name.
    static engine::CCScene* createSplash(const char* file);

private:
    bool m_leaving = false;
};

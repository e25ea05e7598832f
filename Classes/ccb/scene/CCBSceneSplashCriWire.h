#pragma once
// Logo splash: the sound middleware's logo; shows the notice page the first logo made.

#include "ccb/scene/CCBSceneSplashBase.h"

class CCBSceneSplashCriWire : public CCBSceneSplashBase {
public:
    CCBSceneSplashCriWire() = default;
    ~CCBSceneSplashCriWire() override = default;
    CREATE_FUNC(CCBSceneSplashCriWire);

    // The notice page made by the first logo, shown (and cleared) by this one.
    static engine::CCScene* scene;

    void onEnter() override;

protected:
    engine::CCScene* nextScene() override;
    float fadeSeconds() const override;
};

CCB_DECLARE_LOADER(CCBSceneSplashCriWireLoader, CCBSceneSplashCriWire, engine::CCLayerLoader);

#pragma once
// Logo splash: the partner's logo; preloads the middleware logo.

#include "ccb/scene/CCBSceneSplashBase.h"

class CCBSceneSplashHov : public CCBSceneSplashBase {
public:
    CCBSceneSplashHov() = default;
    ~CCBSceneSplashHov() override = default;
    CREATE_FUNC(CCBSceneSplashHov);

    void onEnter() override;

protected:
    engine::CCScene* nextScene() override;
    float fadeSeconds() const override;

private:
    void onLogoLoaded(engine::CCObject* texture) { (void)texture; }
};

CCB_DECLARE_LOADER(CCBSceneSplashHovLoader, CCBSceneSplashHov, engine::CCLayerLoader);

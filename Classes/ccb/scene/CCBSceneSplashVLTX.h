#pragma once
// Logo splash: the maker's logo; makes the notice page the last logo shows.

#include "ccb/scene/CCBSceneSplashBase.h"

class CCBSceneSplashVLTX : public CCBSceneSplashBase {
public:
    CCBSceneSplashVLTX() = default;
    ~CCBSceneSplashVLTX() override = default;
    CREATE_FUNC(CCBSceneSplashVLTX);

    void onEnter() override;

protected:
    engine::CCScene* nextScene() override;
    float fadeSeconds() const override;
};

CCB_DECLARE_LOADER(CCBSceneSplashVLTXLoader, CCBSceneSplashVLTX, engine::CCLayerLoader);

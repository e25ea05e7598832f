#pragma once
// Rotating banner.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsRotationBanner : public engine::CCLayer {
public:
    CCBScenePartsRotationBanner() = default;
    ~CCBScenePartsRotationBanner() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsRotationBanner)
};

CCB_DECLARE_LOADER(CCBScenePartsRotationBannerLoader, CCBScenePartsRotationBanner, engine::CCNodeLoader);

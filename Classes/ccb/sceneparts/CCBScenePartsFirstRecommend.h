#pragma once
// Touch areas and small parts: first recommend.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsFirstRecommend : public engine::CCNode {
public:
    CCBScenePartsFirstRecommend() = default;
    ~CCBScenePartsFirstRecommend() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsFirstRecommend)
};

CCB_DECLARE_LOADER(CCBScenePartsFirstRecommendLoader, CCBScenePartsFirstRecommend, engine::CCNodeLoader);

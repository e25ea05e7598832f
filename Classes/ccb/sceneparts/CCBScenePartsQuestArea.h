#pragma once
// Small quest scene parts: quest area.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsQuestArea : public engine::CCNode {
public:
    CCBScenePartsQuestArea() = default;
    ~CCBScenePartsQuestArea() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsQuestArea)
};

CCB_DECLARE_LOADER(CCBScenePartsQuestAreaLoader, CCBScenePartsQuestArea, engine::CCNodeLoader);

#pragma once
// Small quest scene parts: quest caption.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsQuestCaption : public engine::CCNode {
public:
    CCBScenePartsQuestCaption() = default;
    ~CCBScenePartsQuestCaption() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsQuestCaption)
};

CCB_DECLARE_LOADER(CCBScenePartsQuestCaptionLoader, CCBScenePartsQuestCaption, engine::CCNodeLoader);

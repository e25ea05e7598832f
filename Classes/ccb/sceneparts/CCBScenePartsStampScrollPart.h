#pragma once
// Total stamp card page.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsStampScrollPart : public engine::CCNode {
public:
    CCBScenePartsStampScrollPart() = default;
    ~CCBScenePartsStampScrollPart() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsStampScrollPart)
};

CCB_DECLARE_LOADER(CCBScenePartsStampScrollPartLoader, CCBScenePartsStampScrollPart, engine::CCNodeLoader);

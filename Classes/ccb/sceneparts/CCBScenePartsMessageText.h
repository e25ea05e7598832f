#pragma once
// Message text box.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsMessageText : public engine::CCNode {
public:
    CCBScenePartsMessageText() = default;
    ~CCBScenePartsMessageText() override = default;
    CREATE_FUNC(CCBScenePartsMessageText);
};

CCB_DECLARE_LOADER(CCBScenePartsMessageTextLoader, CCBScenePartsMessageText, engine::CCNodeLoader);

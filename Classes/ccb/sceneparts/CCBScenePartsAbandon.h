#pragma once
// Small panels: abandon.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsAbandon : public engine::CCNode {
public:
    CCBScenePartsAbandon() = default;
    ~CCBScenePartsAbandon() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsAbandon)
};

CCB_DECLARE_LOADER(CCBScenePartsAbandonLoader, CCBScenePartsAbandon, engine::CCNodeLoader);

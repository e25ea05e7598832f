#pragma once
// An empty scene: the to-empty button opens it.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCLayer.h"

class CCBSceneEmpty : public engine::CCLayer {
public:
    CCBSceneEmpty() = default;
    ~CCBSceneEmpty() override = default;
    CREATE_FUNC(CCBSceneEmpty);
};

CCB_DECLARE_LOADER(CCBSceneEmptyLoader, CCBSceneEmpty, engine::CCNodeLoader);

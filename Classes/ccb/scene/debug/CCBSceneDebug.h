#pragma once
// Debug menu.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCLayer.h"

class CCBSceneDebug : public engine::CCLayer {
public:
    CCBSceneDebug() = default;
    ~CCBSceneDebug() override = default;
    CREATE_FUNC(CCBSceneDebug);
};

CCB_DECLARE_LOADER(CCBSceneDebugLoader, CCBSceneDebug, engine::CCNodeLoader);

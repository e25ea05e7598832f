#pragma once
// Monster level and add-monster tools: debug monster lv.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneDebugMonsterLv : public CCBSceneLayer {
public:
    CCBSceneDebugMonsterLv() = default;
    ~CCBSceneDebugMonsterLv() override = default;
    CREATE_FUNC(CCBSceneDebugMonsterLv);
};

CCB_DECLARE_LOADER(CCBSceneDebugMonsterLvLoader, CCBSceneDebugMonsterLv, engine::CCLayerLoader);

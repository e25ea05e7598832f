#pragma once
// Monster level and add-monster tools: debug plus monster.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneDebugPlusMonster : public CCBSceneLayer {
public:
    CCBSceneDebugPlusMonster() = default;
    ~CCBSceneDebugPlusMonster() override = default;
    CREATE_FUNC(CCBSceneDebugPlusMonster);
};

CCB_DECLARE_LOADER(CCBSceneDebugPlusMonsterLoader, CCBSceneDebugPlusMonster, engine::CCLayerLoader);

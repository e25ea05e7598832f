#pragma once
// Monster box list.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneMonsterList : public CCBSceneLayer {
public:
    CCBSceneMonsterList() = default;
    ~CCBSceneMonsterList() override = default;
    CREATE_FUNC(CCBSceneMonsterList);
};

CCB_DECLARE_LOADER(CCBSceneMonsterListLoader, CCBSceneMonsterList, engine::CCLayerLoader);

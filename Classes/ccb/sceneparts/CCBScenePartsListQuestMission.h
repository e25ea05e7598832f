#pragma once
// Quest mission list.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsListQuestMission : public engine::CCLayer {
public:
    CCBScenePartsListQuestMission() = default;
    ~CCBScenePartsListQuestMission() override = default;
    CREATE_FUNC(CCBScenePartsListQuestMission);
};

CCB_DECLARE_LOADER(CCBScenePartsListQuestMissionLoader, CCBScenePartsListQuestMission, engine::CCLayerLoader);

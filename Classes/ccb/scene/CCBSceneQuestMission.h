#pragma once
// Quest mission window.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneQuestMission : public CCBSceneLayer {
public:
    CCBSceneQuestMission() = default;
    ~CCBSceneQuestMission() override = default;
    CREATE_FUNC(CCBSceneQuestMission);
};

CCB_DECLARE_LOADER(CCBSceneQuestMissionLoader, CCBSceneQuestMission, engine::CCLayerLoader);

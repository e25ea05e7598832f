#pragma once
// Quest selection scene.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneQuest : public CCBSceneLayer {
public:
    CCBSceneQuest() = default;
    ~CCBSceneQuest() override = default;
    CREATE_FUNC(CCBSceneQuest);
};

CCB_DECLARE_LOADER(CCBSceneQuestLoader, CCBSceneQuest, engine::CCLayerLoader);

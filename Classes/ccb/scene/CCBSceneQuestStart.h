#pragma once
// Quest departure.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneQuestStart : public CCBSceneLayer {
public:
    CCBSceneQuestStart() = default;
    ~CCBSceneQuestStart() override = default;
    CREATE_FUNC(CCBSceneQuestStart);
};

CCB_DECLARE_LOADER(CCBSceneQuestStartLoader, CCBSceneQuestStart, engine::CCLayerLoader);

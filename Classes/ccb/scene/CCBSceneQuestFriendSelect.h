#pragma once
// Helper selection: quest friend select.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneQuestFriendSelect : public CCBSceneLayer {
public:
    CCBSceneQuestFriendSelect() = default;
    ~CCBSceneQuestFriendSelect() override = default;
    CREATE_FUNC(CCBSceneQuestFriendSelect);
};

CCB_DECLARE_LOADER(CCBSceneQuestFriendSelectLoader, CCBSceneQuestFriendSelect, engine::CCLayerLoader);

#pragma once
// Helper selection: quest friends help.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneQuestFriendsHelp : public CCBSceneLayer {
public:
    CCBSceneQuestFriendsHelp() = default;
    ~CCBSceneQuestFriendsHelp() override = default;
    CREATE_FUNC(CCBSceneQuestFriendsHelp);
};

CCB_DECLARE_LOADER(CCBSceneQuestFriendsHelpLoader, CCBSceneQuestFriendsHelp, engine::CCLayerLoader);

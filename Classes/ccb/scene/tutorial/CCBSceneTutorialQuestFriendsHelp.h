#pragma once
// Tutorial helper selection: tutorial quest friends help.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneTutorialQuestFriendsHelp : public CCBSceneLayer {
public:
    CCBSceneTutorialQuestFriendsHelp() = default;
    ~CCBSceneTutorialQuestFriendsHelp() override = default;
    CREATE_FUNC(CCBSceneTutorialQuestFriendsHelp);
};

CCB_DECLARE_LOADER(CCBSceneTutorialQuestFriendsHelpLoader, CCBSceneTutorialQuestFriendsHelp, engine::CCLayerLoader);

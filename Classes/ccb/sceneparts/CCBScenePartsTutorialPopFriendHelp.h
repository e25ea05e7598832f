#pragma once
// Tutorial helper selection: tutorial pop friend help.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsTutorialPopFriendHelp : public engine::CCNode {
public:
    CCBScenePartsTutorialPopFriendHelp() = default;
    ~CCBScenePartsTutorialPopFriendHelp() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsTutorialPopFriendHelp)
};

CCB_DECLARE_LOADER(CCBScenePartsTutorialPopFriendHelpLoader, CCBScenePartsTutorialPopFriendHelp, engine::CCNodeLoader);

#pragma once
// Friend rows and friend lists: list friend help.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsListFriendHelp : public engine::CCLayer {
public:
    CCBScenePartsListFriendHelp() = default;
    ~CCBScenePartsListFriendHelp() override = default;
    CREATE_FUNC(CCBScenePartsListFriendHelp);
};

CCB_DECLARE_LOADER(CCBScenePartsListFriendHelpLoader, CCBScenePartsListFriendHelp, engine::CCLayerLoader);

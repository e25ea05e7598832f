#pragma once
// Tutorial helper selection: tutorial list friend list.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsTutorialListFriendList : public engine::CCLayer {
public:
    CCBScenePartsTutorialListFriendList() = default;
    ~CCBScenePartsTutorialListFriendList() override = default;
    CREATE_FUNC(CCBScenePartsTutorialListFriendList);
};

CCB_DECLARE_LOADER(CCBScenePartsTutorialListFriendListLoader, CCBScenePartsTutorialListFriendList, engine::CCLayerLoader);

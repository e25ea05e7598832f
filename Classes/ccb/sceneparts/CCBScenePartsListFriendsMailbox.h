#pragma once
// Mail rows and mail lists: list friends mailbox.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsListFriendsMailbox : public engine::CCLayer {
public:
    CCBScenePartsListFriendsMailbox() = default;
    ~CCBScenePartsListFriendsMailbox() override = default;
    CREATE_FUNC(CCBScenePartsListFriendsMailbox);
};

CCB_DECLARE_LOADER(CCBScenePartsListFriendsMailboxLoader, CCBScenePartsListFriendsMailbox, engine::CCLayerLoader);

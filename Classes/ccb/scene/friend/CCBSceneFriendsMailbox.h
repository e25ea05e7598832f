#pragma once
// Mailbox scene and mail records.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneFriendsMailbox : public CCBSceneLayer {
public:
    CCBSceneFriendsMailbox() = default;
    ~CCBSceneFriendsMailbox() override = default;
    CREATE_FUNC(CCBSceneFriendsMailbox);
};

CCB_DECLARE_LOADER(CCBSceneFriendsMailboxLoader, CCBSceneFriendsMailbox, engine::CCLayerLoader);

#pragma once
// Invite codes and sharing.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneFriendsInvite : public CCBSceneLayer {
public:
    CCBSceneFriendsInvite() = default;
    ~CCBSceneFriendsInvite() override = default;
    CREATE_FUNC(CCBSceneFriendsInvite);
};

CCB_DECLARE_LOADER(CCBSceneFriendsInviteLoader, CCBSceneFriendsInvite, engine::CCLayerLoader);

#pragma once
// Capacity expansions: shop expansion friend.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneShopExpansionFriend : public CCBSceneLayer {
public:
    CCBSceneShopExpansionFriend() = default;
    ~CCBSceneShopExpansionFriend() override = default;
    CREATE_FUNC(CCBSceneShopExpansionFriend);
};

CCB_DECLARE_LOADER(CCBSceneShopExpansionFriendLoader, CCBSceneShopExpansionFriend, engine::CCLayerLoader);

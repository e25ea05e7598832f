#pragma once
// Invite list.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsListInvite : public engine::CCLayer {
public:
    CCBScenePartsListInvite() = default;
    ~CCBScenePartsListInvite() override = default;
    CREATE_FUNC(CCBScenePartsListInvite);
};

CCB_DECLARE_LOADER(CCBScenePartsListInviteLoader, CCBScenePartsListInvite, engine::CCLayerLoader);

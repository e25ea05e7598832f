#pragma once
// Mail rows and mail lists: list friends send mail.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsListFriendsSendMail : public engine::CCLayer {
public:
    CCBScenePartsListFriendsSendMail() = default;
    ~CCBScenePartsListFriendsSendMail() override = default;
    CREATE_FUNC(CCBScenePartsListFriendsSendMail);
};

CCB_DECLARE_LOADER(CCBScenePartsListFriendsSendMailLoader, CCBScenePartsListFriendsSendMail, engine::CCLayerLoader);

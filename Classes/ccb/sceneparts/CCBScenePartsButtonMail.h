#pragma once
// Mail rows and mail lists: button mail.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsButtonMail : public engine::CCNode {
public:
    CCBScenePartsButtonMail() = default;
    ~CCBScenePartsButtonMail() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsButtonMail)
};

CCB_DECLARE_LOADER(CCBScenePartsButtonMailLoader, CCBScenePartsButtonMail, engine::CCNodeLoader);

#pragma once
// Scene-file widget: button member.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsButtonMember : public engine::CCNode {
public:
    CCBScenePartsButtonMember() = default;
    ~CCBScenePartsButtonMember() override = default;
    CREATE_FUNC(CCBScenePartsButtonMember);
};

CCB_DECLARE_LOADER(CCBScenePartsButtonMemberLoader, CCBScenePartsButtonMember, engine::CCNodeLoader);

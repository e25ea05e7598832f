#pragma once
// Support messages.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsSupportMessage : public engine::CCNode {
public:
    CCBScenePartsSupportMessage() = default;
    ~CCBScenePartsSupportMessage() override = default;
    CREATE_FUNC(CCBScenePartsSupportMessage);
};

CCB_DECLARE_LOADER(CCBScenePartsSupportMessageLoader, CCBScenePartsSupportMessage, engine::CCNodeLoader);

#pragma once
// Tutorial header and footer: tutorial header.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsTutorialHeader : public engine::CCNode {
public:
    CCBScenePartsTutorialHeader() = default;
    ~CCBScenePartsTutorialHeader() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsTutorialHeader)
};

CCB_DECLARE_LOADER(CCBScenePartsTutorialHeaderLoader, CCBScenePartsTutorialHeader, engine::CCNodeLoader);

#pragma once
// Tutorial header and footer: tutorial footer.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsTutorialFooter : public engine::CCNode {
public:
    CCBScenePartsTutorialFooter() = default;
    ~CCBScenePartsTutorialFooter() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsTutorialFooter)
};

CCB_DECLARE_LOADER(CCBScenePartsTutorialFooterLoader, CCBScenePartsTutorialFooter, engine::CCNodeLoader);

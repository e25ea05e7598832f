#pragma once
// Tutorial first-draw menu and confirmation: tutorial list gacha.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsTutorialListGacha : public engine::CCLayer {
public:
    CCBScenePartsTutorialListGacha() = default;
    ~CCBScenePartsTutorialListGacha() override = default;
    CREATE_FUNC(CCBScenePartsTutorialListGacha);
};

CCB_DECLARE_LOADER(CCBScenePartsTutorialListGachaLoader, CCBScenePartsTutorialListGacha, engine::CCLayerLoader);

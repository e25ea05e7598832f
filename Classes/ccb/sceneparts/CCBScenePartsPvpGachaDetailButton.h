#pragma once
// Prize box reward detail: pvp gacha detail button.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsPvpGachaDetailButton : public engine::CCLayer {
public:
    CCBScenePartsPvpGachaDetailButton() = default;
    ~CCBScenePartsPvpGachaDetailButton() override = default;
    CREATE_FUNC(CCBScenePartsPvpGachaDetailButton);
};

CCB_DECLARE_LOADER(CCBScenePartsPvpGachaDetailButtonLoader, CCBScenePartsPvpGachaDetailButton, engine::CCLayerLoader);

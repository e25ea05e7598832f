#pragma once
// Quest dial row button: list quest dial.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsListQuestDial : public engine::CCLayer {
public:
    CCBScenePartsListQuestDial() = default;
    ~CCBScenePartsListQuestDial() override = default;
    CREATE_FUNC(CCBScenePartsListQuestDial);
};

CCB_DECLARE_LOADER(CCBScenePartsListQuestDialLoader, CCBScenePartsListQuestDial, engine::CCLayerLoader);

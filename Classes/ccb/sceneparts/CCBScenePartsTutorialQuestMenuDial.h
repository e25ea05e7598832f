#pragma once
// Tutorial quest dial: tutorial quest menu dial.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsTutorialQuestMenuDial : public engine::CCLayer {
public:
    CCBScenePartsTutorialQuestMenuDial() = default;
    ~CCBScenePartsTutorialQuestMenuDial() override = default;
    CREATE_FUNC(CCBScenePartsTutorialQuestMenuDial);
};

CCB_DECLARE_LOADER(CCBScenePartsTutorialQuestMenuDialLoader, CCBScenePartsTutorialQuestMenuDial, engine::CCLayerLoader);

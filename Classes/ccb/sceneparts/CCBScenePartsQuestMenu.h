#pragma once
// Quest menu dial: quest menu.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePartsQuestMenu : public CCBSceneLayer {
public:
    CCBScenePartsQuestMenu() = default;
    ~CCBScenePartsQuestMenu() override = default;
    CREATE_FUNC(CCBScenePartsQuestMenu);
};

CCB_DECLARE_LOADER(CCBScenePartsQuestMenuLoader, CCBScenePartsQuestMenu, engine::CCLayerLoader);

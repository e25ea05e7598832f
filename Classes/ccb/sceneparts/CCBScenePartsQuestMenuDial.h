#pragma once
// Quest menu dial: quest menu dial.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePartsQuestMenuDial : public CCBSceneLayer {
public:
    CCBScenePartsQuestMenuDial() = default;
    ~CCBScenePartsQuestMenuDial() override = default;
    CREATE_FUNC(CCBScenePartsQuestMenuDial);
};

CCB_DECLARE_LOADER(CCBScenePartsQuestMenuDialLoader, CCBScenePartsQuestMenuDial, engine::CCLayerLoader);

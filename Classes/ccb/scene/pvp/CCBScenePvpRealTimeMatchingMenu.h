#pragma once
// Real-time matching menu.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePvpRealTimeMatchingMenu : public CCBSceneLayer {
public:
    CCBScenePvpRealTimeMatchingMenu() = default;
    ~CCBScenePvpRealTimeMatchingMenu() override = default;
    CREATE_FUNC(CCBScenePvpRealTimeMatchingMenu);
};

CCB_DECLARE_LOADER(CCBScenePvpRealTimeMatchingMenuLoader, CCBScenePvpRealTimeMatchingMenu, engine::CCLayerLoader);

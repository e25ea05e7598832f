#pragma once
// Free battle menu.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePvpFreeBattleMenu : public CCBSceneLayer {
public:
    CCBScenePvpFreeBattleMenu() = default;
    ~CCBScenePvpFreeBattleMenu() override = default;
    CREATE_FUNC(CCBScenePvpFreeBattleMenu);
};

CCB_DECLARE_LOADER(CCBScenePvpFreeBattleMenuLoader, CCBScenePvpFreeBattleMenu, engine::CCLayerLoader);

#pragma once
// Real-time pre-battle confirmation.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePvpBattlePlayerConfirm : public CCBSceneLayer {
public:
    CCBScenePvpBattlePlayerConfirm() = default;
    ~CCBScenePvpBattlePlayerConfirm() override = default;
    CREATE_FUNC(CCBScenePvpBattlePlayerConfirm);
};

CCB_DECLARE_LOADER(CCBScenePvpBattlePlayerConfirmLoader, CCBScenePvpBattlePlayerConfirm, engine::CCLayerLoader);

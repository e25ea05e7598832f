#pragma once
// Offline pre-battle confirmation.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePvpBattleOfflinePlayerConfirm : public CCBSceneLayer {
public:
    CCBScenePvpBattleOfflinePlayerConfirm() = default;
    ~CCBScenePvpBattleOfflinePlayerConfirm() override = default;
    CREATE_FUNC(CCBScenePvpBattleOfflinePlayerConfirm);
};

CCB_DECLARE_LOADER(CCBScenePvpBattleOfflinePlayerConfirmLoader, CCBScenePvpBattleOfflinePlayerConfirm, engine::CCLayerLoader);

#pragma once
// History confirm: pvp history confirm.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePvpHistoryConfirm : public CCBSceneLayer {
public:
    CCBScenePvpHistoryConfirm() = default;
    ~CCBScenePvpHistoryConfirm() override = default;
    CREATE_FUNC(CCBScenePvpHistoryConfirm);
};

CCB_DECLARE_LOADER(CCBScenePvpHistoryConfirmLoader, CCBScenePvpHistoryConfirm, engine::CCLayerLoader);

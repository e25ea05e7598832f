#pragma once
// Gem balance.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneEtcGemConfirm : public CCBSceneLayer {
public:
    CCBSceneEtcGemConfirm() = default;
    ~CCBSceneEtcGemConfirm() override = default;
    CREATE_FUNC(CCBSceneEtcGemConfirm);
};

CCB_DECLARE_LOADER(CCBSceneEtcGemConfirmLoader, CCBSceneEtcGemConfirm, engine::CCLayerLoader);

#pragma once
// First-launch name and region scenes: first confirm.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneFirstConfirm : public CCBSceneLayer {
public:
    CCBSceneFirstConfirm() = default;
    ~CCBSceneFirstConfirm() override = default;
    CREATE_FUNC(CCBSceneFirstConfirm);
};

CCB_DECLARE_LOADER(CCBSceneFirstConfirmLoader, CCBSceneFirstConfirm, engine::CCLayerLoader);

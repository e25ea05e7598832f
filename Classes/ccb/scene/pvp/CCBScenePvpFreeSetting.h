#pragma once
// Free battle settings.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePvpFreeSetting : public CCBSceneLayer {
public:
    CCBScenePvpFreeSetting() = default;
    ~CCBScenePvpFreeSetting() override = default;
    CREATE_FUNC(CCBScenePvpFreeSetting);
};

CCB_DECLARE_LOADER(CCBScenePvpFreeSettingLoader, CCBScenePvpFreeSetting, engine::CCLayerLoader);

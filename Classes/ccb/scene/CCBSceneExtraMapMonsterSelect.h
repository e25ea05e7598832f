#pragma once
// Extra-map expedition monster selection.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneExtraMapMonsterSelect : public CCBSceneLayer {
public:
    CCBSceneExtraMapMonsterSelect() = default;
    ~CCBSceneExtraMapMonsterSelect() override = default;
    CREATE_FUNC(CCBSceneExtraMapMonsterSelect);
};

CCB_DECLARE_LOADER(CCBSceneExtraMapMonsterSelectLoader, CCBSceneExtraMapMonsterSelect, engine::CCLayerLoader);

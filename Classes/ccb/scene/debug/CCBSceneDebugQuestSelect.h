#pragma once
// Quest selection.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneDebugQuestSelect : public CCBSceneLayer {
public:
    CCBSceneDebugQuestSelect() = default;
    ~CCBSceneDebugQuestSelect() override = default;
    CREATE_FUNC(CCBSceneDebugQuestSelect);
};

CCB_DECLARE_LOADER(CCBSceneDebugQuestSelectLoader, CCBSceneDebugQuestSelect, engine::CCLayerLoader);

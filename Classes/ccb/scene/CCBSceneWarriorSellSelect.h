#pragma once
// Monster sale.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneWarriorSellSelect : public CCBSceneLayer {
public:
    CCBSceneWarriorSellSelect() = default;
    ~CCBSceneWarriorSellSelect() override = default;
    CREATE_FUNC(CCBSceneWarriorSellSelect);
};

CCB_DECLARE_LOADER(CCBSceneWarriorSellSelectLoader, CCBSceneWarriorSellSelect, engine::CCLayerLoader);

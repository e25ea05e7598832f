#pragma once
// Scene-file widget: quest menu arrow.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBQuestMenuArrow : public engine::CCLayer {
public:
    CCBQuestMenuArrow() = default;
    ~CCBQuestMenuArrow() override = default;
    CREATE_FUNC(CCBQuestMenuArrow);
};

CCB_DECLARE_LOADER(CCBQuestMenuArrowLoader, CCBQuestMenuArrow, engine::CCLayerLoader);

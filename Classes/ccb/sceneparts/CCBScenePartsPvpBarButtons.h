#pragma once
// Ranking panel and paging bar.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsPvpBarButtons : public engine::CCLayer {
public:
    CCBScenePartsPvpBarButtons() = default;
    ~CCBScenePartsPvpBarButtons() override = default;
    CREATE_FUNC(CCBScenePartsPvpBarButtons);
};

CCB_DECLARE_LOADER(CCBScenePartsPvpBarButtonsLoader, CCBScenePartsPvpBarButtons, engine::CCLayerLoader);

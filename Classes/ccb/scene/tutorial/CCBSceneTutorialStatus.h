#pragma once
// Tutorial monster status.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneTutorialStatus : public CCBSceneLayer {
public:
    CCBSceneTutorialStatus() = default;
    ~CCBSceneTutorialStatus() override = default;
    CREATE_FUNC(CCBSceneTutorialStatus);

    static const char* const (&rank)[8];  // rank letters, those of KvCommon::m_monstersRarity
};

CCB_DECLARE_LOADER(CCBSceneTutorialStatusLoader, CCBSceneTutorialStatus, engine::CCLayerLoader);

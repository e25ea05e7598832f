#pragma once
// Status-scene parameters.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneStatus : public CCBSceneLayer {
public:
    CCBSceneStatus() = default;
    ~CCBSceneStatus() override = default;
    CREATE_FUNC(CCBSceneStatus);

    static const char* const (&rank)[8];  // rank letters, those of KvCommon::m_monstersRarity
};

CCB_DECLARE_LOADER(CCBSceneStatusLoader, CCBSceneStatus, engine::CCLayerLoader);

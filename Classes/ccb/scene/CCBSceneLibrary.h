#pragma once
// Monster library scene.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneLibrary : public CCBSceneLayer {
public:
    CCBSceneLibrary() = default;
    ~CCBSceneLibrary() override = default;
    CREATE_FUNC(CCBSceneLibrary);

    static const char* const (&rank)[8];  // rank letters, those of KvCommon::m_monstersRarity
};

CCB_DECLARE_LOADER(CCBSceneLibraryLoader, CCBSceneLibrary, engine::CCLayerLoader);

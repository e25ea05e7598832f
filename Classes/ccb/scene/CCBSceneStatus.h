#pragma once
// Status-scene parameters.

#include "ccb/scene/CCBSceneLayer.h"

namespace engine {
class CCDictionary;
}
struct savemonsterdata;

class CCBSceneStatus : public CCBSceneLayer {
public:
    CCBSceneStatus() = default;
    ~CCBSceneStatus() override = default;
    CREATE_FUNC(CCBSceneStatus);

    static const char* const (&rank)[8];  // rank letters, those of KvCommon::m_monstersRarity

    // A new parameter dictionary: a copy of the record under "charData", the return scene
    // file under "returnScene" and its timeline under "returnTimeline".
    static engine::CCDictionary* createParameterFromMonsterData(const savemonsterdata& data, const char* returnScene,
                                                                const char* returnTimeline);
};

CCB_DECLARE_LOADER(CCBSceneStatusLoader, CCBSceneStatus, engine::CCLayerLoader);

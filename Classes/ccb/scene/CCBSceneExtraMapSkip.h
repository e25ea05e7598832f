#pragma once
// Extra-map skip.

#include <vector>

#include "ccb/scene/CCBSceneLayer.h"

namespace engine {
class CCArray;
}

class CCBSceneExtraMapSkip : public CCBSceneLayer {
public:
    CCBSceneExtraMapSkip() = default;
    ~CCBSceneExtraMapSkip() override = default;
    CREATE_FUNC(CCBSceneExtraMapSkip);

    // The inventory ids of the maps chosen for a skip.
    inline static std::vector<int> m_SkipSelectList;
    // The monsters the last skip obtained (QuorvathAddCharacter); null until the first skip.
    inline static engine::CCArray* getCharacterData = nullptr;
};

CCB_DECLARE_LOADER(CCBSceneExtraMapSkipLoader, CCBSceneExtraMapSkip, engine::CCLayerLoader);

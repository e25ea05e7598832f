#pragma once
// Expedition start.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneSendMonsterStart : public CCBSceneLayer {
public:
    CCBSceneSendMonsterStart() = default;
    ~CCBSceneSendMonsterStart() override = default;
    CREATE_FUNC(CCBSceneSendMonsterStart);
};

CCB_DECLARE_LOADER(CCBSceneSendMonsterStartLoader, CCBSceneSendMonsterStart, engine::CCLayerLoader);

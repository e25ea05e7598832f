#pragma once
// Rebirth staging.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneTransmigrationStage : public CCBSceneLayer {
public:
    CCBSceneTransmigrationStage() = default;
    ~CCBSceneTransmigrationStage() override = default;
    CREATE_FUNC(CCBSceneTransmigrationStage);
};

CCB_DECLARE_LOADER(CCBSceneTransmigrationStageLoader, CCBSceneTransmigrationStage, engine::CCLayerLoader);

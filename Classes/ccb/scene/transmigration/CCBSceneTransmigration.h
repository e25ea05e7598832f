#pragma once
// Rebirth scene.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneTransmigration : public CCBSceneLayer {
public:
    CCBSceneTransmigration() = default;
    ~CCBSceneTransmigration() override = default;
    CREATE_FUNC(CCBSceneTransmigration);
};

CCB_DECLARE_LOADER(CCBSceneTransmigrationLoader, CCBSceneTransmigration, engine::CCLayerLoader);

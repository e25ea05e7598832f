#pragma once
// Rebirth result panels: transmigration.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsTransmigration : public engine::CCNode {
public:
    CCBScenePartsTransmigration() = default;
    ~CCBScenePartsTransmigration() override = default;
    CREATE_FUNC(CCBScenePartsTransmigration);
};

CCB_DECLARE_LOADER(CCBScenePartsTransmigrationLoader, CCBScenePartsTransmigration, engine::CCNodeLoader);

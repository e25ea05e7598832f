#pragma once
// Transmigration rows: button transmigration.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsButtonTransmigration : public engine::CCNode {
public:
    CCBScenePartsButtonTransmigration() = default;
    ~CCBScenePartsButtonTransmigration() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsButtonTransmigration)
};

CCB_DECLARE_LOADER(CCBScenePartsButtonTransmigrationLoader, CCBScenePartsButtonTransmigration, engine::CCNodeLoader);

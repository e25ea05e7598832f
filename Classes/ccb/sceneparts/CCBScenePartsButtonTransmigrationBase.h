#pragma once
// Transmigration rows: button transmigration base.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsButtonTransmigrationBase : public engine::CCNode {
public:
    CCBScenePartsButtonTransmigrationBase() = default;
    ~CCBScenePartsButtonTransmigrationBase() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsButtonTransmigrationBase)
};

CCB_DECLARE_LOADER(CCBScenePartsButtonTransmigrationBaseLoader, CCBScenePartsButtonTransmigrationBase, engine::CCNodeLoader);

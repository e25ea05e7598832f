#pragma once
// Rebirth material confirmation panels: transmigration mat confirm.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsTransmigrationMatConfirm : public engine::CCNode {
public:
    CCBScenePartsTransmigrationMatConfirm() = default;
    ~CCBScenePartsTransmigrationMatConfirm() override = default;
    CREATE_FUNC(CCBScenePartsTransmigrationMatConfirm);
};

CCB_DECLARE_LOADER(CCBScenePartsTransmigrationMatConfirmLoader, CCBScenePartsTransmigrationMatConfirm, engine::CCNodeLoader);

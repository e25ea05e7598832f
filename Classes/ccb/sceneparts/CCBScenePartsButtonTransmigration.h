#pragma once
// A route of the rebirth tree list ("interface/sceneparts/CCBScenePartsButtonTransmigration.ccbi").

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/TransmigrationRows.h"

class CCBScenePartsButtonTransmigration : public TransmigrationRouteRow {
public:
    CCBScenePartsButtonTransmigration() = default;
    ~CCBScenePartsButtonTransmigration() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsButtonTransmigration)
};

CCB_DECLARE_LOADER(CCBScenePartsButtonTransmigrationLoader, CCBScenePartsButtonTransmigration, engine::CCNodeLoader);

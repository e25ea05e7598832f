#pragma once
// A base of the rebirth base list ("interface/sceneparts/CCBScenePartsButtonTransmigrationBase.ccbi").

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/TransmigrationRows.h"

class CCBScenePartsButtonTransmigrationBase : public TransmigrationBaseRow {
public:
    CCBScenePartsButtonTransmigrationBase() = default;
    ~CCBScenePartsButtonTransmigrationBase() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsButtonTransmigrationBase)
};

CCB_DECLARE_LOADER(CCBScenePartsButtonTransmigrationBaseLoader, CCBScenePartsButtonTransmigrationBase, engine::CCNodeLoader);

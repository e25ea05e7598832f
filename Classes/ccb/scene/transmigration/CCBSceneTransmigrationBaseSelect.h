#pragma once
// Rebirth base selection.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneTransmigrationBaseSelect : public CCBSceneLayer {
public:
    CCBSceneTransmigrationBaseSelect() = default;
    ~CCBSceneTransmigrationBaseSelect() override = default;
    CREATE_FUNC(CCBSceneTransmigrationBaseSelect);
};

CCB_DECLARE_LOADER(CCBSceneTransmigrationBaseSelectLoader, CCBSceneTransmigrationBaseSelect, engine::CCLayerLoader);

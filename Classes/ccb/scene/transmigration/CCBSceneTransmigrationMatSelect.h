#pragma once
// Rebirth material selection.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneTransmigrationMatSelect : public CCBSceneLayer {
public:
    CCBSceneTransmigrationMatSelect() = default;
    ~CCBSceneTransmigrationMatSelect() override = default;
    CREATE_FUNC(CCBSceneTransmigrationMatSelect);
};

CCB_DECLARE_LOADER(CCBSceneTransmigrationMatSelectLoader, CCBSceneTransmigrationMatSelect, engine::CCLayerLoader);

#pragma once
// Rebirth tree.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneTransmigrationTree : public CCBSceneLayer {
public:
    CCBSceneTransmigrationTree() = default;
    ~CCBSceneTransmigrationTree() override = default;
    CREATE_FUNC(CCBSceneTransmigrationTree);
};

CCB_DECLARE_LOADER(CCBSceneTransmigrationTreeLoader, CCBSceneTransmigrationTree, engine::CCLayerLoader);

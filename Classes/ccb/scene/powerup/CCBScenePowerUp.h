#pragma once
// Power-up scene.

#include "ccb/scene/CCBSceneLayer.h"

// The power-up in preparation: the base monster's inventory id first.
struct PowerUpCompositeData {
    int baseInventoryId = -1;
};

class CCBScenePowerUp : public CCBSceneLayer {
public:
    CCBScenePowerUp() = default;
    ~CCBScenePowerUp() override = default;
    CREATE_FUNC(CCBScenePowerUp);

    static void getCompositeData(PowerUpCompositeData* data);
    static void setCompositeData(const PowerUpCompositeData& data);
};

CCB_DECLARE_LOADER(CCBScenePowerUpLoader, CCBScenePowerUp, engine::CCLayerLoader);

#include "ccb/scene/powerup/CCBScenePowerUpStage.h"

int CCBScenePowerUpStage::s_CompositeData[8] = {-1, -1, -1, -1, -1, -1, 0, 0};

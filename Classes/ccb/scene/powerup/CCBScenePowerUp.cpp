#include "ccb/scene/powerup/CCBScenePowerUp.h"

namespace {

PowerUpCompositeData& composite()
{
    static PowerUpCompositeData data;
    return data;
}

} // namespace

void CCBScenePowerUp::getCompositeData(PowerUpCompositeData* data)
{
    if (data) {
        *data = composite();
    }
}

void CCBScenePowerUp::setCompositeData(const PowerUpCompositeData& data)
{
    composite() = data;
}

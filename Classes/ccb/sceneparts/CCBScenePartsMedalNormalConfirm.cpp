#include "ccb/sceneparts/CCBScenePartsMedalNormalConfirm.h"

void CCBScenePartsMedalNormalConfirm::setRewardData(const MedalRewardData& reward)
{
    showName(reward);
    medalreward::fillCostLine(reward, {41.f, "CCBSCENEPARTSMEDALNORMALCONFIRM_123_0_135", 196.f, 166.f, 197.f, 177.f},
                              m_captions);
    showPicture(reward);
}

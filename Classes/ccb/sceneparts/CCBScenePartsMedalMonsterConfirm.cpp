#include "ccb/sceneparts/CCBScenePartsMedalMonsterConfirm.h"

void CCBScenePartsMedalMonsterConfirm::setCountCountText(const std::string& text)
{
    if (_ccbName) {
        _ccbName->setString(text.c_str());
    }
}

void CCBScenePartsMedalMonsterConfirm::setRewardData(const MedalRewardData& reward)
{
    showName(reward);
    medalreward::fillCostLine(reward, {-124.f, "CCBSCENEPARTSMEDALMONSTERCONFIRM_148_0_135", 26.f, -4.f, 27.f, 7.f},
                              m_captions);
    showPicture(reward);
}

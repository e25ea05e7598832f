#include "ccb/sceneparts/CCBScenePartsMedalNormalComplete.h"

#include "common/CCLocalizedString.h"

void CCBScenePartsMedalNormalComplete::enterCaptions()
{
    if (m_captions[0]) {
        m_captions[0]->setString(CCLocalizedString("CCBSCENEPARTSMEDALNORMALCOMPLETE_33_0_135", nullptr));
    }
}

void CCBScenePartsMedalNormalComplete::setRewardData(const MedalRewardData& reward)
{
    showName(reward);
    showPicture(reward);
}

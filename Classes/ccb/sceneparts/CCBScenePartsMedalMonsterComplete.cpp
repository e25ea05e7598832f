#include "ccb/sceneparts/CCBScenePartsMedalMonsterComplete.h"

void CCBScenePartsMedalMonsterComplete::setRewardData(const MedalRewardData& reward)
{
    showName(reward);
    showPicture(reward);
}

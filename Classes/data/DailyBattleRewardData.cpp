#include "data/DailyBattleRewardData.h"

DailyBattleRewardData* DailyBattleRewardData::create()
{
    auto* reward = new DailyBattleRewardData();
    reward->autorelease();
    return reward;
}

#include "battle/LeaderSkillManager209.h"

#include "battle/LeaderSkillManager.h"

LeaderSkillManager209* LeaderSkillManager209::sharedLeaderSkillManager209()
{
    static LeaderSkillManager209 manager;
    return &manager;
}

int LeaderSkillManager209::getCorrect(int kind, const std::vector<int>& leaders, const savemonsterdata& record,
                                      int amount)
{
    return LeaderSkillManager::correct(kind, leaders, record, amount, false);
}

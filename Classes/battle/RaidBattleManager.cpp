#include "battle/RaidBattleManager.h"

RaidBattleManager* RaidBattleManager::sharedRaidBattleManager()
{
    static RaidBattleManager* instance = new RaidBattleManager();
    return instance;
}

void RaidBattleManager::setContinueBattle(const std::vector<CONTINUE_CHARACTER_DATA>& list, int lastMoveIndex,
                                          int turn)
{
    m_continue = list;
    m_lastMove = lastMoveIndex;
    m_turn = turn;
}

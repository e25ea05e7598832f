#include "battle/BattleManager.h"

BattleManager* BattleManager::sharedBattleManager()
{
    static BattleManager* instance = new BattleManager();
    return instance;
}

void BattleManager::reset()
{
    int supportFriend = m_supportFriendId;
    *this = BattleManager();
    m_supportFriendId = supportFriend;
}

void BattleManager::createFellowIconStartUp(int serialId, int level)
{
    m_fellows.push_back(FellowIds{serialId, level});
}

void BattleManager::setContinueBattle(const std::vector<CONTINUE_CHARACTER_DATA>& list, int lastMoveIndex, int turn)
{
    m_continue = list;
    m_continueLastMove = lastMoveIndex;
    m_continueTurn = turn;
}

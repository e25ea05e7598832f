#include "battle/pvp/PvpCSLogManager.h"

#include "battle/BattleManager.h"

PvpCSLogManager* PvpCSLogManager::battleLog() { return BattleManager::s_IsPvpBattle ? getInstance() : nullptr; }

void PvpCSLogManager::addDamage(bool targetAttackerSide, int targetPartyIndex, int combination)
{
    pvpcslog::damageinfo record;
    record.targetAttackerSide = targetAttackerSide;
    record.targetPartyIndex = targetPartyIndex;
    record.combination = combination;
    m_current.damages.push_back(record);
}

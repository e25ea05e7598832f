#include "battle/pvp/PvpActionInfoManager.h"

#include "battle/BattleCharacter.h"

using pvpactionlog::pvpcharacteractioninfo;
using pvpactionlog::pvppartyactioninfo;

bool PvpActionInfoManager::isAttackerSide(const BattleCharacter* c) const { return c->getIsFriend() == m_attacker; }

void PvpActionInfoManager::updateTempActorCharaInfo(const BattleCharacter* actor)
{
    if (!actor) {
        m_temp.actorPartyIndex = -1;
        m_temp.actorAttackerSide = false;
        m_temp.actionType = 1;
        m_temp.skillId = -1;
        return;
    }
    m_temp.actorPartyIndex = actor->getPartyIndex();
    m_temp.manual = !actor->getIsAIMode();
    m_temp.personalAI = actor->getPersonalAI();
    m_temp.actorAttackerSide = isAttackerSide(actor);
}

void PvpActionInfoManager::updateTempActionInfo(int action, int skillId, int skillSlot)
{
    m_temp.actionType = action;
    m_temp.skillId = action == 3 ? skillId : -1;
    m_temp.skillSlot = action == 3 ? skillSlot : -1;
}

void PvpActionInfoManager::updateTempTargetCharaInfo(const BattleCharacter* target, int position)
{
    m_temp.targetPosition = target ? position : -1;
    m_temp.targetPartyIndex = target ? target->getPartyIndex() : -1;
    m_temp.targetAttackerSide = target ? isAttackerSide(target) : false;
    int index = m_temp.actorPartyIndex;
    if (index >= 0 && index < pvppartyactioninfo::kSideSize) {
        m_party.members[(m_temp.actorAttackerSide ? 0 : pvppartyactioninfo::kSideSize) + index] = m_temp;
    }
}

void PvpActionInfoManager::addTempPartyActionInfo(int round)
{
    pvpactionlog::pvproundactioninfo entry;
    entry.party = m_party;
    entry.round = round;
    entry.battleId = m_battleId;
    entry.battleKindValue = m_battleKindValue;
    m_rounds.push_back(entry);
}

const pvpcharacteractioninfo* PvpActionInfoManager::getActionInfo(bool attackerSide, int partyIndex) const
{
    if (partyIndex < 0 || partyIndex >= pvppartyactioninfo::kSideSize) {
        return nullptr;
    }
    return &m_party.members[(attackerSide ? 0 : pvppartyactioninfo::kSideSize) + partyIndex];
}

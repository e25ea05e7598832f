#include "battle/pvp/PvpActionInfoManager.h"

#include "battle/BattleCharacter.h"
#include "common/JsonRead.h"

using pvpactionlog::pvpcharacteractioninfo;
using pvpactionlog::pvppartyactioninfo;

PvpActionInfoManager::~PvpActionInfoManager() = default;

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

// ---- JSON ----

namespace {

constexpr int kSkillAction = 3;

picojson::array sideRecords(const pvppartyactioninfo& party, bool attackerSide)
{
    picojson::array list;
    const int base = attackerSide ? 0 : pvppartyactioninfo::kSideSize;
    for (int i = 0; i < pvppartyactioninfo::kSideSize; ++i) {
        list.emplace_back(PvpActionInfoManager::createCharacterActionInfoObject_(party.members[base + i]));
    }
    return list;
}

} // namespace

picojson::object PvpActionInfoManager::createCharacterActionInfoObject_(const pvpcharacteractioninfo& record)
{
    picojson::object o;
    const int av = (record.manual ? 200000 : 0) + (record.actorAttackerSide ? 100000 : 0) +
                   (record.actorPartyIndex + 1) * 10000 + record.actionType * 100 + record.personalAI;
    o["av"] = picojson::value(static_cast<double>(av));
    if (record.actionType == kSkillAction) {
        o["si"] = picojson::value(static_cast<double>(record.skillSlot));
        o["sv"] = picojson::value(static_cast<double>(record.skillId));
    }
    const bool hasTarget = record.targetPartyIndex >= 0 || record.targetPosition >= 0;
    const int tv = hasTarget ? (record.targetAttackerSide ? 1000 : 0) + (record.targetPartyIndex + 1) * 100 +
                                   (record.targetPosition + 1)
                             : 0;
    o["tv"] = picojson::value(static_cast<double>(tv));
    return o;
}

pvpcharacteractioninfo PvpActionInfoManager::setCharacterActionInfo_(const picojson::value& json)
{
    pvpcharacteractioninfo record;
    const int a = JsonRead::num(json, "av");
    record.actorAttackerSide = (a / 100000) % 2 != 0;
    record.manual = ((a / 100000) / 2) % 2 != 0;
    record.personalAI = a % 100;
    record.actorPartyIndex = (a % 100000) / 10000 - 1;
    record.actionType = (a % 10000) / 100;
    if (record.actionType == kSkillAction) {
        record.skillSlot = JsonRead::num(json, "si");
        record.skillId = JsonRead::num(json, "sv");
    }
    const int t = JsonRead::num(json, "tv");
    record.targetAttackerSide = t >= 1000 || t <= -1000;
    record.targetPartyIndex = (t % 1000) / 100 - 1;
    record.targetPosition = (t % 100) - 1;
    return record;
}

void PvpActionInfoManager::mergePartyActionInfo(const picojson::array& list)
{
    const int base = m_attacker ? pvppartyactioninfo::kSideSize : 0;
    for (size_t i = 0; i < list.size() && i < static_cast<size_t>(pvppartyactioninfo::kSideSize); ++i) {
        m_party.members[base + i] = setCharacterActionInfo_(list[i]);
    }
}

void PvpActionInfoManager::createRTBActionInfoJsonObject(picojson::object& body) const
{
    body["pvp_actioninfo_list"] = picojson::value(sideRecords(m_party, m_attacker));
}

void PvpActionInfoManager::createRTBActionInfoJsonObject(picojson::object& body, int round) const
{
    createRTBActionInfoJsonObject(body);
    body["r"] = picojson::value(static_cast<double>(round));
    body["bid"] = picojson::value(static_cast<double>(m_battleId));
    body["bkind"] = picojson::value(static_cast<double>(m_battleKindValue));
}

void PvpActionInfoManager::createManualWholeActionInfoJsonObject(picojson::object& body) const
{
    picojson::array rounds;
    for (const pvpactionlog::pvproundactioninfo& round : m_rounds) {
        picojson::array records;
        for (int i = 0; i < pvppartyactioninfo::kSideSize; ++i) {
            records.emplace_back(createCharacterActionInfoObject_(round.party.members[i]));
            records.emplace_back(createCharacterActionInfoObject_(round.party.members[pvppartyactioninfo::kSideSize + i]));
        }
        picojson::object o;
        o["battle_id"] = picojson::value(static_cast<double>(round.battleId));
        o["battle_kind"] = picojson::value(static_cast<double>(round.battleKindValue));
        o["round"] = picojson::value(static_cast<double>(round.round));
        o["pvp_actioninfo_list"] = picojson::value(records);
        rounds.emplace_back(o);
    }
    body["pvp_roundactioninfo_list"] = picojson::value(rounds);
}

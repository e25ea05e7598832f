// The PvP request bodies built from the session into the caller's body.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "battle/BattleCharacter.h"
#include "battle/BattleManager.h"
#include "battle/pvp/PvpActionInfoManager.h"
#include "battle/pvp/PvpEndlessBattleInfoManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePartyData.h"
#include "data/SavePlayerData.h"
#include "engine/base/CCArray.h"

namespace {

constexpr int kMemberCount = 5;
constexpr int kRoundLimitWinner = 1000000000;

picojson::value num(double v) { return picojson::value(v); }

std::string fourDigits(int n)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d", n);
    return text;
}

picojson::object& inner(picojson::object& body, const std::string& key)
{
    picojson::value& v = body[key];
    if (!v.is<picojson::object>()) {
        v = picojson::value(picojson::object());
    }
    return v.get<picojson::object>();
}

picojson::array statusOf(engine::CCArray* combatants)
{
    picojson::array list;
    for (unsigned i = 0; combatants && i < combatants->count(); ++i) {
        const auto* c = dynamic_cast<const BattleCharacter*>(combatants->objectAtIndex(i));
        if (!c) {
            continue;
        }
        const savemonsterdata param = c->getParam();
        picojson::object o;
        o["sid"] = num(param.serialid);
        o["hp"] = num(param.now_hp);
        o["mp"] = num(param.now_mp);
        o["idx"] = num(c->getPartyIndex());
        list.emplace_back(o);
    }
    return list;
}

int selectedCampaignId()
{
    PvpEndlessBattleInfoManager* endless = PvpEndlessBattleInfoManager::getInstance();
    return endless ? endless->selectedCampaignId : 0;
}

} // namespace

// ---- Shared parts ----

void PvpSetupManager::createBattleDataForConfirmBattleBase_(picojson::object& body, int attackerId, int defenderId,
                                                           int atkSlot, int defSlot, int isCpu) const
{
    body["battle_kind"] = num(getBattleKindValue());
    body["attacker_id"] = num(attackerId);
    body["defender_id"] = num(defenderId);
    body["atk_partyslot"] = num(atkSlot);
    body["def_partyslot"] = num(defSlot);
    body["is_cpu"] = num(isCpu);
    body["limit_level"] = num(m_LevelSyncVal);
}

void PvpSetupManager::createPvpMonsterObject_(picojson::object& object, const savemonsterdata& m)
{
    object["serialid"] = num(m.serialid);
    object["lv"] = num(m.lv);
    object["step"] = num(m.step);
    picojson::array skills;
    for (int skill : m.skill) {
        skills.push_back(num(skill));
    }
    object["skill_ids"] = picojson::value(skills);
    object["hpPlus"] = num(m.hpPlus);
    object["mpPlus"] = num(m.mpPlus);
    object["atkPlus"] = num(m.atkPlus);
    object["defPlus"] = num(m.defPlus);
    object["spdPlus"] = num(m.spdPlus);
    object["intPlus"] = num(m.intPlus);
    object["name"] = picojson::value(m.nick_name);
    object["nick_name"] = picojson::value(m.nick_name);
    object["type"] = num(m.type);
}

void PvpSetupManager::createPvpTeamObject_(picojson::object& object, const SavePvpTeamData& team)
{
    for (int i = 0; i < kMemberCount; ++i) {
        const std::string index = std::to_string(i);
        picojson::object monster;
        createPvpMonsterObject_(monster, team.members[i]);
        object["member" + index] = picojson::value(monster);
        object["strategy" + index] = num(team.strategy(i));
        object["unusedskill" + index] = num(team.unusedSkill[i]);
    }
}

void PvpSetupManager::createBattleLastStatusJsonObject_(picojson::object& body) const
{
    BattleManager* battle = BattleManager::sharedBattleManager();
    engine::CCArray* own = battle ? battle->getFriendList() : nullptr;
    engine::CCArray* rival = battle ? battle->getEnemyList() : nullptr;
    picojson::object status;
    status["atk_st"] = picojson::value(statusOf(m_IsAttackerSide ? own : rival));
    status["def_st"] = picojson::value(statusOf(m_IsAttackerSide ? rival : own));
    body["last_st"] = picojson::value(status);
}

void PvpSetupManager::createBattleDataForFinishBattleBase_(picojson::object& object, int winner) const
{
    object["battle_id"] = num(m_BattleId);
    object["winner_id"] = num(winner);
    object["seed"] = num(m_Seed);
    object["attacker_id"] = num(attackerUserInfo.userId);
    object["defender_id"] = num(defenderUserInfo.userId);
    object["is_cpu"] = num(defenderUserInfo.isCpu != 0 ? 1 : 0);
    picojson::object attacker;
    createPvpTeamObject_(attacker, attackerTeam);
    object["atk_monster_param"] = picojson::value(attacker);
    picojson::object defender;
    createPvpTeamObject_(defender, defenderTeam);
    object["def_monster_param"] = picojson::value(defender);
    object["battle_kind"] = num(getBattleKindValue());
    object["retire_flag"] = picojson::value(m_IsRetire);
}

// ---- Bodies ----

void PvpSetupManager::createPvpPartyRequestObject(picojson::object&) const {}

void PvpSetupManager::createFreeMatchConditionObj(picojson::object& body) const
{
    picojson::object condition;
    condition["min_level"] = num(freeMatchCondition[0]);
    condition["max_level"] = num(freeMatchCondition[1]);
    condition["rank"] = num(freeMatchCondition[3]);
    condition["leader_min_level"] = num(freeMatchCondition[4]);
    condition["leader_max_level"] = num(freeMatchCondition[5]);
    condition["leader_rank"] = num(freeMatchCondition[6]);
    body["condition_info"] = picojson::value(condition);
}

void PvpSetupManager::createLeagueBattleReqObj(picojson::object& body) const { body["partyslot"] = num(m_SelectedSlot); }

void PvpSetupManager::createFriendIdReqObj(picojson::object& body) const { body["targetid"] = num(m_SearchTargetId); }

void PvpSetupManager::createBattleDataForRivalTeam(picojson::object& body, int targetId, int slot)
{
    defenderUserInfo.userId = targetId;
    body["targetid"] = num(targetId);
    if (slot >= 0 && slot <= 4) {
        body["partyslot"] = num(slot);
    }
}

void PvpSetupManager::createBattleDataForRivalTeam(picojson::object& body, const std::string& userId)
{
    createBattleDataForRivalTeam(body, static_cast<int>(std::strtol(userId.c_str(), nullptr, 10)), -1);
}

void PvpSetupManager::createHistoryDataRequestObject(picojson::object& body, int battleId) const
{
    inner(body, "pvp_battle_history")["battle_id"] = num(battleId);
}

void PvpSetupManager::createHistoryReqObj(picojson::object& body) const
{
    picojson::array kinds;
    const auto add = [&kinds](std::initializer_list<int> list) {
        for (int k : list) {
            kinds.push_back(num(k));
        }
    };
    switch (historyKind) {
    case 1:
    case 10:
    case 11:
        add({1, 10, 11});
        break;
    case 2:
    case 3:
    case 4:
        add({2, 4, 3});
        break;
    case 5:
    case 6:
        add({historyKind});
        break;
    default:
        break;
    }
    body["battle_kind_list"] = picojson::value(kinds);
}

void PvpSetupManager::createPvpChangePartyRequestObject(picojson::object& body, SavePvpTeamData* parties, int count,
                                                        int selectParty) const
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    picojson::object change;
    for (int i = 0; i < count; ++i) {
        SavePvpTeamData& party = parties[i];
        if (party.members[0].inventoryId == -1) {
            SavePartyData ordinary;
            save->getPartyDataMemberFromSlotId(i, &ordinary);
            savemonsterdata& leader = party.members[0];
            if (ordinary.leader >= 0) {
                save->getMonsterDataFromInventoryId(ordinary.leader, &leader, false);
            }
            leader.inventoryId = ordinary.leader;
            party.setStrategy(0, 0);
            party.unusedSkill[0] = 0;
        }
        picojson::object o;
        for (int k = 0; k < kMemberCount; ++k) {
            const std::string index = std::to_string(k);
            o[k == 0 ? "leader" : "member" + index] = num(party.members[k].inventoryId);
            o["strategy" + index] = num(party.strategy(k));
            o["unusedskill" + index] = num(party.unusedSkill[k]);
        }
        change[fourDigits(i)] = picojson::value(o);
    }
    body["changeparty"] = picojson::value(change);
    body["select_party"] = picojson::value(fourDigits(selectParty));
}

void PvpSetupManager::createBattleDataForConfirmBattleRealTime(picojson::object& body, int rivalId, int mySlot,
                                                              int rivalSlot)
{
    SavePlayerData player;
    setPlayerDataInfo_(&player, m_IsAttackerSide);
    picojson::object& history = inner(body, "pvp_battle_history");
    if (m_IsAttackerSide) {
        createBattleDataForConfirmBattleBase_(history, player.usrId, rivalId, mySlot, rivalSlot,
                                              defenderUserInfo.isCpu != 0 ? 1 : 0);
    } else {
        createBattleDataForConfirmBattleBase_(history, rivalId, player.usrId, rivalSlot, mySlot,
                                              attackerUserInfo.isCpu != 0 ? 1 : 0);
    }
}

void PvpSetupManager::createBattleDataForConfirmBattleRealTime(picojson::object& body, int mySlot,
                                                              const pvpbattledata::pvpbattleuserinfo& rival)
{
    createBattleDataForConfirmBattleRealTime(body, rival.userId, mySlot, rival.partySlot);
}

void PvpSetupManager::createBattleDataForStartBattle(picojson::object& body, int atkSlot)
{
    SavePlayerData player;
    setPlayerDataInfo_(&player, true);
    picojson::object& o = inner(body, "pvp_battle_history");
    o["attacker_id"] = num(attackerUserInfo.userId);
    o["defender_id"] = num(defenderUserInfo.userId);
    o["battle_kind"] = num(getBattleKindValue());
    o["atk_partyslot"] = num(atkSlot);
    o["def_leader_sid"] = num(defenderUserInfo.leaderSid);
    o["def_leader_level"] = num(defenderUserInfo.leaderLevel);
    o["is_cpu"] = num(defenderUserInfo.isCpu != 0 ? 1 : 0);
    o["limit_level"] = num(m_LevelSyncVal);
    if (battleKind == 9) {
        o["campaign_id"] = num(selectedCampaignId());
    }
}

void PvpSetupManager::createBattleDataForStartBattleRealTime(picojson::object& body, int defenderId, int atkSlot,
                                                            int defSlot)
{
    SavePlayerData player;
    setPlayerDataInfo_(&player, true);
    createBattleDataForConfirmBattleBase_(inner(body, "pvp_battle_history"), player.usrId, defenderId, atkSlot,
                                          defSlot, 0);
    body["is_hp_twice"] = num(m_TwiceHPFlag ? 1 : 0);
}

void PvpSetupManager::createBattleDataForStartBattleRealTimeSub(picojson::object& body, int attackerId, int mySlot,
                                                               int attackerSlot)
{
    SavePlayerData player;
    setPlayerDataInfo_(&player, false);
    picojson::object& history = inner(body, "pvp_battle_history");
    createBattleDataForConfirmBattleBase_(history, attackerId, player.usrId, attackerSlot, mySlot, 0);
    history["battle_id"] = num(m_BattleId);
    body["is_hp_twice"] = num(m_TwiceHPFlag ? 1 : 0);
}

void PvpSetupManager::createBattleDataForFinishBattle(picojson::object& body, bool attackerWon, bool roundOver,
                                                      int progressTurn) const
{
    const int winner = roundOver ? kRoundLimitWinner
                                 : attackerWon ? attackerUserInfo.userId : defenderUserInfo.userId;
    picojson::object& o = inner(body, "pvp_battle_history");
    createBattleDataForFinishBattleBase_(o, winner);
    if (PvpActionInfoManager* actions = PvpActionInfoManager::getInstance()) {
        actions->createManualWholeActionInfoJsonObject(o);
    }
    o["atk_partyslot"] = num(m_SelectedSlot);
    o["battle_id"] = num(m_BattleId);
    o["progress_turn"] = num(progressTurn);
    createBattleLastStatusJsonObject_(o);
    if (battleKind == 9) {
        o["campaign_id"] = num(selectedCampaignId());
    }
}

void PvpSetupManager::createBattleDataForFinishBattleRealTime(picojson::object& body, int result,
                                                              bool roundOver) const
{
    const bool attackerWon = m_IsAttackerSide ? result == 1 : result != 1;
    const int winner = roundOver ? kRoundLimitWinner
                                 : attackerWon ? attackerUserInfo.userId : defenderUserInfo.userId;
    picojson::object& o = inner(body, "pvp_battle_history");
    createBattleDataForFinishBattleBase_(o, winner);
    createBattleLastStatusJsonObject_(o);
}

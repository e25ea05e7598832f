// Readers of the PvP replies and the condition-matching message into the session, and the
// engine-dictionary rows of the list screens.

#include <cstdio>
#include <string>

#include "battle/pvp/PvpSetupManager.h"
#include "common/JsonRead.h"
#include "common/QuorvathCommon.h"
#include "data/KvHttpResponseData.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterMonsterData.h"
#include "data/SaveMonsterFields.h"
#include "data/SavePlayerData.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"

namespace {

constexpr int kMemberCount = 5;
const char* const kMemberKeys[kMemberCount] = {"leader", "member1", "member2", "member3", "member4"};

const picojson::object& rootOf(const KvHttpResponseData& reply) { return JsonRead::asObject(reply.getRoot()); }

std::string trimLeadingBlanks(const std::string& s)
{
    const size_t at = s.find_first_not_of(" \t");
    return at == std::string::npos ? std::string() : s.substr(at);
}

void setInt(engine::CCDictionary* d, const char* key, int v) { d->setObject(engine::CCInteger::create(v), key); }

void setText(engine::CCDictionary* d, const char* key, const std::string& v)
{
    d->setObject(engine::CCString::create(v), key);
}

// The first value of an object, in key order; an empty object when there is none.
const picojson::object& firstObject(const picojson::object& object)
{
    static const picojson::object empty;
    if (object.empty() || !object.begin()->second.is<picojson::object>()) {
        return empty;
    }
    return object.begin()->second.get<picojson::object>();
}

void emptyTeam(SavePvpTeamData& team)
{
    for (int i = 0; i < kMemberCount; ++i) {
        team.members[i].init();
        team.setStrategy(i, 0);
        team.unusedSkill[i] = 0;
    }
}

} // namespace

// ---- Single records ----

void PvpSetupManager::setFriendData_(const picojson::object& entry, pvpbattledata::pvpbattleuserinfo& info) const
{
    info.userId = JsonRead::num(entry, "usrId");
    info.name = JsonRead::str(entry, "name");
    info.rank = JsonRead::num(entry, "rank");
    info.rating = JsonRead::num(entry, "rating");
    info.pvpRank = JsonRead::num(entry, "pvp_rank");
    info.leaderSid = JsonRead::num(entry, "leader_sid");
    info.leaderLevel = JsonRead::num(entry, "leader_level");
    info.partySlot = JsonRead::num(entry, "partyslot");
    info.comment = JsonRead::str(entry, "comment");
    info.averageMonsterLevel = JsonRead::num(entry, "average_mon_level");
    info.leaderStep = JsonRead::num(entry, "leader_mon_step");
    if (battleKind == 6) {
        info.isCpu = JsonRead::num(entry, "is_cpu");
        if (isRankingOpenNow()) {
            info.win = JsonRead::num(entry, "win");
            info.lose = JsonRead::num(entry, "lose");
            info.rankingNumber = JsonRead::num(entry, "ranking_number");
        }
    }
}

void PvpSetupManager::getTargetUserInfo_(const KvHttpResponseData& reply, pvpbattledata::pvpbattleuserinfo& info,
                                         const std::string& key)
{
    const picojson::object& user = JsonRead::object(rootOf(reply), key);
    info.name = JsonRead::str(user, "name");
    info.rank = JsonRead::num(user, "rank");
    info.pvpRank = JsonRead::num(user, "pvp_rank");
    info.rating = JsonRead::num(user, "rating");
    if (JsonRead::has(user, "ranking_score")) {
        const picojson::object& score = JsonRead::object(user, "ranking_score");
        info.rankingNumber = JsonRead::num(score, "ranking_number");
        info.win = JsonRead::num(score, "win");
        info.lose = JsonRead::num(score, "lose");
    }
}

void PvpSetupManager::getTargetPartyInfo_(const KvHttpResponseData& reply, SavePvpTeamData& team,
                                          const std::string& partyKey, const std::string& monsterKey)
{
    const picojson::object& root = rootOf(reply);
    const picojson::object& party = firstObject(JsonRead::object(root, partyKey));
    const picojson::object& monsters = JsonRead::object(root, monsterKey);
    for (int i = 0; i < kMemberCount; ++i) {
        savemonsterdata& member = team.members[i];
        member.init();
        // A member key that is missing or not a number is an empty place, not id 0.
        const picojson::value* idValue = JsonRead::get(party, kMemberKeys[i]);
        const int id = idValue && idValue->is<double>() ? JsonRead::toInt(idValue) : -1;
        char text[16];
        std::snprintf(text, sizeof text, id == 0 ? "%02d" : "%d", id);
        const picojson::value* monster = JsonRead::get(monsters, text);
        if (!monster || !monster->is<picojson::object>()) {
            continue;
        }
        const std::string index = std::to_string(i);
        team.setStrategy(i, JsonRead::num(party, "strategy" + index));
        team.unusedSkill[i] = JsonRead::num(party, "unusedskill" + index);
        member.init();
        setSaveMonsterData_(monster->get<picojson::object>(), member);
    }
}

void PvpSetupManager::setSaveMonsterData_(const picojson::object& monster, savemonsterdata& m)
{
    m.nick_name = trimLeadingBlanks(JsonRead::str(monster, "nick_name"));
    m.serialid = JsonRead::num(monster, "serialid");
    m.lv = JsonRead::num(monster, "lv");
    m.exp = JsonRead::num(monster, "exp");
    m.step = JsonRead::num(monster, "step");
    m.skill_lv = JsonRead::num(monster, "skill_lv");
    m.skill_exp = JsonRead::num(monster, "skill_exp");
    m.hpPlus = JsonRead::num(monster, "hpPlus");
    m.mpPlus = JsonRead::num(monster, "mpPlus");
    m.atkPlus = JsonRead::num(monster, "atkPlus");
    m.defPlus = JsonRead::num(monster, "defPlus");
    m.spdPlus = JsonRead::num(monster, "spdPlus");
    m.intPlus = JsonRead::num(monster, "intPlus");
    m.healPlus = JsonRead::num(monster, "healPlus");
    m.favorite = JsonRead::num(monster, "favorite") == 1;
    m.getnew = JsonRead::num(monster, "getnew") == 1;
    m.gettime = JsonRead::num(monster, "gettime");
    savemonster::readSkills(monster, m);
    savemonster::readSkillStates(monster, m);

    MasterMonsterData master;
    KvMasterDataManager::sharedMasterDataManager()->getMonsterData(m.serialid, &master);
    savemonster::rebuildStats(master, m);
    m.name = m.nick_name.empty() ? master.name : m.nick_name;
    m.type = master.type;
    m.monsterType = master.monster_type;
    m.atk_kind = master.attack_kind;
    m.size = master.size;
    m.resistance_id = master.resistance_id;
    m.escape_ratio = 0.f;
    m.fellow_ratio = 0.f;
    m.friendType = 0;
    m.isHelper = false;
    savemonster::rebuildProperties(master, m);
    if (m.step > 0) {
        QuorvathCommon::calcStatusExtraParameter(&m, 0, 0);
    }
}

// ---- Replies ----

void PvpSetupManager::setUserInfoData(const KvHttpResponseData& reply)
{
    const picojson::object& user = JsonRead::object(rootOf(reply), "pvp_user_info");
    pvpUserRank = JsonRead::num(user, "rank");
    pvpUserPvpRank = JsonRead::num(user, "pvp_rank");
    viewerId = JsonRead::num(user, "viewer_id");
    partySlot = JsonRead::num(user, "partyslot");
}

void PvpSetupManager::setPlayerTeamArrayData(const KvHttpResponseData& reply)
{
    setPlayerTeamArrayData(rootOf(reply));
}

void PvpSetupManager::setRivalList_(const KvHttpResponseData& reply, const std::string& key)
{
    friendCount = 0;
    rivalList.clear();
    for (const picojson::value& element : JsonRead::array(rootOf(reply), key)) {
        pvpbattledata::pvpbattleuserinfo info;
        setFriendData_(JsonRead::asObject(element), info);
        rivalList.push_back(info);
        ++friendCount;
    }
}

void PvpSetupManager::setFriendListData(const KvHttpResponseData& reply) { setRivalList_(reply, "pvp_friend_list"); }

void PvpSetupManager::setFreeListData(const KvHttpResponseData& reply) { setRivalList_(reply, "pvp_freebattle_list"); }

void PvpSetupManager::setDailyBattleListData(const KvHttpResponseData& reply)
{
    setRivalList_(reply, "pvp_dailybattle_list");
}

void PvpSetupManager::setLeagueBattleListData(const KvHttpResponseData& reply)
{
    setRivalList_(reply, "pvp_leaguebattle_list");
}

void PvpSetupManager::setRealTimeBattleListData(const KvHttpResponseData& reply)
{
    setRivalList_(reply, "pvp_realtimebattle_list");
}

void PvpSetupManager::setEnemyListData(const picojson::object& message)
{
    enemyList.clear();
    for (const picojson::value& element : JsonRead::array(message, "enemyList")) {
        const picojson::object& enemy = JsonRead::object(element, "enemyInfo");
        const picojson::object& leader = JsonRead::object(enemy, "leader");
        const picojson::object& battle = JsonRead::object(element, "battleInfo");
        pvpbattledata::EnemyOptionInfo info;
        info.userId = JsonRead::num(enemy, "userId");
        info.name = JsonRead::str(enemy, "name");
        info.rank = JsonRead::num(enemy, "rank");
        info.pvpRank = JsonRead::num(enemy, "pvpRank");
        info.averageMonsterLevel = JsonRead::num(enemy, "monsterAvgLv");
        info.minMonsterLevel = JsonRead::num(enemy, "monsterMinLv");
        info.comment = JsonRead::str(enemy, "comment");
        info.leaderLevel = JsonRead::num(leader, "lv");
        info.leaderSid = JsonRead::num(leader, "serialId");
        info.leaderStep = JsonRead::num(leader, "step");
        info.waitTime = JsonRead::num(battle, "waittime");
        info.limitLevel = JsonRead::num(battle, "limitLevel");
        info.duplicateBlock = JsonRead::num(battle, "isBlockDuplicateMonster");
        info.hpTwice = JsonRead::num(battle, "isHpTwice");
        info.battleKind = JsonRead::num(battle, "battleKind");
        enemyList.push_back(info);
    }
}

bool PvpSetupManager::setHistoryListData(const KvHttpResponseData& reply)
{
    const picojson::array& battles = JsonRead::array(rootOf(reply), "pvp_battle");
    if (battles.empty()) {
        return false;
    }
    historyList.clear();
    for (const picojson::value& element : battles) {
        const picojson::object& e = JsonRead::asObject(element);
        PvpHistoryData h;
        const auto side = [&e](pvpbattledata::pvpbattleuserinfo& info, const std::string& prefix) {
            info.userId = JsonRead::num(e, prefix + "_id");
            info.name = JsonRead::str(e, prefix + "_name");
            info.rank = JsonRead::num(e, prefix + "_level");
            info.pvpRank = JsonRead::num(e, prefix + "_rank");
            info.rating = JsonRead::num(e, prefix + "_rating");
            info.leaderLevel = JsonRead::num(e, prefix + "_mon_level");
            info.leaderSid = JsonRead::num(e, prefix + "_serialid");
        };
        side(h.attackerUserInfo, "attacker");
        side(h.defenderUserInfo, "defender");
        h.battleId = JsonRead::num(e, "battle_id");
        h.winnerId = JsonRead::num(e, "winner_id");
        h.battleKind = JsonRead::num(e, "battle_kind") / 100;
        h.createTime = JsonRead::num64(e, "create_time");
        historyList.push_back(h);
    }
    return true;
}

void PvpSetupManager::setConfirmBattleInfo(const KvHttpResponseData& reply)
{
    getTargetUserInfo_(reply, attackerUserInfo, "atk_user_info");
    getTargetUserInfo_(reply, defenderUserInfo, "def_user_info");
}

void PvpSetupManager::setRivalSide_(const KvHttpResponseData& reply, bool defender)
{
    SavePvpTeamData& team = defender ? defenderTeam : attackerTeam;
    pvpbattledata::pvpbattleuserinfo& info = defender ? defenderUserInfo : attackerUserInfo;
    emptyTeam(team);
    info.name.clear();
    info.rank = 0;
    getTargetUserInfo_(reply, info, "target_user_info");
    getTargetPartyInfo_(reply, team, "pvp_target_party_info", "pvp_target_monster_data");
}

void PvpSetupManager::setRivalTeamData(const KvHttpResponseData& reply) { setRivalSide_(reply, m_IsAttackerSide); }

void PvpSetupManager::setRivalTeamDataB(const KvHttpResponseData& reply) { setRivalSide_(reply, true); }

void PvpSetupManager::setBattleSides_(const KvHttpResponseData& reply)
{
    const picojson::object& root = rootOf(reply);
    const picojson::object& history = JsonRead::object(root, "pvp_battle_history");
    m_Seed = JsonRead::num(history, "seed");
    m_BattleId = JsonRead::num(history, "battle_id");
    adjustHp = JsonRead::num(root, "adjust_hp");
    attackerUserInfo.userId = JsonRead::num(history, "attacker_id");
    defenderUserInfo.userId = JsonRead::num(history, "defender_id");
    SavePlayerData player;
    KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player);
    m_IsAttackerSide = attackerUserInfo.userId == player.usrId;
    getTargetUserInfo_(reply, attackerUserInfo, "atk_user_info");
    getTargetPartyInfo_(reply, attackerTeam, "atk_party_info", "atk_monster_data");
    getTargetUserInfo_(reply, defenderUserInfo, "def_user_info");
    getTargetPartyInfo_(reply, defenderTeam, "def_party_info", "def_monster_data");
}

void PvpSetupManager::setStartBattleInfo(const KvHttpResponseData& reply)
{
    setFinalRound(JsonRead::num(rootOf(reply), "final_round"));
    setBattleSides_(reply);
}

void PvpSetupManager::setRecordBattleInfo(const KvHttpResponseData& reply)
{
    m_FinalRound = JsonRead::num(rootOf(reply), "final_round");
    setBattleSides_(reply);
}

// ---- List rows ----

void PvpSetupManager::convertToDictionaryFromFriendList(engine::CCArray* rows) const
{
    const bool ranking = isRankingOpenNow();
    int index = 0;
    for (const pvpbattledata::pvpbattleuserinfo& r : rivalList) {
        if (r.userId == 0) {
            continue;
        }
        engine::CCDictionary* d = engine::CCDictionary::create();
        setInt(d, "usrId", r.userId);
        setText(d, "name", r.name);
        setInt(d, "rank", r.rank);
        setInt(d, "pvp_rank", r.pvpRank);
        setInt(d, "rating", r.rating);
        setInt(d, "leader_sid", r.leaderSid);
        setInt(d, "leader_level", r.leaderLevel);
        setText(d, "comment", r.comment);
        setInt(d, "partyslot", r.partySlot);
        setInt(d, "average_mon_level", r.averageMonsterLevel);
        setInt(d, "index", index++);
        setInt(d, "Step", r.leaderStep);
        if (ranking) {
            setInt(d, "win", r.win);
            setInt(d, "lose", r.lose);
            setInt(d, "ranking_number", r.rankingNumber);
        }
        rows->addObject(d);
    }
}

void PvpSetupManager::convertToDictionaryFromEnemyList(engine::CCArray* rows) const
{
    int index = 0;
    for (const pvpbattledata::EnemyOptionInfo& e : enemyList) {
        if (e.userId == 0) {
            continue;
        }
        engine::CCDictionary* d = engine::CCDictionary::create();
        setInt(d, "usrId", e.userId);
        setText(d, "name", e.name);
        setInt(d, "rank", e.rank);
        setInt(d, "pvp_rank", e.pvpRank);
        setInt(d, "rating", 1);
        setInt(d, "leader_sid", e.leaderSid);
        setInt(d, "leader_level", e.leaderLevel);
        setInt(d, "leader_mon_step", e.leaderStep);
        setText(d, "comment", e.comment);
        setInt(d, "partyslot", 0);
        setInt(d, "average_mon_level", e.averageMonsterLevel);
        setInt(d, "min_mon_level", e.minMonsterLevel);
        setInt(d, "index", index++);
        setInt(d, "Step", e.leaderStep);
        setInt(d, "limitlevel", e.limitLevel);
        setInt(d, "waittime", e.waitTime);
        setInt(d, "battlekind", e.battleKind);
        setInt(d, "is_hp_twice", e.hpTwice);
        setInt(d, "is_block_duplicate_monster", e.duplicateBlock);
        rows->addObject(d);
    }
}

bool PvpSetupManager::isHistoryKindShown(int kind) const
{
    const auto within = [](int k, int a, int b, int c) { return k == a || k == b || k == c; };
    if (within(historyKind, 2, 3, 4)) {
        return within(kind, 2, 3, 4);
    }
    if (historyKind == 1) {
        return within(kind, 1, 10, 11);
    }
    return kind == historyKind;
}

void PvpSetupManager::convertToDictionaryFromHistory(engine::CCArray* rows) const
{
    int index = 0;
    for (const PvpHistoryData& h : historyList) {
        if (h.battleId == 0 || !isHistoryKindShown(h.battleKind)) {
            continue;
        }
        engine::CCDictionary* d = engine::CCDictionary::create();
        setInt(d, "battle_kind", h.battleKind);
        const auto side = [d](const pvpbattledata::pvpbattleuserinfo& u, const std::string& prefix) {
            setInt(d, (prefix + "_id").c_str(), u.userId);
            setText(d, (prefix + "_name").c_str(), u.name);
            setInt(d, (prefix + "_rank").c_str(), u.rank);
            setInt(d, (prefix + "_pvprank").c_str(), u.pvpRank);
            setInt(d, (prefix + "_serialid").c_str(), u.leaderSid);
            setInt(d, (prefix + "_rating").c_str(), u.rating);
            setInt(d, (prefix + "_mon_level").c_str(), u.leaderLevel);
        };
        side(h.attackerUserInfo, "attacker");
        side(h.defenderUserInfo, "defender");
        setInt(d, "winner_id", h.winnerId);
        setInt(d, "battle_id", h.battleId);
        setInt(d, "create_time", static_cast<int>(h.createTime));
        setInt(d, "index", index++);
        rows->addObject(d);
    }
}

#include "data/DungeonClearInfo.h"

#include <algorithm>
#include <cstring>

#include "common/JsonRead.h"
#include "common/KvCommon.h"
#include "common/ServerNumbers.h"
#include "data/DataManagers.h"
#include "data/DungeonSelect.h"
#include "data/KvHttpResponseData.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterAreaData.h"
#include "data/MasterMonsterData.h"
#include "data/MasterQuestData.h"
#include "data/MasterUserRankExpData.h"
#include "data/MissionManager.h"
#include "data/QuorvathAddCharacter.h"
#include "data/StateManager.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCValue.h"
#include "data/SaveMonsterFields.h"

int DungeonClearInfo::questId = 0;
int DungeonClearInfo::areaId = 0;
int DungeonClearInfo::getCoin = 0;
int DungeonClearInfo::itemGold = 0;
int DungeonClearInfo::abilityGold = 0;
int DungeonClearInfo::abilityExp = 0;
int DungeonClearInfo::beforeExp = 0;
int DungeonClearInfo::afterExp = 0;
int DungeonClearInfo::getExp = 0;
int DungeonClearInfo::getStone = 0;
int DungeonClearInfo::getFStone = 0;
int DungeonClearInfo::getFriendPt = 0;
int64_t DungeonClearInfo::totalExp = 0;
int DungeonClearInfo::totalCoin = 0;
int DungeonClearInfo::totalStone = 0;
int DungeonClearInfo::totalFStone = 0;
int DungeonClearInfo::totalFriendPt = 0;
int DungeonClearInfo::nowRank = 0;
int DungeonClearInfo::nextRank = 0;
int DungeonClearInfo::nowStamina = 0;
int DungeonClearInfo::nowStaminaMax = 0;
int DungeonClearInfo::nextStamina = 0;
int DungeonClearInfo::nextStaminaMax = 0;
int DungeonClearInfo::friendMax = 0;
bool DungeonClearInfo::firstClearFlag = false;
bool DungeonClearInfo::isFirstAreaComplete = false;
bool DungeonClearInfo::escaped = false;
bool DungeonClearInfo::tipsDisp = false;
int DungeonClearInfo::friendId = 0;
int DungeonClearInfo::isFriend = 0;
int DungeonClearInfo::friendActive = 0;
int DungeonClearInfo::friendlevel = 0;
std::string DungeonClearInfo::friendName;
engine::CCArray* DungeonClearInfo::getCharacterData = new engine::CCArray();
engine::CCArray* DungeonClearInfo::getMissionMonsterData = new engine::CCArray();
engine::CCArray* DungeonClearInfo::getItemData = new engine::CCArray();
engine::CCArray* DungeonClearInfo::getQuestReleaseReward = new engine::CCArray();
std::string DungeonClearInfo::clearMissionIds;
int64_t DungeonClearInfo::clearTime = 0;
int DungeonClearInfo::stock_damage = 0;
int DungeonClearInfo::max_damage = 0;
int DungeonClearInfo::min_damage = 0;
int DungeonClearInfo::max_combo = 0;
int DungeonClearInfo::min_combo = 0;
int DungeonClearInfo::max_drops = 0;
int DungeonClearInfo::current_language = 0;
int DungeonClearInfo::language[4] = {0, 0, 0, 0};
bool DungeonClearInfo::isShowLanguageLayer = false;
bool DungeonClearInfo::isChangeLanguage = false;
bool DungeonClearInfo::isChangedGachaPalPoint = false;
bool DungeonClearInfo::isChangedGachaGem = false;
bool DungeonClearInfo::isChangedGachaCampaign = false;
int DungeonClearInfo::palPointFreeTimes = 0;
int DungeonClearInfo::gemFreeTimes = 0;
int DungeonClearInfo::campaignTimes = 0;
std::string DungeonClearInfo::palPointNextFreeTime;
std::string DungeonClearInfo::gemNextFreeTime;
std::string DungeonClearInfo::campaignNextTime;

namespace {

const int kNoQuest = 99999999;


// Names by language 0-3.
std::string byLanguage(int language, const char* const (&names)[4], const char* other)
{
    return language >= 0 && language < 4 ? names[language] : other;
}

int firstDigitOne(int questId) { return questId - questId % 10 + 1; }

// The saved state of a quest, -1 without a record.
int questState(int questId)
{
    SaveQuestData quest;
    return save()->getQuestData(questId, &quest) ? quest.state : -1;
}

void writeQuest(int questId, int state)
{
    SaveQuestData quest;
    quest.state = state;
    save()->setQuestData(questId, &quest);
}

void writeArea(int areaId, int state)
{
    SaveAreaData area;
    area.state = state;
    area.stepAnime = 0;
    area.cnt = 0;
    save()->setAreaData(areaId, &area);
}

// The master quest ids of an area, id 99999999 excluded, in table order.
std::vector<int> questsOfArea(const picojson::object& quests, int areaId)
{
    std::vector<int> ids;
    for (const auto& q : quests) {
        int id = std::atoi(q.first.c_str());
        if (id != kNoQuest && JsonRead::num(q.second, "area_id") == areaId) {
            ids.push_back(id);
        }
    }
    return ids;
}

int masterNo(int serialId)
{
    MasterMonsterData monster;
    return master()->getMonsterData(serialId, &monster) ? monster.no : 0;
}

// The first four numbers of an array, as ints.
std::vector<int> firstFour(const picojson::array& list)
{
    std::vector<int> out;
    for (const picojson::value& v : list) {
        if (out.size() == 4) {
            break;
        }
        if (v.is<double>()) {
            out.push_back(JsonRead::toInt(&v));
        }
    }
    return out;
}

std::string idText(const picojson::value& v)
{
    return v.is<std::string>() ? v.get<std::string>() : std::to_string(JsonRead::toInt(&v));
}

// The "add_monster" and "add_mission_monster" objects: one added-monster object and one
// owned monster per member.
void addMonsters(const picojson::object& monsters, engine::CCArray* into)
{
    into->removeAllObjects();
    if (JsonRead::has(monsters, "serialid")) {
        return;
    }
    for (const auto& member : monsters) {
        const picojson::object& o = JsonRead::asObject(member.second);
        int inventoryId = std::atoi(member.first.c_str());
        int serialId = JsonRead::num(o, "serialid");
        std::vector<int> skills = firstFour(JsonRead::array(o, "skill_ids"));

        QuorvathAddCharacter* added = QuorvathAddCharacter::create();
        added->setInventryID(inventoryId);
        added->setSerialId(std::to_string(serialId));
        added->setLevel(JsonRead::num(o, "lv"));
        added->setExp(JsonRead::num(o, "exp"));
        added->setGetNew(!save()->hasMonsterLibByNo(masterNo(serialId)));
        added->setGetTime(JsonRead::num64(o, "gettime"));
        auto* ids = engine::CCArray::create();
        for (int id : skills) {
            ids->addObject(engine::CCString::create(std::to_string(id)));
        }
        added->setSkill_ids(ids);
        ParameterPlus plus;
        plus.hp = JsonRead::num(o, "hpPlus");
        plus.mp = JsonRead::num(o, "mpPlus");
        plus.atk = JsonRead::num(o, "atkPlus");
        plus.def = JsonRead::num(o, "defPlus");
        plus.spd = JsonRead::num(o, "spdPlus");
        plus.intelli = JsonRead::num(o, "intPlus");
        added->setPlusParam(plus);
        into->addObject(added);

        savemonsterdata m;
        m.inventoryId = inventoryId;
        m.serialid = serialId;
        m.lv = JsonRead::num(o, "lv");
        m.exp = JsonRead::num(o, "exp");
        m.hpPlus = plus.hp;
        m.mpPlus = plus.mp;
        m.atkPlus = plus.atk;
        m.defPlus = plus.def;
        m.spdPlus = plus.spd;
        m.intPlus = plus.intelli;
        m.healPlus = JsonRead::num(o, "healPlus");
        m.favorite = false;
        m.getnew = true;
        m.gettime = JsonRead::num(o, "gettime");
        for (size_t i = 0; i < skills.size(); ++i) {
            m.skill[i] = skills[i];
        }
        m.step = 0;
        save()->setMonsterDataFromInventoryId(inventoryId, &m);
        SaveMonsterLibraryData library;
        library.state = 2;
        save()->setMonsterLibraryData(std::to_string(serialId), &library);
    }
}

void readPartyMember(const picojson::object& p)
{
    int inventoryId = JsonRead::num(p, "key_id");
    savemonsterdata m;
    if (inventoryId < 0 || !save()->getMonsterDataFromInventoryId(inventoryId, &m, true)) {
        return;
    }
    // A value the member's record does not carry keeps the saved one.
    m.lv = JsonRead::numOr(p, "after_lv", m.lv);
    m.exp = JsonRead::numOr(p, "after_exp", m.exp);
    m.favorite = JsonRead::numOr(p, "favorite", m.favorite ? 1 : 0) != 0;
    savemonster::readPlusValuesKept(p, m);
    m.result = JsonRead::numOr(p, "result", m.result);
    m.before_lv = JsonRead::numOr(p, "before_lv", m.before_lv);
    m.before_exp = JsonRead::numOr(p, "before_exp", m.before_exp);
    m.next_skill = JsonRead::numOr(p, "next_skill_id", m.next_skill);
    m.next_skill_release_level = JsonRead::numOr(p, "next_skill_release_level", m.next_skill_release_level);
    const picojson::array& before = JsonRead::array(p, "before_skill_ids");
    const picojson::array& after = JsonRead::array(p, "after_skill_ids");
    for (size_t j = 0; j < after.size() && j < 4; ++j) {
        int id = JsonRead::toInt(&after[j]);
        m.skill[j] = id;
        bool known = std::any_of(before.begin(), before.end(),
                                 [id](const picojson::value& b) { return JsonRead::toInt(&b) == id; });
        m.skill_state[j] = known ? 0 : 2;
    }
    save()->setMonsterDataFromInventoryId(inventoryId, &m);
}

void recordMissions(const picojson::array& missions)
{
    MissionParam param;
    MissionManager::sharedMissionManager()->getParam(param);
    SaveQuestData quest;
    save()->getQuestData(param.firstQuestId, &quest);
    std::string fresh;
    for (const picojson::value& id : missions) {
        std::string text = idText(id);
        quest.missionState += (quest.missionState.empty() ? "" : ",") + text;
        fresh += (fresh.empty() ? "" : ",") + text;
    }
    save()->setQuestData(param.firstQuestId, &quest);
    DungeonClearInfo::clearMissionIds = fresh;
}

void rememberSelection()
{
    int world = DungeonClearInfo::questId / 10000000;
    if (StateManager::findByWorldAreaid(world, DungeonClearInfo::areaId)) {
        return;
    }
    auto* record = new StateAreaAndQuest();
    record->worldId = world;
    record->areaId = DungeonClearInfo::areaId;
    record->questId = firstDigitOne(DungeonClearInfo::questId);
    std::vector<MasterAreaData> opened = master()->getCurrentOpenedAreaDatas(world);
    record->areaIndex = 0;
    for (size_t i = 0; i < opened.size(); ++i) {
        if (opened[i].id == DungeonClearInfo::areaId) {
            record->areaIndex = static_cast<int>(i);
            break;
        }
    }
    record->questIndex = DungeonClearInfo::questId / 100 % 100 - 1;
    record->directAccess = false;
    StateManager::AddStateAreaQuestInfos(record);
}

MasterUserRankExpData rankRecord(int rank)
{
    MasterUserRankExpData data;
    master()->getUserRankExpData(KvCommon::getRankSerialIdFromRank(rank), &data);
    return data;
}

} // namespace

void DungeonClearInfo::clear()
{
    getCoin = getExp = itemGold = abilityGold = abilityExp = getStone = getFriendPt = 0;
    isFirstAreaComplete = firstClearFlag = false;
    getCharacterData->removeAllObjects();
    getItemData->removeAllObjects();
    getQuestReleaseReward->removeAllObjects();
    friendId = isFriend = friendActive = stock_damage = 0;
    max_damage = min_damage = max_combo = min_combo = max_drops = -1;
}

bool DungeonClearInfo::saveByServerData(KvHttpResponseData* response)
{
    // A settlement without its result or its player block is refused whole: nothing of it is
    // kept, so the save keeps what the player owns.
    picojson::object result;
    if (!response || !response->getObject(result, "dungeon_result") ||
        !JsonRead::get(result, "player") || !JsonRead::get(result, "player")->is<picojson::object>()) {
        return false;
    }
    clear();
    const picojson::object& player = JsonRead::object(result, "player");
    const picojson::object& help = JsonRead::object(result, "help");
    SavePlayerData saved;
    save()->getPlayerData(&saved);

    areaId = JsonRead::num(result, "area_id");
    questId = JsonRead::num(result, "quest_id");
    // What the reply does not carry keeps the saved value.
    beforeExp = JsonRead::numOr(player, "before_exp", saved.exp);
    afterExp = JsonRead::numOr(player, "after_exp", saved.exp);
    getExp = ServerNumbers::difference(afterExp, beforeExp);
    getCoin = JsonRead::num(result, "drop_gold");
    itemGold = JsonRead::num(result, "item_gold");
    abilityGold = JsonRead::num(result, "ability_gold");
    abilityExp = JsonRead::num(result, "ability_exp");
    firstClearFlag = JsonRead::num(result, "first_clear_flag") == 1;
    const picojson::value* tips = JsonRead::get(result, "tipsDisp");
    tipsDisp = tips && tips->is<bool>() && tips->get<bool>();
    escaped = JsonRead::has(result, "escaped") && JsonRead::num(result, "escaped") == 1;

    const picojson::value* mapKey = JsonRead::get(result, "mapkeyid");
    if (mapKey && mapKey->is<double>() && JsonRead::toInt(mapKey) != 0) {
        save()->removeExtraQuestData(std::to_string(JsonRead::toInt(mapKey)));
    }
    if (!escaped) {
        openNextQuest(questId, areaId);
        openNextQuestEx(questId, areaId, 0);
    }

    nowRank = JsonRead::numOr(player, "before_rank", saved.rank);
    nowStaminaMax = rankRecord(nowRank).max_stamina_num;
    nowStamina = save()->getStamina();
    if (nowStamina < 0 || nowStamina > nowStaminaMax) {
        nowStamina = nowStaminaMax;
    }
    nextStamina = saved.stamina = JsonRead::numOr(player, "stamina", saved.stamina);
    nextStaminaMax = saved.staminaMax = JsonRead::numOr(player, "staminaMax", saved.staminaMax);
    getStone = 0;
    getFStone = ServerNumbers::difference(JsonRead::numOr(player, "after_fcoin", saved.fstone),
                                          JsonRead::numOr(player, "before_fcoin", saved.fstone));
    getFriendPt = ServerNumbers::difference(JsonRead::numOr(player, "after_friendPt", saved.friendPt),
                                            JsonRead::numOr(player, "before_friendPt", saved.friendPt));
    isFirstAreaComplete = firstClearFlag && getFStone > 0;
    totalExp = saved.exp = afterExp;
    totalCoin = saved.coin = JsonRead::numOr(player, "after_gold", saved.coin);
    totalStone = saved.stone = JsonRead::numOr(player, "coin", saved.stone);
    totalFStone = saved.fstone = JsonRead::numOr(player, "after_fcoin", saved.fstone);
    friendMax = saved.friendMax = JsonRead::numOr(player, "friendMax", saved.friendMax);
    totalFriendPt = saved.friendPt = JsonRead::numOr(player, "after_friendPt", saved.friendPt);
    nextRank = saved.rank = JsonRead::numOr(player, "after_rank", saved.rank);
    save()->setPlayerData(&saved);

    friendId = JsonRead::num(help, "usrId");
    isFriend = JsonRead::num(help, "friendFlag");
    friendActive = JsonRead::num(help, "friend_active");
    friendName = JsonRead::str(help, "friend_nm");
    friendlevel = JsonRead::num(help, "friend_lv");

    const picojson::object& party = JsonRead::object(result, "party");
    for (int i = 0; i < 5; ++i) {
        std::string key = "member" + std::to_string(i);
        if (JsonRead::has(party, key)) {
            readPartyMember(JsonRead::object(party, key));
        }
    }
    addMonsters(JsonRead::object(result, "add_monster"), getCharacterData);
    addMonsters(JsonRead::object(result, "add_mission_monster"), getMissionMonsterData);

    clearMissionIds.clear();
    const picojson::array& missions = JsonRead::array(result, "mission");
    if (!missions.empty() && !escaped) {
        recordMissions(missions);
    }

    SaveQuestInfoData info;
    save()->getQuestInfoData(&info);
    info.quest = questId;
    info.area = areaId;
    info.isFirstAreaComplete = firstClearFlag;
    info.isFirstQuestComplete = firstClearFlag;
    save()->setQuestInfoData(&info);

    rememberSelection();
    return true;
}

bool DungeonClearInfo::openNextQuest(int questIdIn, int areaIdIn)
{
    int id = questIdIn % 10 == 1 ? questIdIn : firstDigitOne(questIdIn);
    MasterQuestData quest;
    master()->getQuestData(id, &quest);
    SaveQuestData saved;
    bool hasRecord = save()->getQuestData(id, &saved);
    if (hasRecord && saved.state == 2) {
        return false;
    }
    picojson::object quests = master()->getQuestDatas();
    std::vector<int> uncleared;
    for (int q : questsOfArea(quests, areaIdIn)) {
        if (questState(q) != 2) {
            uncleared.push_back(q);
        }
    }
    bool areaComplete = uncleared.size() == 1 && uncleared[0] == id;
    if (areaComplete) {
        SaveAreaData area;
        save()->getAreaData(quest.area_id, &area);
        area.state = 2;
        save()->setAreaData(quest.area_id, &area);
    }
    saved.state = 2;
    save()->setQuestData(id, &saved);

    if (id == 10010301) {
        writeArea(401, 9);
        for (int q : {44010101, 44010201, 44010301}) {
            writeQuest(q, 9);
        }
    }
    if (id == 10150501 && KvCommon::isAreaSixteenEnabled()) {
        writeArea(16, 0);
        writeArea(17, 1);
        writeArea(18, 0);
        writeQuest(30180101, 9);
    }
    if (quest.open_quest_id > 0) {
        MasterQuestData next;
        master()->getQuestData(quest.open_quest_id, &next);
        if (next.area_id == quest.area_id) {
            writeQuest(quest.open_quest_id, 0);
        } else {
            writeArea(next.area_id, 0);
            writeQuest(quest.open_quest_id, 9);
        }
    }
    return areaComplete;
}

int DungeonClearInfo::openNextQuestEx(int questIdIn, int, int newAreaState)
{
    MasterQuestData quest;
    bool found = master()->getQuestData(questIdIn, &quest) ||
                 master()->getQuestData(firstDigitOne(questIdIn), &quest);
    if (!found || quest.area_id < 401 || quest.area_id > 415) {
        return found ? 1 : 0;
    }
    picojson::object quests = master()->getQuestDatas();
    bool complete = true;
    for (int q : questsOfArea(quests, quest.area_id)) {
        complete = complete && questState(q) == 2;
    }
    if (complete) {
        int nextArea = quest.area_id + 1;
        SaveAreaData area;
        MasterAreaData masterArea;
        if (!save()->getAreaData(nextArea, &area) && master()->getAreaData(nextArea, &masterArea)) {
            writeArea(nextArea, newAreaState);
        }
        for (int q : questsOfArea(quests, nextArea)) {
            if (questState(q) == -1) {
                writeQuest(q, 9);
            }
        }
    }
    return 1;
}

void DungeonClearInfo::saveLocalOnly(const BattleTotals& battle)
{
    clearTime = KvCommon::getServerClock();
    SavePlayerData player;
    save()->getPlayerData(&player);
    nowStamina = save()->getStamina();
    nowStaminaMax = player.staminaMax;
    getExp = battle.exp;
    nowRank = player.rank;
    totalExp = ServerNumbers::sum(player.exp, getExp, 0);
    nextRank = KvCommon::getNextRank(player.rank, static_cast<int>(totalExp));
    getCoin = battle.gold;
    totalCoin = ServerNumbers::grant(player.coin, getCoin, ServerNumbers::kGoldCap);
    itemGold = abilityGold = abilityExp = 0;
    MasterUserRankExpData next = rankRecord(nextRank);
    bool rankUp = nextRank > nowRank;
    nextStaminaMax = next.max_stamina_num;
    friendMax = next.max_friend_num;
    nextStamina = rankUp ? nextStaminaMax : nowStamina;

    friendId = battle.supportFriendId;
    picojson::object friends;
    save()->getFriendList(friends);
    isFriend = std::any_of(friends.begin(), friends.end(), [](const picojson::object::value_type& f) {
        return JsonRead::num(f.second, "usrId") == friendId;
    });
    getFriendPt = isFriend ? 10 : 5;
    friendActive = KvCommon::getUnixTime() - 3600000;

    getCharacterData->removeAllObjects();
    std::vector<int> seenNos;
    for (const BattleTotals::Fellow& fellow : battle.fellows) {
        MasterMonsterData monster;
        master()->getMonsterData(fellow.serialId, &monster);
        bool repeat = std::find(seenNos.begin(), seenNos.end(), monster.no) != seenNos.end();
        bool isNew = !save()->hasMonsterLibByNo(monster.no) && !repeat;
        seenNos.push_back(monster.no);
        savemonsterdata m;
        m.serialid = fellow.serialId;
        m.lv = fellow.level;
        m.exp = KvCommon::calcNowLvNeedTotalExp(fellow.level, monster.grow_type);
        m.getnew = true;
        int inventoryId = 0;
        save()->addMonsterData(&m, &inventoryId);
        QuorvathAddCharacter* added = QuorvathAddCharacter::create();
        added->setInventryID(inventoryId);
        added->setSerialId(std::to_string(fellow.serialId));
        added->setLevel(fellow.level);
        added->setExp(m.exp);
        added->setGetNew(isNew);
        getCharacterData->addObject(added);
    }

    SaveQuestInfoData info;
    save()->getQuestInfoData(&info);
    DungeonSelect::questId = std::to_string(info.quest);
    if (!escaped && openNextQuest(info.quest, info.area)) {
        getStone = KvCommon::getStoneValueNewClearReward();
        isFirstAreaComplete = true;
    }
    if (escaped) {
        isFirstAreaComplete = false;
    }
    totalStone = ServerNumbers::grant(player.stone, getStone);
    totalFriendPt = ServerNumbers::grant(player.friendPt, getFriendPt, ServerNumbers::kFriendPointCap);

    player.exp = static_cast<int>(totalExp);
    player.coin = totalCoin;
    player.stone = totalStone;
    player.friendPt = totalFriendPt;
    if (rankUp) {
        player.rank = nextRank;
        player.staminaMax = nextStaminaMax;
        player.friendMax = friendMax;
        player.stamina = nextStaminaMax;
    }
    save()->setPlayerData(&player);

    SaveTeamData team;
    save()->getTeamDataFromSlotId(player.teamSlot, &team);
    for (int id : {team.leader, team.member1, team.member2, team.member3, team.member4}) {
        setbeforeExp(id);
    }
    save()->serialize();
}

void DungeonClearInfo::setbeforeExp(int inventoryId)
{
    savemonsterdata m;
    if (inventoryId == -1 || !save()->getMonsterDataFromInventoryId(inventoryId, &m, false)) {
        return;
    }
    m.before_lv = m.lv;
    m.before_exp = m.exp;
    m.result = m.now_hp <= 0 ? 1 : 0;
    save()->setMonsterDataFromInventoryId(inventoryId, &m);
}

void DungeonClearInfo::setCurrentLanguage(int value) { current_language = value; }
int DungeonClearInfo::getCurrentLanguage() { return current_language; }

std::string DungeonClearInfo::getCurrentFolder()
{
    static const char* const names[4] = {"Published-iOS-EN", "Published-iOS-TH", "Published-iOS-VN",
                                         "Published-iOS-CN"};
    return byLanguage(current_language, names, names[0]);
}

std::string DungeonClearInfo::getCurrentDataFolder()
{
    static const char* const names[4] = {"data-en", "data-th", "data-vn", "data-cn"};
    return byLanguage(current_language, names, names[0]);
}

std::string DungeonClearInfo::getCurrentListFolder()
{
    static const char* const names[4] = {"list_en.bin", "list_th.bin", "list_vn.bin", "list_cn.bin"};
    return byLanguage(current_language, names, "");
}

void DungeonClearInfo::setDownloadLanguage(const int languages[4])
{
    std::memcpy(language, languages, sizeof(language));
}

int* DungeonClearInfo::getDownloadLanguage() { return language; }

void DungeonClearInfo::setIsChangedGacha(int kind, bool changed)
{
    if (kind == 1) {
        isChangedGachaPalPoint = changed;
    } else if (kind == 2) {
        isChangedGachaGem = changed;
    } else if (kind == 3) {
        isChangedGachaCampaign = changed;
    }
}

bool DungeonClearInfo::getIsChangedGacha(int kind)
{
    return kind == 1 ? isChangedGachaPalPoint : kind == 2 ? isChangedGachaGem : kind == 3 && isChangedGachaCampaign;
}

void DungeonClearInfo::setFreeGachaData(int kind, const std::string& nextFreeTime, int freeTimes)
{
    if (kind == 1) {
        palPointNextFreeTime = nextFreeTime;
        palPointFreeTimes = freeTimes;
    } else if (kind == 2) {
        gemNextFreeTime = nextFreeTime;
        gemFreeTimes = freeTimes;
    } else if (kind == 3) {
        campaignNextTime = nextFreeTime;
        campaignTimes = freeTimes;
    }
}

std::string DungeonClearInfo::getNextFreeTime(int kind)
{
    return kind == 1 ? palPointNextFreeTime : kind == 2 ? gemNextFreeTime : kind == 3 ? campaignNextTime : "";
}

int DungeonClearInfo::getFreeTimes(int kind)
{
    return kind == 1 ? palPointFreeTimes : kind == 2 ? gemFreeTimes : kind == 3 ? campaignTimes : 0;
}

void DungeonClearInfo::calcOneTurnDamage()
{
    if (max_damage <= -1 || stock_damage > max_damage) {
        max_damage = stock_damage;
    }
    if (min_damage <= -1 || stock_damage < min_damage) {
        min_damage = stock_damage;
    }
}

void DungeonClearInfo::setComboCnt(int n)
{
    if (max_combo == -1 || max_combo < n) {
        max_combo = n;
    }
    if (min_combo == -1 || min_combo > n) {
        min_combo = n;
    }
}

void DungeonClearInfo::addMaxDrops(int n)
{
    max_drops = (max_drops == -1 ? 0 : max_drops) + n;
}

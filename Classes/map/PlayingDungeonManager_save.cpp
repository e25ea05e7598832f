// The floor load from the server's save object and the floor file, and the progress copy
// that goes back with the dungeon requests.

#include "map/PlayingDungeonManager.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "battle/BattleManager.h"
#include "battle/LeaderSkillManager.h"
#include "battle/ToolManager.h"
#include "common/KvCommon.h"
#include "data/DungeonClearInfo.h"
#include "data/JsonUtil.h"
#include "data/KvHttpResponseData.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterConditionData.h"
#include "data/MasterMonsterData.h"
#include "data/MasterQuestData.h"
#include "data/MissionManager.h"
#include "data/savemonsterdata.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/support/ZipUtils.h"
#include "map/EventManager.h"

namespace {

const size_t kFloorPrefix = 4;
const int kSlotCount = 5;

// A member of another JSON type than the one asked for reads as absent.
const picojson::object* objectAt(const picojson::object& o, const std::string& key)
{
    auto it = o.find(key);
    return it != o.end() && it->second.is<picojson::object>() ? &it->second.get<picojson::object>() : nullptr;
}

picojson::object* objectAt(picojson::object& o, const std::string& key)
{
    auto it = o.find(key);
    return it != o.end() && it->second.is<picojson::object>() ? &it->second.get<picojson::object>() : nullptr;
}

const picojson::array* arrayAt(const picojson::object& o, const char* key)
{
    auto it = o.find(key);
    return it != o.end() && it->second.is<picojson::array>() ? &it->second.get<picojson::array>() : nullptr;
}

bool has(const picojson::object& o, const char* key)
{
    auto it = o.find(key);
    return it != o.end() && !it->second.is<picojson::null>();
}

int intAt(const picojson::object& o, const std::string& key, int def = 0)
{
    auto it = o.find(key);
    return it != o.end() && it->second.is<double>() ? JsonUtil::toInt(it->second) : def;
}

double doubleAt(const picojson::object& o, const char* key)
{
    auto it = o.find(key);
    return it != o.end() && it->second.is<double>() ? it->second.get<double>() : 0.0;
}

bool boolAt(const picojson::object& o, const char* key)
{
    auto it = o.find(key);
    return it != o.end() && it->second.is<bool>() && it->second.get<bool>();
}

std::string stringAt(const picojson::object& o, const char* key)
{
    auto it = o.find(key);
    return it != o.end() && it->second.is<std::string>() ? it->second.get<std::string>() : std::string();
}

// A script argument: a decimal integer held in a string.
int decimalAt(const picojson::object& o, const char* key)
{
    std::string text = stringAt(o, key);
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

// The truth of a box's "state".
bool truthOf(const picojson::value& v)
{
    if (v.is<bool>()) {
        return v.get<bool>();
    }
    if (v.is<double>()) {
        return v.get<double>() != 0.0;
    }
    if (v.is<std::string>()) {
        return !v.get<std::string>().empty();
    }
    return v.is<picojson::array>() || v.is<picojson::object>();
}

std::string keyOf(const char* format, int n)
{
    char text[32];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

std::vector<unsigned char> readWholeFile(const std::string& path, bool& found)
{
    found = false;
    std::vector<unsigned char> bytes;
    if (!KvCommon::isFileExistByFullPath(path.c_str())) {
        return bytes;
    }
    unsigned long size = 0;
    unsigned char* data = engine::CCFileUtils::sharedFileUtils()->getFileData(path.c_str(), "rb", &size);
    if (data != nullptr) {
        found = true;
        bytes.assign(data, data + size);
        delete[] data;
    }
    return bytes;
}

// The monster's own leader skill joins the list.
void addLeaderSkill(int monsterId, std::vector<int>& leaderSkills)
{
    MasterMonsterData master;
    if (monsterId > 0 && KvMasterDataManager::sharedMasterDataManager()->getMonsterData(monsterId, &master) &&
        master.leader_skill > 0) {
        leaderSkills.push_back(master.leader_skill);
    }
}

void correctWithLeaderSkills(const std::vector<int>& leaderSkills, savemonsterdata& m,
                             const std::vector<savemonsterdata>& party)
{
    LeaderSkillManager* skills = LeaderSkillManager::sharedLeaderSkillManager();
    int hp = skills->getCorrectHp(leaderSkills, m, party);
    int mp = skills->getCorrectMp(leaderSkills, m, party);
    m.now_hp = hp;
    m.now_mp = mp;
}

CONTINUE_CHARACTER_DATA readCombatant(const picojson::object& o, bool party, int nowTurn)
{
    CONTINUE_CHARACTER_DATA d;
    d.isParty = party;
    d.id = intAt(o, "continueCharaId");
    d.actionIndex = intAt(o, "order");
    d.isHelper = party && boolAt(o, "isSupport");
    d.escaped = !party && boolAt(o, "alreadyEscaped");
    d.nowHp = intAt(o, "now_hp");
    d.nowMp = intAt(o, "now_mp");
    if (const picojson::array* conditions = arrayAt(o, "conditions")) {
        for (const picojson::value& v : *conditions) {
            if (!v.is<picojson::object>()) {
                continue;
            }
            const picojson::object& c = v.get<picojson::object>();
            MasterConditionData master;
            KvMasterDataManager::sharedMasterDataManager()->getConditionData(intAt(c, "conditionId"), &master);
            CHARACTER_CONDITION cond;
            cond.value[0] = intAt(c, "conditionId");
            cond.value[1] = intAt(c, "conditionType");
            cond.value[2] = static_cast<int>(master.process_id);
            cond.value[3] = intAt(c, "conditionLevel");
            cond.value[4] = intAt(c, "validTurnMin", master.valid_turn_min);
            cond.value[5] = intAt(c, "conditionTurn", nowTurn);
            cond.value[6] = static_cast<int>(master.cancel_timing);
            cond.value[7] = intAt(c, "condValue");
            d.conditions.push_back(cond);
        }
    }
    if (const picojson::array* skills = arrayAt(o, "usedSkills")) {
        for (const picojson::value& v : *skills) {
            if (v.is<double>()) {
                d.usedSkills.push_back(JsonUtil::toInt(v));
            }
        }
    }
    return d;
}

void readSkillIds(const picojson::object& o, int skill[4])
{
    const picojson::array* ids = arrayAt(o, "skill_ids");
    for (size_t i = 0; ids && i < ids->size() && i < 4; ++i) {
        skill[i] = JsonUtil::toInt((*ids)[i]);
    }
}

void readPlusValues(const picojson::object& o, savemonsterdata& m)
{
    m.hpPlus = intAt(o, "hpPlus");
    m.mpPlus = intAt(o, "mpPlus");
    m.atkPlus = intAt(o, "atkPlus");
    m.defPlus = intAt(o, "defPlus");
    m.spdPlus = intAt(o, "spdPlus");
    m.intPlus = intAt(o, "intPlus");
}

} // namespace

std::string PlayingDungeonManager::floorFilePath(const std::string& base) const
{
    return base + DungeonClearInfo::getCurrentFolder() + keyOf("/dungeon/area_%d/", m_areaId) +
           std::to_string(m_variationId) + ".bin";
}

bool PlayingDungeonManager::deserialize(const KvHttpResponseData& response)
{
    m_startUpDungeon = false;
    picojson::object save;
    response.getObject(save, "dungeon_save");
    m_saveJson = save;
    m_sessionKey = response.getSessionKey();
    return deserializeDungeonSaveData();
}

bool PlayingDungeonManager::deserialize(const picojson::object& saved)
{
    unset();
    const picojson::object* save = objectAt(saved, "dungeon_save");
    m_saveJson = save ? *save : picojson::object();
    m_sessionKey = stringAt(saved, "session_key");
    bool result = deserializeDungeonSaveData();
    if (result) {
        KvSaveDataManager* data = KvSaveDataManager::sharedSaveDataManager();
        m_localSaveStatus = data->getDungeonDataFromLocalStrage();
        if (m_localSaveStatus == 0) {
            SaveQuestInfoData info;
            data->getQuestInfoData(&info);
            BattleManager::sharedBattleManager()->setSupportFriendID(info.selectFriend);
        }
    }
    m_startUpDungeon = result;
    return result;
}

MAP_ENEMY PlayingDungeonManager::createMapEnemy(const picojson::object& o)
{
    MAP_ENEMY e;
    e.monsterId = intAt(o, "mon_id");
    e.level = intAt(o, "mon_lv");
    e.position = intAt(o, "position");
    e.fellowLevel = intAt(o, "fellow_lv");
    e.fellowRatio = intAt(o, "addfellow_ratio");
    e.escapeRatio = intAt(o, "addescape_ratio");
    e.bossFlag = intAt(o, "boss_flag") != 0;
    e.eventFlag = intAt(o, "event_flag") != 0;
    e.enemyId = intAt(o, "enemy_id");
    e.result = intAt(o, "result");
    return e;
}

savemonsterdata PlayingDungeonManager::setMyMonsterData(int inventoryId, const picojson::object& member)
{
    savemonsterdata m;
    m.serialid = -1;
    KvSaveDataManager* data = KvSaveDataManager::sharedSaveDataManager();
    savemonsterdata owned;
    if (!data->getMonsterDataFromInventoryId(inventoryId, &owned, false)) {
        return m;
    }
    m = owned;
    m.serialid = intAt(member, "serialid");
    m.lv = intAt(member, "lv");
    readSkillIds(member, m.skill);
    m.now_hp = intAt(member, "hp");
    m.now_mp = intAt(member, "mp");
    readPlusValues(member, m);
    data->setMonsterDataFromInventoryId(inventoryId, &m);
    data->getMonsterDataFromInventoryId(inventoryId, &m, true);
    m.now_hp = intAt(member, "hp");
    m.now_mp = intAt(member, "mp");
    m.inventoryId = inventoryId;
    data->setMonsterDataFromInventoryId(inventoryId, &m);
    return m;
}

bool PlayingDungeonManager::deserializeDungeonSaveData()
{
    picojson::object& save = m_saveJson;
    readRunTotals(save);

    const picojson::object* floorPtr = objectAt(save, "floor");
    picojson::object floor = floorPtr ? *floorPtr : picojson::object();
    m_nextFloorId = intAt(floor, "next_floor_id");
    m_questId = intAt(floor, "quest_id");
    m_areaId = intAt(floor, "area_id");
    bool firstLoad = intAt(save, "init_flag") != 1;
    save["init_flag"] = picojson::value(1.0);
    m_variationId = intAt(floor, "variation_id");

    picojson::value parsed;
    if (!loadFloorFile(parsed)) {
        return false;
    }
    const picojson::object& file = parsed.get<picojson::object>();
    readFloorLook(file);
    resetFloorState();
    readFloorRooms(file);
    readEventCommands(file);
    restoreTools(save);
    readLiveRooms(floor);
    int friendId = readParty(save, firstLoad);
    storeQuestInfo(friendId);
    readBattleSave(save);
    readProgress(save);
    return true;
}

void PlayingDungeonManager::readRunTotals(const picojson::object& save)
{
    BattleManager* battle = BattleManager::sharedBattleManager();
    m_addFriendPt = intAt(save, "add_friendPt");
    int dropExp = intAt(save, "drop_exp");
    m_rateExp = doubleAt(save, "rate_exp");
    int dropGold = intAt(save, "drop_gold");
    m_rateGold = doubleAt(save, "rate_gold");
    m_escapeCount = intAt(save, "escape_count");
    m_totalJem = intAt(save, "drop_jem");
    m_supportPoint = intAt(save, "drop_friendPt");
    m_mapKeyId = intAt(save, "mapkeyid");
    m_expAtEscape = intAt(save, "escapeType", 0) == 1;
    int stair = intAt(save, "stair");
    m_floorExit = stair != 0 ? decodeExitNumber(stair) : 0;
    battle->setTotalGetExp(dropExp);
    battle->setTotalGetGold(dropGold);
    battle->setRebirthCount(intAt(save, "rebirth_count"));
}

bool PlayingDungeonManager::loadFloorFile(picojson::value& parsed)
{
    // Floor file: the download cache, then "local" (on a search path, else at the resource
    // root, where the bundle keeps it), then the unpacked expansion archive.
    engine::CCFileUtils* files = engine::CCFileUtils::sharedFileUtils();
    const std::string bases[4] = {KvCommon::getCachePath(), files->fullPathForFilename("local") + "/",
                                  files->getResourceRoot() + "local/", files->fullPathForFilename("pack0") + "/"};
    std::vector<unsigned char> bytes;
    bool found = false;
    std::string path;
    for (const std::string& base : bases) {
        path = floorFilePath(base);
        bytes = readWholeFile(path, found);
        if (found) {
            break;
        }
    }
    if (!found) {
        engine::CCUserDefault::sharedUserDefault()->setStringForKey("SHORTAGE_FILE", path);
        engine::CCUserDefault::sharedUserDefault()->flush();
        return false;
    }
    std::vector<unsigned char> text;
    return bytes.size() > kFloorPrefix &&
           engine::ZipUtils::inflateMemory(bytes.data() + kFloorPrefix, bytes.size() - kFloorPrefix, text) &&
           JsonUtil::parse(reinterpret_cast<const char*>(text.data()),
                           reinterpret_cast<const char*>(text.data()) + text.size(), parsed) &&
           parsed.is<picojson::object>();
}

void PlayingDungeonManager::readFloorLook(const picojson::object& file)
{
    m_bgImage = stringAt(file, "battle_bg_image");
    m_bossBgImage = has(file, "boss_battle_bg_image") ? stringAt(file, "boss_battle_bg_image") : m_bgImage;
    m_battleBgm = stringAt(file, "battle_bgm");
    m_bossBattleBgm = stringAt(file, "boss_bgm");
    m_questBgm = stringAt(file, "floor_bgm");
    m_stages = {MAP_STAGE{m_variationId, intAt(file, "longRoomCountMAX"), intAt(file, "wideRoomCountMAX")}};
}

void PlayingDungeonManager::resetFloorState()
{
    EventManager* events = EventManager::sharedEventManager();
    clearFloorLists();
    events->clearEventInfoList();
    events->setEventCommandDataList({});
    m_nowRoom = 0;
    m_virtualRoom = 0;
    m_startUpDungeon = false;
    m_startUpBattle = false;
}

void PlayingDungeonManager::readFloorRooms(const picojson::object& file)
{
    const picojson::object* rooms = objectAt(file, "room");
    if (rooms == nullptr) {
        return;
    }
    for (const auto& entry : *rooms) {
        if (!entry.second.is<picojson::object>()) {
            continue;
        }
        const picojson::object& r = entry.second.get<picojson::object>();
        MAP_ROOM room;
        room.stageId = m_variationId;
        room.roomNo = static_cast<int>(std::strtol(entry.first.c_str(), nullptr, 10));
        room.eventId = intAt(r, "eventID");
        room.movable = intAt(r, "movable");
        room.imageId = intAt(r, "imageID");
        for (int i = 0; i < 5; ++i) {
            room.messageNo[i] = intAt(r, keyOf("messageNo_%d", i));
        }
        room.state = intAt(r, "state");
        m_rooms.push_back(room);
        const picojson::object* tiles = objectAt(r, "room_tile");
        for (const auto& tile : tiles ? *tiles : picojson::object()) {
            if (!tile.second.is<picojson::object>()) {
                continue;
            }
            for (const auto& image : tile.second.get<picojson::object>()) {
                if (!image.second.is<picojson::object>()) {
                    continue;
                }
                const picojson::object& t = image.second.get<picojson::object>();
                m_roomTiles.push_back(MAP_ROOM_TILE{m_variationId, room.roomNo,
                                                    static_cast<int>(std::strtol(tile.first.c_str(), nullptr, 10)),
                                                    static_cast<int>(std::strtol(image.first.c_str(), nullptr, 10)),
                                                    intAt(t, "type"), intAt(t, "z_index"), 0});
            }
        }
    }
}

void PlayingDungeonManager::readEventCommands(const picojson::object& file)
{
    const picojson::array* commands = arrayAt(file, "event_command");
    if (commands == nullptr) {
        return;
    }
    std::vector<EVENT_COMMAND_DATA> list;
    for (const picojson::value& v : *commands) {
        const picojson::object empty;
        const picojson::object& c = v.is<picojson::object>() ? v.get<picojson::object>() : empty;
        EVENT_COMMAND_DATA command;
        command.code = decimalAt(c, "command");
        for (int i = 0; i < 6; ++i) {
            command.arg[i] = decimalAt(c, keyOf("arg%d", i + 1).c_str());
        }
        list.push_back(command);
    }
    EventManager::sharedEventManager()->setEventCommandDataList(list);
}

void PlayingDungeonManager::restoreTools(const picojson::object& save)
{
    // The bag is emptied and refilled from the floor's tools; the records end as {held "unit",
    // used "use"}.
    ToolManager* bag = ToolManager::sharedToolManager();
    bag->resetTools();
    const picojson::object* items = objectAt(save, "item");
    if (items == nullptr) {
        return;
    }
    for (const auto& item : *items) {
        if (!item.second.is<picojson::object>()) {
            continue;
        }
        const picojson::object& t = item.second.get<picojson::object>();
        bag->restoreTool(static_cast<int>(std::strtol(item.first.c_str(), nullptr, 10)), intAt(t, "unit"),
                         intAt(t, "use"));
    }
}

void PlayingDungeonManager::addEnemyGroup(const picojson::object& source, int room, int tile, int boxFlag,
                                          int& serial)
{
    MAP_ENEMY_GROUP group;
    group.groupId = intAt(source, "enemyGroupID");
    const picojson::object* enemies = objectAt(source, "enemy");
    for (int k = 1; k <= kSlotCount; ++k) {
        const picojson::object* e = enemies ? objectAt(*enemies, keyOf("enemy_id%d", k)) : nullptr;
        group.slots[k - 1].enemy = e ? createMapEnemy(*e) : createInitMapEnemy();
        if (e) {
            group.slots[k - 1].enemy.serial = serial++;
        }
        group.slots[k - 1].slotNo = k;
    }
    group.roomNo = room;
    group.boxTileIndex = tile;
    group.boxFlag = boxFlag;
    m_enemyGroups.push_back(group);
}

void PlayingDungeonManager::readLiveRooms(const picojson::object& floor)
{
    int serial = 1;
    const picojson::object* liveRooms = objectAt(floor, "room");
    for (const auto& entry : liveRooms ? *liveRooms : picojson::object()) {
        if (!entry.second.is<picojson::object>()) {
            continue;
        }
        const picojson::object& r = entry.second.get<picojson::object>();
        int roomNo = static_cast<int>(std::strtol(entry.first.c_str(), nullptr, 10));
        const picojson::object* boxes = objectAt(r, "treasure_box");
        for (const auto& b : boxes ? *boxes : picojson::object()) {
            if (!b.second.is<picojson::object>()) {
                continue;
            }
            const picojson::object& box = b.second.get<picojson::object>();
            int tile = static_cast<int>(std::strtol(b.first.c_str(), nullptr, 10));
            if (has(box, "enemy")) {
                addEnemyGroup(box, roomNo, tile, 1, serial);
            }
            MAP_TREASURE_BOX record;
            record.stageId = m_variationId;
            record.roomNo = roomNo;
            record.tileIndex = tile;
            record.itemId = intAt(box, "itemID");
            record.enemyGroupId = intAt(box, "enemyGroupID");
            record.imageId = intAt(box, "imageID");
            auto state = box.find("state");
            record.state = state != box.end() && truthOf(state->second) ? 1 : 0;
            record.num = intAt(box, "num");
            m_boxes.push_back(record);
        }
        if (const picojson::object* enemy = objectAt(r, "enemy")) {
            addEnemyGroup(*enemy, roomNo, 0, 0, serial);
            MAP_MONSTER_EVENT event;
            event.stageId = m_variationId;
            event.roomNo = roomNo;
            event.groupId = intAt(*enemy, "enemyGroupID");
            event.actionFlag = intAt(*enemy, "actionflg");
            for (int i = 0; i < 5; ++i) {
                event.messageNo[i] = intAt(*enemy, keyOf("messageNo_%d", i));
            }
            m_monsterEvents.push_back(event);
        }
    }
}

int PlayingDungeonManager::readParty(const picojson::object& save, bool firstLoad)
{
    const picojson::object* party = objectAt(save, "party");
    if (party == nullptr) {
        return 0;
    }
    KvSaveDataManager* data = KvSaveDataManager::sharedSaveDataManager();
    std::vector<savemonsterdata> members;
    std::vector<int> leaderSkills;
    for (int i = 0; i < kSlotCount; ++i) {
        const picojson::object* member = objectAt(*party, keyOf("member%d", i));
        if (member == nullptr) {
            continue;
        }
        savemonsterdata m = setMyMonsterData(intAt(*member, "key_id"), *member);
        if (m.serialid > 0) {
            members.push_back(m);
        }
        if (i == 0) {
            addLeaderSkill(m.serialid, leaderSkills);
        }
    }
    int friendId = 0;
    if (const picojson::object* helper = objectAt(*party, "friend")) {
        friendId = readHelper(*helper, members, leaderSkills, firstLoad);
    }
    // A run starts with the party's HP and MP as the leader skills make them.
    if (firstLoad) {
        for (savemonsterdata& m : members) {
            correctWithLeaderSkills(leaderSkills, m, members);
            data->setMonsterDataFromInventoryId(m.inventoryId, &m);
        }
    }
    return friendId;
}

int PlayingDungeonManager::readHelper(const picojson::object& helper, const std::vector<savemonsterdata>& members,
                                      std::vector<int>& leaderSkills, bool firstLoad)
{
    KvSaveDataManager* data = KvSaveDataManager::sharedSaveDataManager();
    // The helper's level is capped at the party's average, rounded up; no cap without a party.
    int cap = 0;
    if (!members.empty()) {
        long sum = 0;
        for (const savemonsterdata& m : members) {
            sum += m.lv;
        }
        cap = static_cast<int>((sum + static_cast<long>(members.size()) - 1) / static_cast<long>(members.size()));
    }
    int friendId = intAt(helper, "usrId");
    BattleManager::sharedBattleManager()->setSupportFriendID(friendId);
    std::string key = std::to_string(friendId);
    SaveFriendData f;
    data->getFriendData(key, &f, true);
    f.leader.serialid = intAt(helper, "serialid");
    f.leader.lv = intAt(helper, "lv");
    readPlusValues(helper, f.leader);
    f.leader.step = intAt(helper, "step");
    f.leader.friendType = intAt(helper, "friendFlag");
    data->setFriendData(friendId, &f);
    data->getFriendData(key, &f, true);
    f.leader.now_hp = intAt(helper, "hp");
    f.leader.now_mp = intAt(helper, "mp");
    readSkillIds(helper, f.leader.skill);
    if (!members.empty() && cap < f.leader.lv) {
        f.leader.lv = cap;
        data->setFriendData(friendId, &f);
        SaveFriendData capped;
        data->getFriendData(key, &capped, true);
        capped.leader.now_hp = f.leader.now_hp;
        capped.leader.now_mp = f.leader.now_mp;
        for (int i = 0; i < 4; ++i) {
            capped.leader.skill[i] = f.leader.skill[i];
        }
        f = capped;
    }
    data->setFriendData(friendId, &f);
    // Only a friend's helper lends its leader skill.
    if (f.leader.friendType == 1) {
        addLeaderSkill(f.leader.serialid, leaderSkills);
    }
    if (firstLoad) {
        correctWithLeaderSkills(leaderSkills, f.leader, members);
        data->setFriendData(friendId, &f);
    }
    return friendId;
}

void PlayingDungeonManager::storeQuestInfo(int friendId)
{
    KvSaveDataManager* data = KvSaveDataManager::sharedSaveDataManager();
    SavePlayerData player;
    data->getPlayerData(&player);
    SaveQuestInfoData info;
    data->getQuestInfoData(&info);
    info.area = m_areaId;
    info.quest = m_questId;
    info.team = player.teamSlot;
    info.selectFriend = friendId;
    data->setQuestInfoData(&info);
}

void PlayingDungeonManager::readBattleSave(const picojson::object& save)
{
    const picojson::object* battleSave = objectAt(save, "battle_save");
    if (battleSave == nullptr) {
        return;
    }
    m_startUpBattle = true;
    m_lastMove = intAt(*battleSave, "lastMoveCharaIndex");
    m_nowTurn = intAt(*battleSave, "nowTurn");
    std::vector<CONTINUE_CHARACTER_DATA> list;
    for (int i = 0; const picojson::object* m = objectAt(*battleSave, keyOf("member%d", i)); ++i) {
        list.push_back(readCombatant(*m, true, m_nowTurn));
    }
    for (int i = 0; const picojson::object* e = objectAt(*battleSave, keyOf("enemy%d", i)); ++i) {
        list.push_back(readCombatant(*e, false, m_nowTurn));
    }
    m_continue = list;
}

void PlayingDungeonManager::readProgress(const picojson::object& save)
{
    EventManager* events = EventManager::sharedEventManager();
    if (has(save, "nowRoomNo")) {
        m_nowRoom = intAt(save, "nowRoomNo");
    }
    if (has(save, "vroom")) {
        m_virtualRoom = intAt(save, "vroom");
    }
    if (const picojson::array* done = arrayAt(save, "eventList")) {
        for (const picojson::value& v : *done) {
            if (!v.is<picojson::object>()) {
                continue;
            }
            const picojson::object& e = v.get<picojson::object>();
            events->addEventInfoList(
                EventInfo{intAt(e, "eventNo"), m_variationId, intAt(e, "roomNo"), intAt(e, "tileNo"), true});
            events->addEventInfo2List(0);
        }
    }
    const char* const scopes[3] = {"eRLVL", "eFLVL", "eSVL"};
    for (int scope = EventManager::kRoom; scope <= EventManager::kSystem; ++scope) {
        const picojson::array* values = arrayAt(save, scopes[scope]);
        for (const picojson::value& v : values ? *values : picojson::array()) {
            if (v.is<picojson::object>()) {
                const picojson::object& e = v.get<picojson::object>();
                events->updateEventValue(intAt(e, "id"), intAt(e, "va"), scope);
            }
        }
    }
}

void PlayingDungeonManager::seriarizePartyStatus(const std::string& memberKey, int inventoryId,
                                                 picojson::object& copy)
{
    if (inventoryId == -1) {
        return;
    }
    picojson::object* party = objectAt(copy, "party");
    picojson::object* member = party ? objectAt(*party, memberKey) : nullptr;
    if (member == nullptr) {
        return;
    }
    savemonsterdata m;
    KvSaveDataManager::sharedSaveDataManager()->getMonsterDataFromInventoryId(inventoryId, &m, true);
    MasterMonsterData master;
    KvMasterDataManager::sharedMasterDataManager()->getMonsterData(m.serialid, &master);
    (*member)["hp"] = picojson::value(static_cast<double>(m.now_hp));
    (*member)["mp"] = picojson::value(static_cast<double>(m.now_mp));
    (*member)["type"] = picojson::value(static_cast<double>(master.type));
}

picojson::object PlayingDungeonManager::serialize(picojson::object& body, bool floorReturn, bool, int rebirthCount)
{
    picojson::object copy = m_saveJson;
    BattleManager* battle = BattleManager::sharedBattleManager();
    KvSaveDataManager* data = KvSaveDataManager::sharedSaveDataManager();
    auto number = [](int n) { return picojson::value(static_cast<double>(n)); };
    copy["drop_exp"] = number(battle->getTotalGetExp());
    int gold = battle->getTotalGetGold();
    // The bag's gold counts once the run ends on the quest's last floor.
    MasterQuestData quest;
    if (!floorReturn && KvMasterDataManager::sharedMasterDataManager()->getQuestData(m_questId, &quest) &&
        quest.next_floor < 0) {
        gold += ToolManager::sharedToolManager()->getTotalGold();
    }
    copy["drop_gold"] = number(gold);
    copy["drop_jem"] = number(m_totalJem);
    copy["drop_friendPt"] = number(m_supportPoint);
    copy["rebirth_count"] = number(rebirthCount);
    copy["escape_count"] = number(m_escapeCount);

    picojson::object* floor = objectAt(copy, "floor");
    picojson::object* rooms = floor ? objectAt(*floor, "room") : nullptr;
    auto roomAt = [&](int roomNo) { return rooms ? objectAt(*rooms, keyOf("%04d", roomNo)) : nullptr; };
    auto boxAt = [&](int roomNo, int tile) -> picojson::object* {
        picojson::object* room = roomAt(roomNo);
        picojson::object* boxes = room ? objectAt(*room, "treasure_box") : nullptr;
        return boxes ? objectAt(*boxes, keyOf("%03d", tile)) : nullptr;
    };
    for (const MAP_TREASURE_BOX& b : m_boxes) {
        if (picojson::object* box = boxAt(b.roomNo, b.tileIndex)) {
            (*box)["state"] = number(b.state != 0 ? 1 : 0);
        }
    }
    for (const MAP_ENEMY_GROUP& g : m_enemyGroups) {
        picojson::object* holder = nullptr;
        if (g.boxFlag == 1) {
            holder = boxAt(g.roomNo, g.boxTileIndex);
        } else if (picojson::object* room = roomAt(g.roomNo)) {
            holder = objectAt(*room, "enemy");
        }
        picojson::object* enemies = holder ? objectAt(*holder, "enemy") : nullptr;
        for (int k = 1; enemies && k <= kSlotCount; ++k) {
            if (picojson::object* e = objectAt(*enemies, keyOf("enemy_id%d", k))) {
                (*e)["result"] = number(g.slots[k - 1].enemy.result);
            }
        }
    }
    if (!m_tools.empty() && objectAt(copy, "item") == nullptr) {
        copy["item"] = picojson::value(picojson::object());
    }
    for (const MAP_TOOL& t : m_tools) {
        picojson::object& items = copy["item"].get<picojson::object>();
        std::string key = keyOf("%d", t.toolId);
        if (objectAt(items, key) == nullptr) {
            items[key] = picojson::value(picojson::object());
        }
        picojson::object& item = items[key].get<picojson::object>();
        item["unit"] = number(t.heldCount);
        item["use"] = number(t.usedCount);
    }
    std::string met;
    for (size_t i = 0; i < m_encountered.size(); ++i) {
        met += (i ? "," : "") + std::to_string(m_encountered[i]);
    }
    copy["encount_list"] = picojson::value(met);

    SavePlayerData player;
    data->getPlayerData(&player);
    SaveTeamData team;
    data->getTeamDataFromSlotId(player.teamSlot, &team);
    const int ids[kSlotCount] = {team.leader, team.member1, team.member2, team.member3, team.member4};
    for (int i = 0; i < kSlotCount; ++i) {
        seriarizePartyStatus(keyOf("member%d", i), ids[i], copy);
    }
    SaveFriendData helper;
    picojson::object* party = objectAt(copy, "party");
    picojson::object* helperJson = party ? objectAt(*party, "friend") : nullptr;
    if (helperJson && data->getFriendData(std::to_string(battle->getSupportFriendID()), &helper, true)) {
        (*helperJson)["hp"] = number(helper.leader.now_hp);
        (*helperJson)["mp"] = number(helper.leader.now_mp);
    }

    if (data->getMissionDataFromLocalStrage() != 0) {
        MissionManager::sharedMissionManager()->init();
    }
    if (copy.count("dead_flag") == 0) {
        copy["dead_flag"] = number(MissionManager::m_deadFlag);
    }
    copy["stair"] = number(encodeExitNumber(m_floorExit));

    if (body.count("session_key") == 0) {
        body["session_key"] = picojson::value(m_sessionKey);
    }
    body["dungeon_save"] = picojson::value(copy);
    return body;
}

picojson::object PlayingDungeonManager::createDungeonRetirePostData(picojson::object& body)
{
    const picojson::object* floor = objectAt(m_saveJson, "floor");
    int questId = floor ? intAt(*floor, "quest_id") : 0;
    serialize(body, false, false, BattleManager::sharedBattleManager()->getRebirthCount());
    if (body.count("escape") == 0) {
        body["escape"] = picojson::value(static_cast<double>(questId));
    }
    if (body.count("session_key") == 0) {
        body["session_key"] = picojson::value(m_sessionKey);
    }
    return body;
}

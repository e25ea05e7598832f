#include "data/ResumeSideFiles.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "battle/BattleCharacter.h"
#include "battle/BattleManager.h"
#include "battle/ConditionManager.h"
#include "battle/RandomGenerator.h"
#include "battle/ToolManager.h"
#include "common/Crypt.h"
#include "common/FileUtil.h"
#include "data/DataManagers.h"
#include "data/JsonUtil.h"
#include "data/KvSaveDataManager.h"
#include "data/MissionManager.h"
#include "data/ReadWriteBytes.h"
#include "data/ReadWriteBytesXOR.h"
#include "engine/base/CCArray.h"
#include "map/EventManager.h"
#include "map/PlayingDungeonManager.h"

namespace {

using W = ReadWriteBytesXOR;

const char* const kOptionFile = "000.bin";
const char* const kTopMessageFile = "003.bin";
const char* const kMiniMapFile = "C001.bin";
const char* const kMissionFile = "M001.bin";
const char* const kDungeonFile = "D101.bin";
const char* const kRaidFile = "R101.bin";

bool tutorialFinished() { return save()->getTutorialStep() == 100; }

bool removeFile(const char* name)
{
    FileUtil::deleteFile(name);
    return !FileUtil::isFileExist(name);
}

std::string digestOf(const std::string& text)
{
    char out[41] = {};
    Crypt().getSHA1(text.c_str(), out);
    return out;
}

// A count that the remaining payload can hold at `each` bytes an entry (D6).
bool readCount(ReadCursor& c, size_t each, int& n)
{
    n = W::GetIntPtrBE(&c);
    if (c.failed || n < 0 || static_cast<size_t>(n) > c.remaining() / each) {
        c.failed = true;
        return false;
    }
    return true;
}

// ---- Monsters ----

void writeMonsterInts(std::string& p, const savemonsterdata& m, bool friendOrder)
{
    const int head[] = {m.atk_kind, m.atkPlus, m.atk, m.def, m.defPlus, m.exp, m.step, m.healPlus, m.max_hp, m.hpPlus};
    for (int v : head) {
        W::SetIntPtrBE(p, v);
    }
    if (friendOrder) {
        W::SetIntPtrBE(p, m.inventoryId);
    }
    const int tail[] = {m.lv,           m.max_mp,      m.mpPlus,      m.now_hp,      m.now_mp,      m.property[0],
                        m.property[1],  m.property[2], m.property[3], m.property[4], m.property[5], m.resistance_id,
                        m.serialid,     m.size,        m.skill[0],    m.skill[1],    m.skill[2],    m.skill[3],
                        m.spdPlus,      m.spd,         m.intPlus,     m.intelli,     m.type};
    for (int v : tail) {
        W::SetIntPtrBE(p, v);
    }
    W::SetStringPtrBE(p, m.name);
    W::SetStringPtrBE(p, m.nick_name);
}

void readMonsterInts(ReadCursor& c, savemonsterdata& m, bool friendOrder)
{
    int* head[] = {&m.atk_kind, &m.atkPlus, &m.atk, &m.def, &m.defPlus, &m.exp, &m.step, &m.healPlus, &m.max_hp, &m.hpPlus};
    for (int* v : head) {
        *v = W::GetIntPtrBE(&c);
    }
    if (friendOrder) {
        m.inventoryId = W::GetIntPtrBE(&c);
    }
    int* tail[] = {&m.lv,          &m.max_mp,      &m.mpPlus,      &m.now_hp,      &m.now_mp,      &m.property[0],
                   &m.property[1], &m.property[2], &m.property[3], &m.property[4], &m.property[5], &m.resistance_id,
                   &m.serialid,    &m.size,        &m.skill[0],    &m.skill[1],    &m.skill[2],    &m.skill[3],
                   &m.spdPlus,     &m.spd,         &m.intPlus,     &m.intelli,     &m.type};
    for (int* v : tail) {
        *v = W::GetIntPtrBE(&c);
    }
    m.name = W::GetStringPtrBE(&c);
    m.nick_name = W::GetStringPtrBE(&c);
}

int teamPlace(const SaveTeamData& team, int index)
{
    const int places[5] = {team.leader, team.member1, team.member2, team.member3, team.member4};
    return places[index];
}

// ---- Battle ----

std::vector<BattleCharacter*> charactersOf(engine::CCArray* array)
{
    std::vector<BattleCharacter*> out;
    for (unsigned i = 0; array && i < array->count(); ++i) {
        out.push_back(static_cast<BattleCharacter*>(array->objectAtIndex(i)));
    }
    return out;
}

void writeConditionsAndSkills(std::string& p, BattleCharacter* ch)
{
    std::vector<CHARACTER_CONDITION> conditions = ch->getConditionList();
    W::SetIntPtrBE(p, static_cast<int>(conditions.size()));
    for (const CHARACTER_CONDITION& cond : conditions) {
        W::SetIntPtrBE(p, cond.value[0]);
        W::SetIntPtrBE(p, cond.value[3]);
        W::SetIntPtrBE(p, cond.value[1]);
    }
    std::vector<int> skills = ch->getUsedSkillList();
    W::SetIntPtrBE(p, static_cast<int>(skills.size()));
    for (int id : skills) {
        W::SetIntPtrBE(p, id);
    }
}

bool readConditionsAndSkills(ReadCursor& c, CONTINUE_CHARACTER_DATA& d)
{
    int n = 0;
    if (!readCount(c, 12, n)) {
        return false;
    }
    for (int i = 0; i < n; ++i) {
        CHARACTER_CONDITION cond;
        cond.value[0] = W::GetIntPtrBE(&c);
        cond.value[3] = W::GetIntPtrBE(&c);
        cond.value[1] = W::GetIntPtrBE(&c);
        ConditionManager::completeCondition(cond);
        d.conditions.push_back(cond);
    }
    if (!readCount(c, 4, n)) {
        return false;
    }
    for (int i = 0; i < n; ++i) {
        d.usedSkills.push_back(W::GetIntPtrBE(&c));
    }
    return !c.failed;
}

int orderIndex(const std::vector<BattleCharacter*>& order, BattleCharacter* ch)
{
    for (size_t i = 0; i < order.size(); ++i) {
        if (order[i] == ch) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Everything a dungeon file holds, read before anything is applied.
struct DungeonRecord {
    int gold = 0;
    int exp = 0;
    std::vector<FellowIds> fellows;
    std::vector<std::pair<int, int>> enemyStatus;
    std::vector<int> encountered;
    std::vector<MAP_TREASURE_BOX> boxes;
    std::vector<MAP_TOOL> tools;
    int room = 0;
    std::vector<int> visited;
    std::vector<EventInfo> events;
    SaveQuestInfoData info;
    std::vector<std::pair<int, savemonsterdata>> members;  // inventory id, monster
    bool hasFriend = false;
    SaveFriendData helper;
    bool battle = false;
    int turn = 0;
    int acting = 0;
    std::vector<CONTINUE_CHARACTER_DATA> characters;
    CombinationManager combo;
    bool hasCounters = false;
    bool hasFloorward = false;
    int floorward = 0;
    bool hasEscape = false;
    int escapeRate = 0;
    bool hasFloor = false;
    int floorExit = 0;
    int virtualRoom = 0;
    bool battleFinished = false;
    bool hasInfos2 = false;
    std::vector<int> infos2;
    bool hasTrigger = false;
    EventTriggerData trigger;
    EventManager::Values values[3];
    bool hasStair = false;
    bool stair = false;
    bool hasSeed = false;
    int seed = 0;
    bool hasSpeeds = false;
    std::vector<int> speeds;
};

bool readPairs(ReadCursor& c, std::vector<std::pair<int, int>>& out)
{
    int n = 0;
    if (!readCount(c, 8, n)) {
        return false;
    }
    for (int i = 0; i < n; ++i) {
        int a = W::GetIntPtrBE(&c);
        int b = W::GetIntPtrBE(&c);
        out.emplace_back(a, b);
    }
    return !c.failed;
}

bool readInts(ReadCursor& c, std::vector<int>& out)
{
    int n = 0;
    if (!readCount(c, 4, n)) {
        return false;
    }
    for (int i = 0; i < n; ++i) {
        out.push_back(W::GetIntPtrBE(&c));
    }
    return !c.failed;
}

// Groups 5 onward (the identity and the save object text are already read).
bool readDungeonBody(ReadCursor& c, DungeonRecord& r)
{
    r.gold = W::GetIntPtrBE(&c);
    r.exp = W::GetIntPtrBE(&c);
    std::vector<std::pair<int, int>> pairs;
    if (!readPairs(c, pairs)) {
        return false;
    }
    for (const auto& f : pairs) {
        r.fellows.push_back(FellowIds{f.first, f.second});
    }
    if (!readPairs(c, r.enemyStatus) || !readInts(c, r.encountered)) {
        return false;
    }
    int n = 0;
    if (!readCount(c, 12, n)) {
        return false;
    }
    for (int i = 0; i < n; ++i) {
        MAP_TREASURE_BOX box;
        box.roomNo = W::GetIntPtrBE(&c);
        box.tileIndex = W::GetIntPtrBE(&c);
        box.state = W::GetIntPtrBE(&c) != 0 ? 1 : 0;
        r.boxes.push_back(box);
    }
    if (!readCount(c, 12, n)) {
        return false;
    }
    for (int i = 0; i < n; ++i) {
        MAP_TOOL tool;
        tool.toolId = W::GetIntPtrBE(&c);
        tool.heldCount = W::GetIntPtrBE(&c);
        tool.usedCount = W::GetIntPtrBE(&c);
        r.tools.push_back(tool);
    }
    r.room = W::GetIntPtrBE(&c);
    if (!readInts(c, r.visited) || !readCount(c, 20, n)) {
        return false;
    }
    for (int i = 0; i < n; ++i) {
        EventInfo e;
        e.eventId = W::GetIntPtrBE(&c);
        e.room = W::GetIntPtrBE(&c);
        e.x = W::GetIntPtrBE(&c);
        e.y = W::GetIntPtrBE(&c);
        e.done = W::GetIntPtrBE(&c) != 0;
        r.events.push_back(e);
    }
    r.info.area = W::GetIntPtrBE(&c);
    r.info.quest = W::GetIntPtrBE(&c);
    r.info.selectFriend = W::GetIntPtrBE(&c);
    r.info.selectFriendType = W::GetIntPtrBE(&c);
    r.info.team = W::GetIntPtrBE(&c);
    r.info.extraInventryId = W::GetIntPtrBE(&c);
    if (c.failed) {
        return false;
    }

    SaveTeamData team;
    save()->getTeamDataFromSlotId(r.info.team, &team);
    for (int block = 0; block < 6; ++block) {
        int index = W::GetIntPtrBE(&c);
        if (c.failed || index < 0 || index > 5) {
            return false;
        }
        if (index < 5) {
            int place = teamPlace(team, index);
            if (place < 0) {
                continue;
            }
            savemonsterdata m;
            save()->getMonsterDataFromInventoryId(place, &m, false);
            m.inventoryId = W::GetIntPtrBE(&c);
            readMonsterInts(c, m, false);
            r.members.emplace_back(place, m);
        } else if (r.info.selectFriend > 0) {
            SaveFriendData f;
            save()->getFriendData(std::to_string(r.info.selectFriend), &f, false);
            f.usrId = W::GetIntPtrBE(&c);
            readMonsterInts(c, f.leader, true);
            f.leader.friendType = W::GetIntPtrBE(&c);
            r.hasFriend = true;
            r.helper = f;
        }
        if (c.failed) {
            return false;
        }
    }

    r.battle = W::GetBoolPtrBE(&c);
    if (c.failed) {
        return false;
    }
    if (r.battle) {
        r.turn = W::GetIntPtrBE(&c);
        r.acting = W::GetIntPtrBE(&c);
        for (bool party : {true, false}) {
            if (!readCount(c, 17, n)) {
                return false;
            }
            for (int i = 0; i < n; ++i) {
                CONTINUE_CHARACTER_DATA d;
                d.isParty = party;
                d.actionIndex = W::GetIntPtrBE(&c);
                d.id = W::GetIntPtrBE(&c);
                bool flag = W::GetBoolPtrBE(&c);
                (party ? d.isHelper : d.escaped) = flag;
                d.nowHp = W::GetIntPtrBE(&c);
                d.nowMp = W::GetIntPtrBE(&c);
                if (!readConditionsAndSkills(c, d)) {
                    return false;
                }
                r.characters.push_back(d);
            }
        }
        r.combo.load(&c);
        if (c.failed) {
            return false;
        }
        if (c.remaining() > 0) {
            r.hasCounters = true;
            for (CONTINUE_CHARACTER_DATA& d : r.characters) {
                for (CHARACTER_CONDITION& cond : d.conditions) {
                    cond.value[5] = W::GetIntPtrBE(&c);
                    cond.value[4] = W::GetIntPtrBE(&c);
                    cond.value[7] = W::GetIntPtrBE(&c);
                }
            }
        }
    }
    // Groups of later builds: each present only while bytes remain, and then whole.
    if (c.remaining() > 0) {
        r.hasFloorward = true;
        r.floorward = W::GetIntPtrBE(&c);
    }
    if (r.battle && c.remaining() > 0) {
        r.hasEscape = true;
        r.escapeRate = W::GetIntPtrBE(&c);
    }
    if (c.remaining() > 0) {
        r.hasFloor = true;
        r.floorExit = W::GetIntPtrBE(&c);
        r.virtualRoom = W::GetIntPtrBE(&c);
        r.battleFinished = W::GetBoolPtrBE(&c);
    }
    if (c.remaining() > 0) {
        r.hasInfos2 = readInts(c, r.infos2);
    }
    if (c.remaining() > 0) {
        r.hasTrigger = true;
        r.trigger.first = static_cast<unsigned>(W::GetIntPtrBE(&c));
        for (int& v : r.trigger.values) {
            v = W::GetIntPtrBE(&c);
        }
        r.trigger.flag = W::GetBoolPtrBE(&c);
        for (auto& list : r.values) {
            readPairs(c, list);
        }
    }
    if (c.remaining() > 0) {
        r.hasStair = true;
        r.stair = W::GetBoolPtrBE(&c);
    }
    if (c.remaining() > 0) {
        r.hasSeed = true;
        r.seed = W::GetIntPtrBE(&c);
    }
    if (r.battle && c.remaining() > 0) {
        r.hasSpeeds = true;
        for (size_t i = 0; i < r.characters.size(); ++i) {
            r.speeds.push_back(W::GetIntPtrBE(&c));
        }
    }
    return !c.failed;
}

// The stored battle replaces a held one in the same room only when it is further along.
bool takesOverHeldBattle(const DungeonRecord& r, PlayingDungeonManager* dungeon)
{
    if (!dungeon->isStartUpBattle() || dungeon->getNowRoomNo() != r.room) {
        return true;
    }
    bool sameEnemies = false;
    for (const CONTINUE_CHARACTER_DATA& held : dungeon->getContinueCharaList()) {
        for (const CONTINUE_CHARACTER_DATA& stored : r.characters) {
            sameEnemies = sameEnemies || (!held.isParty && !stored.isParty && held.id == stored.id);
        }
    }
    if (!sameEnemies) {
        return true;
    }
    // Both battles are measured with the stored list's count.
    unsigned n = static_cast<unsigned>(r.characters.size());
    unsigned stored = n * static_cast<unsigned>(r.turn) + static_cast<unsigned>(r.acting);
    unsigned held = n * static_cast<unsigned>(dungeon->getNowTurn()) +
                    static_cast<unsigned>(dungeon->getLastMoveCharaIndex());
    return stored > held;
}

void apply(DungeonRecord& r)
{
    BattleManager* battle = BattleManager::sharedBattleManager();
    PlayingDungeonManager* dungeon = PlayingDungeonManager::sharedPlayingDungeonManager();
    EventManager* events = EventManager::sharedEventManager();
    battle->reset();
    battle->setTotalGetGold(r.gold);
    battle->setTotalGetExp(r.exp);
    for (const FellowIds& f : r.fellows) {
        battle->createFellowIconStartUp(f.serialId, f.level);
    }
    for (const auto& e : r.enemyStatus) {
        dungeon->setEnemyStatus(e.first, e.second);
    }
    dungeon->setEncounteredEnemyList(r.encountered);
    for (const MAP_TREASURE_BOX& box : r.boxes) {
        if (box.state == 1) {
            dungeon->setTreasureBoxStatus(box.roomNo, box.tileIndex);
        }
    }
    ToolManager* bag = ToolManager::sharedToolManager();
    bag->resetTools();
    for (const MAP_TOOL& tool : r.tools) {
        // A damaged count cannot make the bag grow without bound.
        bag->restoreTool(tool.toolId, tool.heldCount, tool.usedCount);
    }
    for (int room : r.visited) {
        dungeon->setRoomStatus(room);
    }
    // The server's event list of the floor may hold the same records: each is kept once.
    std::vector<EventInfo> known = events->getEventInfoList();
    for (const EventInfo& e : r.events) {
        bool listed = std::any_of(known.begin(), known.end(), [&e](const EventInfo& k) {
            return k.eventId == e.eventId && k.room == e.room && k.x == e.x && k.y == e.y;
        });
        if (!listed) {
            events->addEventInfoList(e);
        }
    }
    SaveQuestInfoData info;
    save()->getQuestInfoData(&info);
    info.area = r.info.area;
    info.quest = r.info.quest;
    info.selectFriend = r.info.selectFriend;
    info.selectFriendType = r.info.selectFriendType;
    info.team = r.info.team;
    info.extraInventryId = r.info.extraInventryId;
    save()->setQuestInfoData(&info);
    for (const auto& member : r.members) {
        save()->setMonsterDataFromInventoryId(member.first, &member.second);
    }
    if (r.hasFriend) {
        save()->setFriendData(r.info.selectFriend, &r.helper);
    }
    if (r.battle) {
        if (r.hasSpeeds) {
            for (size_t i = 0; i < r.characters.size() && i < r.speeds.size(); ++i) {
                r.characters[i].actionSpeed = r.speeds[i];
            }
        }
        if (takesOverHeldBattle(r, dungeon)) {
            dungeon->setContinueCharaList(r.characters);
            dungeon->setNowTurn(r.turn);
            dungeon->setLastMoveCharaIndex(r.acting);
        }
        *battle->getCombinationManager() = r.combo;
        dungeon->setStartUpBattle(true);
    } else {
        dungeon->setStartUpBattle(false);
    }
    dungeon->setPrevRoomNo(r.room);
    dungeon->setNowRoomNo(r.room);
    if (r.hasFloorward) {
        dungeon->setRemainFloorwardCount(r.floorward);
    }
    if (r.hasEscape) {
        battle->setEscapeRate(r.escapeRate);
    }
    if (r.hasFloor) {
        dungeon->setFloorExitNumber(r.floorExit);
        dungeon->setVirtualNowRoomNo(r.virtualRoom);
        dungeon->setBattleFinish(r.battleFinished);
    }
    for (int v : r.infos2) {
        events->addEventInfo2List(v);
    }
    if (r.hasTrigger) {
        events->setEventTriggerData(r.trigger);
        for (int scope = 0; scope < 3; ++scope) {
            for (const auto& pair : r.values[scope]) {
                events->updateEventValue(pair.first, pair.second, scope);
            }
        }
    }
    if (r.hasStair) {
        dungeon->setVirtualStairUsed(r.stair);
    }
    if (r.hasSeed) {
        RandomGenerator::setSeed(r.seed);
    }
}

} // namespace

// ---- Mini map ----

bool ResumeSideFiles::setMiniMapnDataFromLocalStrage(const std::vector<SAVE_MINIMAP_DATA>& list)
{
    std::string p;
    W::SetIntPtrBE(p, static_cast<int>(list.size()));
    for (const SAVE_MINIMAP_DATA& d : list) {
        W::SetIntPtrBE(p, d.roomIndex);
        W::SetIntPtrBE(p, d.tagBase);
    }
    return ReadWriteBytes::writeFrameFile(kMiniMapFile, p);
}

std::vector<SAVE_MINIMAP_DATA> ResumeSideFiles::getMiniMapDataFromLocalStrage()
{
    std::vector<SAVE_MINIMAP_DATA> list;
    std::string payload;
    if (ReadWriteBytes::readFrameFile(kMiniMapFile, payload) == ReadWriteBytes::kRead) {
        ReadCursor c(payload);
        int n = 0;
        if (readCount(c, 8, n)) {
            for (int i = 0; i < n; ++i) {
                SAVE_MINIMAP_DATA d;
                d.roomIndex = W::GetIntPtrBE(&c);
                d.tagBase = W::GetIntPtrBE(&c);
                list.push_back(d);
            }
        }
        if (!c.failed) {
            return list;
        }
    }
    removeFile(kMiniMapFile);
    return {};
}

// ---- Missions ----

bool ResumeSideFiles::setMissionDataFromLocalStrage(const MissionParam& param)
{
    if (!tutorialFinished()) {
        return false;
    }
    std::string p;
    W::SetIntPtrBE(p, param.firstQuestId);
    W::SetIntPtrBE(p, param.deadFlag);
    return ReadWriteBytes::writeFrameFile(kMissionFile, p);
}

int ResumeSideFiles::getMissionDataFromLocalStrage()
{
    std::string payload;
    int result = ReadWriteBytes::readFrameFile(kMissionFile, payload);
    if (result == ReadWriteBytes::kNoFile) {
        removeFile(kMissionFile);
        return ReadWriteBytes::kNoFile;
    }
    MissionParam param;
    ReadCursor c(payload);
    if (result == ReadWriteBytes::kRead) {
        param.firstQuestId = W::GetIntPtrBE(&c);
        param.deadFlag = W::GetIntPtrBE(&c);
    }
    if (result != ReadWriteBytes::kRead || c.failed) {
        removeFile(kMissionFile);
        return ReadWriteBytes::kBadLength;
    }
    MissionManager::sharedMissionManager()->setParam(param);
    return ReadWriteBytes::kRead;
}

// ---- Dungeon ----

bool ResumeSideFiles::setDungeonDataFromLocalStrage(int room, engine::CCArray* party, engine::CCArray* enemies,
                                                    engine::CCArray* order, int turn, int actingIndex)
{
    if (!tutorialFinished()) {
        return false;
    }
    PlayingDungeonManager* dungeon = PlayingDungeonManager::sharedPlayingDungeonManager();
    EventManager* events = EventManager::sharedEventManager();
    BattleManager* battle = BattleManager::sharedBattleManager();
    SavePlayerData player;
    save()->getPlayerData(&player);
    SaveQuestInfoData info;
    save()->getQuestInfoData(&info);

    std::string p;
    W::SetIntPtrBE(p, player.usrId);
    W::SetIntPtrBE(p, info.quest);
    W::SetStringPtrBE(p, digestOf(dungeon->getSessionKey()));
    W::SetStringPtrBE(p, JsonUtil::serialize(picojson::value(dungeon->getDungeonSaveJson())));
    W::SetIntPtrBE(p, battle->getTotalGetGold());
    W::SetIntPtrBE(p, battle->getTotalGetExp());
    std::vector<FellowIds> fellows = battle->getFellowIds();
    W::SetIntPtrBE(p, static_cast<int>(fellows.size()));
    for (const FellowIds& f : fellows) {
        W::SetIntPtrBE(p, f.serialId);
        W::SetIntPtrBE(p, f.level);
    }
    std::vector<MAP_ENEMY> occupied;
    for (const MAP_ENEMY_GROUP& group : dungeon->getMapEnemyGroupList()) {
        for (const MAP_ENEMY_SLOT& slot : group.slots) {
            if (slot.enemy.enemyId > 0) {
                occupied.push_back(slot.enemy);
            }
        }
    }
    W::SetIntPtrBE(p, static_cast<int>(occupied.size()));
    for (const MAP_ENEMY& enemy : occupied) {
        W::SetIntPtrBE(p, enemy.serial);
        W::SetIntPtrBE(p, enemy.result);
    }
    std::vector<int> encountered = dungeon->getEncounteredEnemyList();
    W::SetIntPtrBE(p, static_cast<int>(encountered.size()));
    for (int e : encountered) {
        W::SetIntPtrBE(p, e);
    }
    std::vector<MAP_TREASURE_BOX> boxes = dungeon->getMapTreasureBoxList();
    W::SetIntPtrBE(p, static_cast<int>(boxes.size()));
    for (const MAP_TREASURE_BOX& box : boxes) {
        W::SetIntPtrBE(p, box.roomNo);
        W::SetIntPtrBE(p, box.tileIndex);
        W::SetIntPtrBE(p, box.state == 1 ? 1 : 0);
    }
    std::vector<MAP_TOOL> tools = dungeon->getMapToolList();
    W::SetIntPtrBE(p, static_cast<int>(tools.size()));
    for (const MAP_TOOL& tool : tools) {
        W::SetIntPtrBE(p, tool.toolId);
        W::SetIntPtrBE(p, tool.heldCount);
        W::SetIntPtrBE(p, tool.usedCount);
    }
    W::SetIntPtrBE(p, room);
    std::vector<int> visited;
    for (const MAP_ROOM& r : dungeon->getMapRoomList()) {
        if (r.state == 1) {
            visited.push_back(r.roomNo);
        }
    }
    W::SetIntPtrBE(p, static_cast<int>(visited.size()));
    for (int r : visited) {
        W::SetIntPtrBE(p, r);
    }
    std::vector<EventInfo> infos = events->getEventInfoList();
    W::SetIntPtrBE(p, static_cast<int>(infos.size()));
    for (const EventInfo& e : infos) {
        for (int v : {e.eventId, e.room, e.x, e.y, e.done ? 1 : 0}) {
            W::SetIntPtrBE(p, v);
        }
    }
    for (int v : {info.area, info.quest, info.selectFriend, info.selectFriendType, info.team, info.extraInventryId}) {
        W::SetIntPtrBE(p, v);
    }
    SaveTeamData team;
    save()->getTeamDataFromSlotId(player.teamSlot, &team);
    for (int index = 0; index < 5; ++index) {
        W::SetIntPtrBE(p, index);
        savemonsterdata m;
        int place = teamPlace(team, index);
        if (place >= 0) {
            save()->getMonsterDataFromInventoryId(place, &m, false);
            W::SetIntPtrBE(p, place);
            writeMonsterInts(p, m, false);
        }
    }
    W::SetIntPtrBE(p, 5);
    SaveFriendData helper;
    if (info.selectFriend > 0) {
        save()->getFriendData(std::to_string(info.selectFriend), &helper, false);
        W::SetIntPtrBE(p, info.selectFriend);
        writeMonsterInts(p, helper.leader, true);
        W::SetIntPtrBE(p, helper.leader.friendType);
    }

    bool running = party && enemies && order;
    W::SetBoolPtrBE(p, running);
    std::vector<BattleCharacter*> members = charactersOf(party);
    std::vector<BattleCharacter*> foes = charactersOf(enemies);
    std::vector<BattleCharacter*> all = charactersOf(order);
    if (running) {
        W::SetIntPtrBE(p, turn);
        W::SetIntPtrBE(p, actingIndex);
        W::SetIntPtrBE(p, static_cast<int>(members.size()));
        for (BattleCharacter* ch : members) {
            savemonsterdata m = ch->getParam();
            W::SetIntPtrBE(p, orderIndex(all, ch));
            W::SetIntPtrBE(p, m.inventoryId);
            W::SetBoolPtrBE(p, m.isHelper);
            W::SetIntPtrBE(p, m.now_hp);
            W::SetIntPtrBE(p, m.now_mp);
            writeConditionsAndSkills(p, ch);
        }
        W::SetIntPtrBE(p, static_cast<int>(foes.size()));
        for (BattleCharacter* ch : foes) {
            savemonsterdata m = ch->getParam();
            W::SetIntPtrBE(p, orderIndex(all, ch));
            W::SetIntPtrBE(p, ch->getAllEnemyIndex());
            W::SetBoolPtrBE(p, ch->getAlreadyEscaped());
            W::SetIntPtrBE(p, m.now_hp);
            W::SetIntPtrBE(p, m.now_mp);
            writeConditionsAndSkills(p, ch);
        }
        saveCombinationData(p);
        for (const std::vector<BattleCharacter*>* side : {&members, &foes}) {
            for (BattleCharacter* ch : *side) {
                for (const CHARACTER_CONDITION& cond : ch->getConditionList()) {
                    W::SetIntPtrBE(p, cond.value[5]);
                    W::SetIntPtrBE(p, cond.value[4]);
                    W::SetIntPtrBE(p, cond.value[7]);
                }
            }
        }
    }
    W::SetIntPtrBE(p, dungeon->getRemainFloorwardCount());
    if (running) {
        W::SetIntPtrBE(p, battle->getEscapeRate());
    }
    W::SetIntPtrBE(p, dungeon->getFloorExitNumber());
    W::SetIntPtrBE(p, dungeon->getVirtualNowRoomNo());
    W::SetBoolPtrBE(p, dungeon->getBattleFinish());
    std::vector<int> infos2 = events->getEventInfo2List();
    W::SetIntPtrBE(p, static_cast<int>(infos2.size()));
    for (int v : infos2) {
        W::SetIntPtrBE(p, v);
    }
    EventTriggerData trigger = events->getEventTriggerData();
    W::SetIntPtrBE(p, trigger.first > static_cast<unsigned>(INT_MAX) ? INT_MAX : static_cast<int>(trigger.first));
    for (int v : trigger.values) {
        W::SetIntPtrBE(p, v);
    }
    W::SetBoolPtrBE(p, trigger.flag);
    for (const EventManager::Values& list : {events->getEventRoomLocalValueList(), events->getEventFloorLocalValueList(),
                                              events->getEventSystemValueList()}) {
        W::SetIntPtrBE(p, static_cast<int>(list.size()));
        for (const auto& pair : list) {
            W::SetIntPtrBE(p, pair.first);
            W::SetIntPtrBE(p, pair.second);
        }
    }
    W::SetBoolPtrBE(p, dungeon->getVirtualStairUsed());
    W::SetIntPtrBE(p, RandomGenerator::getSeed());
    if (running) {
        for (const std::vector<BattleCharacter*>* side : {&members, &foes}) {
            for (BattleCharacter* ch : *side) {
                W::SetIntPtrBE(p, ch->getActionCorrectSpeed());
            }
        }
    }
    return ReadWriteBytes::writeFrameFile(kDungeonFile, p);
}

int ResumeSideFiles::getDungeonDataFromLocalStrage()
{
    std::string payload;
    int result = ReadWriteBytes::readFrameFile(kDungeonFile, payload);
    if (result == ReadWriteBytes::kNoFile) {
        removeFile(kDungeonFile);
        return ReadWriteBytes::kNoFile;
    }
    if (result != ReadWriteBytes::kRead) {
        removeFile(kDungeonFile);
        return ReadWriteBytes::kBadLength;
    }
    ReadCursor c(payload);
    SavePlayerData player;
    save()->getPlayerData(&player);
    PlayingDungeonManager* dungeon = PlayingDungeonManager::sharedPlayingDungeonManager();
    int userId = W::GetIntPtrBE(&c);
    int quest = W::GetIntPtrBE(&c);
    std::string digest = W::GetStringPtrBE(&c);
    if (c.failed) {
        removeFile(kDungeonFile);
        return ReadWriteBytes::kBadLength;
    }
    if (userId != player.usrId || quest != dungeon->getQuestId() || digest != digestOf(dungeon->getSessionKey())) {
        removeFile(kDungeonFile);
        return ReadWriteBytes::kNoFile;
    }
    (void)W::GetStringPtrBE(&c);  // the save object text: not read back
    DungeonRecord record;
    if (c.failed || !readDungeonBody(c, record)) {
        removeFile(kDungeonFile);
        return ReadWriteBytes::kBadLength;
    }
    apply(record);
    return ReadWriteBytes::kRead;
}

// ---- Removal ----

bool ResumeSideFiles::deleteOptionDataFromLocalStrage() { return removeFile(kOptionFile); }
bool ResumeSideFiles::deleteTopMessageFromLocalStrage() { return removeFile(kTopMessageFile); }
bool ResumeSideFiles::deleteMiniMapDataFromLocalStrage() { return removeFile(kMiniMapFile); }

bool ResumeSideFiles::deleteMissionDataFromLocalStrage()
{
    bool removed = removeFile(kMissionFile);
    if (!removed) {
        MissionManager::sharedMissionManager()->init();
    }
    return removed;
}

bool ResumeSideFiles::deleteDungeonDataFromLocalStrage() { return removeFile(kDungeonFile); }
bool ResumeSideFiles::deleteRaidDataFromLocalStrage() { return removeFile(kRaidFile); }

void ResumeSideFiles::saveCombinationData(std::string& out)
{
    BattleManager::sharedBattleManager()->getCombinationManager()->save(out);
}

void ResumeSideFiles::loadCombinationData(ReadCursor* cursor)
{
    BattleManager::sharedBattleManager()->getCombinationManager()->load(cursor);
}

#include "map/PlayingDungeonManager.h"

#include "battle/BattleManager.h"
#include "battle/RaidBattleManager.h"
#include "common/CCLocalizedString.h"
#include "common/KvCommon.h"
#include "common/KvSettings.h"
#include "data/KvSaveDataManager.h"
#include "data/MissionManager.h"
#include "map/EventManager.h"

namespace {

const int kExitBase = 90920000;
const int kUnkeyedTool = 900505;  // counted under second key 0 whatever the caller passes

int exitScramble()
{
    return static_cast<int>(KvSettings::getNumber(KvSetting::ExitNumberScramble));
}

} // namespace

PlayingDungeonManager* PlayingDungeonManager::sharedPlayingDungeonManager()
{
    static PlayingDungeonManager* instance = new PlayingDungeonManager();
    return instance;
}

PlayingDungeonManager::~PlayingDungeonManager() = default;

void PlayingDungeonManager::setRoomStatus(int room)
{
    for (MAP_ROOM& r : m_rooms) {
        if (r.roomNo == room) {
            r.state = 1;
        }
    }
    if (room != m_nowRoom) {
        m_prevRoom = m_nowRoom;
    }
    m_nowRoom = room;
}

void PlayingDungeonManager::setEnemyStatus(int serial, int status)
{
    for (MAP_ENEMY_GROUP& group : m_enemyGroups) {
        for (MAP_ENEMY_SLOT& slot : group.slots) {
            if (slot.enemy.serial == serial) {
                slot.enemy.result = status;
                break;
            }
        }
    }
}

void PlayingDungeonManager::setTreasureBoxStatus(int room, int tileIndex)
{
    for (MAP_TREASURE_BOX& box : m_boxes) {
        if (box.roomNo == room && box.tileIndex == tileIndex) {
            box.state = 1;
        }
    }
}

namespace {

void countTool(std::vector<MAP_TOOL>& tools, int toolId, int status, int subKey, bool bySubKey)
{
    bool matched = false;
    for (MAP_TOOL& tool : tools) {
        if (tool.toolId != toolId || (bySubKey && tool.subKey != subKey)) {
            continue;
        }
        matched = true;
        if (status == TOOL_STATUS_GAINED) {
            ++tool.heldCount;
        } else if (status == TOOL_STATUS_USED) {
            --tool.heldCount;
            ++tool.usedCount;
        }
    }
    if (!matched) {
        tools.push_back(MAP_TOOL{toolId, bySubKey ? subKey : 0, 1, 0});
    }
}

} // namespace

void PlayingDungeonManager::setToolStatus(int toolId, int status)
{
    countTool(m_tools, toolId, status, 0, false);
}

void PlayingDungeonManager::setToolStatus(int toolId, int status, int subKey)
{
    countTool(m_tools, toolId, status, toolId == kUnkeyedTool ? 0 : subKey, true);
}

int PlayingDungeonManager::encodeExitNumber(int exitNumber)
{
    int r = KvCommon::getRandValue(100, 999);
    return r + ((exitNumber % 10000) ^ (r + exitScramble())) * 1000;
}

int PlayingDungeonManager::decodeExitNumber(int value) const
{
    return ((value / 1000) ^ ((value % 1000) + exitScramble())) + kExitBase;
}

void PlayingDungeonManager::saveMissionData()
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    MissionManager* missions = MissionManager::sharedMissionManager();
    if (save->getMissionDataFromLocalStrage() != 0) {
        missions->init();
    }
    MissionParam param;
    missions->getParam(param);
    save->setMissionDataFromLocalStrage(param);
}

std::string PlayingDungeonManager::getMissionStateString(int) const
{
    return CCLocalizedString("PLAYINGDUNGEONMANAGER_1681_0", nullptr);
}

int PlayingDungeonManager::getLastBattleMonsterIndex() const
{
    if (!m_startUpBattle) {
        return -1;
    }
    for (const CONTINUE_CHARACTER_DATA& c : m_continue) {
        if (!c.isParty) {
            return c.id;
        }
    }
    return -1;
}

void PlayingDungeonManager::deserializeForBattle()
{
    if (!m_startUpBattle) {
        return;
    }
    m_startUpBattle = false;
    BattleManager::sharedBattleManager()->setContinueBattle(m_continue, m_lastMove, m_nowTurn);
}

void PlayingDungeonManager::deserializeForRaidBattle()
{
    RaidBattleManager* raid = RaidBattleManager::sharedInstance();
    if (m_startUpBattle && raid) {
        raid->setContinueBattle(m_continue, m_lastMove, m_nowTurn);
    }
}

void PlayingDungeonManager::unset()
{
    m_startUpDungeon = false;
    m_startUpBattle = false;
    m_expAtEscape = false;
    m_saveJson.clear();
    m_stages.clear();
    clearFloorLists();
    m_continue.clear();
    m_supportPoint = 0;
    EventManager::sharedEventManager()->unset();
}

void PlayingDungeonManager::clearFloorLists()
{
    m_rooms.clear();
    m_roomTiles.clear();
    m_enemyGroups.clear();
    m_monsterEvents.clear();
    m_boxes.clear();
    m_treasures.clear();
    m_tools.clear();
    m_encountered.clear();
}

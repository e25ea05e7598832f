#include "map/PlayingDungeonManager.h"

#include "battle/BattleManager.h"

PlayingDungeonManager* PlayingDungeonManager::sharedPlayingDungeonManager()
{
    static PlayingDungeonManager* instance = new PlayingDungeonManager();
    return instance;
}

void PlayingDungeonManager::setEnemyStatus(int number, int status)
{
    for (MapEnemyGroup& group : m_enemyGroups) {
        for (MapEnemySlot& slot : group.slots) {
            if (slot.number == number) {
                slot.status = status;
            }
        }
    }
}

void PlayingDungeonManager::setTreasureBoxStatus(int room, int box)
{
    for (MapTreasureBox& b : m_boxes) {
        if (b.room == room && b.box == box) {
            b.opened = true;
        }
    }
}

void PlayingDungeonManager::setRoomStatus(int room)
{
    for (MapRoom& r : m_rooms) {
        if (r.number == room) {
            r.visited = true;
        }
    }
    m_prevRoom = m_nowRoom;
    m_nowRoom = room;
}

void PlayingDungeonManager::setToolStatus(int toolId, int status, int unit)
{
    MapTool* entry = nullptr;
    for (MapTool& tool : m_tools) {
        if (tool.toolId == toolId) {
            entry = &tool;
            break;
        }
    }
    if (!entry) {
        MapTool tool;
        tool.toolId = toolId;
        tool.unit = unit;
        m_tools.push_back(tool);
        entry = &m_tools.back();
    }
    if (status == 1) {
        ++entry->count;
    } else if (status == 2) {
        entry->count = entry->count > 0 ? entry->count - 1 : 0;
        ++entry->usedCount;
    }
}

void PlayingDungeonManager::deserializeForBattle()
{
    if (!m_startUpBattle) {
        return;
    }
    m_startUpBattle = false;
    BattleManager::sharedBattleManager()->setContinueBattle(m_continue, m_lastMove, m_nowTurn);
}

namespace {

float rateOf(const picojson::object& save, const char* key)
{
    auto it = save.find(key);
    return it != save.end() && it->second.is<double>() ? static_cast<float>(it->second.get<double>()) : 1.f;
}

} // namespace

float PlayingDungeonManager::getRateExp() const { return rateOf(m_saveJson, "rate_exp"); }

float PlayingDungeonManager::getRateGold() const { return rateOf(m_saveJson, "rate_gold"); }

#include "map/PlayingDungeonManager.h"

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

#include "map/MapData.h"

#include <vector>

#include "map/PlayingDungeonManager.h"

namespace {

// The last stage record with that id (a loaded floor has one).
bool findStage(int stageId, MAP_STAGE& out)
{
    bool found = false;
    for (const MAP_STAGE& s : PlayingDungeonManager::sharedPlayingDungeonManager()->getMapStageList()) {
        if (s.stageId == stageId) {
            out = s;
            found = true;
        }
    }
    return found;
}

} // namespace

engine::CCSize MapData::GetStageSize(int stageId)
{
    MAP_STAGE stage;
    if (!findStage(stageId, stage)) {
        return engine::CCSize(0, 0);
    }
    return engine::CCSize(static_cast<float>(stage.columnCount), static_cast<float>(stage.rowCount));
}

int MapData::GetStageMap(int stageId, int x, int y)
{
    MAP_STAGE stage;
    return findStage(stageId, stage) ? x + y * stage.columnCount : x;
}

MAP_ROOM MapData::GetRoomData(int stageId, int n)
{
    int seen = 0;
    for (const MAP_ROOM& r : PlayingDungeonManager::sharedPlayingDungeonManager()->getMapRoomList()) {
        if (r.stageId == stageId && seen++ == n) {
            return r;
        }
    }
    return MAP_ROOM();
}

int MapData::GetRoomCount(int stageId)
{
    int count = 0;
    for (const MAP_ROOM& r : PlayingDungeonManager::sharedPlayingDungeonManager()->getMapRoomList()) {
        count += r.stageId == stageId ? 1 : 0;
    }
    return count;
}

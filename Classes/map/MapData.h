#pragma once
// Queries over the running floor's stage and room lists: the grid's size, a cell's room index
// and the rooms of a stage. Keeps nothing; each query reads a fresh copy of the list.

#include "engine/base/CCGeometry.h"
#include "map/DungeonMapRecords.h"

class MapData {
public:
    // (columns, rows) of the stage; (0, 0) when there is none.
    static engine::CCSize GetStageSize(int stageId);
    // x + y * columns; x when there is no such stage.
    static int GetStageMap(int stageId, int x, int y);
    // The n-th room of the stage in list order; all zeros when it has fewer.
    static MAP_ROOM GetRoomData(int stageId, int n);
    static int GetRoomCount(int stageId);
};

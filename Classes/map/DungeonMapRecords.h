#pragma once
// The running dungeon's map records that the dungeon file keeps.

#include <vector>

struct MapEnemySlot {
    int enemyId = 0;  // occupied when above 0
    int status = 0;
    int number = 0;   // the slot's running enemy number
};

struct MapEnemyGroup {
    MapEnemySlot slots[5];
};

struct MapTreasureBox {
    int room = 0;
    int box = 0;
    bool opened = false;
};

struct MapTool {
    int toolId = 0;
    int unit = 0;
    int count = 0;
    int usedCount = 0;
};

struct MapRoom {
    int number = 0;
    bool visited = false;
};

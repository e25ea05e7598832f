#pragma once
// The running dungeon's floor records: plain structures of 32-bit ints, held by value.

#include <cstdint>

// A floor's room grid.
struct MAP_STAGE {
    int stageId = 0;
    int rowCount = 0;     // "longRoomCountMAX"
    int columnCount = 0;  // "wideRoomCountMAX"
};

struct MAP_ROOM {
    int stageId = 0;
    int roomNo = 0;
    int eventId = 0;
    int movable = 0;  // bits 1 right, 2 left, 4 down, 8 up; 16 a corridor cell
    int imageId = 0;
    int messageNo[5] = {0, 0, 0, 0, 0};
    int state = 0;  // 1 once visited
};

struct MAP_ROOM_TILE {
    int stageId = 0;
    int roomNo = 0;
    int tileIndex = 0;
    int imageId = 0;
    int type = 0;
    int zIndex = 0;
    int reserved = 0;
};

// One enemy as the server sent it; ten zeros is an empty slot.
struct MAP_ENEMY {
    int monsterId = 0;
    int level = 0;
    int position = 0;  // tile index in the room
    int fellowLevel = 0;
    int fellowRatio = 0;
    int escapeRatio = 0;
    bool bossFlag = false;  // the two flags share one word
    bool eventFlag = false;
    uint8_t flagPadding[2] = {0, 0};
    int enemyId = 0;
    int result = 0;  // ENEMY_STATUS_TYPE
    int serial = 0;  // 1, 2, 3 ... in building order; 0 for an empty slot
};

struct MAP_ENEMY_SLOT {
    MAP_ENEMY enemy;
    int slotNo = 0;  // 1 to 5
    int reserved = 0;
};

struct MAP_ENEMY_GROUP {
    int groupId = 0;
    int reserved = 0;
    MAP_ENEMY_SLOT slots[5];
    int roomNo = 0;
    int boxTileIndex = 0;  // the treasure box the group guards; 0 for a room's own group
    int boxFlag = 0;       // 1 when the group guards a treasure box
};

struct MAP_MONSTER_EVENT {
    int stageId = 0;
    int roomNo = 0;
    int reserved = 0;
    int groupId = 0;
    int actionFlag = 0;
    int messageNo[5] = {0, 0, 0, 0, 0};
};

struct MAP_TREASURE_BOX {
    int stageId = 0;
    int roomNo = 0;
    int tileIndex = 0;
    int itemId = 0;
    int enemyGroupId = 0;  // -1 a locked box, above 0 the group guarding it
    int imageId = 0;
    int reserved[5] = {0, 0, 0, 0, 0};
    int state = 0;  // 1 once opened
    int num = 0;
};

// Nothing fills the treasure list; it is cleared and copied with the others.
struct MAP_TREASURE {
    int stageId = 0;
    int roomNo = 0;
    int itemId = 0;
    int num = 0;
};

struct MAP_TOOL {
    int toolId = 0;
    int subKey = 0;  // always 0 for tool 900505
    int heldCount = 0;
    int usedCount = 0;
};

enum ENEMY_STATUS_TYPE { ENEMY_STATUS_ALIVE = 0, ENEMY_STATUS_DEFEATED = 1, ENEMY_STATUS_ESCAPED = 2, ENEMY_STATUS_LEFT = 3 };
enum TOOL_STATUS_TYPE { TOOL_STATUS_GAINED = 1, TOOL_STATUS_USED = 2 };

// The live state of one room tile, parallel to the room-tile list: bit 0 enabled, bit 1 visible.
struct MAP_ROOM_TILE_INFO {
    int flags = 3;
};

// How a damage floor hurts (what each kind does is the map layer's).
enum MAP_DAMAGE_STATUS { MAP_DAMAGE_NONE = 0, MAP_DAMAGE_NORMAL = 1, MAP_DAMAGE_KIND2 = 2, MAP_DAMAGE_KIND3 = 3, MAP_DAMAGE_KIND4 = 4 };

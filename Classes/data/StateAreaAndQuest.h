#pragma once
// The area and quest last chosen in one world of the quest map.

struct StateAreaAndQuest {
    int worldId = 1;
    int areaId = 1;
    int questId = 0;    // the quest's id with last digit 1
    int areaIndex = 0;  // position among the opened areas of the world
    int questIndex = 0; // position in the area
    bool directAccess = false;

    void reset() { *this = StateAreaAndQuest(); }
};

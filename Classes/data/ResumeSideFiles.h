#pragma once
// The side files that let an interrupted dungeon resume: "C001.bin" mini map, "M001.bin"
// missions, "D101.bin" the running dungeon; and the removal of every side file. Writers
// write only once the tutorial is finished (step 100). A dungeon file is read whole into a
// local record and applied only when it read completely and belongs to this player, quest
// and dungeon session. Main thread only.

#include <string>
#include <vector>

#include "data/MissionParam.h"
#include "map/SAVE_MINIMAP_DATA.h"

namespace engine {
class CCArray;
} // namespace engine

struct ReadCursor;

class ResumeSideFiles {
public:
    static bool setMiniMapnDataFromLocalStrage(const std::vector<SAVE_MINIMAP_DATA>& list);
    // The list; a missing or bad file is deleted and gives an empty list.
    static std::vector<SAVE_MINIMAP_DATA> getMiniMapDataFromLocalStrage();
    static bool setMissionDataFromLocalStrage(const MissionParam& param);
    // 0 read (into the mission tracker), 1 no file, 3 bad file (deleted).
    static int getMissionDataFromLocalStrage();
    // The party, enemies and action order are arrays of BattleCharacter; a battle is stored
    // when all three are given.
    static bool setDungeonDataFromLocalStrage(int room, engine::CCArray* party, engine::CCArray* enemies,
                                              engine::CCArray* order, int turn, int actingIndex);
    // 0 restored, 1 no file or another player's, quest's or session's (deleted), 3 bad file
    // (deleted, nothing applied).
    static int getDungeonDataFromLocalStrage();

    static bool deleteOptionDataFromLocalStrage();
    static bool deleteTopMessageFromLocalStrage();
    static bool deleteMiniMapDataFromLocalStrage();
    static bool deleteMissionDataFromLocalStrage();
    static bool deleteDungeonDataFromLocalStrage();
    static bool deleteRaidDataFromLocalStrage();

    static void saveCombinationData(std::string& out);
    static void loadCombinationData(ReadCursor* cursor);
    static bool setDungeonStartDataFromLocalStrage(int) { return true; }
    static int getDungeonStartDataFromLocalStrage() { return 0; }
    static bool deleteDungeonStartDataFromLocalStrage() { return true; }
};

#pragma once
// The dungeon about to be entered: the chosen quest and area, the area map's scale and
// position, the chosen helper and the random seeds of the run.

#include <string>
#include <vector>

#include "engine/base/CCGeometry.h"

namespace engine {
class CCDictionary;
} // namespace engine

class DungeonSelect {
public:
    static void clear();
    static void setAreaMap(float scale, float x, float y);
    static bool isTutorial();  // the saved tutorial step is below 100
    static int getStoryType(); // the special quest's story type, 0 for a normal quest
    // The chosen helper's dictionary (created on first use, kept for the process).
    static engine::CCDictionary* getGeustData();

    static std::string sessionKey;
    static std::string questId;  // decimal text
    static std::string areaId;   // decimal text
    static float areaMapScale;
    static engine::CCPoint areaMapPos;
    static engine::CCDictionary* geustData;
    static std::vector<int> stageRandomSeed;
    static int unitRandomSeed;
    static int tutorialNo;
    static bool bootLocalSave;
};

#pragma once
// Rules of the game itself: the stat curve of a monster by level, the extra stats above the
// level cap, spending stones, rarity badges, the quests and areas that open menus and the
// second world, and the random seeds of a quest run. Main thread only.

#include <picojson.h>

#include <string>
#include <vector>

struct savemonsterdata;
struct SavePlayerData;

class QuorvathCommon {
public:
    // roundf(low + (high - low) x r^(growth / 100)) with r = (level - 1) / (maxLevel - 1) and
    // a divisor below 1 taken as 1.
    static int calcStatusParameter(int level, int maxLevel, int low, int high, int growth);
    static int calcStatusParameter(int level, int maxLevel, int low, int high, int growth, int step);
    // The gain of one stat (1 HP ... 6 intelligence) for a level above the kind's cap; 0 at or
    // below it.
    static int calcStatusExtraParameter(int serialId, int level, int monsterType, int stat);
    // Adds the six gains to a stepped-up monster above minLevel.
    static void calcStatusExtraParameter(savemonsterdata* m, int ignored, int minLevel);
    static int calcStatusExtraParameter(int, int, int, int, int, int, int, int);
    static int checkLimitStatusExtraParameter(int& value, int, int, int);
    static std::vector<picojson::value> getExPowerupCalcStatus();
    // Entries [monster type, stat, rounding mode]: mode 1 rounds up, others down.
    static void parseExPowerupCalcStatus(const std::vector<picojson::value>& list);

    // Spends cost stones, free ones first; false (nothing changed) when there are too few.
    static bool calcCoinNum(SavePlayerData* player, int cost);
    static float calcViewCoins(int n);
    static float getFreeSpace();

    static std::string getRarityIconFileName(int rarity);  // "" outside 1 to 8

    static bool isReleaseShopMenuQuest(int questId);
    static bool isReleaseMenuQuest(int questId);
    static bool isReleaseExQuestCleared();
    static bool isReleaseNewWorldArea(int areaId);
    static int getReleaseNewWorldQuestId();
    static bool isReleaseNewWorldQuestCleared();
    static int getReleaseNewWorldQuestLastFloorId();
    static bool isReleaseNewWorldQuest(int id);

    // The stage seeds of the chosen special quest and the unit seed, which it returns.
    static int makeQuorvathRandomSeed();

    static std::vector<picojson::value> m_exPowerupCalcStatus;
};

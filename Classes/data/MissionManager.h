#pragma once
// Quest missions: their localised names, state texts, rewards and icons, and the two mission
// values that outlive a quest (the first quest id and the death flag).

#include <string>
#include <vector>

#include "data/MissionParam.h"

class MissionManager {
public:
    static MissionManager* sharedMissionManager();

    void init();  // values and counters 0, lists empty
    void setParam(const MissionParam& param);
    void getParam(MissionParam& param);

    // The mission text of a type with its condition values (a missing value counts as 0).
    std::string getMissionName(int type, const std::vector<int>& values);
    std::string getMissionStateInit(int type, const std::vector<int>& values);
    std::string getMissionStateComplete(int type, const std::vector<int>& values);
    // One line per reward of the group.
    std::string getMissionReward(int rewardGroupId);
    // The quest's missions not in its achieved list, ascending.
    std::vector<int> getNonCompleteMission(int questId);
    std::string getIconResourceName(int questId, int missionId, bool small);
    static std::vector<std::string> split(const std::string& text, const std::string& delimiter);

    static int m_firstQuestId;
    static int m_deadFlag;
    static int m_dungeonMonsterNum;
    static int m_defeatDungeonMonsterNum;
    static int m_useItemFlag;
    static int m_treasureNum;
    static int m_openTreasureNum;
    static int m_kirakiraNum;
    static int m_openKirakiraNum;
    static int m_barrelNum;
    static int m_breakBarrelNum;
    static int m_potNum;
    static int m_breakPotNum;
    static std::vector<int> m_getItem;
    static std::vector<int> m_getMonster;

private:
    MissionManager() = default;
};

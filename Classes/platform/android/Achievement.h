#pragma once
// Achievements and leaderboards of the platform's game service, reached through the
// activity. Scenes queue what happened during play and report it when they decide:
// achievement keys ("no_" and two digits), skills used in a quest, the party of the finished
// quest and the skills a monster had before its rebirth.

#include <string>
#include <vector>

class Achievement {
public:
    static void unlockAchievement(const char* key);
    static void unlockAchievementLibrary(const char* key);
    static void sendAchievement();       // unlocks the queued keys in order, then empties the queue
    static void sendAchievementSkill();  // unlockAchievementSkill for each queued skill, then empties the queue
    // "no_21" to "no_27" when the first six queued monster kinds share a monster type 1 to 7.
    static void sendAchievementType();
    // The monster achievements of an obtained kind: check 5 and 6 by its motion, 3 by its id.
    static void unlockAchievementMonster(int monsterId, int check);
    static void unlockAchievementSkill(int skillId);
    // Unlocks "no_79" when the new skill is none of the queued base skills, emptying all queues.
    static void sendAchievementTransmigration(int skillId);
    static void unlockAchievementGold(int gold);
    static void unlockAchievementRank(int grade);
    static void unlockAchievementQuest(int questId);
    static void clear();  // empties the four queues

    static void setRetire(bool retire);
    static bool getRetire();

    static void showAchievements();
    static void showLeaderboards();
    static void showHideGoogleButton(bool show);
    static bool isLogin();  // signed in to the achievement service

    // The pending queues, filled by the scenes.
    static std::vector<std::string> getAchievementData;  // achievement keys
    static std::vector<int> getAchievementSkillData;     // skill ids used during a quest
    static std::vector<int> getAchievementTypeData;      // monster ids of the finished quest's party
    static std::vector<int> getBaseSkillData;            // skill ids before a rebirth
    static bool isRetire;                                // the last quest was given up
};

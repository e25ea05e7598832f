#pragma once
// The skills as the battle and the menus use them: a skill prepared from its master row, its
// texts, and the executions left of the skill being used. One shared instance, made on first use.

#include <string>
#include <unordered_map>

#include "data/MasterSkillData.h"

// A prepared skill.
struct BATTLE_SKILL_PARAMETER {
    int category = 2;          // 0 damage, 1 recovery, 2 other
    bool deathMark = false;    // may strike a fallen enemy down for good
    bool rebirthMark = false;  // aims at fallen allies
    int idClass = 1;           // id / 10000000
    int targetClass = 6;       // 1 one enemy, 2 all enemies, 3 the actor, 4 one ally, 5 the party, 6 everyone
    int useMp = 0;
    int useMpType = 0;  // 0 fixed, 1 use_mp / 100 x current MP
    int iconNo = 1;     // bg_color
    int attribute = 0;  // attribute_1
    int id = 0;
    bool notListed = false;  // available_type 1: kept out of the battle list
    MasterSkillData master;

    // The flag "check_type_<n>" (1 to 26); 0 for any other n, never past the record.
    int checkType(int n) const;
};

class SkillManager {
public:
    static SkillManager* sharedSkillManager();

    // A missing skill gives the reset row (no name, cost 0, target class 6) and category 2.
    BATTLE_SKILL_PARAMETER getSkillParam(int skillId);
    // The same, kept for the battle being fought (master data does not change during one).
    const BATTLE_SKILL_PARAMETER& getBattleSkillParam(int skillId);
    // Forgets the kept skills; each battle's set-up calls it.
    void resetBattleSkills() { m_battleSkills.clear(); }
    // The use text formatted with the actor's name, then the skill's name.
    std::string getSkillUseMessage(int skillId, const std::string& actorName);
    // "%s" and "%d" filled in the order they stand; "" when the text is empty or the row is 55.
    std::string getSkillResultMessage(int skillId, const std::string& actorName, const std::string& targetName,
                                      int amount);
    // "%s" filled with the name; "" when the skill has no miss text.
    std::string getSkillMissMessage(int skillId, const std::string& name);
    // The same texts of a prepared skill (its master row is not read again).
    std::string getSkillUseMessage(const BATTLE_SKILL_PARAMETER& skill, const std::string& actorName);
    std::string getSkillResultMessage(const BATTLE_SKILL_PARAMETER& skill, const std::string& targetName, int amount);
    std::string getSkillMissMessage(const BATTLE_SKILL_PARAMETER& skill, const std::string& name);

    // Executions of the skill in use: drawn when it starts, one spent per execution.
    void startExecution(const BATTLE_SKILL_PARAMETER& skill);
    void spendExecution() { m_lastExecCount = m_lastExecCount > 0 ? m_lastExecCount - 1 : 0; }
    void clearExecution() { m_lastExecCount = 0; }
    int getLastExecCount() const { return m_lastExecCount; }
    bool isWaitTimeNone() const { return false; }

private:
    int m_lastExecCount = 0;
    std::unordered_map<int, BATTLE_SKILL_PARAMETER> m_battleSkills;
};

#pragma once
// One combatant. For now what the dungeon file stores of it: its monster record, conditions,
// used single-use skills, enemy index, escape flag and action speed.

#include <vector>

#include "battle/CharacterCondition.h"
#include "battle/savemonsterdata.h"
#include "engine/base/CCObject.h"

class BattleCharacter : public engine::CCObject {
public:
    static BattleCharacter* create();

    savemonsterdata getParam() const { return m_param; }
    void setParam(const savemonsterdata& param) { m_param = param; }
    std::vector<CHARACTER_CONDITION> getConditionList() const { return m_conditions; }
    void setConditionList(const std::vector<CHARACTER_CONDITION>& list) { m_conditions = list; }
    std::vector<int> getUsedSkillList() const { return m_usedSkills; }
    void setUsedSkillList(const std::vector<int>& list) { m_usedSkills = list; }
    int getAllEnemyIndex() const { return m_allEnemyIndex; }
    void setAllEnemyIndex(int index) { m_allEnemyIndex = index; }
    bool getAlreadyEscaped() const { return m_escaped; }
    void setAlreadyEscaped(bool escaped) { m_escaped = escaped; }
    int getActionCorrectSpeed() const { return m_actionSpeed; }
    void setActionCorrectSpeed(int speed) { m_actionSpeed = speed; }

private:
    savemonsterdata m_param;
    std::vector<CHARACTER_CONDITION> m_conditions;
    std::vector<int> m_usedSkills;
    int m_allEnemyIndex = 0;
    bool m_escaped = false;
    int m_actionSpeed = 0;
};

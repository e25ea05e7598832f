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

    // What the raid resume file adds: turn state, and a borrowed leader's friend.
    int getActionIndex() const { return m_actionIndex; }
    void setActionIndex(int index) { m_actionIndex = index; }
    bool getDoDefense() const { return m_doDefense; }
    void setDoDefense(bool defending) { m_doDefense = defending; }
    int getTention() const { return m_tention; }
    void setTention(int tension) { m_tention = tension; }
    bool getIsLeader() const { return m_isLeader; }
    void setIsLeader(bool leader) { m_isLeader = leader; }
    int getAttackDamageValue() const { return m_attackDamageValue; }
    void setAttackDamageValue(int value) { m_attackDamageValue = value; }
    bool getCompleteAddConditionForProperty() const { return m_completeAddConditionForProperty; }
    void setCompleteAddConditionForProperty(bool done) { m_completeAddConditionForProperty = done; }
    int getSeedForProperty() const { return m_seedForProperty; }
    void setSeedForProperty(int seed) { m_seedForProperty = seed; }
    int getViewerId() const { return m_viewerId; }  // the friend's user id
    void setViewerId(int id) { m_viewerId = id; }
    int getSupportIndex() const { return m_supportIndex; }  // its raid support slot
    void setSupportIndex(int index) { m_supportIndex = index; }

private:
    savemonsterdata m_param;
    std::vector<CHARACTER_CONDITION> m_conditions;
    std::vector<int> m_usedSkills;
    int m_allEnemyIndex = 0;
    bool m_escaped = false;
    int m_actionSpeed = 0;
    int m_actionIndex = 0;
    bool m_doDefense = false;
    int m_tention = 0;
    bool m_isLeader = false;
    int m_attackDamageValue = 0;
    bool m_completeAddConditionForProperty = false;
    int m_seedForProperty = 0;
    int m_viewerId = 0;
    int m_supportIndex = 0;
};

#include "battle/SkillManager.h"

#include <vector>

#include "battle/BattleText.h"
#include "battle/RandomGenerator.h"
#include "data/DataManagers.h"
#include "data/KvMasterDataManager.h"
#include "data/MasterSkillData.h"
#include "data/MasterSkillMessageData.h"

namespace {

constexpr int kProcessRevival = 4;   // process id of a skill that revives
constexpr int kProcessDeath = 5;     // process id of a skill that strikes down at once
constexpr int kNoResultMessage = 55;  // message row whose result text is never shown

// The message row of a skill row (reset when missing; a missing skill has row 0).
MasterSkillMessageData messageOf(const MasterSkillData& row)
{
    MasterSkillMessageData message;
    master()->initSkillMessageData(&message);
    if (row.id != 0) {
        master()->getSkillMessageData(row.skill_message_id, &message);
    }
    return message;
}

} // namespace

int BATTLE_SKILL_PARAMETER::checkType(int n) const
{
    return n >= 1 && n <= MasterSkillData::kCheckTypes ? master.check_type[n - 1] : 0;
}

SkillManager* SkillManager::sharedSkillManager()
{
    static SkillManager manager;
    return &manager;
}

BATTLE_SKILL_PARAMETER SkillManager::getSkillParam(int skillId)
{
    BATTLE_SKILL_PARAMETER p;
    master()->getSkillData(skillId, &p.master);
    const MasterSkillData& m = p.master;
    p.id = m.id;
    p.idClass = m.id_class;
    p.targetClass = m.id_group;
    p.useMp = m.use_mp;
    p.useMpType = static_cast<int>(m.use_mp_type);
    p.iconNo = m.bg_color;
    p.attribute = m.attribute_1;
    p.notListed = m.available_type == 1;
    p.rebirthMark = m.process_id_1 == kProcessRevival;
    p.deathMark = m.process_id_1 == kProcessDeath;
    bool onEnemies = p.targetClass == 1 || p.targetClass == 2 || p.targetClass == 6;
    bool onAllies = p.targetClass == 3 || p.targetClass == 4 || p.targetClass == 5;
    if (onEnemies && m.value_enemy_1 > 0) {
        p.category = 0;
    } else if (onAllies && (m.value_friend_1 > 0 || p.rebirthMark)) {
        p.category = 1;
    } else {
        p.category = 2;
    }
    return p;
}

const BATTLE_SKILL_PARAMETER& SkillManager::getBattleSkillParam(int skillId)
{
    auto it = m_battleSkills.find(skillId);
    if (it == m_battleSkills.end()) {
        it = m_battleSkills.emplace(skillId, getSkillParam(skillId)).first;
    }
    return it->second;
}

std::string SkillManager::getSkillUseMessage(int skillId, const std::string& actorName)
{
    return getSkillUseMessage(getSkillParam(skillId), actorName);
}

std::string SkillManager::getSkillResultMessage(int skillId, const std::string&, const std::string& targetName,
                                                int amount)
{
    return getSkillResultMessage(getSkillParam(skillId), targetName, amount);  // the text names the target only
}

std::string SkillManager::getSkillMissMessage(int skillId, const std::string& name)
{
    return getSkillMissMessage(getSkillParam(skillId), name);
}

std::string SkillManager::getSkillUseMessage(const BATTLE_SKILL_PARAMETER& skill, const std::string& actorName)
{
    return battletext::fill(messageOf(skill.master).before_message, {actorName, skill.master.skill_name});
}

std::string SkillManager::getSkillResultMessage(const BATTLE_SKILL_PARAMETER& skill, const std::string& targetName,
                                                int amount)
{
    MasterSkillMessageData message = messageOf(skill.master);
    if (message.after_message.empty() || skill.master.skill_message_id == kNoResultMessage) {
        return "";
    }
    return battletext::fill(message.after_message, {targetName}, {amount});
}

std::string SkillManager::getSkillMissMessage(const BATTLE_SKILL_PARAMETER& skill, const std::string& name)
{
    MasterSkillMessageData message = messageOf(skill.master);
    return message.miss_message.empty() ? "" : battletext::fill(message.miss_message, {name});
}

void SkillManager::startExecution(const BATTLE_SKILL_PARAMETER& skill)
{
    int low = skill.master.exec_count_min;
    int high = skill.master.exec_count_max;
    int count = low + (high >= low ? RandomGenerator::getRandom(high - low + 1) : 0);
    m_lastExecCount = count < 1 ? 1 : count;
}

#pragma once
// A skill being used: its MP cost, whether the actor can use it now, the targets its target
// class reaches, and its two rows run on each target.

#include <vector>

#include "battle/AttributeProcessBase.h"

struct BATTLE_SKILL_PARAMETER;
class BattleCharacter;

class SkillProcessBase {
public:
    // The cost: use_mp_type 1 is use_mp / 100 x current MP; otherwise use_mp after the
    // properties and the leaders. A skill with process id 11 costs the current MP.
    static int calcUseMp(const BATTLE_SKILL_PARAMETER& skill, BattleCharacter* actor);
    // Enough MP, not refused by getUseSkillType, and at least one target.
    static bool isUsable(const BATTLE_SKILL_PARAMETER& skill, BattleCharacter* actor,
                         const std::vector<BattleCharacter*>& order);
    // The targets in order: one enemy (the chosen one when it stands, else the first standing),
    // all enemies, the actor, one ally (fallen ones for a revival), the party, or everyone.
    static std::vector<BattleCharacter*> getTargets(const BATTLE_SKILL_PARAMETER& skill, BattleCharacter* actor,
                                                    BattleCharacter* chosen,
                                                    const std::vector<BattleCharacter*>& order);
    // Both rows on the target; the damage and recovery of the results are already applied to
    // recovery, and the damage is left to the caller's hit.
    static ATTRIBUTE_RESULT doAttributeProcess(const BATTLE_SKILL_PARAMETER& skill, BattleCharacter* actor,
                                               BattleCharacter* target);
};

#pragma once
// How combatants choose without a command: the party tactics (VEHEMO all-out, STEADO steady,
// GUARDO guarding, NOMAGO no spells) and the enemies' own choice. Every chance draws from
// RandomGenerator; ties go to the earlier position in the action order. One shared instance.

#include <vector>

class BattleCharacter;

// An AI decision: the target's position in the action order, the action (1 attack, 2 defence,
// 3 skill, 4 flee), the skill slot and a spare value.
struct AI_RESULT {
    int targetPosition = 0;
    int actionType = 1;
    int skillSlot = 0;
    int extra = 0;
};

class AIManager {
public:
    static AIManager* sharedAIManager();

    // A member acting by its tactic (5, commanded, is read as STEADO).
    AI_RESULT getAction(int tactic, BattleCharacter* actor, const std::vector<BattleCharacter*>& order);
    // A further action in the same round.
    AI_RESULT getActionSecond(int tactic, BattleCharacter* actor, const std::vector<BattleCharacter*>& order);
    // A recorded command whose target has gone: the same action on a new valid target.
    AI_RESULT getActionNoTarget(const AI_RESULT& recorded, BattleCharacter* actor,
                                const std::vector<BattleCharacter*>& order);
    // An enemy: flees by its escape ratios, else a usable skill three times in ten, else an
    // attack on a standing member chosen by a draw.
    AI_RESULT getActionEnemy(BattleCharacter* actor, const std::vector<BattleCharacter*>& order);
};

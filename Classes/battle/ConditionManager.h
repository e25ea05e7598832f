#pragma once
// Conditions on combatants: putting one on (with its exclusions and cancellations), counting its
// turns at its timing and ending it, poison's damage, sleep ended by a hit, the fallen losing
// theirs, and the texts shown. One shared instance.
//
// The process ids that act: poison 1, sleep 2, seal 3, counter blockers 7 and 8, dazevail 12,
// counter 15; conditions 41 and 79 mark a member covered by another. Others have no effect.

#include <string>
#include <vector>

#include "battle/CharacterCondition.h"

class BattleCharacter;

class ConditionManager {
public:
    static constexpr int kProcessPoison = 1;
    static constexpr int kProcessSleep = 2;
    static constexpr int kProcessSeal = 3;
    static constexpr int kProcessNoCounter1 = 7;
    static constexpr int kProcessNoCounter2 = 8;
    static constexpr int kProcessDazevail = 12;
    static constexpr int kProcessCounter = 15;
    static constexpr int kCoverCondition1 = 41;
    static constexpr int kCoverCondition2 = 79;
    // Condition timings.
    static constexpr int kTimingRoundEnd = 0;
    static constexpr int kTimingActionStart = 1;
    static constexpr int kTimingActionEnd = 2;

    static ConditionManager* sharedConditionManager();
    // The PvP check log: a condition makes the actor act (action type 0).
    void setCSConditionLog_(BattleCharacter* actor, bool conditionCaused);

    // The condition from its master row: type, process id, cancel timing and the master's least
    // turns; level and value as given.
    static CHARACTER_CONDITION makeCondition(int conditionId, int level, int value);
    // Completes a condition read back from id, level and type with the master's fields.
    static void completeCondition(CHARACTER_CONDITION& condition);

    // Puts the condition on the target for turns drawn from [minTurns, maxTurns] (the master's
    // range when minTurns is below 1). False when the master lacks it or a held condition
    // excludes it; the conditions it cancels end, and one of the same id is replaced.
    bool addCondition(BattleCharacter* target, int conditionId, int level, int value, int minTurns = 0,
                      int maxTurns = 0);
    // Counts a turn of every condition of that timing; those whose turns are spent end, and
    // others may wear off by the master's natural cancel ratio. Returns the ids that ended.
    std::vector<int> conditionUpdate(BattleCharacter* character, int timing);
    // Poison's end-of-action damage (a tenth of the maximum HP, at least 1); 0 when not poisoned.
    int doPoison(BattleCharacter* character);
    // A hit wakes a sleeper.
    void damaged(BattleCharacter* character);
    // A fallen combatant loses the conditions that end on death.
    void died(BattleCharacter* character);

    // The continue texts of the actor's conditions with its name, one per condition that has one.
    std::vector<std::string> showPrevActionmessage(BattleCharacter* actor);
    // The start text of a condition, or its end text.
    std::string getStartMessage(int conditionId, const std::string& name);
    std::string getEndMessage(int conditionId, const std::string& name);
};

#pragma once
// Leader skills: the corrections the leaders of a party give its members' maxima, wisdom,
// recovery and MP costs. One shared instance, created on first use.

#include <vector>

struct savemonsterdata;
class BattleCharacter;

class LeaderSkillManager {
public:
    static LeaderSkillManager* sharedLeaderSkillManager();

    // Kinds 1 (maximum HP), 2 (maximum MP), 6 (wisdom) of the listed leader skills, corrected as
    // the recovery; a listed kind above 53 hands the whole correction to LeaderSkillManager209.
    int getCorrectHp(const std::vector<int>& leaders, const savemonsterdata& record,
                     const std::vector<savemonsterdata>& party);
    int getCorrectMp(const std::vector<int>& leaders, const savemonsterdata& record,
                     const std::vector<savemonsterdata>& party);
    int getCorrectInt(const std::vector<int>& leaders, const savemonsterdata& record,
                      const std::vector<savemonsterdata>& party);
    // amount + ceil(amount x P / 100) + F over the kind-14 skills that apply to the record.
    int getCorrectRecovery(const std::vector<int>& leaders, const savemonsterdata& record, int amount);
    // The same over kind 15, any sign of value_2 counting; at least 2.
    int getCorrectUseMp(const std::vector<int>& leaders, const savemonsterdata& record, int cost);
    // Damage kinds are not defined yet: both answer the damage unchanged.
    float getCorrectCriticalDamage(const std::vector<int>& leaders, BattleCharacter* attacker, float damage);
    float getCorrectHPDamage(BattleCharacter* attacker, float damage, const savemonsterdata& targetRecord,
                             BattleCharacter* target, const std::vector<savemonsterdata>& party,
                             const std::vector<BattleCharacter*>& enemies);

    // The shared rule: amount corrected by the leader skills of that kind whose type filter is 0
    // or the record's monster type.
    static int correct(int kind, const std::vector<int>& leaders, const savemonsterdata& record, int amount,
                       bool anySignFlat);
    // True when a listed leader skill's kind is above 53.
    static bool isExtended(const std::vector<int>& leaders);
};

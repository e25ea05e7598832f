#include "battle/LeaderSkillManager.h"

#include <cmath>

#include "battle/LeaderSkillManager209.h"
#include "data/KvMasterDataManager.h"
#include "data/MasterLeaderSkillData.h"
#include "data/savemonsterdata.h"

namespace {

constexpr int kKindMaxHp = 1;
constexpr int kKindMaxMp = 2;
constexpr int kKindWisdom = 6;
constexpr int kKindRecovery = 14;
constexpr int kKindUseMp = 15;
constexpr int kLastBaseKind = 53;
constexpr int kLeastUseMp = 2;

int corrected(int kind, const std::vector<int>& leaders, const savemonsterdata& record, int amount)
{
    if (LeaderSkillManager::isExtended(leaders)) {
        return LeaderSkillManager209::sharedLeaderSkillManager209()->getCorrect(kind, leaders, record, amount);
    }
    return LeaderSkillManager::correct(kind, leaders, record, amount, false);
}

} // namespace

LeaderSkillManager* LeaderSkillManager::sharedLeaderSkillManager()
{
    static LeaderSkillManager manager;
    return &manager;
}

bool LeaderSkillManager::isExtended(const std::vector<int>& leaders)
{
    for (int id : leaders) {
        MasterLeaderSkillData row;
        if (KvMasterDataManager::sharedMasterDataManager()->getLeaderSkillData(id, &row) && row.kind > kLastBaseKind) {
            return true;
        }
    }
    return false;
}

int LeaderSkillManager::correct(int kind, const std::vector<int>& leaders, const savemonsterdata& record, int amount,
                                bool anySignFlat)
{
    int percentage = 0;
    int flat = 0;
    for (int id : leaders) {
        MasterLeaderSkillData row;
        if (!KvMasterDataManager::sharedMasterDataManager()->getLeaderSkillData(id, &row) || row.kind != kind) {
            continue;
        }
        if (row.target_select_type != 0 && row.target_select_type != record.monsterType) {
            continue;
        }
        if (row.value_1 > 0) {
            percentage += row.value_1;
        } else if (anySignFlat || row.value_2 > 0) {
            flat += row.value_2;
        }
    }
    return amount + static_cast<int>(std::ceil(amount * static_cast<double>(percentage) / 100.0)) + flat;
}

int LeaderSkillManager::getCorrectHp(const std::vector<int>& leaders, const savemonsterdata& record,
                                     const std::vector<savemonsterdata>&)
{
    return corrected(kKindMaxHp, leaders, record, record.max_hp);
}

int LeaderSkillManager::getCorrectMp(const std::vector<int>& leaders, const savemonsterdata& record,
                                     const std::vector<savemonsterdata>&)
{
    return corrected(kKindMaxMp, leaders, record, record.max_mp);
}

int LeaderSkillManager::getCorrectInt(const std::vector<int>& leaders, const savemonsterdata& record,
                                      const std::vector<savemonsterdata>&)
{
    return corrected(kKindWisdom, leaders, record, record.intelli);
}

int LeaderSkillManager::getCorrectRecovery(const std::vector<int>& leaders, const savemonsterdata& record, int amount)
{
    return correct(kKindRecovery, leaders, record, amount, false);
}

int LeaderSkillManager::getCorrectUseMp(const std::vector<int>& leaders, const savemonsterdata& record, int cost)
{
    int result = correct(kKindUseMp, leaders, record, cost, true);
    return result < kLeastUseMp ? kLeastUseMp : result;
}

float LeaderSkillManager::getCorrectCriticalDamage(const std::vector<int>&, BattleCharacter*, float damage)
{
    return damage;
}

float LeaderSkillManager::getCorrectHPDamage(BattleCharacter*, float damage, const savemonsterdata&,
                                             BattleCharacter*, const std::vector<savemonsterdata>&,
                                             const std::vector<BattleCharacter*>&)
{
    return damage;
}

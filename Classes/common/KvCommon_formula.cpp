#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <sstream>

#include "common/KvCommon.h"
#include "common/QuorvathCommon.h"
#include "data/DataManagers.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterCoinCostData.h"
#include "data/MasterMonsterData.h"
#include "data/MasterStepUpData.h"
#include "data/MasterUserRankExpData.h"
#include "data/savemonsterdata.h"
#include "engine/base/CCClock.h"
#include "engine/base/CCValue.h"
#include "engine/labels/CCLabelBMFont.h"

namespace {

int coinCost(int id)
{
    MasterCoinCostData cost;
    master()->getCoinCostData(id, &cost);
    return cost.cost;
}

int accumulateExp(int rank)
{
    MasterUserRankExpData data;
    master()->getUserRankExpData(KvCommon::getRankSerialIdFromRank(rank), &data);
    return data.accumulate_exp;
}

int clampToInt(int64_t v)
{
    return static_cast<int>(std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, v)));
}

// The key at step n of a chain: the chosen target first, then the fixed keys, then -1.
int chainKey(int target, int n, const int* keys, int count)
{
    if (n == 0) {
        return target;
    }
    return n > 0 && n <= count ? keys[n - 1] : -1;
}

bool reached(float start, float now, float duration)
{
    return now - start > duration || duration == 0.f;
}

} // namespace

int KvCommon::getRealMaxLevel(int maxLevel, int step)
{
    return getAllowMaxLvIncrease() && maxLevel != 1 ? maxLevel + 5 * step : maxLevel;
}

int KvCommon::getRealMaxLevel(const savemonsterdata& m)
{
    MasterMonsterData kind;
    master()->getMonsterData(m.serialid, &kind);
    return getRealMaxLevel(kind.max_level, m.step);
}

// ---- Costs and prices ----

int KvCommon::getStoneValueContinue() { return 10; }
int KvCommon::getStoneValueStamina() { return coinCost(1); }
int KvCommon::getStoneValueExpansionBox() { return coinCost(2); }
int KvCommon::getStoneValueRareGacha() { return coinCost(5); }
int KvCommon::getStoneValueNewClearReward() { return 10; }
int KvCommon::getStoneValueStoryOpenReward() { return 150; }
int KvCommon::getStoneValueTutorialReward() { return 90; }

int KvCommon::getPurchaseLimit(int ageGroup)
{
    static const int kLimits[4] = {-1, 5000, 30000, 2147483647};
    return ageGroup >= 0 && ageGroup < 4 ? kLimits[ageGroup] : -666;
}

int KvCommon::getPlusHpValue(int n) { return clampToInt(int64_t{10} * n); }
int KvCommon::getPlusAtkValue(int n) { return clampToInt(int64_t{5} * n); }
int KvCommon::getPlusHealValue(int n) { return clampToInt(int64_t{3} * n); }

int KvCommon::calcSellValue(int price, int count)
{
    return clampToInt(int64_t{price} * count);
}

int KvCommon::calcSellValue(int price, int count, int extra)
{
    return clampToInt(int64_t{extra} * 10000 + int64_t{price} * count);
}

int KvCommon::calcNeedPowerUpCoin(int a, int, int count)
{
    return clampToInt(int64_t{a} * 100 * count);
}

int KvCommon::calcNeedEvolveCoin(int a, int b)
{
    return clampToInt(int64_t{a} * b * 100);
}

int KvCommon::calcNeedStepUpCoin(int a, int b)
{
    return clampToInt(int64_t{a} * b * 100);
}

int KvCommon::calcPowerUpMaterialExp(int a, int b, int c, int d)
{
    int64_t product = int64_t{a} * b;
    if (c != d) {
        return clampToInt(product);
    }
    double boosted = std::ceil(static_cast<double>(static_cast<float>(product)) * 1.5);
    return clampToInt(static_cast<int64_t>(std::min(boosted, 4e18)));
}

// ---- Experience and ranks ----

int KvCommon::calcNextLvNeedTotalExp(int level, float rate)
{
    // Levels below 0 (the level before level 0) need nothing, like level 0.
    if (rate < 0 || level <= 0) {
        return 0;
    }
    double x = static_cast<double>(static_cast<float>(level)) * 0.7851174618551707;
    double y = std::pow(x, 2.6508875739644973);
    float z = static_cast<float>(y * static_cast<double>(rate));
    float r = roundf(z);
    return r >= 2147483647.f ? 2147483647 : static_cast<int>(r);
}

int KvCommon::calcNowLvNeedTotalExp(int level, float rate)
{
    return calcNextLvNeedTotalExp(level - 1, rate);
}

int KvCommon::calcNextLvNeedExp(int level, float rate)
{
    return calcNextLvNeedTotalExp(level, rate) - calcNowLvNeedTotalExp(level, rate);
}

const char* KvCommon::getRankSerialIdFromRank(int rank)
{
    return engine::CCString::createWithFormat("%s%06d", "UR", rank)->getCString();
}

int KvCommon::getUserMaxRank()
{
    return master()->getUserRankExpDataNum();
}

int KvCommon::getPreUserRankAccumulateExpFormRank(int rank)
{
    return rank == 0 ? 0 : accumulateExp(rank - 1);
}

int KvCommon::getNextUserRankAccumulateExpFormRank(int rank)
{
    return accumulateExp(std::min(rank, getUserMaxRank()) + 1);
}

int KvCommon::getNextRank(int rank, int exp)
{
    int max = getUserMaxRank();
    while (rank < max && exp >= getNextUserRankAccumulateExpFormRank(rank)) {
        ++rank;
    }
    return rank;
}

int KvCommon::stepUpGetMaxStep()
{
    picojson::object steps;
    master()->getStepUpDatas(steps);
    return static_cast<int>(steps.size());
}

float KvCommon::stepUpGetAdjustValue(int step)
{
    MasterStepUpData data;
    master()->getStepUpData(step, &data);
    return data.power_adjust;
}

int KvCommon::stepUpGetResultStep(int invA, int invB)
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    savemonsterdata a;
    savemonsterdata b;
    save->getMonsterDataFromInventoryId(invA, &a, false);
    save->getMonsterDataFromInventoryId(invB, &b, false);
    int64_t step = int64_t{a.step} + b.step + 1;
    return step > stepUpGetMaxStep() ? -1 : static_cast<int>(step);
}

int KvCommon::calcStatusParameter(int level, int maxLevel, int low, int high, int growth)
{
    return QuorvathCommon::calcStatusParameter(level, maxLevel, low, high, growth);
}

int KvCommon::calcStatusParameter(int level, int maxLevel, int low, int high, int growth, int step)
{
    return QuorvathCommon::calcStatusParameter(level, maxLevel, low, high, growth, step);
}

// ---- Monsters, quests and parties ----

void KvCommon::calcPartyTotalStatus(SavePartyData& party)
{
    party.hp = party.mp = party.attack = party.defence = party.speed = 0;
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    for (int i = 0; i < 6; ++i) {
        if (party.place(i) == -1) {
            continue;
        }
        savemonsterdata m;
        save->getMonsterDataFromInventoryId(party.place(i), &m);
        party.hp += m.now_hp;
        party.mp += m.now_mp;
        party.attack += m.atk;
        party.defence += m.def;
        party.speed += m.spd;
    }
}

int KvCommon::getMainAttribute(int a) { return a & 0x1f; }
int KvCommon::getSubAttribute(int a) { return a & 0x3e0; }
bool KvCommon::isContainAttribute(int a, int b) { return (a & b) != 0; }
bool KvCommon::isNormalSkill(const char* id) { return id && std::strcmp(id, "null") != 0; }
bool KvCommon::isLeaderSkill(const char* id) { return id && std::strcmp(id, "null") != 0; }
bool KvCommon::isSkill(const char* id) { return isNormalSkill(id) || isLeaderSkill(id); }

int KvCommon::getStoryTypeFromQuestId(const char* id)
{
    if (!id || std::strlen(id) < 3 || !std::isdigit(static_cast<unsigned char>(id[2]))) {
        return 0;
    }
    return id[2] - '0';
}

int KvCommon::getStoryTypeFromAreaId(const char* id) { return getStoryTypeFromQuestId(id); }
bool KvCommon::isSpecialQuestId(const char* id) { return getStoryTypeFromQuestId(id) == 4; }
bool KvCommon::isSpecialAreaId(const char* id) { return getStoryTypeFromAreaId(id) == 4; }

int KvCommon::getMixRegion(int a, int b)
{
    if (a >= 0 && b >= 0) {
        return a | b;
    }
    if (a < 0 && b < 0) {
        return -1;
    }
    return a < 0 ? b : a;
}

int KvCommon::getHpGaugeWigth(int index)
{
    static const int kWidths[5] = {100, 100, 125, 150, 150};
    return index >= 0 && index < 5 ? kWidths[index] : 0;
}

engine::CCSize KvCommon::getShadowSize(int sizeClass)
{
    static const float kScales[9][2] = {{0.70f, 0.78f}, {0.70f, 0.78f}, {0.70f, 0.78f}, {1.00f, 0.78f}, {1.07f, 0.78f},
                                        {1.21f, 1.05f}, {1.53f, 1.44f}, {2.35f, 1.84f}, {3.07f, 2.23f}};
    if (sizeClass < 0 || sizeClass >= 9) {
        return engine::CCSize(0, 0);
    }
    return engine::CCSize(kScales[sizeClass][0], kScales[sizeClass][1]);
}

int KvCommon::getLevelMaxColor()
{
    return 37119;
}

void KvCommon::setLabelColorForLevel(engine::CCLabelBMFont* label, int level, int serialId, int step)
{
    if (!label) {
        return;
    }
    MasterMonsterData kind;
    master()->getMonsterData(serialId, &kind);
    int max = kind.max_level;
    int cap = max + 5 * step;
    const engine::ccColor3B atCap = engine::ccc3(255, 144, 0);
    engine::ccColor3B color = engine::ccc3(255, 255, 255);
    if (max == 1 || level == cap) {
        color = atCap;
    } else if (level >= max && level <= cap) {
        color = master()->checkIgnoreStepUpData(serialId) ? atCap : engine::ccc3(255, 255, 0);
    }
    label->setString(engine::CCString::createWithFormat("%d ", level)->getCString());
    label->setColor(color);
}

// ---- Sort chains ----

int KvCommon::getFriendSortTargetPriority(int target, int n)
{
    static const int kKeys[] = {0, 1, 2, 3, 4};
    return chainKey(target, n, kKeys, 5);
}

int KvCommon::getMonsterSortTargetPriority(int target, int n)
{
    static const int kKeys[] = {0, 5, 1, 3, 2, 6, 7, 8, 9, 10, 11, 12, 4};
    return chainKey(target, n, kKeys, 13);
}

int KvCommon::getFriendHelperButtonListPriority(int target, int n)
{
    static const int kKeys[] = {0, 5, 4, 2, 1, 6, 7, 8, 9, 10, 11};
    return chainKey(target, n, kKeys, 11);
}

int KvCommon::getExtraMapSortTargetPriority(int target, int n)
{
    static const int kKeys[] = {0, 4, 1, 3, 2};
    return chainKey(target, n, kKeys, 5);
}

// ---- Interpolation ----

float KvCommon::getPosToPosMoveNormal(float start, float now, float duration, float from, float to)
{
    if (reached(start, now, duration)) {
        return to;
    }
    return from + (to - from) * (now - start) / duration;
}

float KvCommon::getPosToPosMoveHigh(float start, float now, float duration, float from, float to)
{
    if (reached(start, now, duration)) {
        return to;
    }
    float t = now - start;
    return from + (to - from) * (t * t * t) / (duration * duration * duration);
}

float KvCommon::getPosToPosMoveEaseInOut(float start, float now, float duration, float from, float to)
{
    if (reached(start, now, duration)) {
        return to;
    }
    float t = 2.f * (now - start) / duration;
    if (t < 1.f) {
        return from + (to - from) * 0.5f * powf(t, duration);
    }
    return from + (to - from) * (1.f - 0.5f * powf(2.f - t, duration));
}

float KvCommon::getPosToPosMoveFirst(float a, float b, float c, float d, float e, float f)
{
    if (f != 0.f) {
        return f * b / std::max(b, c);
    }
    return d + (e - d) * std::min(b - c, c - a) / (c - a);
}

// ---- Random values ----

int KvCommon::getRandValueArc4(int a, int b)
{
    return getRandValue(a, b);
}

void KvCommon::setRandomSeed(long seed)
{
    engine::Random::seed48(seed);
}

int KvCommon::getRandom(int a, int b)
{
    if (b < a) {
        return a;
    }
    int64_t span = int64_t{b} - a + 1;
    return static_cast<int>(a + engine::Random::lrand48() % span);
}

// ---- Text to numbers ----

double KvCommon::convertFloatingPointDouble(std::string s)
{
    double v = 0;
    if (s.size() > 1) {
        std::istringstream in(s.substr(1));
        in >> v;
    }
    return v;
}

float KvCommon::convertFloatingPointFloat(std::string s)
{
    float v = 0;
    if (s.size() > 1) {
        std::istringstream in(s.substr(1));
        in >> v;
    }
    return v;
}

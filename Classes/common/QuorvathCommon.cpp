#include "common/QuorvathCommon.h"

#include <cmath>
#include <cstdlib>

#include "common/KvCommon.h"
#include "data/DungeonSelect.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterMonsterData.h"
#include "data/MasterSpecialAreaData.h"
#include "data/savemonsterdata.h"

std::vector<picojson::value> QuorvathCommon::m_exPowerupCalcStatus;

namespace {

const int kShopMenuQuest = 10010101;
const int kMenuQuest = 10010301;
const int kNewWorldArea = 15;
const int kNewWorldQuest = 10150501;
const int kNewWorldLastFloor = 10150502;

bool isQuestCleared(int questId)
{
    SaveQuestData quest;
    return KvSaveDataManager::sharedSaveDataManager()->getQuestData(questId, &quest) && quest.state == 2;
}

// The rounding mode of an extra stat: the first matching entry's third number, else 1 (up).
int roundingMode(int monsterType, int stat)
{
    for (const picojson::value& entry : QuorvathCommon::m_exPowerupCalcStatus) {
        if (!entry.is<picojson::array>()) {
            continue;
        }
        const picojson::array& a = entry.get<picojson::array>();
        if (a.size() < 3 || !a[0].is<double>() || !a[1].is<double>() || !a[2].is<double>()) {
            continue;
        }
        if (a[0].get<double>() == monsterType && a[1].get<double>() == stat) {
            return static_cast<int>(a[2].get<double>());
        }
    }
    return 1;
}

} // namespace

int QuorvathCommon::calcStatusParameter(int level, int maxLevel, int low, int high, int growth)
{
    float d = static_cast<float>(maxLevel - 1);
    if (d < 1.f) {
        d = 1.f;
    }
    float r = static_cast<float>(level - 1) / d;
    float p = powf(r, static_cast<float>(growth) / 100.f);
    float v = static_cast<float>(low) + static_cast<float>(high - low) * p;
    return static_cast<int>(roundf(v));
}

int QuorvathCommon::calcStatusParameter(int level, int maxLevel, int low, int high, int growth, int)
{
    return calcStatusParameter(level, maxLevel, low, high, growth);
}

int QuorvathCommon::calcStatusExtraParameter(int serialId, int level, int monsterType, int stat)
{
    MasterMonsterData m;
    KvMasterDataManager::sharedMasterDataManager()->getMonsterData(serialId, &m);
    if (static_cast<float>(level) <= static_cast<float>(m.max_level)) {
        return 0;
    }
    // The master data carries no extended maxima or growths: they equal the stat's maximum and
    // growth, so the gain comes out 0 until the data has them.
    const int maxima[6] = {m.max_hp, m.max_mp, m.max_attack, m.max_defense, m.max_speed, m.max_intelli};
    const int growths[6] = {m.grow_hp, m.grow_mp, m.grow_attack, m.grow_defense, m.grow_speed, m.grow_intelli};
    float low = 0.f;
    float high = 0.f;
    float g = 0.f;
    if (stat >= 1 && stat <= 6) {
        low = static_cast<float>(maxima[stat - 1]);
        high = static_cast<float>(maxima[stat - 1]);
        g = static_cast<float>(growths[stat - 1]) / 100.f;
    }
    float p = powf(static_cast<float>(level - m.max_level) / 20.f, g);
    double v = static_cast<double>((low + (high - low) * p) - low);
    return static_cast<int>(roundingMode(monsterType, stat) == 1 ? std::ceil(v) : std::floor(v));
}

void QuorvathCommon::calcStatusExtraParameter(savemonsterdata* m, int, int minLevel)
{
    if (m->step < 1 || m->step > KvCommon::stepUpGetMaxStep() || m->lv <= minLevel) {
        return;
    }
    int* stats[6] = {&m->max_hp, &m->max_mp, &m->atk, &m->def, &m->spd, &m->intelli};
    for (int stat = 1; stat <= 6; ++stat) {
        *stats[stat - 1] += calcStatusExtraParameter(m->serialid, m->lv, m->monsterType, stat);
    }
}

int QuorvathCommon::calcStatusExtraParameter(int, int, int, int, int, int, int, int)
{
    return 0;
}

int QuorvathCommon::checkLimitStatusExtraParameter(int&, int, int, int)
{
    return 0;
}

std::vector<picojson::value> QuorvathCommon::getExPowerupCalcStatus()
{
    return m_exPowerupCalcStatus;
}

void QuorvathCommon::parseExPowerupCalcStatus(const std::vector<picojson::value>& list)
{
    m_exPowerupCalcStatus = list;
}

bool QuorvathCommon::calcCoinNum(SavePlayerData* player, int cost)
{
    int64_t free = player->fstone;
    int64_t paid = player->stone;
    if (free + paid < cost) {
        return false;
    }
    if (free < cost) {
        player->stone = static_cast<int>(free + paid - cost);
        player->fstone = 0;
    } else {
        player->fstone = static_cast<int>(free - cost);
    }
    return true;
}

float QuorvathCommon::calcViewCoins(int n)
{
    return static_cast<float>(n);
}

float QuorvathCommon::getFreeSpace()
{
    return -1.0f;
}

std::string QuorvathCommon::getRarityIconFileName(int rarity)
{
    static const char* const kBadges[8] = {
        "images/icon/status/rank_F.png", "images/icon/status/rank_E.png", "images/icon/status/rank_D.png",
        "images/icon/status/rank_C.png", "images/icon/status/rank_B.png", "images/icon/status/rank_A.png",
        "images/icon/status/rank_S.png", "images/icon/status/rank_SS.png",
    };
    return rarity >= 1 && rarity <= 8 ? kBadges[rarity - 1] : "";
}

bool QuorvathCommon::isReleaseShopMenuQuest(int questId) { return questId == kShopMenuQuest; }
bool QuorvathCommon::isReleaseMenuQuest(int questId) { return questId == kMenuQuest; }
bool QuorvathCommon::isReleaseExQuestCleared() { return isQuestCleared(kMenuQuest); }
bool QuorvathCommon::isReleaseNewWorldArea(int areaId) { return areaId == kNewWorldArea; }
int QuorvathCommon::getReleaseNewWorldQuestId() { return kNewWorldQuest; }
bool QuorvathCommon::isReleaseNewWorldQuestCleared() { return isQuestCleared(kNewWorldQuest); }
int QuorvathCommon::getReleaseNewWorldQuestLastFloorId() { return kNewWorldLastFloor; }
bool QuorvathCommon::isReleaseNewWorldQuest(int id) { return id == getReleaseNewWorldQuestLastFloorId(); }

int QuorvathCommon::makeQuorvathRandomSeed()
{
    int stages = 0;
    if (KvCommon::isSpecialQuestId(DungeonSelect::questId.c_str())) {
        MasterSpecialAreaData area;
        if (KvMasterDataManager::sharedMasterDataManager()->getSpecialAreaData(DungeonSelect::areaId.c_str(), &area)) {
            stages = area.battle_count;
        }
    }
    DungeonSelect::stageRandomSeed.clear();
    for (int i = 0; i < stages; ++i) {
        DungeonSelect::stageRandomSeed.push_back(KvCommon::getRandValueArc4(0, 2147483647));
    }
    DungeonSelect::unitRandomSeed = KvCommon::getRandValueArc4(0, 2147483647);
    return DungeonSelect::unitRandomSeed;
}

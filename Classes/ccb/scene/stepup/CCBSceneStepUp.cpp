#include "ccb/scene/stepup/CCBSceneStepUp.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "common/KvCommon.h"
#include "data/DataManagers.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterMonsterData.h"
#include "data/MasterStepUpData.h"
#include "data/StepUpAdjustData.h"
#include "data/TutorialManager.h"
#include "engine/base/CCLog.h"

using namespace engine;

namespace {


bool isGuideStep(int step) { return step == 0 || step == 10 || step == 20 || step == 30; }

savemonsterdata owned(int inventoryId)
{
    savemonsterdata monster;
    save()->getMonsterDataFromInventoryId(inventoryId, &monster);
    return monster;
}

// The stat at the level's progress on the kind's curve, with the record's plus value, rounded
// half away from zero; the exponent and the sum in single precision, the curve in double.
float statAt(double progress, int base, int maximum, int growth, int plus)
{
    const double factor = std::pow(progress, static_cast<double>(growth) / 100.0);
    const float value = static_cast<float>(base + (maximum - base) * factor);
    return std::round(value + static_cast<float>(plus));
}

// The gain of a value: the product written with four decimals and read back, rounded up, so
// that a factor held in single precision (0.05 as 0.0500000007...) does not add one.
int gainOf(float value, float adjust)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", static_cast<double>(value) * static_cast<double>(adjust));
    return static_cast<int>(std::ceil(std::atof(text)));
}

void writeGuideMonster(int inventoryId, int level, int gettime, int skill1)
{
    MasterMonsterData kind;
    master()->getMonsterData(CCBSceneStepUp::kGuideKind, &kind);
    savemonsterdata monster;
    monster.inventoryId = inventoryId;
    monster.serialid = CCBSceneStepUp::kGuideKind;
    monster.lv = level;
    monster.exp = KvCommon::calcNowLvNeedTotalExp(level, kind.grow_type);
    monster.step = 0;
    monster.max_hp = kind.default_hp;
    monster.max_mp = kind.default_mp;
    monster.atk = kind.default_attack;
    monster.def = kind.default_defense;
    monster.spd = kind.default_speed;
    monster.intelli = kind.default_intelli;
    monster.favorite = false;
    monster.getnew = true;
    monster.gettime = gettime;
    monster.skill[0] = skill1;
    monster.skill[1] = monster.skill[2] = monster.skill[3] = -1;
    save()->setMonsterDataFromInventoryId(inventoryId, &monster);
}

} // namespace

void CCBSceneStepUp::initCompositeData()
{
    m_compositeData.baseInventoryId = -1;
    m_compositeData.materialInventoryId = -1;
}

int CCBSceneStepUp::calcNeedCoin()
{
    if (isGuideStep(TutorialManager::sharedTutorialManager()->getFirstStepupStep())) {
        return 0;
    }
    const savemonsterdata base = owned(m_compositeData.baseInventoryId);
    MasterMonsterData kind;
    master()->getMonsterData(base.serialid, &kind);
    return KvCommon::calcNeedStepUpCoin(kind.rarity, base.step + 1);
}

bool CCBSceneStepUp::checkMaterialRarity()
{
    if (m_compositeData.materialInventoryId == -1) {
        return false;
    }
    MasterMonsterData kind;
    master()->getMonsterData(owned(m_compositeData.materialInventoryId).serialid, &kind);
    return kind.rarity > 3;
}

void CCBSceneStepUp::calcParameterPlus(int inventoryId, StepUpMonsterData& gains)
{
    const savemonsterdata monster = owned(inventoryId);
    if (monster.lv == -1) {
        gains = StepUpMonsterData{-1, -1, -1, -1, -1, -1};
        return;
    }
    MasterMonsterData kind;
    master()->getMonsterData(monster.serialid, &kind);
    const double divisor = kind.max_level == 1 ? 1.0 : static_cast<double>(kind.max_level - 1);
    const double progress = static_cast<double>(monster.lv - 1) / divisor;

    // No record for the step adjusts by 0; the level bonus still applies.
    const int step = monster.step < 0 ? 0 : monster.step;
    MasterStepUpData record;
    if (!master()->getStepUpData(step, &record)) {
        record.power_adjust = 0.f;
        Log::writef(LogLevel::Error, "stepup", "no step-up record for step %d", step);
    }
    float adjust = record.power_adjust;
    if (monster.lv >= kind.max_level) {
        adjust += StepUpAdjustData::getStepUpMaxAdjustValue();
    }
    gains.hp = gainOf(statAt(progress, kind.default_hp, kind.max_hp, kind.grow_hp, monster.hpPlus), adjust);
    gains.mp = gainOf(statAt(progress, kind.default_mp, kind.max_mp, kind.grow_mp, monster.mpPlus), adjust);
    gains.atk =
        gainOf(statAt(progress, kind.default_attack, kind.max_attack, kind.grow_attack, monster.atkPlus), adjust);
    gains.def =
        gainOf(statAt(progress, kind.default_defense, kind.max_defense, kind.grow_defense, monster.defPlus), adjust);
    gains.spd = gainOf(statAt(progress, kind.default_speed, kind.max_speed, kind.grow_speed, monster.spdPlus), adjust);
    gains.intelli =
        gainOf(statAt(progress, kind.default_intelli, kind.max_intelli, kind.grow_intelli, monster.intPlus), adjust);
}

void CCBSceneStepUp::calcPredictedMonster(int inventoryId, savemonsterdata* monster)
{
    *monster = owned(inventoryId);
    StepUpMonsterData base;
    StepUpMonsterData material;
    calcParameterPlus(m_compositeData.baseInventoryId, base);
    calcParameterPlus(m_compositeData.materialInventoryId, material);
    MasterMonsterData kind;
    master()->getMonsterData(monster->serialid, &kind);

    monster->step += 1;
    const int skills[4] = {kind.skill_1, kind.skill_2, kind.skill_3, kind.skill_4};
    const int releaseLevels[4] = {kind.skill_1_release_level, kind.skill_2_release_level, kind.skill_3_release_level,
                                  kind.skill_4_release_level};
    for (int i = 0; i < 4; ++i) {
        monster->skill[i] = skills[i] >= 1 && releaseLevels[i] <= monster->lv ? skills[i] : 0;
    }
    monster->max_hp = kind.default_hp + monster->hpPlus + base.hp + material.hp;
    monster->max_mp = kind.default_mp + monster->mpPlus + base.mp + material.mp;
    monster->atk = kind.default_attack + monster->atkPlus + base.atk + material.atk;
    monster->def = kind.default_defense + monster->defPlus + base.def + material.def;
    monster->spd = kind.default_speed + monster->spdPlus + base.spd + material.spd;
    monster->intelli = kind.default_intelli + monster->intPlus + base.intelli + material.intelli;
    monster->lv = 1;
    monster->exp = 0;
}

void CCBSceneStepUp::calcCompositeBaseResultData()
{
    StepUpResultData& result = m_compositeResultData;
    result.composite = m_compositeData;
    result.monsters[StepUpResultData::kBefore] = owned(m_compositeData.baseInventoryId);
    result.monsters[StepUpResultData::kAfter] = result.monsters[StepUpResultData::kBefore];
    result.monsters[StepUpResultData::kMaterial] = owned(m_compositeData.materialInventoryId);
    result.words[StepUpResultData::kNeedCoinWord] = calcNeedCoin();
}

void CCBSceneStepUp::createGuideMonsters()
{
    writeGuideMonster(kGuideBaseInventoryId, 20, 1, 10102601);
    writeGuideMonster(kGuideMaterialInventoryId, 1, 2, -1);
    s_guideMonstersCreated = true;
}

void CCBSceneStepUp::removeGuideMonsters()
{
    if (!s_guideMonstersCreated) {
        return;
    }
    save()->removeMonsterDataFromInventoryId(kGuideBaseInventoryId);
    save()->removeMonsterDataFromInventoryId(kGuideMaterialInventoryId);
    s_guideMonstersCreated = false;
}

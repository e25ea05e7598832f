#include "battle/CharacterManager.h"

#include "common/QuorvathCommon.h"
#include "data/DataManagers.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterMonsterData.h"
#include "data/savemonsterdata.h"
#include "engine/base/CCValue.h"

namespace {

const char* const kTutorialFriend = "999999999";

// The kind's image (or motion) id, the kind itself when the row has none.
const char* fileName(const char* format, int id, int MasterMonsterData::*field)
{
    MasterMonsterData row;
    int number = master()->getMonsterData(id, &row) && row.*field != 0 ? row.*field : id;
    return engine::CCString::createWithFormat(format, number)->getCString();
}

} // namespace

CharacterManager* CharacterManager::sharedCharacterManager()
{
    static CharacterManager manager;
    return &manager;
}

bool CharacterManager::getEnemyMonsterParam(int monsterId, int level, bool, savemonsterdata* out)
{
    out->init();
    MasterMonsterData m;
    if (!master()->getMonsterData(monsterId, &m)) {
        return false;
    }
    auto stat = [&](int low, int high, int growth) {
        return QuorvathCommon::calcStatusParameter(level, m.max_level, low, high, growth);
    };
    out->inventoryId = 0;
    out->serialid = monsterId;
    out->lv = level;
    out->name = m.name;
    out->max_hp = stat(m.default_hp, m.max_hp, m.grow_hp);
    out->max_mp = stat(m.default_mp, m.max_mp, m.grow_mp);
    out->atk = stat(m.default_attack, m.max_attack, m.grow_attack);
    out->def = stat(m.default_defense, m.max_defense, m.grow_defense);
    out->spd = stat(m.default_speed, m.max_speed, m.grow_speed);
    out->intelli = stat(m.default_intelli, m.max_intelli, m.grow_intelli);
    out->now_hp = out->max_hp;
    out->now_mp = out->max_mp;
    out->atk_kind = m.attack_kind;
    const int skills[4] = {m.skill_1, m.skill_2, m.skill_3, m.skill_4};
    const int skillLevels[4] = {m.skill_1_release_level, m.skill_2_release_level, m.skill_3_release_level,
                                m.skill_4_release_level};
    for (int i = 0; i < 4; ++i) {
        out->skill[i] = skills[i] > 0 && level >= skillLevels[i] ? skills[i] : 0;
    }
    const int properties[6] = {m.property_1, m.property_2, m.property_3, m.property_4, m.property_5, m.property_6};
    const int propertyLevels[6] = {m.property_1_release_level, m.property_2_release_level,
                                   m.property_3_release_level, m.property_4_release_level,
                                   m.property_5_release_level, m.property_6_release_level};
    for (int i = 0; i < 6; ++i) {
        out->property[i] = properties[i] > 0 && propertyLevels[i] > 0 && level >= propertyLevels[i] ? properties[i] : 0;
    }
    out->escape_ratio = m.escape_ratio;
    out->fellow_ratio = m.fellow_ratio;
    out->size = m.size;
    out->type = m.type;
    out->monsterType = m.monster_type;
    out->resistance_id = m.resistance_id;
    return true;
}

bool CharacterManager::getTutorialSupportMonsterParam(savemonsterdata* out)
{
    SaveFriendData friendData;
    if (!KvSaveDataManager::sharedSaveDataManager()->getTutorialFriendData(kTutorialFriend, &friendData)) {
        out->init();
        return false;
    }
    bool found = getEnemyMonsterParam(friendData.leader.serialid, friendData.leader.lv, false, out);
    out->isHelper = true;
    out->friendType = 1;
    return found;
}

const char* CharacterManager::getBattleIconFileName(int monsterId)
{
    return fileName("images/icon/monster/MS_%09d_M.png", monsterId, &MasterMonsterData::image_id);
}

const char* CharacterManager::getFellowIconFileName(int monsterId)
{
    return fileName("images/icon/monster/MS_%09d_S.png", monsterId, &MasterMonsterData::image_id);
}

const char* CharacterManager::getAnimCCBFileName(int serialId)
{
    return fileName("interface/monster/CCB_MS_%09d.ccbi", serialId, &MasterMonsterData::motion_id);
}

#include "data/MonsterParameter.h"

#include "common/KvCommon.h"
#include "common/QuorvathCommon.h"
#include "data/KvMasterDataManager.h"
#include "data/FriendHelpList.h"
#include "data/FriendList.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterMonsterData.h"
#include "data/savemonsterdata.h"
#include "engine/base/CCValue.h"

namespace {

MasterMonsterData masterOf(int serialId)
{
    MasterMonsterData master;
    KvMasterDataManager::sharedMasterDataManager()->getMonsterData(serialId, &master);
    return master;
}

// A new name object held only by the caller's setName.
engine::CCString* nameObject(const std::string& name)
{
    return engine::CCString::create(name);
}

} // namespace

MonsterParameter::~MonsterParameter()
{
    CC_SAFE_RELEASE(m_name);
}

engine::CCString* MonsterParameter::getName()
{
    if (!m_NickName.empty()) {
        return engine::CCString::create(m_NickName);
    }
    return m_name;
}

void MonsterParameter::setName(engine::CCString* name)
{
    CC_SAFE_RETAIN(name);
    CC_SAFE_RELEASE(m_name);
    m_name = name;
}

void MonsterParameter::setKindAtLevel(const MasterMonsterData& m, int serialId, int level, int step)
{
    setSerialID(serialId);
    setInventoryId(-1);
    setName(nameObject(m.name));
    setNo(m.no);
    setRairty(m.rarity);
    setGrowType(m.grow_type);
    setAttribute(static_cast<ATTRIBUTE_KIND>(m.type));
    setBaseExp(m.exp);
    setLevel(level);
    setMaxLevel(m.max_level);
    setExp(0);
    setStep(step);
    setNextExp(KvCommon::calcNextLvNeedExp(level, m.grow_type));
    auto curve = [&](int low, int high, int growth) {
        return QuorvathCommon::calcStatusParameter(level, m.max_level, low, high, growth);
    };
    setMaxHP(curve(m.default_hp, m.max_hp, m.grow_hp));
    setMaxMP(curve(m.default_mp, m.max_mp, m.grow_mp));
    setAttack(curve(m.default_attack, m.max_attack, m.grow_attack));
    setDefense(curve(m.default_defense, m.max_defense, m.grow_defense));
    setSpeed(curve(m.default_speed, m.max_speed, m.grow_speed));
    setIntelli(curve(m.default_intelli, m.max_intelli, m.grow_intelli));
    setMType(m.monster_type);
    setFavorite(false);
    setGetNew(false);
    setGetTime(0);
}

bool MonsterParameter::getMonsterParameterFromSerialId(int serialId)
{
    return getMonsterParameterFromSerialId(serialId, 1);
}

bool MonsterParameter::getMonsterParameterFromSerialId(int serialId, int level)
{
    MasterMonsterData m = masterOf(serialId);
    setKindAtLevel(m, serialId, level, 0);
    const int ids[4] = {m.skill_1, m.skill_2, m.skill_3, m.skill_4};
    const int levels[4] = {m.skill_1_release_level, m.skill_2_release_level, m.skill_3_release_level,
                           m.skill_4_release_level};
    int skills[4];
    for (int k = 0; k < 4; ++k) {
        skills[k] = ids[k] >= 1 && level >= levels[k] ? ids[k] : 0;
    }
    setSkill1(skills[0]);
    setSkill2(skills[1]);
    setSkill3(skills[2]);
    setSkill4(skills[3]);
    return true;
}

bool MonsterParameter::getMonsterParameterFromSerialId(int serialId, int level, int step)
{
    setKindAtLevel(masterOf(serialId), serialId, level, step);
    return true;
}

bool MonsterParameter::getMonsterParameterFromSerialId(int serialId, int level, int hpAdd, int mpAdd, int atkAdd,
                                                       int defAdd, int spdAdd)
{
    setKindAtLevel(masterOf(serialId), serialId, level, 0);
    setMaxHP(getMaxHP() + hpAdd);
    setMaxMP(getMaxMP() + mpAdd);
    setAttack(getAttack() + atkAdd);
    setDefense(getDefense() + defAdd);
    setSpeed(getSpeed() + spdAdd);
    return true;
}

bool MonsterParameter::getMonsterParameterFromSaveData(const savemonsterdata& r)
{
    MasterMonsterData m = masterOf(r.serialid);
    setInventoryId(-1);
    setSerialID(m.id);
    setName(nameObject(r.nick_name.empty() ? m.name : r.nick_name));
    setNo(m.no);
    setRairty(m.rarity);
    setAttribute(static_cast<ATTRIBUTE_KIND>(m.type));
    setGrowType(m.grow_type);
    setBaseExp(m.exp);
    setLevel(r.lv);
    setExp(r.exp);
    setStep(r.step);
    setMaxLevel(KvCommon::getRealMaxLevel(r));
    setNextExp(KvCommon::calcNextLvNeedTotalExp(r.lv, m.grow_type) - r.exp);
    int maxLevel = getMaxLevel();
    auto curve = [&](int low, int high, int growth, int plus) {
        return QuorvathCommon::calcStatusParameter(r.lv, maxLevel, low, high, growth) + plus;
    };
    setMaxHP(curve(m.default_hp, m.max_hp, m.grow_hp, r.hpPlus));
    setNowHP(getMaxHP());
    setMaxMP(curve(m.default_mp, m.max_mp, m.grow_mp, r.mpPlus));
    setNowMP(getMaxMP());
    setAttack(curve(m.default_attack, m.max_attack, m.grow_attack, r.atkPlus));
    setDefense(curve(m.default_defense, m.max_defense, m.grow_defense, r.defPlus));
    setSpeed(curve(m.default_speed, m.max_speed, m.grow_speed, r.spdPlus));
    setIntelli(curve(m.default_intelli, m.max_intelli, m.grow_intelli, r.intPlus));
    setMType(r.monsterType);
    setHpPlus(r.hpPlus);
    setMpPlus(r.mpPlus);
    setAtkPlus(r.atkPlus);
    setDefPlus(r.defPlus);
    setSpdPlus(r.spdPlus);
    setIntPlus(r.intPlus);
    setFavorite(r.favorite);
    setGetNew(r.getnew);
    setGetTime(r.gettime);
    setSkill1(r.skill[0]);
    setSkill2(r.skill[1]);
    setSkill3(r.skill[2]);
    setSkill4(r.skill[3]);
    // A nicknamed monster hands out its nickname as a new name object each time.
    setNickName(r.nick_name);
    return true;
}

bool MonsterParameter::getMonsterParameterFromInventoryId(int inventoryId)
{
    savemonsterdata record;
    if (!KvSaveDataManager::sharedSaveDataManager()->getMonsterDataFromInventoryId(inventoryId, &record)) {
        return false;
    }
    getMonsterParameterFromSaveData(record);
    setInventoryId(inventoryId);
    return true;
}

bool MonsterParameter::findFriendLeader(int userId, savemonsterdata* leader)
{
    const std::vector<GuestUserData> friends = FriendList::getFriendlist();
    const std::vector<GuestUserData>* lists[] = {&FriendList::shownList, &FriendHelpList::guestList,
                                                 &friends};
    for (const std::vector<GuestUserData>* list : lists) {
        for (const GuestUserData& guest : *list) {
            if (guest.userId == userId) {
                *leader = guest.leader;
                return true;
            }
        }
    }
    return false;
}

bool MonsterParameter::getMonsterParameterFromFriendId(int userId)
{
    savemonsterdata leader;
    if (!findFriendLeader(userId, &leader)) {
        return true;
    }
    MasterMonsterData m = masterOf(leader.serialid);
    setInventoryId(-1);
    setSerialID(m.id);
    setName(nameObject(m.name));
    setNo(m.no);
    setRairty(m.rarity);
    setAttribute(static_cast<ATTRIBUTE_KIND>(m.type));
    setGrowType(m.grow_type);
    setBaseExp(m.exp);
    setLevel(leader.lv);
    setStep(leader.step);
    setMaxLevel(KvCommon::getRealMaxLevel(leader));
    setExp(0);
    setNextExp(KvCommon::calcNextLvNeedExp(leader.lv, m.grow_type));
    setMaxHP(leader.max_hp + leader.hpPlus);
    setMaxMP(leader.max_mp + leader.mpPlus);
    setAttack(leader.atk + leader.atkPlus);
    setDefense(leader.def + leader.defPlus);
    setSpeed(leader.spd + leader.spdPlus);
    setIntelli(leader.intelli + leader.intPlus);
    setMType(m.monster_type);
    setSkill1(leader.skill[0]);
    setSkill2(leader.skill[1]);
    setSkill3(leader.skill[2]);
    setSkill4(leader.skill[3]);
    setFavorite(false);
    setGetNew(false);
    setGetTime(0);
    setNickName(leader.nick_name);
    return true;
}

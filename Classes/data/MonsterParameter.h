#pragma once
// One monster as an icon, a pop-up or a result screen shows it: built from a monster kind at
// a level, or from an owned monster (its inventory id or its save record). Each builder sets
// only the properties it names; the others keep their values.

#include <cstdint>
#include <string>

#include "data/MasterMonsterData.h"
#include "data/ValueProperty.h"
#include "engine/base/CCObject.h"

namespace engine {
class CCString;
}
struct savemonsterdata;
struct MasterMonsterData;
// The attribute and attack kind, master-data numbers (the battle's kinds, battle/BattleKinds.h).
enum ATTRIBUTE_KIND : int;
enum ATTACK_KIND : int;

class MonsterParameter : public engine::CCObject {
public:
    MonsterParameter() = default;
    ~MonsterParameter() override;

    KV_VALUE_PROPERTY(int, InventoryId, 0)
    KV_VALUE_PROPERTY(int, SerialID, 0)
    KV_VALUE_PROPERTY(int, No, 0)
    KV_VALUE_PROPERTY(int, Rairty, 0)
    KV_VALUE_PROPERTY(int, Level, 0)
    KV_VALUE_PROPERTY(int, Step, 0)
    KV_VALUE_PROPERTY(int, MaxLevel, 0)
    KV_VALUE_PROPERTY(int, Exp, 0)
    KV_VALUE_PROPERTY(int, BaseExp, 0)
    KV_VALUE_PROPERTY(int, NextExp, 0)
    KV_VALUE_PROPERTY(int, MaxHP, 0)
    KV_VALUE_PROPERTY(int, NowHP, 0)
    KV_VALUE_PROPERTY(int, MaxMP, 0)
    KV_VALUE_PROPERTY(int, NowMP, 0)
    KV_VALUE_PROPERTY(int, Attack, 0)
    KV_VALUE_PROPERTY(int, Defense, 0)
    KV_VALUE_PROPERTY(int, Speed, 0)
    KV_VALUE_PROPERTY(int, Intelli, 0)
    KV_VALUE_PROPERTY(int, MType, 0)
    KV_VALUE_PROPERTY(float, GrowType, 0.f)
    KV_VALUE_PROPERTY(int, HpPlus, 0)
    KV_VALUE_PROPERTY(int, MpPlus, 0)
    KV_VALUE_PROPERTY(int, AtkPlus, 0)
    KV_VALUE_PROPERTY(int, DefPlus, 0)
    KV_VALUE_PROPERTY(int, SpdPlus, 0)
    KV_VALUE_PROPERTY(int, IntPlus, 0)
    KV_VALUE_PROPERTY(int, Skill1, 7)
    KV_VALUE_PROPERTY(int, Skill2, 7)
    KV_VALUE_PROPERTY(int, Skill3, 7)
    KV_VALUE_PROPERTY(int, Skill4, 7)
    KV_VALUE_PROPERTY(ATTRIBUTE_KIND, Attribute, ATTRIBUTE_KIND{})
    KV_VALUE_PROPERTY(bool, IsFriends, true)
    KV_VALUE_PROPERTY(bool, IsBoss, true)

public:
    // The nickname as a new string when there is one, else the stored name (may be null).
    engine::CCString* getName();
    void setName(engine::CCString* name);  // retained; the old one released

    KV_VALUE_PROPERTY(ATTACK_KIND, AttackKind, ATTACK_KIND{2})
    KV_VALUE_PROPERTY(int, Cost, 0)
    KV_VALUE_PROPERTY(bool, Favorite, true)
    KV_VALUE_PROPERTY(bool, GetNew, true)
    KV_VALUE_PROPERTY(int32_t, GetTime, 0)
    KV_VALUE_PROPERTY(std::string, NickName, "")

public:
    // The kind at level 1.
    bool getMonsterParameterFromSerialId(int serialId);
    // The kind at a level, with the skills its level has released.
    bool getMonsterParameterFromSerialId(int serialId, int level);
    // The kind at a level and step; skills as they were.
    bool getMonsterParameterFromSerialId(int serialId, int level, int step);
    // The kind at a level with HP, MP, attack, defense and speed raised; skills as they were.
    bool getMonsterParameterFromSerialId(int serialId, int level, int hpAdd, int mpAdd, int atkAdd, int defAdd,
                                         int spdAdd);
    bool getMonsterParameterFromSaveData(const savemonsterdata& record);
    // False (nothing changed) when the player owns no monster with that id.
    bool getMonsterParameterFromInventoryId(int inventoryId);
    // The leader of a friend or helper, from the friends-list scene's guests, the helper list
    // or the friend list (the first that has the user), with its stored stats; a user in none
    // of them changes nothing.
    bool getMonsterParameterFromFriendId(int userId);
    // The leader of the user in those lists, the first that holds the user; false when none does.
    static bool findFriendLeader(int userId, savemonsterdata* leader);

private:
    void setKindAtLevel(const MasterMonsterData& master, int serialId, int level, int step);

    engine::CCString* m_name = nullptr;
};

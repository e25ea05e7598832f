#pragma once
// A character-card view: names, texts, type bits, HP, attack and heal with their plus values,
// levels, skill values, price and cost. Its builders read nothing from the data stores; its
// values are those its owner sets.
//
// Region is a bit set of attack categories: bits 0 to 4 the primary one, bits 5 to 9 the
// secondary one, from the lowest bit Gi, Go, Syoku, Kan and Gun.

#include <cstdint>
#include <string>

#include "data/ValueProperty.h"
#include "engine/base/CCObject.h"

struct SaveCharacterData;

class CharacterParameter : public engine::CCObject {
public:
    KV_VALUE_PROPERTY(int, InventoryId, 0)
    KV_VALUE_PROPERTY(std::string, SerialId, "")
    KV_VALUE_PROPERTY(std::string, Name, "")
    KV_VALUE_PROPERTY(std::string, CrownWord, "")
    KV_VALUE_PROPERTY(std::string, Furigana, "")
    KV_VALUE_PROPERTY(int, No, 0)
    KV_VALUE_PROPERTY(int, LibraryFlag, 0)
    KV_VALUE_PROPERTY(int, Rarity, 0)
    KV_VALUE_PROPERTY(int, Region, 0)
    KV_VALUE_PROPERTY(int, CharType1, -1)
    KV_VALUE_PROPERTY(int, CharType2, -1)
    KV_VALUE_PROPERTY(float, GrowType, 0.f)
    KV_VALUE_PROPERTY(int, Hp, 0)
    KV_VALUE_PROPERTY(int, Atk, 0)
    KV_VALUE_PROPERTY(int, Heal, 0)
    KV_VALUE_PROPERTY(int, HpPlus, 0)
    KV_VALUE_PROPERTY(int, AtkPlus, 0)
    KV_VALUE_PROPERTY(int, HealPlus, 0)
    KV_VALUE_PROPERTY(int, HpTotalPlus, 0)
    KV_VALUE_PROPERTY(int, AtkTotalPlus, 0)
    KV_VALUE_PROPERTY(int, HealTotalPlus, 0)
    KV_VALUE_PROPERTY(int, Lv, 0)
    KV_VALUE_PROPERTY(int, LvMax, 0)
    KV_VALUE_PROPERTY(int, Exp, 0)
    KV_VALUE_PROPERTY(int, BaseExp, 0)
    KV_VALUE_PROPERTY(int, NextExp, 0)
    KV_VALUE_PROPERTY(int, Price, 0)
    KV_VALUE_PROPERTY(int, Cost, 0)
    KV_VALUE_PROPERTY(bool, Favorite, false)
    KV_VALUE_PROPERTY(bool, GetNew, false)
    KV_VALUE_PROPERTY(int32_t, GetTime, 0)
    KV_VALUE_PROPERTY(std::string, SkillName, "")
    KV_VALUE_PROPERTY(std::string, SkillText, "")
    KV_VALUE_PROPERTY(int, SkillLv, 0)
    KV_VALUE_PROPERTY(int, SkillLvMax, 0)
    KV_VALUE_PROPERTY(int, SkillExp, 0)
    KV_VALUE_PROPERTY(int, SkillNextExp, 0)
    KV_VALUE_PROPERTY(int, SkillCompositionKind, 0)
    KV_VALUE_PROPERTY(int, SkillTurn, 0)
    KV_VALUE_PROPERTY(int, SkillGrowType, 0)
    KV_VALUE_PROPERTY(std::string, LeaderSkillName, "")
    KV_VALUE_PROPERTY(std::string, LeaderSkillText, "")
    KV_VALUE_PROPERTY(std::string, FlavorText, "")

public:
    // False (nothing changed) when the player owns no character with that id.
    bool getCharacterParameterFromInventoryId(int inventoryId);
    bool getCharacterParameterFromSaveData(const SaveCharacterData& record);  // changes nothing
    bool getCharacterParameterFromSerialId(const char* serialId);             // changes nothing
};

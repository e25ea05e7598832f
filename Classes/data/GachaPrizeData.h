#pragma once
// The prizes of one draw: magic maps, monsters and items (keyed by inventory id in the
// reply), and box items.

#include <string>

struct GachaMapData {
    int serialid = 0;
    int rarity = 0;
    int rank = 0;
    int clear_count = 0;
    int count = 0;
    int getnew = 0;
    int inventoryId = 0;
};

struct GachaCharacterData {
    int inventoryId = 0;
    std::string serialid;
    int lv = 0;
    int exp = 0;
    int skill_lv = 0;
    int skill_exp = 0;
    int hpPlus = 0;
    int atkPlus = 0;
    int healPlus = 0;
    int gettime = 0;
    int favorite = 0;
    int libraryState = 0;
    int getnew = 0;
};

struct GachaItemData {
    int inventoryId = 0;
    std::string serialid;
    int gettime = 0;
    int favorite = 0;
    int libraryState = 0;
    int getnew = 0;
};

struct GachaBoxItemData {
    int type = 0;
    int serialid = 0;
    int count = 0;
};

#pragma once
// A battle of an enemy group ("scenario" / "battle_pattern"): its weight in the group, five enemy
// slots and their drops.

#include <string>

#include "data/MasterFields.h"

struct MasterBattlePattenData {
    int group = 0;
    int probability = 0;
    int placement = 0;
    std::string boss_voice_id;
    int character_drop_total = 0;
    int item_drop_total = 0;
    int treasure_drop_total = 0;
    std::string enemy_01;
    int character_drop_01 = 0;
    int item_drop_01 = 0;
    int treasure_drop_01 = 0;
    std::string enemy_02;
    int character_drop_02 = 0;
    int item_drop_02 = 0;
    int treasure_drop_02 = 0;
    std::string enemy_03;
    int character_drop_03 = 0;
    int item_drop_03 = 0;
    int treasure_drop_03 = 0;
    std::string enemy_04;
    int character_drop_04 = 0;
    int item_drop_04 = 0;
    int treasure_drop_04 = 0;
    std::string enemy_05;
    int character_drop_05 = 0;
    int item_drop_05 = 0;
    int treasure_drop_05 = 0;

    // The fields read from the record's keys.
    static const masterdata::Fields<MasterBattlePattenData>& fields();
};

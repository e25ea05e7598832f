#pragma once
// One monster as the save data, the battle engine and the parameter views pass it around by
// value: an owned monster, a friend's leader or a battle unit.

#include <string>

struct savemonsterdata {
    int inventoryId = -1;
    int serialid = 0;  // the monster kind
    int lv = 1;
    int exp = 0;
    int step = 0;  // step-up count
    int before_lv = 0;   // level before the last growth
    int before_exp = 0;  // exp before the last growth
    std::string name;
    int now_hp = 0;
    int now_mp = 0;
    int atk_kind = 0;
    int skill[4] = {0, 0, 0, 0};
    unsigned skill_state[4] = {0, 0, 0, 0};
    int next_skill = 0;
    int next_skill_release_level = 0;
    float escape_ratio = 0.f;
    float fellow_ratio = 0.f;
    int battleSlot = 0;  // battle engine's own value
    int skill_lv = 0;
    int skill_exp = 0;
    int hpPlus = 0;
    int mpPlus = 0;
    int atkPlus = 0;
    int defPlus = 0;
    int spdPlus = 0;
    int intPlus = 0;
    int healPlus = 0;
    bool favorite = false;
    bool getnew = false;
    int result = 0;
    int gettime = 0;
    int battleState = 0;  // battle engine's own value
    int max_hp = 0;
    int max_mp = 0;
    int atk = 0;
    int def = 0;
    int spd = 0;
    int intelli = 0;
    int monsterType = 0;
    bool isHelper = false;  // a friend's leader
    int type = 0;           // the kind's master type (attribute)
    int size = 0;
    int resistance_id = 0;
    int property[6] = {0, 0, 0, 0, 0, 0};
    std::string nick_name;
    int friendType = 0;

    // Inventory id -1, level 1, everything else 0 or empty (PvP party members).
    void init();
};

#pragma once
// One owned character card (save section "character", keyed by inventory id "%04d").

#include <string>

struct SaveCharacterData {
    std::string serialid = "null";
    int lv = 0;
    int exp = 0;
    int skill_lv = 0;
    int skill_exp = 0;
    int hpPlus = 0;
    int spare1 = 0;  // not read or written by the save data
    int atkPlus = 0;
    int spare2 = 0;
    int spare3 = 0;
    int spare4 = 0;
    int healPlus = 0;
    bool favorite = false;
    bool getnew = false;
    int gettime = 0;
};

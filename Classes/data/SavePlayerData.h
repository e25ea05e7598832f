#pragma once
// The player's own fields (save section "player"); a friend record carries the same fields.

#include <string>

struct SavePlayerData {
    int usrId = -1;
    std::string name;
    int region = 0;
    int rank = 0;
    int exp = 0;
    int stamina = 0;
    int staminaMax = 0;
    int totalCost = 0;
    int coin = 0;
    int stone = 0;   // paid stones
    int fstone = 0;  // free stones
    int medal = 0;
    int teamSlot = 0;  // the slot of the current party
    int boxMax = 0;
    int boxStorageMax = 0;  // read only for the friends of a raid
    int boxMapMax = 0;
    int friendPt = 0;
    int friendMax = 0;
    int tutorial = 0;  // tutorial step; 100 when finished
    int first_powerup = 0;
    int first_transmigration = 0;
    int first_sell = 0;
    int first_gacha_state = 0;
    int first_stepup = 0;
    int first_friend = 0;
    int first_pause = 0;
    int first_venture = 0;
    int first_pvp = 0;
    int first_transmigration_skill = 0;
    int first_extra_map_skip = 0;
    int first_get_map_key = 0;
    int group = 0;
    int age_group = 0;
    int sum_of_money = 0;
    int sum_of_money_copy = 0;  // filled only by the friend getters
    int speed = 1;
    int friend_count = 0;
};

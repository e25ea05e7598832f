#pragma once
// One medal-exchange reward.

#include <string>

struct MedalRewardData {
    int season_id = 0;
    int reward_id = 0;
    int reward_type = 0;
    std::string reward_name;
    int item_type = 0;
    int item_id = 0;
    int item_count = 0;
    int required_medal = 0;
    int acquired_num = 0;
    int max_reward = 0;
    std::string exchange_start_date;
    std::string exchange_end_date;
    bool hasExchangePeriod = false;  // both dates given
    int image_id = 0;
    int rarity = 0;
    int quest_id = 0;
    int monster_id = 0;
};

#pragma once
// A row of the friend-point draw's odds ("gacha" / "friend_gacha_odds_data").

#include <string>

#include "data/MasterFields.h"

struct MasterFriendGachaOddsData {
    int id = 0;
    std::string card_name;
    int relative_odds = 0;
    double absolute_odds = 0.0;
    double total_abs_odds = 0.0;
    int rarity = 0;
    int rank = 0;

    // The fields read from the record's keys.
    static const masterdata::Fields<MasterFriendGachaOddsData>& fields();
};

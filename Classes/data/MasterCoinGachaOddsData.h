#pragma once
// A row of a gem draw's odds ("gacha" / "coin_gacha_odds_data" and the other named tables); the
// odds are stored as texts.

#include <string>

#include "data/MasterFields.h"

struct MasterCoinGachaOddsData {
    int id = 0;
    std::string card_name;
    double relative_odds = 0.0;
    double absolute_odds = 0.0;
    double total_abs_odds = 0.0;
    int rarity = 0;
    int rank = 0;

    // The fields read from the record's keys.
    static const masterdata::Fields<MasterCoinGachaOddsData>& fields();
};

#pragma once
// Both login-bonus calendars: rush in the key order of "login_bonus_daily", total by day.

#include <vector>

#include "data/MasterLoginBonusData.h"

struct MasterLoginBonusDataSet {
    std::vector<MasterLoginBonusData> rush;
    std::vector<MasterLoginBonusData> total;
};

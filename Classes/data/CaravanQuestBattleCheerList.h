#pragma once
// The cheer entries of the caravan battle being fought; empty until filled.

#include <vector>

#include "data/CaravanQuestBattleCheer.h"

class CaravanQuestBattleCheerList {
public:
    static std::vector<CaravanQuestBattleCheer> cheerList;
};

#pragma once
// The caravan quests of the raid events, one record per event; empty until filled.

#include <vector>

#include "data/CaravanQuestData.h"

class CaravanQuestDataList {
public:
    static std::vector<CaravanQuestData> caravanQuestList;
};

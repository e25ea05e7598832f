#pragma once
// The medal-exchange rewards, and the one the exchange scenes selected.

#include <vector>

#include <picojson.h>

#include "data/MedalRewardData.h"

class MedalRewardDataList {
public:
    static void parseRewardListData(const picojson::array& list);  // appends
    static void clear();

    static std::vector<MedalRewardData> rewardList;
    static int selectedIndex;
};

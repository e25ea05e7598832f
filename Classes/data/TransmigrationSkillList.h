#pragma once
// The gold cost of a rebirth skill by rank, from the load reply ("transskillgold").

#include <vector>

#include <picojson.h>

struct TransSkillGold {
    int rank = 0;
    int cost = 0;
};

class TransmigrationSkillList {
public:
    // One entry per member value, from its decimal strings "rank" and "cost".
    static void parseTransSkillGoldData(const picojson::object& data);
    static int getTransSkillGoldData(int rank);  // 0 when none
    static void clear();

    static std::vector<TransSkillGold> transSkillGoldList;
};

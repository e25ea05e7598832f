#include "data/TransmigrationSkillList.h"

#include <cstdlib>

#include "common/JsonRead.h"

std::vector<TransSkillGold> TransmigrationSkillList::transSkillGoldList;

void TransmigrationSkillList::parseTransSkillGoldData(const picojson::object& data)
{
    transSkillGoldList.clear();
    for (const auto& member : data) {
        TransSkillGold entry;
        entry.rank = std::atoi(JsonRead::str(member.second, "rank").c_str());
        entry.cost = std::atoi(JsonRead::str(member.second, "cost").c_str());
        transSkillGoldList.push_back(entry);
    }
}

int TransmigrationSkillList::getTransSkillGoldData(int rank)
{
    for (const TransSkillGold& entry : transSkillGoldList) {
        if (entry.rank == rank) {
            return entry.cost;
        }
    }
    return 0;
}

void TransmigrationSkillList::clear() { transSkillGoldList.clear(); }

#pragma once
// One PvP player as the PvP session and its lists keep him.

#include <string>

namespace pvpbattledata {

struct pvpbattleuserinfo {
    std::string name;
    int userId = 0;
    int rank = 0;
    int pvpRank = 0;
    int rating = 0;
    int leaderSid = 0;
    int leaderLevel = 0;
    std::string comment;
    int partySlot = 0;
    int averageMonsterLevel = 0;
    int isCpu = 0;
    int leaderStep = 0;
    int rankingNumber = 0;
};

}  // namespace pvpbattledata

#pragma once
// One PvP player as the PvP session and its lists keep him, and one entry of the
// condition-matching list.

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
    int win = 0;   // ranking wins
    int lose = 0;  // ranking losses

    // An empty comment stores the stock greeting.
    void setComment(const std::string& text);
};

struct EnemyOptionInfo {
    int userId = 0;
    std::string name;
    int averageMonsterLevel = 0;
    int minMonsterLevel = 0;
    int leaderLevel = 0;
    int leaderSid = 0;
    int leaderStep = 0;
    int rank = 0;
    int pvpRank = 0;
    std::string comment;
    int limitLevel = 0;
    int waitTime = 0;
    int hpTwice = 0;
    int duplicateBlock = 0;
    int battleKind = 0;  // as the server sends it: kind x 100 + level-sync flag
};

}  // namespace pvpbattledata

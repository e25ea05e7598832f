#pragma once
// The ranked league: current and highest rank.

#include "battle/pvp/PvpSingleton.h"

class PvpRankLeagueInfoManager : public PvpSingleton<PvpRankLeagueInfoManager> {
    friend class PvpSingleton<PvpRankLeagueInfoManager>;

public:
    ~PvpRankLeagueInfoManager() override = default;

    int pvpRank = 0;     // current league rank
    int maxPvpRank = 0;  // highest league rank

private:
    PvpRankLeagueInfoManager() = default;
};

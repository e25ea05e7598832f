#pragma once
// The ranked league: current and highest rank.

#include "battle/pvp/PvpSingleton.h"

class PvpRankLeagueInfoManager : public PvpSingleton<PvpRankLeagueInfoManager> {
    friend class PvpSingleton<PvpRankLeagueInfoManager>;

public:
    ~PvpRankLeagueInfoManager() override = default;

private:
    PvpRankLeagueInfoManager() = default;
};

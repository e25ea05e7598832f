#pragma once
// The rewards of the PvP events.

#include "battle/pvp/PvpSingleton.h"

class PvpRewardManager : public PvpSingleton<PvpRewardManager> {
    friend class PvpSingleton<PvpRewardManager>;

public:
    ~PvpRewardManager() override = default;

private:
    PvpRewardManager() = default;
};

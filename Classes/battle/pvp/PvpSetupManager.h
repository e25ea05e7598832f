#pragma once
// The PvP parties and setup of the player.

#include "battle/pvp/PvpSingleton.h"

class PvpSetupManager : public PvpSingleton<PvpSetupManager> {
    friend class PvpSingleton<PvpSetupManager>;

public:
    ~PvpSetupManager() override = default;

private:
    PvpSetupManager() = default;
};

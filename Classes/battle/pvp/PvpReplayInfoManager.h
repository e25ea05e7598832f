#pragma once
// The record a PvP battle replay plays back.

#include "battle/pvp/PvpSingleton.h"

class PvpReplayInfoManager : public PvpSingleton<PvpReplayInfoManager> {
    friend class PvpSingleton<PvpReplayInfoManager>;

public:
    ~PvpReplayInfoManager() override = default;

private:
    PvpReplayInfoManager() = default;
};

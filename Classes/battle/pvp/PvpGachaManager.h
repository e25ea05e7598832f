#pragma once
// The PvP prize draws.

#include "battle/pvp/PvpSingleton.h"

class PvpGachaManager : public PvpSingleton<PvpGachaManager> {
    friend class PvpSingleton<PvpGachaManager>;

public:
    ~PvpGachaManager() override = default;

private:
    PvpGachaManager() = default;
};

#pragma once
// The log of the actions of a PvP battle's rounds.

#include "battle/pvp/PvpSingleton.h"

class PvpActionInfoManager : public PvpSingleton<PvpActionInfoManager> {
    friend class PvpSingleton<PvpActionInfoManager>;

public:
    ~PvpActionInfoManager() override = default;

private:
    PvpActionInfoManager() = default;
};

#pragma once
// The log a PvP battle sends to the server.

#include "battle/pvp/PvpSingleton.h"

class PvpCSLogManager : public PvpSingleton<PvpCSLogManager> {
    friend class PvpSingleton<PvpCSLogManager>;

public:
    ~PvpCSLogManager() override = default;

private:
    PvpCSLogManager() = default;
};

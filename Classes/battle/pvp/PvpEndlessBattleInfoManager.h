#pragma once
// The endless PvP event and its messages.

#include "battle/pvp/PvpSingleton.h"

class PvpEndlessBattleInfoManager : public PvpSingleton<PvpEndlessBattleInfoManager> {
    friend class PvpSingleton<PvpEndlessBattleInfoManager>;

public:
    ~PvpEndlessBattleInfoManager() override = default;

private:
    PvpEndlessBattleInfoManager() = default;
};

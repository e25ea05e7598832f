#pragma once
// The PvP prize draws: the player's prize points, the points one draw costs and the open box.

#include "battle/pvp/PvpSingleton.h"
#include "data/ValueProperty.h"

class PvpGachaManager : public PvpSingleton<PvpGachaManager> {
    friend class PvpSingleton<PvpGachaManager>;

public:
    ~PvpGachaManager() override = default;

    KV_VALUE_PROPERTY(int, PvpGachaPoint, 0)
    KV_VALUE_PROPERTY(int, PvpOneGachaUsePoint, 0)
    KV_VALUE_PROPERTY(int, PvpNowGachaId, 0)

private:
    PvpGachaManager() = default;
};

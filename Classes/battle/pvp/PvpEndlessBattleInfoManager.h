#pragma once
// The endless PvP event and its messages.

#include <string>
#include <vector>

#include "battle/pvp/PvpSingleton.h"

namespace pvpendlessbattledata {
// A guide line of the last round: its body and whether the player's name goes into it.
struct messagedata {
    std::string body;
    int flag = 0;
};
} // namespace pvpendlessbattledata

class PvpEndlessBattleInfoManager : public PvpSingleton<PvpEndlessBattleInfoManager> {
    friend class PvpSingleton<PvpEndlessBattleInfoManager>;

public:
    ~PvpEndlessBattleInfoManager() override = default;

    std::vector<pvpendlessbattledata::messagedata> messageList;

private:
    PvpEndlessBattleInfoManager() = default;
};

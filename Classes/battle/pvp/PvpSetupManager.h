#pragma once
// The PvP parties and setup of the player.

#include <picojson.h>

#include "battle/pvp/PvpSingleton.h"

class PvpSetupManager : public PvpSingleton<PvpSetupManager> {
    friend class PvpSingleton<PvpSetupManager>;

public:
    ~PvpSetupManager() override = default;

    // The inventory ids of the five saved PvP parties (leader, then four members); -1 is empty.
    static int s_UsingInventoryIds[5][5];

    // Fills the table from the load reply's "pvpdata": one object per party in key order, only
    // the first five read; rows beyond them keep their values.
    static void parsePvpData(const picojson::object& pvpdata);
    // Whether the id stands anywhere in the table.
    static bool isPvpPartyMember(int inventoryId);

private:
    PvpSetupManager() = default;
};

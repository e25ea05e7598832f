#pragma once
// The PvP parties and setup of the player.

#include "battle/pvp/PvpSingleton.h"

class PvpSetupManager : public PvpSingleton<PvpSetupManager> {
    friend class PvpSingleton<PvpSetupManager>;

public:
    static constexpr int kPartyCount = 5;
    static constexpr int kMemberCount = 5;
    ~PvpSetupManager() override = default;

    // True when the monster is in any of the five PvP parties.
    bool isPvpPartyMember(int inventoryId) const;
    void setPvpPartyMember(int party, int place, int inventoryId);

private:
    PvpSetupManager();

    int m_members[kPartyCount][kMemberCount];
};

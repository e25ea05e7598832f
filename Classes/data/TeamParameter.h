#pragma once
// The views of a team (leader, members 1 to 4 and an optional guest) and the team's totals:
// cost against the player's cost limit, HP, heal and the attack per category. The totals are
// only ever added to: build a fresh object for each computation.

#include "data/CharacterParameter.h"
#include "data/ValueProperty.h"
#include "engine/base/CCObject.h"

struct SaveTeamData;
struct SaveCharacterData;

class TeamParameter : public engine::CCObject {
public:
    TeamParameter() = default;
    ~TeamParameter() override;

    virtual CharacterParameter* getLeaderParameter() const { return m_views[0]; }
    virtual CharacterParameter* getMemberParameter1() const { return m_views[1]; }
    virtual CharacterParameter* getMemberParameter2() const { return m_views[2]; }
    virtual CharacterParameter* getMemberParameter3() const { return m_views[3]; }
    virtual CharacterParameter* getMemberParameter4() const { return m_views[4]; }
    virtual CharacterParameter* getGuestParameter() const { return m_views[5]; }

    KV_VALUE_PROPERTY(int, TotalUserCost, 0)
    KV_VALUE_PROPERTY(int, TotalCost, 0)
    KV_VALUE_PROPERTY(int, TotalHp, 0)
    KV_VALUE_PROPERTY(int, Heal, 0)
    KV_VALUE_PROPERTY(int, AtkGi, 0)
    KV_VALUE_PROPERTY(int, AtkGo, 0)
    KV_VALUE_PROPERTY(int, AtkSyoku, 0)
    KV_VALUE_PROPERTY(int, AtkKan, 0)
    KV_VALUE_PROPERTY(int, AtkGun, 0)

public:
    // Builds the leader view and those of the members that are not -1, and adds them in.
    void calcTeamParameter(SaveTeamData* team);
    void calcTeamParameterWithGuest(SaveTeamData* team, const SaveCharacterData& guest);
    // The members' summed cost; the totals stay as they are.
    int calcTeamCost(SaveTeamData* team);
    void addParameter(CharacterParameter* view);

private:
    // Replaces view i with a new one built from the inventory id.
    void rebuildView(int i, int inventoryId);
    void rebuildViews(const SaveTeamData* team);

    CharacterParameter* m_views[6] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
};

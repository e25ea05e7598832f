#pragma once
// One side's party of a recorded battle on the history confirmation. This form keeps what
// init is given (the party, the player record, the side and the icons' touch delegate); the
// members' icons, levels and leader skill line are not drawn yet.

#include "battle/pvpbattledata.h"
#include "ccb/CCBNodeFactory.h"
#include "data/SavePvpTeamData.h"
#include "engine/core/CCNode.h"

class SpriteButtonDelegate;

class CCBScenePartsPvpPartyHistoryPanel : public engine::CCNode {
public:
    CCBScenePartsPvpPartyHistoryPanel() = default;
    ~CCBScenePartsPvpPartyHistoryPanel() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsPvpPartyHistoryPanel)

    using engine::CCNode::init;
    void init(SavePvpTeamData* party, pvpbattledata::pvpbattleuserinfo* player, bool attacker,
              SpriteButtonDelegate* delegate)
    {
        m_party = party ? *party : SavePvpTeamData();
        m_player = player ? *player : pvpbattledata::pvpbattleuserinfo();
        m_attacker = attacker;
        m_delegate = delegate;
    }
    const SavePvpTeamData& getParty() const { return m_party; }
    const pvpbattledata::pvpbattleuserinfo& getPlayer() const { return m_player; }
    bool isAttacker() const { return m_attacker; }
    SpriteButtonDelegate* getDelegate() const { return m_delegate; }

private:
    SavePvpTeamData m_party;
    pvpbattledata::pvpbattleuserinfo m_player;
    bool m_attacker = false;
    SpriteButtonDelegate* m_delegate = nullptr;  // not owned
};

CCB_DECLARE_LOADER(CCBScenePartsPvpPartyHistoryPanelLoader, CCBScenePartsPvpPartyHistoryPanel, engine::CCNodeLoader);

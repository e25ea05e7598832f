#pragma once
// One side of a recorded PvP battle on the history confirmation: the player's name and rank,
// the side flag, the five members with their tactic frames, levels, level/type cross-fades
// and the leader skill with its description. Only the party of the side the player played
// reports icon touches.

#include "battle/pvpbattledata.h"
#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/PvpPartyPanelBase.h"
#include "data/SavePvpTeamData.h"

namespace engine {
class CCLabelBMFont;
class CCSprite;
}
class SpriteButtonDelegate;

class CCBScenePartsPvpPartyHistoryPanel : public PvpPartyPanelBase {
public:
    CCBScenePartsPvpPartyHistoryPanel() = default;
    ~CCBScenePartsPvpPartyHistoryPanel() override;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsPvpPartyHistoryPanel)

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;

    using engine::CCNode::init;
    void init(SavePvpTeamData* party, pvpbattledata::pvpbattleuserinfo* user, bool attacker,
              SpriteButtonDelegate* delegate);

    engine::CCLabelBMFont* getPlayerRank() const { return _ccbLabelPlayerRank; }
    engine::CCNode* getLevelAndTypes() const { return _ccbLevelAndTypes; }
    engine::CCSprite* getAttackerFlag() const { return _ccb_AttackerFlag; }
    engine::CCSprite* getDefenderFlag() const { return _ccb_DefenderFlag; }
    // What the last init showed.
    const SavePvpTeamData& getParty() const { return m_party; }
    const pvpbattledata::pvpbattleuserinfo& getPlayer() const { return m_player; }
    bool isAttacker() const { return m_attacker; }

private:
    SavePvpTeamData m_party;
    pvpbattledata::pvpbattleuserinfo m_player;
    bool m_attacker = false;
    BoundMembers boundMembers();

    engine::CCLabelBMFont* _ccbLabelPlayerRank = nullptr;  // bound, retained
    engine::CCNode* _ccbLevelAndTypes = nullptr;
    engine::CCSprite* _ccb_AttackerFlag = nullptr;
    engine::CCSprite* _ccb_DefenderFlag = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePartsPvpPartyHistoryPanelLoader, CCBScenePartsPvpPartyHistoryPanel, engine::CCNodeLoader);

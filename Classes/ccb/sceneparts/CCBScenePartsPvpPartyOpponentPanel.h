#pragma once
// An opponent's PvP party with the opponent's name and rank: the five members with their
// tactic frames, HP and MP gauges, level/type cross-fades and the leader skill with its
// description. It stands 40 points higher once it has entered the scene.

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/PvpPartyPanelBase.h"
#include "data/SavePvpTeamData.h"

namespace engine {
class CCLabelBMFont;
}
class CCSpriteGage;
class SpriteButtonDelegate;

class CCBScenePartsPvpPartyOpponentPanel : public PvpPartyPanelBase {
public:
    CCBScenePartsPvpPartyOpponentPanel() = default;
    ~CCBScenePartsPvpPartyOpponentPanel() override;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsPvpPartyOpponentPanel)

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;

    using engine::CCNode::init;
    void init(SavePvpTeamData* party, const char* name, int rank, int partyIndex, SpriteButtonDelegate* delegate);
    // One gauge of the slot at (x, -30) / (x, -47) under the status frame, added once.
    CCSpriteGage* setHPGauge_(int slot, float x, int value);
    CCSpriteGage* setMPGauge_(int slot, float x, int value);

    engine::CCLabelBMFont* getPlayerRank() const { return _ccbLabelPlayerRank; }
    engine::CCNode* getLevelAndType() const { return _ccbLevelAndType; }

private:
    BoundMembers boundMembers();

    engine::CCLabelBMFont* _ccbLabelPlayerRank = nullptr;  // bound, retained
    engine::CCNode* _ccbLevelAndType = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePartsPvpPartyOpponentPanelLoader, CCBScenePartsPvpPartyOpponentPanel, engine::CCNodeLoader);

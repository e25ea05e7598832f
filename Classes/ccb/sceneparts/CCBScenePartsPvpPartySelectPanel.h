#pragma once
// One party page of the pre-battle confirmations
// ("interface/sceneparts/pvp/CCBScenePartsPvpPartySelectPanel.ccbi"): the five members with
// their icons and tactic frames, HP and MP gauges and a level/type cross-fade, the leader
// skill, the party number, the average level and the page arrows (tags 10 and 11). In a
// real-time battle with level-sync mode 2 a member above the sync level shows that level.
// Icons and arrows report their touches to the delegate with the party index as user data.

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/PvpPartyPanelBase.h"
#include "data/SavePvpTeamData.h"

namespace engine {
class CCLabelBMFont;
}
class CCSpriteButtonBase;
class CCSpriteGage;
class SpriteButtonDelegate;

class CCBScenePartsPvpPartySelectPanel : public PvpPartyPanelBase {
public:
    static const char* const kFile;
    static constexpr int kTagLeftArrow = 10;
    static constexpr int kTagRightArrow = 11;

    CCBScenePartsPvpPartySelectPanel() = default;
    ~CCBScenePartsPvpPartySelectPanel() override;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsPvpPartySelectPanel)

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;

    // Fills the five slots from the party (null shows an empty party); again on a filled
    // panel it keeps the gauges each slot already has.
    using engine::CCNode::init;
    void init(SavePvpTeamData* party, int partyIndex, SpriteButtonDelegate* delegate);
    void setAverageLevelText();
    // On: both arrows hidden and untappable; off: both shown and tappable.
    void setConfirmMode(bool on);
    void setLeftArrowVisible(bool visible);
    void setRightArrowVisible(bool visible);
    // One gauge of the slot at (x, -27) / (x, -44) under the status frame, added once.
    virtual CCSpriteGage* setHPGauge_(int slot, float x, int value);
    virtual CCSpriteGage* setMPGauge_(int slot, float x, int value);

    int getAverageLevel() const { return m_averageLevel; }
    CCSpriteButtonBase* getLeftArrow() const { return _ccbSpriteLeft; }
    CCSpriteButtonBase* getRightArrow() const { return _ccbSpriteRight; }
    engine::CCNode* getLevelAndType() const { return _ccbLevelAndType; }
    engine::CCNode* getPartyNumber() const { return _ccbIconPartyNumber; }
    engine::CCLabelBMFont* getAverageLevelLabel() const { return _ccbLabelPartyAvgLevel; }

private:
    // The level a member shows: the sync level when it applies, else its own.
    static int shownLevel(const savemonsterdata& member, bool* synced);
    void fillSlot(int slot, const savemonsterdata& member, int tactic, int partyIndex);

    SpriteButtonDelegate* m_delegate = nullptr;  // not owned
    int m_averageLevel = 0;

    BoundMembers boundMembers();

    // Bound, retained.
    CCSpriteButtonBase* _ccbSpriteLeft = nullptr;
    CCSpriteButtonBase* _ccbSpriteRight = nullptr;
    engine::CCLabelBMFont* _ccbLabelPlayerLevel = nullptr;
    engine::CCNode* _ccbIconPartyNumber = nullptr;
    engine::CCNode* _ccbLevelAndType = nullptr;
    engine::CCLabelBMFont* _ccbLabelPartyAvgLevel = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePartsPvpPartySelectPanelLoader, CCBScenePartsPvpPartySelectPanel, engine::CCNodeLoader);

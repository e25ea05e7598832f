#pragma once
// One party's page of the party editor ("interface/sceneparts/CCBScenePartsPartyPanel.ccbi"):
// five member icons with gauges and a level/type cross-fade, remove buttons, the leader skill
// (or the no-leader warning), the members' distinct skills in a two-column list with a scroll
// bar, the average level, the party number and the party switch arrows.

#include <vector>

#include "ccb/CCBNodeFactory.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "data/SavePartyData.h"
#include "engine/core/CCNode.h"
#include "engine/extensions/CCControl.h"
#include "engine/extensions/CCScrollView.h"

namespace engine {
class CCControlButton;
class CCLabelBMFont;
class CCSprite;
}
class CCBScenePartsCommonListView;
class CCBSceneParty;
class CCBSceneTutorialParty;
class CCBScrollbarObj;
class CCSpriteButtonBase;

class CCBScenePartsPartyPanel : public engine::CCNode,
                                public CCBSceneHandler,
                                public engine::CCScrollViewDelegate {
public:
    static const char* const kFile;
    static constexpr int kSlotCount = 5;
    static constexpr int kTagLeftArrow = 10;
    static constexpr int kTagRightArrow = 11;
    static constexpr float kFadeShowDelay = 0.3f;
    static constexpr int kFadeShowTag = 0x7e40;
    using RemoveCallback = void (engine::CCObject::*)(engine::CCControlButton*);

    CCBScenePartsPartyPanel() = default;
    ~CCBScenePartsPartyPanel() override;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsPartyPanel)

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void scrollViewDidScroll(engine::CCScrollView* view) override;

    using engine::CCNode::init;
    void init(const SavePartyData& party, int partyIndex, CCBSceneParty* scene);
    void init(const SavePartyData& party, int partyIndex, CCBSceneTutorialParty* scene);
    void refresh(const SavePartyData& party, int partyIndex);

    void setCallbackFunc(engine::CCObject* target, RemoveCallback callback);
    void pressedRemove(engine::CCObject* sender, engine::CCControlEvent event);
    // Buttons 1..5 (slot + 1).
    void setRemoveButtonEnabled(bool enabled);
    void setRemoveButtonEnabled(int tag, bool enabled);
    void setEnabledChangeParty(bool enabled);
    void setLeaderWarning(bool warn);
    void setFadeDisplay(int slot, bool visible);
    // The tutorial's pointer framing one slot's icon.
    void addNavigationCursol(int slot);
    // An endless cross-fade between the levels and the monster types.
    void alternateMessage();

    engine::CCNode* getThumbnails() const { return _ccbThumbnails; }
    engine::CCNode* getStatusFrame() const { return _ccbStatusFrame; }
    engine::CCNode* getRemoveButtons() const { return _removeButtons; }
    engine::CCSprite* getMemberText(int slot) const;
    engine::CCNode* getLevelAndType() const { return _ccbLevelAndType; }
    engine::CCLabelBMFont* getLeaderSkillName() const { return _ccbLabelLeaderTokusei; }
    engine::CCLabelBMFont* getLeaderSkillLine() const { return _ccbLabelLeaderSetsumei; }
    engine::CCLabelBMFont* getLeaderWarning() const { return _ccbLabelLeaderWarning; }
    engine::CCSprite* getLeaderSkillTypeIcon() const { return _ccbLeaderSkillTypeIcon; }
    engine::CCLabelBMFont* getAverageLevel() const { return _ccbLabelPartyAvgLevel; }
    CCBScenePartsCommonListView* getSkillList() const { return _ScrollView; }
    CCBScrollbarObj* getScrollBar() const { return m_ccbScrollBar; }
    CCSpriteButtonBase* getLeftArrow() const { return _ccbSpriteLeft; }
    CCSpriteButtonBase* getRightArrow() const { return _ccbSpriteRight; }
    engine::CCNode* getLevels() const { return _ccbLevels; }
    engine::CCNode* getMonsterTypes() const { return _ccbMonsterTypes; }

private:
    void showEmptySlot(int slot, int partyIndex);
    void showMember(int slot, int inventoryId, int partyIndex, std::vector<int>& shownSkills);
    void showLeaderSkill(int inventoryId, std::vector<int>& shownSkills);
    void addSkills(const int skills[4], std::vector<int>& shownSkills);
    void replaceThumbnail(int slot, engine::CCNode* icon, int partyIndex);
    void removeGauges(int slot);
    void dispFadeChange();
    void fadeStep(engine::CCNode* out, engine::CCNode* in);
    void alternateToTypes();
    void alternateToLevels();
    engine::CCObject* sceneTarget() const;

    CCBSceneParty* m_partyScene = nullptr;  // not retained
    CCBSceneTutorialParty* m_tutorialScene = nullptr;
    engine::CCObject* m_removeTarget = nullptr;
    RemoveCallback m_removeCallback = nullptr;
    bool m_scrollBarReady = false;

    BoundMembers boundMembers();

    // Bound, retained.
    engine::CCNode* _ccbThumbnails = nullptr;
    engine::CCNode* _ccbStatusFrame = nullptr;
    engine::CCNode* _ccbSkillFrame = nullptr;
    CCSpriteButtonBase* _ccbSpriteLeft = nullptr;
    CCSpriteButtonBase* _ccbSpriteRight = nullptr;
    engine::CCNode* _ccbLabelPartyNumber = nullptr;
    engine::CCNode* _ccbLevels = nullptr;
    engine::CCNode* _ccbMonsterTypes = nullptr;
    CCBScenePartsCommonListView* _ScrollView = nullptr;
    CCBScrollbarObj* m_ccbScrollBar = nullptr;
    engine::CCNode* _removeButtons = nullptr;
    engine::CCSprite* _ccbMemberText1 = nullptr;
    engine::CCSprite* _ccbMemberText2 = nullptr;
    engine::CCSprite* _ccbMemberText3 = nullptr;
    engine::CCSprite* _ccbMemberText4 = nullptr;
    engine::CCSprite* _ccbMemberText5 = nullptr;
    engine::CCSprite* _ccbSelectPartySprite = nullptr;
    engine::CCLabelBMFont* _ccbLabelLeaderTokusei = nullptr;
    engine::CCLabelBMFont* _ccbLabelLeaderSetsumei = nullptr;
    engine::CCLabelBMFont* _ccbLabelLeaderWarning = nullptr;
    engine::CCSprite* _ccbLeaderSkillTypeIcon = nullptr;
    engine::CCSprite* _ccbLeaderTokuseiSprite = nullptr;
    engine::CCNode* _ccbLevelAndType = nullptr;
    engine::CCLabelBMFont* _ccbLabelPartyAvgLevel = nullptr;
    engine::CCNode* _ccbIconPartyNumber = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePartsPartyPanelLoader, CCBScenePartsPartyPanel, engine::CCNodeLoader);

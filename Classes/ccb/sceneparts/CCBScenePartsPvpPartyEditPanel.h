#pragma once
// One PvP party's page of the PvP party editor
// ("interface/sceneparts/pvp/CCBScenePartsPvpPartyEditPanel.ccbi"): five member icons with
// their tactic frames, HP and MP gauges and a level/type cross-fade, the leader skill (or the
// blinking no-leader warning), the members' distinct skills, the average level, the party
// number, the page arrows and three rows of member buttons (remove, tactic, unused skills)
// of which one is shown at a time. Presses go back to the editor through four callbacks.

#include "ccb/CCBNodeFactory.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "data/SavePvpTeamData.h"
#include "engine/core/CCNode.h"
#include "engine/extensions/CCControl.h"
#include "engine/extensions/CCScrollView.h"

namespace engine {
class CCControlButton;
class CCLabelBMFont;
class CCSprite;
}
class CCBPvpPartyEditIcon;
class CCBScenePartsCommonListView;
class CCBScenePartsMessageText;
class CCBScenePvpPartyEdit;
class CCBScrollbarObj;
class CCSpriteButtonBase;

class CCBScenePartsPvpPartyEditPanel : public engine::CCNode,
                                       public CCBSceneHandler,
                                       public engine::CCScrollViewDelegate {
public:
    static const char* const kFile;
    static constexpr int kMemberCount = 5;
    static constexpr int kTagLeftArrow = 10;
    static constexpr int kTagRightArrow = 11;
    enum Mode { kModePartyEdit = 0, kModeStrategy = 1, kModeUnUsedSkill = 2 };

    CCBScenePartsPvpPartyEditPanel() = default;
    ~CCBScenePartsPvpPartyEditPanel() override;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsPvpPartyEditPanel)

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;
    void scrollViewDidScroll(engine::CCScrollView* view) override;

    virtual int getNSlot() const { return m_slot; }
    virtual void setNSlot(int slot) { m_slot = slot; }

    using engine::CCNode::init;
    void init(SavePvpTeamData* party, int slot, CCBScenePvpPartyEdit* owner);
    void refresh(SavePvpTeamData* party, int slot);

    void setCallbackFunc(engine::CCObject* target, engine::SEL_MenuHandler selector);
    void setCallbackStrategyFunc(engine::CCObject* target, engine::SEL_MenuHandler selector);
    void setCallbackSetPartyFunc(engine::CCObject* target, engine::SEL_MenuHandler selector);
    void setCallbackUnUsedSkillFunc(engine::CCObject* target, engine::SEL_MenuHandler selector);
    void pressedRemove(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedStrategy(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedSetParty(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedUnUsedSkill(engine::CCObject* sender, engine::CCControlEvent event);
    // Advances this panel's mode and has the owner put all panels into it.
    void pressedChange(engine::CCObject* sender, engine::CCControlEvent event);

    void setPanelToPartyEdit();
    void setPanelToStrategy();
    void setPanelToUnUsedSkill();
    // Locks for a chooser, a page move or a dialog.
    void setStrategyMode(bool on, int member, int tactic);
    void setUnUsedSkillMode(bool on, int member);
    void setScrollMode(bool on);
    void setConfirmMode(bool on);
    void setRemoveButtonEnabled(int tag, bool on);
    void setRemoveButtonEnabled(bool on);
    void setEnabledDisplayButtons(bool on);
    void setLeftArrowVisible(bool visible);
    void setRightArrowVisible(bool visible);
    void setCurrentParty(bool current);
    void setPartyButtonEnable(bool enable);
    void setLeaderExist(bool exist);

    int getModeCounter() const { return m_mode; }
    CCBPvpPartyEditIcon* getIcon(int member) const;
    // The button of tag (member + 1) in a row: 0 remove, 1 tactic, 2 unused skills.
    engine::CCControlButton* getRowButton(int row, int tag) const;
    engine::CCNode* getStatusFrame() const { return _ccbStatusFrame; }
    engine::CCNode* getLevelAndType() const { return _ccbLevelAndType; }
    engine::CCLabelBMFont* getAverageLevel() const { return _ccbLabelPartyAvgLevel; }
    engine::CCLabelBMFont* getLeaderWarning() const { return _txt_LeaderWarning; }
    CCBScenePartsMessageText* getLeaderSkill() const { return m_ccbLabelLeaderSkill; }
    engine::CCSprite* getLeaderSkillTypeIcon() const { return _ccbLeaderSkillTypeIcon; }
    engine::CCNode* getLeaderRoot() const { return _ccb_LeaderRoot; }
    CCBScenePartsCommonListView* getSkillList() const { return _ScrollView; }
    CCSpriteButtonBase* getLeftArrow() const { return _ccbSpriteLeft; }
    CCSpriteButtonBase* getRightArrow() const { return _ccbSpriteRight; }
    engine::CCNode* getModeButton(int mode) const;
    engine::CCNode* getCurrentMark() const { return _sprite_Party; }

private:
    struct Callback {
        engine::CCObject* target = nullptr;  // not retained
        engine::SEL_MenuHandler selector = nullptr;
        void call(engine::CCObject* sender) const
        {
            if (target && selector) {
                (target->*selector)(sender);
            }
        }
    };
    void fillMember(int member, const SavePvpTeamData& party, std::vector<int>& shownSkills);
    void fillStatuses();
    void showLeaderSkill(int monsterId);
    void showMode(int mode);
    void setRowEnabled(int row, bool on);
    void setArrowsUsable(bool on);
    void maskIcons(bool on, int exceptMember);
    engine::CCNode* row(int row) const;
    BoundMembers boundMembers();

    CCBScenePvpPartyEdit* m_owner = nullptr;  // not retained
    int m_slot = 0;
    Callback m_remove;
    Callback m_strategy;
    Callback m_setParty;
    Callback m_unUsedSkill;
    int m_mode = kModePartyEdit;
    bool m_scrollBarReady = false;
    float m_leaderSkillX = 0.f;

    // Bound, retained.
    engine::CCNode* _ccbThumbnails = nullptr;
    engine::CCNode* _ccbStatusFrame = nullptr;
    engine::CCNode* _ccbSkillFrame = nullptr;
    CCSpriteButtonBase* _ccbSpriteLeft = nullptr;
    CCSpriteButtonBase* _ccbSpriteRight = nullptr;
    engine::CCNode* _ccbIconPartyNumber = nullptr;
    engine::CCNode* _ccbLevels = nullptr;
    CCBScenePartsCommonListView* _ScrollView = nullptr;
    CCBScrollbarObj* m_ccbScrollBar = nullptr;
    engine::CCNode* _removeButtons = nullptr;
    engine::CCNode* _strategyButtons = nullptr;
    engine::CCNode* _unusedskillButtons = nullptr;
    engine::CCSprite* _ccbMemberText[kMemberCount] = {};
    engine::CCSprite* _ccbSelectPartySprite = nullptr;
    engine::CCNode* _ccb_LeaderRoot = nullptr;
    CCBScenePartsMessageText* m_ccbLabelLeaderSkill = nullptr;
    engine::CCLabelBMFont* _txt_LeaderWarning = nullptr;
    engine::CCSprite* _ccbLeaderSkillTypeIcon = nullptr;
    engine::CCControlButton* _ccb_ChangeToStrategy = nullptr;
    engine::CCControlButton* _ccb_ChangeToPartyEdit = nullptr;
    engine::CCControlButton* _ccb_ChangeToUnUsedSkill = nullptr;
    engine::CCControlButton* _button_Party = nullptr;
    engine::CCNode* _sprite_Party = nullptr;
    engine::CCNode* _ccbMonsterTypes = nullptr;
    CCBPvpPartyEditIcon* _ccbPartyIcon[kMemberCount] = {};
    engine::CCNode* _ccbLevelAndType = nullptr;
    engine::CCLabelBMFont* _ccbLabelPartyAvgLevel = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePartsPvpPartyEditPanelLoader, CCBScenePartsPvpPartyEditPanel, engine::CCNodeLoader);

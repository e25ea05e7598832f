#pragma once
// The PvP party editor: the five PvP parties on a circular page scroller, one edit panel per
// page; members swapped through the member pickers, removed or cleared, a tactic and the
// unused skills chosen per member, and all five saved at once with the party on screen as the
// selected one. The edit buffer is class-wide, so it outlives the scene while the pickers and
// the status scene are open.
//
// PvP party editing: `CCBScenePvpPartyEdit` edits the five PvP parties of the session in its
// class-wide edit buffer (`m_localPvpPartyEditData`, the slot on screen, the server's slot and
// three change flags), which survives the trips to `CCBScenePvpPartySelect`,
// `CCBScenePvpPartyAllSelect` (the party editor's whole-box picker with the PvP hooks) and the
// status page; the integer parameter 10 starts a fresh edit from `PvpSetupManager`. Each page's
// `CCBScenePartsPvpPartyEditPanel` shows a party and switches the whole row of panels between its
// member, tactic and unused-skill buttons; the two choosers (`CCBScenePartsPvpTacticsChange`,
// `CCBScenePartsPvpUnUsedSkill`) report back to the editor. The save is "pvp/party/changeparty"
// after "SceneSave"; its success writes the buffer into the session. The local game server keeps
// the saved parties per user and answers them to the next "pvp/party/get_party_list".

#include <string>
#include <vector>

#include "ccb/scene/pvp/PvpPartyPagesScene.h"
#include "data/SavePvpTeamData.h"

namespace engine {
class CCControlButton;
class CCLabelBMFont;
}
class CCBScenePartsPvpPartyEditPanel;
class CCBScenePartsPvpTacticsChange;
class CCBScenePartsPvpUnUsedSkill;
class PvpSetupManager;

class CCBScenePvpPartyEdit : public PvpPartyPagesScene {
public:
    static constexpr int kMemberCount = 5;
    static constexpr int kPageCount = 7;
    static constexpr int kPanelTag = -99;
    static constexpr int kPagePanelTag = -90;
    static constexpr int kFreshEdit = 10;
    static const char* const kFile;      // "pvp/CCBScenePvpPartyEdit.ccbi"
    static const char* const kTopMenu;   // "pvp/CCBScenePvpTrialMenu.ccbi"

    CCBScenePvpPartyEdit() = default;
    ~CCBScenePvpPartyEdit() override;
    CREATE_FUNC(CCBScenePvpPartyEdit);

    // ---- The edit buffer ----
    static SavePvpTeamData m_localPvpPartyEditData[kSlotCount];
    static int m_nPvpPartyEditSlot;  // the party slot on screen
    static int m_nFirstSlot;         // the server's selected slot; -1 when all were empty at entry
    static bool m_bChangePartyData;
    static bool m_bChangeStrategy;
    static bool m_bChangeUnUsedSkill;
    static int m_localoldstrategy[kSlotCount * kMemberCount];  // tactic before its first change, -1 none
    static int m_selectCastType;  // member last tapped for a swap
    static int m_selectMemberId;  // its inventory id (-1 for a free slot)

    // Copies that party of the buffer; false for a slot outside 0 to 4.
    static bool getLocalPartyData(int slot, SavePvpTeamData& data);
    static void setLocalPartyData(int slot, const SavePvpTeamData& data);
    // False while the session's parties are all empty; else whether the id stands in the
    // party on screen.
    static bool checkMemberByInventoryId(int inventoryId);
    // The member picker's result into member m_selectCastType of the party on screen; a new
    // monster starts with tactic 0 and mask 0.
    static void changeMember(int inventoryId);
    // The whole-box picker's result, leader first; a monster already in the party keeps its
    // record, tactic and mask.
    static void changeMember(const std::vector<int>& inventoryIds);
    // Frees the five members of the slot; their tactics and masks stay.
    static void resetMember(int slot);
    // Two members of the party on screen of one catalogue number; free slots never count.
    static bool checkDuplicateMonster();
    static bool checkSetLeader();

    // ---- The scene ----
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void setTouchEnabled(bool enabled) override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void keyBackClicked() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void onApplicationResume() override;
    void pressedDialogButtonName(const std::string& name) override;
    void onHttpRequestCompleted(engine::CCNode* sender, void* response) override;

    void scrollLayerScrollingStarted(CCScrollLayer* layer) override;
    void scrollLayerScrolledToPageNumber(CCScrollLayer* layer, unsigned int page) override;
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;
    void eventLongTimeTouch(engine::CCObject* sender) override;

    // Panel reports (the pressed button; tags 1 to 5 are member + 1).
    void pressedRemove(engine::CCObject* sender);
    void pressedStrategy(engine::CCObject* sender);
    void pressedUnUsedSkill(engine::CCObject* sender);
    void pressedSetParty(engine::CCObject* sender);
    void setPanelsToPartyEdit();
    void setPanelsToStrategy();
    void setPanelsToUnUsedSkill();
    // Chooser reports.
    void pressedStrategyEnd(engine::CCObject* sender);
    void pressedUnUsedSkillEnd(engine::CCObject* sender);

    void pressedAllChange(engine::CCObject* sender);
    void pressedAllChangeControl(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedReset(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedConfirmChange(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedBack(engine::CCObject* sender);
    // Whether something is to be saved; sets the confirm button and its message.
    bool checkChanged();
    void changeScene(const char* file);

    CCScrollLayer* getScrollLayer() const;
    CCBScenePartsPvpPartyEditPanel* getPanelOfSlot(int slot) const;
    DialogObj* getResetDialog() const { return m_resetDialog; }
    DialogObj* getConfirmDialog() const { return m_confirmDialog; }
    DialogObj* getWarningDialog() const { return m_warningDialog; }
    engine::CCControlButton* getConfirmButton() const { return _buttonConfirmChange; }
    engine::CCLabelBMFont* getConfirmMessage() const { return _ccbConfirmChangeMessage; }
    CCBScenePartsPvpTacticsChange* getTacticsChooser() const { return _ccb_PvpTacticsChange; }
    CCBScenePartsPvpUnUsedSkill* getUnUsedSkillChooser() const { return _ccb_UnUsedSkill; }
    const std::string& getNextSceneName() const { return m_nextSceneName; }

private:
    template <class F> void forEachPanel(F apply);
    CCBScenePartsPvpPartyEditPanel* createPanel(int slot);
    CCScrollLayer* createScrollLayer(int slot);
    void rebuildScrollLayer();
    void refreshPanels();
    void removeScrollLayer();
    void setSinglePanel(bool removeButtons);
    void openNext();
    DialogObj* newDialog(DialogObj*& slot, int z);
    void openConfirmDialog();
    void openWarningDialog();
    void lockForDialog();
    void unlockAfterDialog();
    void createResetDialog();
    void setFooterLocked(bool locked);
    void beginChooser();
    void keepConfirmAfterChooser(bool changed);
    void endChooser();
    void restorePanelsAfterMove();
    void setConfirmEnabled(bool enabled);
    bool isConfirmPending() const;

    BoundMembers boundMembers();

    engine::CCControlButton* _buttonAllChange = nullptr;  // bound, retained
    engine::CCControlButton* _buttonConfirmChange = nullptr;
    CCBScenePartsPvpTacticsChange* _ccb_PvpTacticsChange = nullptr;
    CCBScenePartsPvpUnUsedSkill* _ccb_UnUsedSkill = nullptr;

    DialogObj* m_resetDialog = nullptr;  // retained
    DialogObj* m_confirmDialog = nullptr;
    DialogObj* m_warningDialog = nullptr;
    PvpSetupManager* m_session = nullptr;  // not owned
    int m_editMember = 0;
    bool m_scrolling = false;
    bool m_arrowScroll = false;
    bool m_tacticsOpened = false;
    bool m_confirmWasEnabled = false;
    bool m_confirmPending = false;
    bool m_leaving = false;
};

CCB_DECLARE_LOADER(CCBScenePvpPartyEditLoader, CCBScenePvpPartyEdit, engine::CCLayerLoader);

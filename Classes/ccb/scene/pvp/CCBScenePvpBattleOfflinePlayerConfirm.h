#pragma once
// Offline pre-battle confirmation: the player pages through his five PvP parties (kept in a
// class-wide copy across a trip to the status scene), the shown party is checked against the
// rules of the battle kind, and "next" then goes on to matching, spends league tickets, asks
// the server to confirm the battle against a stored party, or starts it (after the endless
// entry fee), writes the resume file and opens the versus intro.
//
// The offline pre-battle confirmation: `CCBScenePvpBattleOfflinePlayerConfirm` shows the five PvP
// parties of its class-wide copy (`m_localPartyData`, `m_nSlot`; the integer parameter 10 reloads
// them from the session, a status-page trip keeps them) as `CCBScenePartsPvpPartySelectPanel` pages
// of a `CCScrollLayer`, with a still panel in "_ccbNodePanel" while it enters and leaves. The party
// rules of the battle kind enable "next", which goes on to matching (kinds 1, 10, 11), spends
// league tickets ("pvp/battle/enterLeagueBattle", kinds 5 and 6), confirms the rival
// ("pvp/battle/confirmBattle", kinds 2 to 4) or starts at once (7; 9 after the entry fee). The
// start request follows "SceneSave" by battle style; its reply is applied, "P001.bin" written and
// the versus intro opened with 1234; "changed_leader" and "changed_party" open their dialogs
// instead. The local game server checks the start bodies and answers them from its fixtures.

#include <string>

#include "ccb/dialog/DialogObjDelegate.h"
#include "ccb/navi/CCBNaviCharaControler.h"
#include "ccb/scene/pvp/PvpPartyConfirmScene.h"

class KvHttpResponseData;
class PvpSetupManager;

class CCBScenePvpBattleOfflinePlayerConfirm : public PvpPartyConfirmScene,
                                              public DialogItemToggleBoxDelegate,
                                              public CCBNaviCharaControlerDelegate {
public:
    static const char* const kFile;  // "pvp/CCBScenePvpBattleOfflinePlayerConfirm.ccbi"
    // The scene parameter that reloads the parties from the PvP session.
    static const int kReloadParameter = 10;
    static constexpr int kPanelTag = -99;
    static constexpr int kPagePanelTag = -90;

    // Leader of one side as the confirm reply names it.
    struct confirmInfoData {
        int leaderSerialId = 0;
        int leaderLevel = 0;
    };

    CCBScenePvpBattleOfflinePlayerConfirm() : PvpPartyConfirmScene(m_localPartyData, m_nSlot) {}
    ~CCBScenePvpBattleOfflinePlayerConfirm() override;
    CREATE_FUNC(CCBScenePvpBattleOfflinePlayerConfirm);

    // With the integer 10 the page and the five parties are copied from the session (a slot
    // of -1, or one outside 0..4, opens page 0); any other parameter keeps the copy.
    static void loadParties(engine::CCObject* parameter);

    // Member 0 of the party has a monster.
    static bool isExistLeader_(int slot);
    // No two members share a non-zero master raw number.
    static bool isSingleParty_(int slot);
    // Whether the battle kind checks duplicates for this side; the leader alone counts otherwise.
    static bool isDuplicateChecked();
    static bool isEnableParty(int slot);
    // The party message of the slot on the label: a blinking red warning for a party without
    // leader or with a duplicate the kind forbids, else the steady white party line.
    static void setSlotMsg_(engine::CCLabelBMFont* label, int slot);
    // The same on the scene's own message line.
    void setSlotMsg_(int slot);

    static SavePvpTeamData m_localPartyData[kSlotCount];
    static int m_nSlot;

    // ---- Scene file and lifecycle ----
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void setTouchEnabled(bool enabled) override;
    void keyBackClicked() override;
    void pressedFooterMenu(engine::CCObject* target) override;

    void pressedNext(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedBack(engine::CCObject* sender);

    // ---- Panels and the pager ----
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;
    void eventLongTimeTouch(engine::CCObject* sender) override;
    void scrollLayerScrollingStarted(CCScrollLayer* layer) override;
    void scrollLayerScrolledToPageNumber(CCScrollLayer* layer, unsigned int page) override;
    void updatePageInfo(int page);
    CCBScenePartsPvpPartySelectPanel* createTopPanel(int slot);
    CCScrollLayer* createScrollPanel(int slot);
    void refreshScrollPanel();
    void changeScene(const char* file);

    // ---- Dialogs and replies ----
    void pressedDialogButtonName(const std::string& name) override;
    void completeDialogClose(engine::CCObject* dialog) override;
    void pressedDialogToggleBox(engine::CCObject* box) override;
    void onHttpRequestEnterLeagueBattle(engine::CCNode* sender, void* response);
    void onHttpRequestCompletedConfirmBattle(engine::CCNode* sender, void* response);
    void onHttpRequestCompletedManualBattle(engine::CCNode* sender, void* response);
    void onHttpRequestCompletedEndlessBattle(engine::CCNode* sender, void* response);

    // ---- What is shown ----
    CCBScenePartsPvpPartySelectPanel* getStaticPanel() const;
    engine::CCLabelBMFont* getNextLabel() const { return _txt_buttonNext; }
    CCBScenePartsCaption* getCaption() const { return _ccbCaption; }
    DialogObj* getConfirmDialog() const { return m_confirmDialog; }
    DialogObj* getChangedDialog() const { return m_changedDialog; }
    DialogObj* getTicketDialog() const { return m_ticketDialog; }
    DialogObj* getStaminaDialog() const { return m_staminaDialog; }
    const confirmInfoData& getOwnLeader() const { return m_ownLeader; }
    const confirmInfoData& getRivalLeader() const { return m_rivalLeader; }
    const std::string& getNextSceneName() const { return m_nextSceneName; }

private:
    enum ChangedKind { kLeaderChanged, kDuplicate };

    int battleKind() const;
    bool isAttacker() const;
    template <class F> void forEachPanel(F apply) const;
    void setPanelsConfirmMode(bool on);
    // Out of confirm mode with the outer arrows of the first and last pages hidden again.
    void leaveConfirmMode();
    void updateNextButton(int slot);
    void setBackButtonEnabled(bool enabled);
    void playPageStep(float dt);
    void movePage(int tag);
    void openStatus(int member);
    bool memberTouchAllowed() const;

    void placeByHeight(DialogObj* dialog, float y480, float y568, float y512);
    // Opens it with input off and the panels in confirm mode.
    void showDialog(DialogObj* dialog);
    void openPartyConfirmDialog();
    void openInvalidPartyDialog();
    void openTicketWarningDialog_();
    void openStaminaDialog();
    void openChangedDialog(ChangedKind kind);
    // The session after a reply without error (its server data applied); null with touch off.
    PvpSetupManager* acceptReply(KvHttpResponseData& reply);
    void applyStartReply(PvpSetupManager* setup, const KvHttpResponseData& reply);
    void sendConfirm();
    void sendStart();
    void writeResumeFile();
    void openIntro(const char* timeline);
    void enterLeagueBattle();

    BoundMembers boundMembers();

    engine::CCLabelBMFont* _txt_buttonNext = nullptr;  // bound, retained
    engine::CCSprite* _backGround = nullptr;

    confirmInfoData m_ownLeader;
    confirmInfoData m_rivalLeader;
    DialogObj* m_confirmDialog = nullptr;           // party confirmation or invalid party; retained
    DialogObj* m_changedDialog = nullptr;           // leader changed or duplicate
    DialogObj* m_ticketDialog = nullptr;
    DialogObj* m_staminaDialog = nullptr;
    ChangedKind m_changedKind = kLeaderChanged;
    bool m_leaving = false;
    bool m_battleStarting = false;
    bool m_statusOpening = false;
    bool m_leavingByFooter = false;
    bool m_swiping = false;
    bool m_arrowMove = false;
    bool m_keepPager = false;
    bool m_backToHost = false;
    int m_pageSteps = 0;
};

CCB_DECLARE_LOADER(CCBScenePvpBattleOfflinePlayerConfirmLoader, CCBScenePvpBattleOfflinePlayerConfirm, engine::CCLayerLoader);

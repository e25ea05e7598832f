#pragma once
// Real-time pre-battle confirmation: two players paired over the channel each page through
// their five PvP parties (a class-wide copy that survives a trip to the status scene), announce
// the chosen one, see both sides in the party dialog and agree; the attacker then starts the
// battle on the server and sends its id, the defender starts on that id, and "battleready"
// opens the versus intro. A watchdog ends the session when the channel fails or the whole
// confirmation takes longer than a minute.
//
// The real-time pre-battle confirmation: `CCBScenePvpBattlePlayerConfirm` pages the five parties of
// its own class-wide copy with the same pager helpers (`pvpparty`, PvpPartyPager.h) as the offline
// confirmation. In battle style 2 "next" announces the party ("deckselected"); the rival's
// "rivaldeckselected" leads to "pvp/battle/confirmBattle" and the party dialog; both answers
// ("battleconfirm" / "rivalbattleconfirm", checked against the session's battle tag) let the
// attacker run "SceneSave" and "pvp/battle/startBattleRealTime", then "sendbattleid"; the defender
// starts "...Sub" on "receivebattleid"; "battleready" opens the versus intro. A refusal opens the
// re-select dialog and drops the queued requests. The per-frame watchdog ends the session on an
// overdue ping, a closed channel, the rival's 120 s action wait or 60 s after entry.

#include <picojson.h>

#include <string>

#include "ccb/scene/pvp/PvpPartyConfirmScene.h"
#include "data/GameWebSocket.h"

class KvHttpResponseData;
class PvpSetupManager;

class CCBScenePvpBattlePlayerConfirm : public PvpPartyConfirmScene, public GameWebSocket::Delegate {
public:
    static const char* const kFile;  // "pvp/CCBScenePvpBattlePlayerConfirm.ccbi"
    // The scene parameter that reloads the parties from the PvP session.
    static const int kReloadParameter = 10;
    // The whole confirmation must end within this time of entry.
    static constexpr float kConfirmLimitMillis = 60000.f;

    CCBScenePvpBattlePlayerConfirm() : PvpPartyConfirmScene(m_localPartyData, m_nSlot) {}
    ~CCBScenePvpBattlePlayerConfirm() override;
    CREATE_FUNC(CCBScenePvpBattlePlayerConfirm);

    // With the integer 10 the page and the five parties are copied from the session (a slot
    // outside 0..4 opens page 0); any other parameter keeps the copy.
    static void loadParties(engine::CCObject* parameter);
    // Member 0 of the party has a monster.
    static bool isExistLeader_(int slot);

    static SavePvpTeamData m_localPartyData[kSlotCount];
    static int m_nSlot;
    static bool m_partyChanged;

    // ---- Scene file and lifecycle ----
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void completedAnimationSequenceNamed(const char* name) override;
    void setTouchEnabled(bool enabled) override;
    void keyBackClicked() override;
    void pressedFooterMenu(engine::CCObject* target) override;

    void pressedNext(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedBack(engine::CCObject* sender);
    void changeScene(const char* file);

    // ---- Panels and the pager ----
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;
    void eventLongTimeTouch(engine::CCObject* sender) override;
    void scrollLayerScrollingStarted(CCScrollLayer* layer) override;
    void scrollLayerScrolledToPageNumber(CCScrollLayer* layer, unsigned int page) override;

    // ---- Dialogs, the channel and replies ----
    void pressedDialogButtonName(const std::string& name) override;
    void completeDialogClose(engine::CCObject*) override {}
    void onOpen() override {}
    void onMessage(const GameWebSocket::Data& data) override;
    void onClose() override {}
    void onError(const GameWebSocket::ErrorCode&) override {}
    void onHttpRequestCompletedConfirmBattle(engine::CCNode* sender, void* response);
    void onHttpRequestCompletedStartBattleRealTime(engine::CCNode* sender, void* response);
    void onHttpRequestCompletedStartBattleRealTimeSub(engine::CCNode* sender, void* response);

    // ---- What is shown ----
    DialogObj* getConfirmDialog() const { return m_confirmDialog; }
    DialogObj* getPartyDialog() const { return m_partyDialog; }
    DialogObj* getReselectDialog() const { return m_reselectDialog; }
    DialogObj* getWaitingDialog() const { return m_waitingDialog; }
    bool isOwnConfirmed() const { return m_ownConfirmed; }
    bool isRivalConfirmed() const { return m_rivalConfirmed; }
    int getRivalSlot() const { return m_rivalSlot; }
    int getRivalUserId() const { return m_rivalUserId; }
    const std::string& getNextSceneName() const { return m_nextSceneName; }

private:
    bool isBattleCodeStyle() const;
    template <class F> void forEachPanel(F apply) const;
    void updatePageInfo(int page);
    void showCurrentArrows();
    void playPageStep(float dt);
    void movePage(int tag);
    void openStatus(int member);
    void startBattle();
    bool acceptStartReply(void* response);

    // Opens it with input off and the panels in confirm mode.
    void showDialog(DialogObj* dialog);
    void openConfirmDialog();
    void openPartyConfirmDialog();
    void openReselectDialog();
    void openWaitingDialog();
    void leaveConfirmMode();
    void rivalBattleConfirm(const picojson::object& message);
    void confirmYes();
    void confirmNo();

    int m_rivalSlot = 0;
    int m_rivalUserId = 0;
    int m_attackerLeaderSerialId = 0;
    int m_attackerLeaderLevel = 0;
    int m_defenderLeaderSerialId = 0;
    int m_defenderLeaderLevel = 0;
    bool m_ownConfirmed = false;
    bool m_rivalConfirmed = false;
    bool m_scrolling = false;
    bool m_arrowScroll = false;
    int m_pendingClicks = 0;
    float m_entryTime = 0.f;  // milliseconds
    bool m_entryTimed = false;  // false when the channel was closed at entry
    DialogObj* m_confirmDialog = nullptr;  // dialog slots, retained
    DialogObj* m_partyDialog = nullptr;
    DialogObj* m_reselectDialog = nullptr;
    DialogObj* m_waitingDialog = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePvpBattlePlayerConfirmLoader, CCBScenePvpBattlePlayerConfirm, engine::CCLayerLoader);

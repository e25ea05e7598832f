#pragma once
// The road both battle-code scenes share once the channel reports a rival: the rival's user
// info, the battle request, the party announcement, the party confirmation of both players,
// the start requests (the host attacks, the joiner defends) and the hand-over to the versus
// intro on "battleready"; with the channel dispatch, the per-frame watchdog and the error
// dialog. The host and joiner scenes add their own first steps and text keys; what the battle
// menu shares with them is PvpRealTimeSceneBase's.

#include <picojson.h>

#include <string>

#include "ccb/scene/pvp/PvpRealTimeSceneBase.h"

class KvHttpResponseData;

namespace pvpbattledata {
struct pvpbattleuserinfo;
}

class PvpRealTimeMatchingScene : public PvpRealTimeSceneBase {
public:
    static const char* const kBattleMenuFile;
    static const char* const kBattleStartFile;
    static const char* const kPartyConfirmFile;

    // The keys of the shared texts; each scene has its own.
    struct TextKeys {
        const char* waitingTitle;
        const char* waitingText;
        const char* errorTitle;
        const char* partyTitle;
        const char* timeLabel;
        const char* timeUnit;
        const char* rule0Label;
        const char* rule0Value;
        const char* rule1Label;
        const char* rule1Value;
        const char* rule2Label;
        const char* duplicateRule;
        const char* question;
        const char* noButton;
        const char* yesButton;
    };

    ~PvpRealTimeMatchingScene() override;

    // The completion of "pvp/load/getuserinfo".
    virtual void getrivalinfo(engine::CCNode* node, void* response);

    void update(float dt) override;
    // A channel still open ends the session with 501.
    void onApplicationPause() override;
    void onApplicationResume() override {}
    void pressedDialogButtonName(const std::string& name) override;

    // GameWebSocket::Delegate
    void onMessage(const GameWebSocket::Data& data) override;

    void onHttpRequestCompletedConfirmBattle(engine::CCNode* node, void* response);
    void onHttpRequestCompletedStartBattleRealTime(engine::CCNode* node, void* response);
    void onHttpRequestCompletedStartBattleRealTimeSub(engine::CCNode* node, void* response);

    // The role's entry ("OPEN_BATTLE_OPTION_SETTING", "pvp/CCBScenePvpBattlePlayerConfirm.ccbi")
    // clears the session for a new battle and opens the role's dialog; any other name leaves
    // for that scene. Ignored while busy.
    void selectButton_(engine::CCObject* sender, const char* name, engine::CCObject* unused);
    // No level rule, no twice HP, no friend-only and no duplicate block.
    void setDefaultOptions_();
    // Connects to the address (empty: the fallback setting). With neither, nothing connects and
    // error 501 is recorded for the watchdog; false then.
    bool reconnectSock(const std::string& address) override;
    void battle();
    void battleRequestSend();
    void deckselected();
    void openPartyConfirmDialog_();
    void openWaitingDialog_();
    void openDialogError(const char* text);
    static void setUserRank_AvgLevel(pvpbattledata::pvpbattleuserinfo& user, const picojson::object& info);

    DialogObj* getPartyDialog() const { return m_partyDialog; }
    DialogObj* getWaitingDialog() const { return m_waitingDialog; }
    DialogObj* getRulesDialog() const { return m_rulesDialog; }
    bool isOwnConfirmed() const { return m_ownConfirmed; }
    bool isRivalConfirmed() const { return m_rivalConfirmed; }
    bool isRefused() const { return m_refused; }
    int getRivalUserId() const { return m_rivalUserId; }
    int getRivalSlot() const { return m_rivalSlot; }
    const std::vector<int>& getMatchedIds() const { return m_matchedIds; }
    void setMatchedIds(const std::vector<int>& ids) { m_matchedIds = ids; }

protected:
    explicit PvpRealTimeMatchingScene(const TextKeys& keys);

    void enterContent() override { enterRole(); }
    // The history opens with "SceneIn", the battle start sends the start request, the rest
    // opens with 10.
    void openNextScene() override;
    // The code-input, code, error and rules dialogs, the first open one.
    bool backToDialog() override;

    // Entry steps 4 and 5: the role's defaults and first step.
    virtual void enterRole() {}
    // The role's dialog once selectButton_ cleared the session.
    virtual void openEntryDialog() {}
    // The role's own watch after the channel's (the host's code expiry).
    virtual void watchRole() {}
    // The role's own dialog buttons, after the shared guards.
    virtual void roleButton(const std::string& name) { (void)name; }
    // The role's share of "matchedbattlecode" (after the session took the rules).
    virtual void matchedRole(const picojson::object& message) { (void)message; }
    // The role's own channel messages; false for one it does not know.
    virtual bool roleMessage(const std::string& uri, const picojson::object& message)
    {
        (void)uri;
        (void)message;
        return false;
    }
    void matchedBattleCode(const picojson::object& message);
    void rivalBattleConfirm(const picojson::object& message);
    void leaveForBattle();
    void startBattle();
    void closeDialog(DialogObj*& slot);
    void closeAllDialog();
    void hideScrollBar();
    // Scroll bar hidden, the caption's text, icon and back button for a full-screen dialog;
    // screen state 2, no longer busy.
    void showDialogChrome(const char* captionKey, int captionIcon, bool captionIn);
    // The scene's slot dialog afresh with the slide-in from the right, added above everything
    // and placed by the caller.
    DialogObj* newSlideDialog(DialogObj*& slot);

    const TextKeys& m_keys;
    // Dialog slots, retained; of the base's, the code-input one is the joiner's, the code
    // one the host's.
    DialogObj* m_partyDialog = nullptr;
    DialogObj* m_waitingDialog = nullptr;
    DialogObj* m_rulesDialog = nullptr;  // the host's

    int m_rivalSlot = 0;
    int m_rivalUserId = 0;
    int m_attackerLeaderSerialId = 0;
    int m_attackerLeaderLevel = 0;
    int m_defenderLeaderSerialId = 0;
    int m_defenderLeaderLevel = 0;
    bool m_ownConfirmed = false;
    bool m_rivalConfirmed = false;
    bool m_refused = false;
    bool m_vibrate = false;

private:
    bool startReply(void* response);
};

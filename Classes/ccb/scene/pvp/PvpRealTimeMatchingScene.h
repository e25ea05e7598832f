#pragma once
// The road both battle-code scenes share once the channel reports a rival: the rival's user
// info, the battle request, the party announcement, the party confirmation of both players,
// the start requests (the host attacks, the joiner defends) and the hand-over to the versus
// intro on "battleready"; with the channel dispatch, the per-frame watchdog and the error
// dialog. The host and joiner scenes add their own first steps and text keys.

#include <picojson.h>

#include <string>
#include <vector>

#include "ccb/dialog/DialogObjDelegate.h"
#include "ccb/scene/CCBSceneLayer.h"
#include "data/GameWebSocket.h"
#include "engine/extensions/CCScrollView.h"

class CCBScenePartsCaption;
class CCBScenePartsCommonListView;
class CCBScrollbarObj;
class KvHttpResponseData;

namespace pvpbattledata {
struct pvpbattleuserinfo;
}

class PvpRealTimeMatchingScene : public CCBSceneLayer,
                                 public engine::CCScrollViewDelegate,
                                 public DialogItemCheckBoxDelegate,
                                 public DialogItemToggleBoxDelegate,
                                 public GameWebSocket::Delegate {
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
    // The shared entry: music, footer, caption, list height, the watchdog and the touch receiver.
    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchMoved(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;
    // The layer and the footer's menu items alike.
    void setTouchEnabled(bool enabled) override;
    // Ignored while a request is in progress.
    void keyBackClicked() override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    // A channel still open ends the session with 501.
    void onApplicationPause() override;
    void onApplicationResume() override {}
    void pressedDialogButtonName(const std::string& name) override;
    void completeDialogClose(engine::CCObject*) override {}
    void scrollViewDidScroll(engine::CCScrollView*) override {}
    void scrollViewDidZoom(engine::CCScrollView*) override {}
    void pressedDialogCheckBox(engine::CCObject*) override {}
    void pressedDialogToggleBox(engine::CCObject*) override {}

    // GameWebSocket::Delegate
    void onOpen() override;
    void onMessage(const GameWebSocket::Data& data) override;
    void onClose() override {}
    void onError(const GameWebSocket::ErrorCode&) override {}

    void onHttpRequestCompletedConfirmBattle(engine::CCNode* node, void* response);
    void onHttpRequestCompletedStartBattleRealTime(engine::CCNode* node, void* response);
    void onHttpRequestCompletedStartBattleRealTimeSub(engine::CCNode* node, void* response);

    void changeScene(const char* file);
    // The caption's back button: the first open dialog decides, else back to where the scene
    // was entered from.
    void pressedBack(engine::CCObject* sender);
    // The role's entry ("OPEN_BATTLE_OPTION_SETTING", "pvp/CCBScenePvpBattlePlayerConfirm.ccbi")
    // clears the session for a new battle and opens the role's dialog; any other name leaves
    // for that scene. Ignored while busy.
    void selectButton_(engine::CCObject* sender, const char* name, engine::CCObject* unused);
    // No level rule, no twice HP, no friend-only and no duplicate block.
    void setDefaultOptions_();
    // These scenes have no list buttons.
    void setButtonsEnable(bool enabled) { (void)enabled; }
    void setFooterEnable();
    void setFooterDisable();
    // Connects to the address (empty: the fallback setting). With neither, nothing connects and
    // error 501 is recorded for the watchdog; false then.
    bool reconnectSock(const std::string& address);
    void battle();
    void battleRequestSend();
    void deckselected();
    void openPartyConfirmDialog_();
    void openWaitingDialog_();
    void openDialogError(const char* text);
    static void setUserRank_AvgLevel(pvpbattledata::pvpbattleuserinfo& user, const picojson::object& info);

    DialogObj* getPartyDialog() const { return m_partyDialog; }
    DialogObj* getWaitingDialog() const { return m_waitingDialog; }
    DialogObj* getErrorDialog() const { return m_errorDialog; }
    DialogObj* getCodeInputDialog() const { return m_codeInputDialog; }
    DialogObj* getCodeDialog() const { return m_codeDialog; }
    DialogObj* getRulesDialog() const { return m_rulesDialog; }
    int getScreenState() const { return m_screenState; }
    bool isOwnConfirmed() const { return m_ownConfirmed; }
    bool isRivalConfirmed() const { return m_rivalConfirmed; }
    bool isRefused() const { return m_refused; }
    bool isBusy() const { return m_busy; }
    const std::string& getNextScene() const { return m_nextScene; }
    int getRivalUserId() const { return m_rivalUserId; }
    int getRivalSlot() const { return m_rivalSlot; }
    const std::vector<int>& getMatchedIds() const { return m_matchedIds; }
    void setMatchedIds(const std::vector<int>& ids) { m_matchedIds = ids; }

protected:
    explicit PvpRealTimeMatchingScene(const TextKeys& keys) : m_keys(keys) {}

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
    // Sends a body on the channel under its "uri"; false when it could not be sent.
    static bool send(picojson::object body);
    // A code reply of the game server: maintenance gives its dialog, a PvP error the base's;
    // true when the reply is to be used (the server data already taken).
    bool codeReplyUsable(KvHttpResponseData& reply);
    // The channel opened on the address and the role's first message sent, with the ping
    // time-out watched and the waiting indicator up; nothing when no address is usable.
    void openChannelWith(const picojson::object& body);
    void setBackButton(bool on);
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
    CCBScenePartsCaption* _ccbCaption = nullptr;  // bound members, retained
    CCBScenePartsCommonListView* _ccbScrollView = nullptr;
    CCBScrollbarObj* m_ccbScrollBar = nullptr;
    engine::CCNode* _friendList = nullptr;
    engine::CCNode* _mailList = nullptr;

    DialogObj* m_partyDialog = nullptr;  // dialog slots, retained
    DialogObj* m_waitingDialog = nullptr;
    DialogObj* m_errorDialog = nullptr;
    DialogObj* m_codeInputDialog = nullptr;  // the joiner's
    DialogObj* m_codeDialog = nullptr;       // the host's code shown
    DialogObj* m_rulesDialog = nullptr;      // the host's

    std::string m_battleCode;
    std::string m_channelAddress;
    std::vector<int> m_friendIds;
    std::vector<int> m_matchedIds;
    int m_rivalSlot = 0;
    int m_rivalUserId = 0;
    int m_attackerLeaderSerialId = 0;
    int m_attackerLeaderLevel = 0;
    int m_defenderLeaderSerialId = 0;
    int m_defenderLeaderLevel = 0;
    bool m_ownConfirmed = false;
    bool m_rivalConfirmed = false;
    bool m_refused = false;
    bool m_busy = false;
    bool m_touching = false;
    bool m_vibrate = false;
    int m_screenState = 0;
    std::string m_nextScene;

private:
    void leaveDelegate();
    bool startReply(void* response);
};

#pragma once
// Real-time battle menu: four large buttons (real-time matching, recruiting a rival as the
// host of a battle code, joining one by its code, the real-time history) over the three
// reward panels. Each button sets the PvP session's battle kind or style for its road and
// leaves; a per-frame watchdog turns the channel's recorded failures into the PvP error
// dialogs. The matching scenes fall back here when a match is cancelled or fails.

#include <picojson.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ccb/dialog/DialogObjDelegate.h"
#include "ccb/scene/CCBSceneLayer.h"
#include "data/GameWebSocket.h"
#include "engine/base/CCGeometry.h"
#include "engine/extensions/CCScrollView.h"

class CCBObjButtonXL;
class DialogItemCheckBox;
class DialogItemCondition;
class DialogItemEditBoxObj;
class DialogItemToggleBox;
class KvHttpResponseData;
class CCBScenePartsCaption;
class CCBScenePartsCommonListView;
class CCBScrollbarObj;

class CCBScenePvpRealTimeBattleMenu : public CCBSceneLayer,
                                      public engine::CCScrollViewDelegate,
                                      public DialogItemCheckBoxDelegate,
                                      public DialogItemToggleBoxDelegate,
                                      public GameWebSocket::Delegate {
public:
    static const char* const kFile;
    static constexpr int kItemCount = 4;

    // Saved by a menu button, restored once by the next build of the list.
    static bool m_bScrollSaveFlag;
    static engine::CCPoint m_ContentOffset;

    CCBScenePvpRealTimeBattleMenu() = default;
    ~CCBScenePvpRealTimeBattleMenu() override;
    CREATE_FUNC(CCBScenePvpRealTimeBattleMenu);

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchMoved(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;
    void setTouchEnabled(bool enabled) override;
    void keyBackClicked() override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void onApplicationPause() override;
    void onApplicationResume() override;
    void pressedDialogButtonName(const std::string& name) override;
    void completeDialogClose(engine::CCObject*) override {}
    void scrollViewDidScroll(engine::CCScrollView* view) override;
    void scrollViewDidZoom(engine::CCScrollView*) override {}
    // The option dialog's box sets block-non-friend, the code dialog's the vibrate flag.
    void pressedDialogCheckBox(engine::CCObject* box) override;
    // One of the three level rules of the option dialog.
    void pressedDialogToggleBox(engine::CCObject* box) override;

    // GameWebSocket::Delegate
    void onOpen() override;
    void onMessage(const GameWebSocket::Data& data) override;
    void onClose() override {}
    void onError(const GameWebSocket::ErrorCode&) override {}

    void initMenuList();
    void resetPosition();
    void setBattleRewardPanel();
    void setFirstMeetingRewardPanel();
    void setBonusRewardPanel();
    void pressedButton(engine::CCObject* sender, engine::CCControlEvent event);
    void selectParentSide_();
    void selectChildSide_();
    void selectButton_(engine::CCObject* sender, const char* name, engine::CCObject* unused);
    // The headless host's way into the menu's own battle-code dialogs, which no list button
    // opens: on the menu on screen, battle style 2 and the side (the host attacks), then
    // selectButton_ with the rules dialog's (host) or the code-input dialog's name. False when
    // no such menu is on screen or the dialog did not open.
    static bool openCodeDialogFromHost(bool host);
    void setButtonsEnable(bool enabled);
    void setFooterEnable();
    void setFooterDisable();
    void changeScene(const char* file);
    void pressedBack(engine::CCObject* sender);
    void openDialogError(const char* text);
    // Asked before a code battle when some PvP party is invalid (the party status 1: go on or
    // not) or none is valid (2: only OK); side 1 is the host's road, 2 the joiner's.
    void openInvalidPartyDialog(int side);

    // ---- The menu's own battle-code dialogs ----
    // The rival's data from the match and the user-info reply.
    struct RivalData {
        int rank = 0;
        std::string username;
        std::string comment;
        int serialid = 0;
        int monsterlv = 0;
        int waittime = 0;
        int limitLevel = 0;
        int battleKind = 0;
        int pvp_rank = 0;
        int average_mon_level = 0;
        int leader_mon_step = 0;
    };
    // The host's battle rules: time limit, level rule, friends only.
    void openDialogOption();
    void openDialogInputCode();
    void openDialogSearch();
    // The code and its expiry (epoch seconds) for the rival to type.
    void openDialogGetbattleCode(const std::string& code, int64_t expiry);
    void closeAllDialog();
    void removeDiaologObj(DialogObj*& dialog);
    void RequestPvpGetBattleCode();
    void onHttpRequestPvpGetBattleCode(engine::CCNode* sender, void* response);
    void onHttpRequestPvpInputBattleCode(engine::CCNode* sender, void* response);
    virtual void getrivalinfo(engine::CCNode* sender, void* response);
    // Connects to the address; empty or "localhost" takes the fallback setting, and with none
    // nothing connects and error 501 is recorded. False then.
    bool reconnectSock(const std::string& address);
    void requestBattleCode();
    void sendBattleCode();
    void battleRequestSend();
    void battleaccepted(const picojson::object& message);
    // The rules in words, for the shares: level rule, time limit, friends only.
    std::string makeCodeString() const;
    std::string makeTwitterHashTag() const;
    // Another app with the code; the flag that re-requests a code on return is set once it opened.
    void pressedLineButton();
    void pressedTwitterButton();
    bool isLeftForShare() const { return m_leftForShare; }

    DialogObj* getOptionDialog() const { return m_optionDialog; }
    DialogItemToggleBox* getRuleToggle(int i) const { return m_ruleToggles[i]; }
    DialogItemCheckBox* getFriendsOnlyBox() const { return m_friendsOnlyBox; }
    DialogItemCondition* getLevelCondition() const { return m_levelCondition; }
    bool isVibrate() const { return m_vibrate; }
    DialogObj* getCodeInputDialog() const { return m_codeInputDialog; }
    DialogObj* getSearchDialog() const { return m_searchDialog; }
    DialogObj* getCodeDialog() const { return m_codeDialog; }
    CCBScenePartsFooter* getFooter() const { return _ccbFooter; }
    const RivalData& getRivalData() const { return m_rival; }
    const std::string& getBattleCode() const { return m_battleCode; }

    CCBScenePartsCommonListView* getListView() const { return _ccbScrollView; }
    CCBObjButtonXL* getMenuButton(int id) const;
    DialogObj* getErrorDialog() const { return m_errorDialog; }
    int getScreenState() const { return m_screenState; }
    int getPartyStatus() const { return m_partyStatus; }
    bool isBusy() const { return m_busy; }
    bool isTouching() const { return m_touching; }
    const std::string& getNextScene() const { return m_nextScene; }

private:
    bool listMoving() const;
    void leaveDelegate();
    void addRewardPanel(const char* file, float y);
    // A full-screen dialog is up: menu hidden, caption and back button set, screen state 2.
    void showFullScreenDialog_(const char* captionKey, int icon);
    // "matchedbattlecode": the rules, the first-match flag and the rival's user info asked.
    void foundRival_(const picojson::object& message);
    // The channel message of the menu's own dialogs; false for one they do not handle.
    bool codeMessage_(const std::string& uri, const picojson::object& message);
    void setBackButton_(bool on);
    // The option and code dialogs stand by the design height.
    static void placeCodeDialog_(DialogObj* dialog);
    // A code reply past the maintenance flag and the PvP error check (the back button on).
    bool codeReplyUsable_(KvHttpResponseData& reply);

    CCBScenePartsCaption* _ccbCaption = nullptr;  // bound members, retained
    CCBScenePartsCommonListView* _ccbScrollView = nullptr;
    CCBScrollbarObj* m_ccbScrollBar = nullptr;
    engine::CCNode* _friendList = nullptr;
    engine::CCNode* _mailList = nullptr;

    DialogObj* m_errorDialog = nullptr;  // retained while it exists
    DialogObj* m_codeInputDialog = nullptr;
    DialogObj* m_searchDialog = nullptr;
    DialogObj* m_codeDialog = nullptr;
    DialogObj* m_optionDialog = nullptr;
    DialogObj* m_invalidPartyDialog = nullptr;
    int m_invalidPartySide = 0;
    // Option and code dialog items, owned by their dialogs.
    DialogItemToggleBox* m_ruleToggles[3] = {};
    DialogItemCheckBox* m_friendsOnlyBox = nullptr;
    DialogItemCheckBox* m_vibrateBox = nullptr;
    DialogItemCondition* m_timeCondition = nullptr;
    DialogItemCondition* m_levelCondition = nullptr;
    DialogItemEditBoxObj* m_codeEditBox = nullptr;  // owned by the code-input dialog
    RivalData m_rival;
    std::string m_battleCode;
    std::string m_channelAddress;
    std::vector<int> m_friendIds;
    std::vector<int> m_matchedIds;
    bool m_vibrate = true;
    float m_codeValidity = 0.f;
    float m_codeRequestTime = 0.f;
    bool m_expiryWatch = false;
    int m_menuItemCount = 0;
    int m_screenState = 0;
    bool m_busy = false;
    bool m_touching = false;
    bool m_scrollBarReady = false;
    bool m_touchHandler = false;
    bool m_leftForShare = false;
    int m_partyStatus = 0;
    std::string m_nextScene;
};

CCB_DECLARE_LOADER(CCBScenePvpRealTimeBattleMenuLoader, CCBScenePvpRealTimeBattleMenu, engine::CCLayerLoader);

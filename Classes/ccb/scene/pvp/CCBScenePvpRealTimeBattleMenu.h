#pragma once
// Real-time battle menu: four large buttons (real-time matching, recruiting a rival as the
// host of a battle code, joining one by its code, the real-time history) over the three
// reward panels. Each button sets the PvP session's battle kind or style for its road and
// leaves; a per-frame watchdog turns the channel's recorded failures into the PvP error
// dialogs. The matching scenes fall back here when a match is cancelled or fails. The entry,
// touch, leaving and connection-dialog steps it shares with the battle-code matching scenes
// live in PvpRealTimeSceneBase.

#include <picojson.h>

#include <cstdint>
#include <string>

#include "ccb/scene/pvp/PvpRealTimeSceneBase.h"
#include "engine/base/CCGeometry.h"

class CCBObjButtonXL;
class DialogItemCheckBox;
class DialogItemCondition;
class DialogItemEditBoxObj;
class DialogItemToggleBox;
class KvHttpResponseData;

class CCBScenePvpRealTimeBattleMenu : public PvpRealTimeSceneBase {
public:
    static const char* const kFile;
    static constexpr int kItemCount = 4;

    // Saved by a menu button, restored once by the next build of the list.
    static bool m_bScrollSaveFlag;
    static engine::CCPoint m_ContentOffset;

    CCBScenePvpRealTimeBattleMenu();
    ~CCBScenePvpRealTimeBattleMenu() override;
    CREATE_FUNC(CCBScenePvpRealTimeBattleMenu);

    void update(float dt) override;
    void onExit() override;
    void onApplicationPause() override;
    void onApplicationResume() override;
    void pressedDialogButtonName(const std::string& name) override;
    void scrollViewDidScroll(engine::CCScrollView* view) override;
    // The option dialog's box sets block-non-friend, the code dialog's the vibrate flag.
    void pressedDialogCheckBox(engine::CCObject* box) override;
    // One of the three level rules of the option dialog.
    void pressedDialogToggleBox(engine::CCObject* box) override;

    // GameWebSocket::Delegate
    void onMessage(const GameWebSocket::Data& data) override;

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
    void setButtonsEnable(bool enabled) override;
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
    bool reconnectSock(const std::string& address) override;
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
    DialogObj* getSearchDialog() const { return m_searchDialog; }
    CCBScenePartsFooter* getFooter() const { return _ccbFooter; }
    const RivalData& getRivalData() const { return m_rival; }

    CCBObjButtonXL* getMenuButton(int id) const;
    int getPartyStatus() const { return m_partyStatus; }

protected:
    // The party status and the list with its reward panels.
    void enterContent() override;
    // The history opens with "SceneIn", the host's matching with 0, the rest with 10.
    void openNextScene() override;
    // The error dialog's OK.
    bool backToDialog() override;

private:
    bool listMoving() const;
    void addRewardPanel(const char* file, float y);
    // A full-screen dialog is up: menu hidden, caption and back button set, screen state 2.
    void showFullScreenDialog_(const char* captionKey, int icon);
    // "matchedbattlecode": the rules, the first-match flag and the rival's user info asked.
    void foundRival_(const picojson::object& message);
    // The channel message of the menu's own dialogs; false for one they do not handle.
    bool codeMessage_(const std::string& uri, const picojson::object& message);
    // The option and code dialogs stand by the design height.
    static void placeCodeDialog_(DialogObj* dialog);

    DialogObj* m_searchDialog = nullptr;  // retained while it exists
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
    bool m_vibrate = true;
    float m_codeValidity = 0.f;
    float m_codeRequestTime = 0.f;
    bool m_expiryWatch = false;
    int m_menuItemCount = 0;
    bool m_scrollBarReady = false;
    bool m_leftForShare = false;
    int m_partyStatus = 0;
};

CCB_DECLARE_LOADER(CCBScenePvpRealTimeBattleMenuLoader, CCBScenePvpRealTimeBattleMenu, engine::CCLayerLoader);

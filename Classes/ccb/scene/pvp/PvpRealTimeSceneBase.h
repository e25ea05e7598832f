#pragma once
// What the real-time battle menu and the battle-code matching scenes share: the bound list
// and caption members, the entry (music, footer, caption, list height, the scene's own
// content, the touch receiver), the touch flag that holds dialog buttons and the back key,
// the channel delegate let go on exit, the one-time leaving, the back button's screen
// states, the buttons of the connection and error dialogs (all back to the battle menu), and
// the battle-code channel's common steps (the code reply's check, the channel opened with a
// first message, the rival's ping and user-info request). Each scene keeps its own dialogs,
// texts and what its out timeline opens.

#include <picojson.h>

#include <string>
#include <vector>

#include "ccb/dialog/DialogObjDelegate.h"
#include "ccb/scenebase/CCBSceneLayer.h"
#include "data/GameWebSocket.h"
#include "engine/extensions/CCScrollView.h"

class CCBScenePartsCaption;
class CCBScenePartsCommonListView;
class CCBScrollbarObj;
class KvHttpResponseData;

class PvpRealTimeSceneBase : public CCBSceneLayer,
                             public engine::CCScrollViewDelegate,
                             public DialogItemCheckBoxDelegate,
                             public DialogItemToggleBoxDelegate,
                             public GameWebSocket::Delegate {
public:
    ~PvpRealTimeSceneBase() override;

    // The shared entry: music, footer, caption, list height, the scene's content, the
    // watchdog and the touch receiver.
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
    void completeDialogClose(engine::CCObject*) override {}
    void scrollViewDidScroll(engine::CCScrollView*) override {}
    void scrollViewDidZoom(engine::CCScrollView*) override {}
    void pressedDialogCheckBox(engine::CCObject*) override {}
    void pressedDialogToggleBox(engine::CCObject*) override {}

    // GameWebSocket::Delegate
    void onOpen() override;
    void onClose() override {}
    void onError(const GameWebSocket::ErrorCode&) override {}

    // The caption's back button: an open dialog first (the scene's own rule), else from a
    // full-screen dialog back to its scene, else from the menu to the trial menu.
    void pressedBack(engine::CCObject* sender);
    // Leaves once for the file: keypad and footer off, the out timeline with the caption's.
    void changeScene(const char* file);
    // The list's buttons (none by default).
    virtual void setButtonsEnable(bool enabled) { (void)enabled; }
    void setFooterEnable();
    void setFooterDisable();
    // Connects to the channel's address; false when nothing could connect.
    virtual bool reconnectSock(const std::string& address) = 0;

    DialogObj* getErrorDialog() const { return m_errorDialog; }
    DialogObj* getCodeInputDialog() const { return m_codeInputDialog; }
    DialogObj* getCodeDialog() const { return m_codeDialog; }
    int getScreenState() const { return m_screenState; }
    bool isBusy() const { return m_busy; }
    bool isTouching() const { return m_touching; }
    const std::string& getNextScene() const { return m_nextScene; }
    const std::string& getBattleCode() const { return m_battleCode; }
    CCBScenePartsCommonListView* getListView() const { return _ccbScrollView; }

protected:
    // The caption's text key (null: the file's), the battle menu's file (where the dialogs'
    // buttons return) and where Back leads from a full-screen dialog.
    PvpRealTimeSceneBase(const char* captionKey, const char* menuFile, const char* backFromDialog)
        : m_captionKey(captionKey), m_menuFile(menuFile), m_backFromDialog(backFromDialog)
    {
    }

    // Entry's own step between the list height and the chrome's order.
    virtual void enterContent() = 0;
    // The out timeline ended: open m_nextScene the scene's way.
    virtual void openNextScene() = 0;
    // Back with a dialog open: true when the scene's rule took the press.
    virtual bool backToDialog() = 0;

    // Dialog buttons are held while a finger is down or the caption's back is highlighted.
    bool holdsDialogButtons() const;
    // The connection and error dialogs' buttons, each back to the battle menu; false for
    // another name.
    bool connectionButton(const std::string& name);
    // A channel message's body and its "uri".
    static std::string readMessage(const GameWebSocket::Data& data, picojson::object& message);
    // Sends a body on the channel under its "uri"; false when it could not be sent.
    static bool send(picojson::object body);
    // The session and the requests end before an error dialog shows.
    void endSessionForError();
    // The next file and the out timeline with the caption's.
    void leaveFor(const std::string& next);
    void setBackButton(bool on);
    // A code reply of the game server: maintenance gives its dialog, a PvP error the base's;
    // true when the reply is to be used (the server data already taken).
    bool codeReplyUsable(KvHttpResponseData& reply);
    // The channel opened on the address and the first message sent, with the ping time-out
    // watched and the waiting indicator up; nothing when no address is usable.
    void openChannelWith(const picojson::object& body);
    // The match message as the ping's parameter, unless the ping runs already.
    static void pingWithMatch(const picojson::object& message);
    // "pvp/load/getuserinfo" for the rival of the battle code.
    void requestRivalInfo(int rivalUserId, engine::SEL_CallFuncND completion);

    BoundMembers boundMembers();

    CCBScenePartsCaption* _ccbCaption = nullptr;  // bound members, retained
    CCBScenePartsCommonListView* _ccbScrollView = nullptr;
    CCBScrollbarObj* m_ccbScrollBar = nullptr;
    engine::CCNode* _friendList = nullptr;
    engine::CCNode* _mailList = nullptr;

    DialogObj* m_errorDialog = nullptr;  // dialog slots, retained
    DialogObj* m_codeInputDialog = nullptr;
    DialogObj* m_codeDialog = nullptr;

    std::string m_battleCode;
    std::string m_channelAddress;
    std::vector<int> m_friendIds;
    std::vector<int> m_matchedIds;
    int m_screenState = 0;
    bool m_busy = false;
    bool m_touching = false;
    std::string m_nextScene;

private:
    void leaveDelegate();

    const char* m_captionKey;
    const char* m_menuFile;
    const char* m_backFromDialog;
    bool m_touchHandler = false;
};

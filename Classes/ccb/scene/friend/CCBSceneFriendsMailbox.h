#pragma once
// The mailbox: notices (some with rewards), friends' letters and friend requests, loaded 200
// at most. Opening a mail marks it read on the server and hands out its reward once; mails
// are protected, deleted one by one or all at once, their rewards received all at once,
// requests answered, and letters answered through the shell's mail composer.

#include <string>
#include <vector>

#include "ccb/scene/CCBSceneButtonList.h"
#include "ccb/sceneparts/CCBScenePartsListFriendsMailbox.h"
#include "common/MailData.h"
#include "data/savemonsterdata.h"
#include "engine/extensions/CCScrollView.h"
#include "platform/android/KvMailViewDelegater.h"

namespace engine {
class CCDictionary;
class CCLabelTTF;
}
class CCBScenePartsCaption;
class CCBScenePartsListScrollView;
class CCBScrollbarObj;
class DialogObj;
struct DialogCustomBtnSeting;
class KvMailView;

class CCBSceneFriendsMailbox : public CCBSceneButtonList,
                               public CCBScenePartsListFriendsMailboxDelegate,
                               public engine::CCScrollViewDelegate,
                               public KvMailViewDelegater {
public:
    static const char* const kFile;
    static constexpr int kMailMax = 200;

    // Which of the scene's windows is open.
    enum OpenDialog {
        kDialogNone = 0,
        kDialogNoMail = 1,
        kDialogDeleteCheck = 2,
        kDialogNotice = 3,
        kDialogLetter = 4,
        kDialogAccept = 6,
        kDialogDecline = 7,
        kDialogProtected = 8,
        kDialogUnprotected = 9,
        kDialogAllDelete = 10,
        kDialogAllReceive = 11,
    };
    // The message windows.
    enum MessageKind {
        kMessageSent,
        kMessageRefused25,
        kMessageRefused45,
        kMessageProtected,
        kMessageUnprotected,
        kMessageDeleted,
        kMessageNothingToDelete,
        kMessageReceiving,
        kMessageNothingToReceive,
    };

    CCBSceneFriendsMailbox() = default;
    ~CCBSceneFriendsMailbox() override;
    CREATE_FUNC(CCBSceneFriendsMailbox);

    static std::vector<MailData> m_MailList;  // the mails the scene shows, in the order of the reply

    // Text helpers: bytes (0 for none), display lines, written-out "\n" to line breaks, and
    // every occurrence replaced.
    static int count(const char* text);
    static int countReturns(const std::string& text);
    static std::string replaceReturn(const std::string& text);
    static std::string replaceText(const std::string& text, const std::string& from, const std::string& to);
    // One reward object into the save data; after receive-all friend points that would pass
    // the cap stay as they were, after one reading they stop at it.
    static void applyReward(const picojson::object& reward, bool receiveAll);
    // The receive-all summary lines.
    static std::string summaryText(int mails, int gold, int friendPoints, int coins, int maps, int monsters,
                                   int tickets);

    // ---- Scene file ----
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;

    // ---- Lifecycle ----
    void onEnter() override;
    void onExit() override;
    // The composer can no longer reach the scene.
    void cleanup() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void keyBackClicked() override;

    // The scene's input switch over the layer, caption, list and footer (the flag is unused).
    void setTouchEnabled(bool enabled, bool flag);
    using CCBSceneButtonList::setTouchEnabled;
    void setSceneStart();
    void updateNewMailCount();
    void maxMailCountCheck(int count);

    // ---- Leaving ----
    void setSeneOut(const char* sceneFile) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    engine::CCNode* getScrollViewContainer() override;
    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedSoat(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedAllDelete(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedAllReceive(engine::CCObject* sender, engine::CCControlEvent event);

    // ---- Rows ----
    using CCBSceneButtonList::pressedListButton;
    void pressedListButton(CCBScenePartsListButton* row) override;
    void thumbnailTapEvent(engine::CCObject* sender, engine::CCTouch* touch) override;
    void thumbnailLongTapEvent(engine::CCObject* sender, engine::CCTouch* touch) override;
    void eventTouchBegan(engine::CCObject* sender) override { (void)sender; }
    void eventTouchEnd(engine::CCObject* sender) override { (void)sender; }
    void eventTouchMoved(engine::CCObject* sender) override { (void)sender; }
    void eventLongTimeTouch(engine::CCObject* sender) override;
    // The status scene with the sender's leader.
    void sceneChangeToStatus(engine::CCObject* icon);
    savemonsterdata getSaveCharacterDataByCharData(engine::CCObject* icon);

    void scrollViewDidScroll(engine::CCScrollView* view) override;
    void scrollViewDidZoom(engine::CCScrollView* view) override { (void)view; }

    // ---- The composer ----
    void mailViewPressedSend(std::string text) override;
    void mailViewPressedCancel() override;

    // ---- Windows ----
    void openManageLetterDialog(const std::string& text, const std::string& mailId, int reward, bool firstReading);
    void openFriendLetterDialog(int senderId, const std::string& senderName, const std::string& text,
                                const std::string& mailId);
    void openRequestDialog(int mode, engine::CCDictionary* user, const std::string& mailId);
    void openAcceptedDialog();
    void openDeleteCheckDialog();
    void openAllDeleteConfirmDialog();
    void openAllReceiveConfirmDialog();
    void openMessageDialog(MessageKind kind);
    void addMsgBoxToDialog(const std::string& text, int lines, DialogObj* dialog);
    void pressedDialogButtonName(const std::string& name) override;

    // ---- Requests ----
    void onHttpRequestCompleted(engine::CCNode* sender, void* response) override;
    void onReadMailCompleted(engine::CCNode* sender, void* response);
    void onProtectCompleted(engine::CCNode* sender, void* response);
    void onDeleteCompleted(engine::CCNode* sender, void* response);
    void onRewardListCompleted(engine::CCNode* sender, void* response);
    void onReceiveAllCompleted(engine::CCNode* sender, void* response);
    void onFriendListCompleted(engine::CCNode* sender, void* response);
    // An accepted sender joins the shared friend list as a new friend (once).
    void addFriend(GuestUserData user);
    void onReplyCompleted(engine::CCNode* sender, void* response);
    void onSendMailCompleted(engine::CCNode* sender, void* response);

    // ---- What tests read ----
    CCBScenePartsListFriendsMailbox* getList() const;
    CCBScenePartsCaption* getCaption() const { return _ccbCaption; }
    int getOpenDialog() const { return m_openDialog; }
    DialogObj* getDialog() const { return m_dialog; }
    DialogObj* getMessageDialog() const { return m_messageDialog; }
    DialogObj* getMaxDialog() const { return m_maxDialog; }
    DialogObj* getNoMailDialog() const { return m_noMailDialog; }
    // The text of the open window's message box.
    std::string getMessageBoxText() const;
    bool isSceneTouchEnabled() const { return m_touch; }
    bool isLeaving() const { return m_leaving; }
    bool isMaxDialogShown() const { return m_maxDialogShown; }

private:
    void requestList();
    void reloadList();
    void pressedCaptionBack(engine::CCObject* sender);
    void pressedCaptionAllDelete(engine::CCObject* sender);
    void pressedCaptionAllReceive(engine::CCObject* sender);
    void closeDialog(DialogObj*& slot);
    void closeMessageWindows();
    // The longer answers of pressedDialogButtonName.
    void closeLetter();
    void protectLetter(bool protect);
    void deleteLetter();
    void deleteAllRead();
    void receiveAll();
    void answerRequest();
    void closeMessage();
    void openNoMailDialog();
    void openComposer();
    void readRow(engine::CCDictionary* row, int type);
    void answerRequest(engine::CCDictionary* row, int decision);
    void continueAccept();
    void sendRequest(const char* path, const picojson::object& body, engine::SEL_CallFuncND completion);
    // The ids of the unread mails that are not friend requests.
    std::vector<std::string> unreadRewardIds() const;
    MailData* mailAt(int index);
    DialogObj* newWindow(DialogObj*& slot);
    void addProtectButton(DialogObj* dialog, bool isProtected);
    void addButtons(DialogObj* dialog, const DialogCustomBtnSeting* buttons, int n);
    void setDialogPosition(DialogObj* dialog);
    bool stopped(KvHttpResponseData& reply);

    BoundMembers boundMembers();

    CCBScenePartsListScrollView* m_ccbScrollView = nullptr;  // bound, retained
    CCBScrollbarObj* m_ccbScrollBar = nullptr;
    CCBScenePartsCaption* _ccbCaption = nullptr;

    bool m_touch = false;
    int m_mailCount = 0;
    int m_serverMailCount = 0;
    bool m_leaving = false;
    bool m_refusalOpen = false;  // a refused reply's dialog is up: its OK stays in the scene
    engine::CCDictionary* m_statusParameter = nullptr;  // retained
    int m_openDialog = kDialogNone;
    bool m_maxDialogShown = false;
    std::string m_pendingPath;
    bool m_scrollBarReady = false;

    engine::CCDictionary* m_row = nullptr;  // the pressed row's dictionary, retained
    int m_rowIndex = -1;
    int m_rowProtect = 0;
    std::string m_currentMailId;
    int m_otherUserId = 0;
    std::string m_otherName;
    bool m_acceptRequest = false;
    std::vector<std::string> m_deleteIds;
    std::vector<std::string> m_receiveIds;
    std::string m_summary;
    bool m_reloadAfterMessage = false;
    bool m_allDelete = false;
    CCBScrollbarObj* m_msgBoxScrollBar = nullptr;  // child of the open window
    engine::CCLabelTTF* m_msgBoxLabel = nullptr;   // child of the open window
    KvMailView* m_mailView = nullptr;              // shared, made once

    DialogObj* m_dialog = nullptr;  // notice, letter, request, confirmations
    DialogObj* m_messageDialog = nullptr;
    DialogObj* m_maxDialog = nullptr;
    DialogObj* m_noMailDialog = nullptr;
};

CCB_DECLARE_LOADER(CCBSceneFriendsMailboxLoader, CCBSceneFriendsMailbox, engine::CCLayerLoader);

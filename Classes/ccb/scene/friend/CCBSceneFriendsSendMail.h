#pragma once
// Send mail: the player's friends; a friend's row opens the shell's mail composer and the
// written text goes to that friend. The friend's status pop-up marks or unmarks a favourite,
// removes the friend or opens the leader in the status scene.

#include <string>
#include <vector>

#include "ccb/scene/friend/FriendRowsScene.h"
#include "ccb/sceneparts/CCBScenePartsListFriendsSendMail.h"
#include "ccb/sceneparts/CCBScenePartsPopFriendStatus.h"
#include "ccb/sceneparts/CCBScenePartsPopStatus.h"
#include "common/GuestUserData.h"
#include "platform/android/KvMailViewDelegater.h"

namespace engine {
class CCDictionary;
class CCLabelBMFont;
}
class CCBScenePartsCaption;
class CCBScenePartsListScrollView;
class CCBScrollbarObj;
class DialogObj;
class KvMailView;

class CCBSceneFriendsSendMail : public FriendRowsScene,
                                public CCBScenePartsListFriendsSendMailDelegate,
                                public CCBScenePartsPopFriendStatusDelegate,
                                public CCBScenePartsPopStatusDelegate,
                                public KvMailViewDelegater {
public:
    static const char* const kFile;

    CCBSceneFriendsSendMail() = default;
    ~CCBSceneFriendsSendMail() override;
    CREATE_FUNC(CCBSceneFriendsSendMail);

    static std::vector<GuestUserData>& m_GuestList;  // the players mail can be sent to (FriendList::mailList); emptied on exit
    static int keepSortTarget;

    // Display lines of a mail text by this scene's rule.
    static int countReturns(const std::string& text);

    // ---- Scene file ----
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;

    // ---- Lifecycle ----
    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void keyBackClicked() override;

    // The layer, the scroll view, the rows and the footer (the flag is unused).
    void setTouchEnabled(bool enabled, bool flag);
    using CCBSceneButtonList::setTouchEnabled;
    void setListTouchEnabled(bool enabled);

    // ---- Leaving ----
    void setSeneOut(const char* sceneFile) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    engine::CCNode* getScrollViewContainer() override;
    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event);

    // ---- Rows ----
    void selectFriendList(CCBScenePartsListButton* row) override;
    void thumbnailTapEvent(engine::CCObject* sender, engine::CCTouch* touch) override;
    void thumbnailLongTapEvent(engine::CCObject* sender, engine::CCTouch* touch) override;
    void eventTouchBegan(engine::CCObject* sender) override { (void)sender; }
    void eventTouchEnd(engine::CCObject* sender) override;
    void eventTouchMoved(engine::CCObject* sender) override { (void)sender; }
    void eventLongTimeTouch(engine::CCObject* sender) override;

    // ---- The pop-up ----
    void completedPopStatusAnimationSequenceNamed(const char* name) override;
    void pressedButtonTop(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedButtonMiddle(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedButtonThird(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedButtonBottom(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedButtonMonster(engine::CCObject* sender, engine::CCControlEvent event) override;

    // ---- The composer ----
    void mailViewPressedSend(std::string text) override;
    void mailViewPressedCancel() override;

    // ---- Requests and windows ----
    void onHttpRequestCompleted(engine::CCNode* sender, void* response) override;
    void onSendMailCompleted(engine::CCNode* sender, void* response);
    void onFavoriteCompleted(engine::CCNode* sender, void* response);
    void onDeleteCompleted(engine::CCNode* sender, void* response);
    void pressedDialogButtonName(const std::string& name) override;
    void completeDialogClose(engine::CCObject* dialog) override;

    // ---- What tests read ----
    CCBScenePartsListFriendsSendMail* getList() const;
    engine::CCLabelBMFont* getCountLabel() const { return _ccbLabelHaveCnt; }
    DialogObj* getSentDialog() const { return m_sentDialog; }
    DialogObj* getErrorDialog() const { return m_errorDialog; }
    DialogObj* getMessageDialog() const { return m_messageDialog; }
    DialogObj* getDeleteDialog() const { return m_deleteDialog; }
    bool isListReady() const { return m_listReady; }
    bool isSceneTouchEnabled() const { return m_touch; }

private:
    void sceneInFirst();
    void buildList();
    void updateCountLabel();
    void clearNewMarks();
    CCBScenePartsPopFriendStatus* shownPopUp() const;
    void openComposer(CCBScenePartsListButton* row);
    void openPopUp(CCBScenePartsListButton* row);
    void openStatus(engine::CCDictionary* parameter, bool listOnly);
    void openErrorWindow(const char* title, const char* line1, const char* line2);
    // A text size of 0 keeps the dialog's medium font.
    void openWindow(DialogObj*& slot, const std::string& title, const std::string& body, const char* buttonTitle,
                    const char* buttonName, float y, float textSize = 0.f);
    CCBScenePartsListButton* rowOfIcon(engine::CCObject* icon) const;
    void pressedCaptionBack(engine::CCObject* sender);

    bool m_touch = false;
    bool m_listReady = false;
    int m_rowIndex = -1;
    int m_friendId = 0;
    int m_recipientId = 0;
    bool m_favouritePopup = false;
    bool m_popupTouchEnabled = false;
    bool m_requestPending = false;
    bool m_rowErrorOpen = false;  // the too-long refusal is up: its OK stays in the scene
    bool m_popupOpening = false;
    KvMailView* m_mailView = nullptr;  // shared, made once

    DialogObj* m_sentDialog = nullptr;
    DialogObj* m_errorDialog = nullptr;
    DialogObj* m_messageDialog = nullptr;  // favourite windows and the no-friends window
    DialogObj* m_deleteDialog = nullptr;
};

CCB_DECLARE_LOADER(CCBSceneFriendsSendMailLoader, CCBSceneFriendsSendMail, engine::CCLayerLoader);

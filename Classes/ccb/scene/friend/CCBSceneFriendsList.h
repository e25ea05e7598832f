#pragma once
// Friend list: the player's friends, fetched at most once an hour (or when marked stale),
// sorted by one of five keys, with a status pop-up to mark a favourite, open the friend's
// leader in the status scene or remove the friend. New-friend marks survive a refetch and
// are cleared when the player leaves.

#include <string>
#include <vector>

#include "ccb/scene/friend/FriendRowsScene.h"
#include "ccb/sceneparts/CCBScenePartsListFriendList.h"
#include "ccb/sceneparts/CCBScenePartsPopFriendStatus.h"
#include "ccb/sceneparts/CCBScenePartsPopStatus.h"

namespace engine {
class CCDictionary;
class CCLabelBMFont;
}
class CCBScenePartsCaption;
class CCBScenePartsListScrollView;
class CCBScrollbarObj;
class DialogItemSortGroupObj;
class DialogObj;

// The friend list's sort keys, in the order of the sort dialog's buttons.
enum FriendTargetButtonList {
    kFriendSortFavorite = 0,
    kFriendSortLastPlay = 1,
    kFriendSortRegist = 2,
    kFriendSortUserLevel = 3,
    kFriendSortMonsterLevel = 4,
};

class CCBSceneFriendsList : public FriendRowsScene,
                            public CCBScenePartsListFriendListDelegate,
                            public CCBScenePartsPopFriendStatusDelegate,
                            public CCBScenePartsPopStatusDelegate {
public:
    static const char* const kFile;

    CCBSceneFriendsList() = default;
    ~CCBSceneFriendsList() override;
    CREATE_FUNC(CCBSceneFriendsList);
    // m_GuestList is the base's: the list scenes share one guest list.

    static int keepSortTarget;  // the last chosen sort target; every entry starts with it

    // The body of "friend/favorite": {"friend": {"<id>": "1"}} to register, "0" to release.
    static picojson::object createFavoritePostData(int userId, bool release);
    // The favourite flag after a successful toggle: 0 -> 1, anything else -> 0.
    static int toggledFavorite(int favorite);

    // ---- Scene file ----
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;

    // ---- Lifecycle ----
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void keyBackClicked() override;

    // ---- Leaving ----
    // Once; later calls are ignored.
    void setSeneOut(const char* sceneFile) override;
    engine::CCNode* getScrollViewContainer() override;
    void pressedFooterMenu(engine::CCObject* target) override;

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
    void pressedButtonDetail(engine::CCObject* sender, engine::CCControlEvent event);

    // ---- Requests ----
    void onHttpRequestCompleted(engine::CCNode* sender, void* response) override;
    void onHttpRequestFavoriteCompleted(engine::CCNode* sender, void* response);
    void onHttpRequestDeleteCompleted(engine::CCNode* sender, void* response);

    // ---- Buttons and dialogs ----
    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedSort(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedDialogButtonName(const std::string& name) override;

    // ---- What tests read ----
    CCBScenePartsListFriendList* getList() const;
    CCBScenePartsPopFriendStatus* getPopUp() const { return _ccbScenePartsPopStatus; }
    engine::CCLabelBMFont* getCountLabel() const { return _ccbLabelHaveCnt; }
    DialogObj* getMessageDialog() const { return m_messageDialog; }
    DialogObj* getDeleteDialog() const { return m_deleteDialog; }
    DialogObj* getSortDialog() const { return m_sortDialog; }
    int getSortTarget() const { return m_sortTarget; }
    bool isReady() const { return m_ready; }
    bool isPopShown() const { return m_popShown; }
    bool isLeaving() const { return m_leaving; }

private:
    void requestList();
    void sceneInFirst();
    void sortList();
    void updateCountLabel();
    void clearNewMarks();
    void setListTouchEnabled(bool enabled);
    void setFooterEnabled(bool enabled);
    void closePopUp();
    void openPopUp(CCBScenePartsListButton* row);
    CCBScenePartsPopFriendStatus* favoritePopUp() const;
    CCBScenePartsButtonFriend* rowOfUser(int userId) const;
    void openStatus(engine::CCDictionary* parameter);
    void openSortDialog();
    void closeSortDialog();
    void openDeleteDialog();
    // A text size of 0 keeps the dialog's medium font.
    void openMessageDialog(const std::string& title, const std::string& text, const char* buttonKey,
                           const char* buttonName, float textSize = 0.f);
    void closeDialog(DialogObj*& slot);
    void pressedCaptionBack(engine::CCObject* sender);
    void pressedCaptionSort(engine::CCObject* sender);

    std::vector<int> m_newFriendIds;  // marked new before the fetch
    int m_selectedUserId = 0;
    bool m_selectedFavorite = false;
    bool m_ready = false;
    bool m_listTouch = false;
    bool m_popButtons = false;
    bool m_popShown = false;
    bool m_sortDialogMode = false;
    DialogObj* m_messageDialog = nullptr;               // one slot for the message dialogs
    DialogObj* m_deleteDialog = nullptr;
    DialogObj* m_sortDialog = nullptr;
    DialogItemSortGroupObj* m_sortGroup = nullptr;  // owned by the sort dialog
};

CCB_DECLARE_LOADER(CCBSceneFriendsListLoader, CCBSceneFriendsList, engine::CCLayerLoader);

#pragma once
// Helper selection: the helpers (friends and other players) offered for the chosen quest. The
// player sorts them, looks at a helper's leader, deletes a friend or chooses one helper, whose
// choice is stored for the departure. The list is fetched from the server, or shown from the
// cache when it is fresh enough.
//
// Choosing a helper: `CCBSceneQuestFriendsHelp` (pop-ups, deletion and dialogs in
// `CCBSceneQuestFriendsHelp_popup.cpp`) fetches "load/userfriendlist" from the end of its
// "SceneDataLoad" timeline, or shows `FriendHelpList`'s cache when it is fresh; the rows live in
// `CCBScenePartsListFriendHelp`. Trips to the status page are pushes with "scenePop" 1, so the same
// instance enters again and restores its pop-up without a fetch. The choose button stores the
// helper (`chooseHelper`) and leaves for "CCBSceneQuestStart.ccbi"; back follows
// `QuestFriendsHelpSubInfo` ("gacha/getgachalayout" first for the gacha result). It logs the
// fetched list and the chosen helper under "helper".

#include <cstdint>
#include <string>

#include <picojson.h>

#include "ccb/scene/CCBSceneButtonList.h"
#include "ccb/sceneparts/CCBScenePartsListFriendHelp.h"
#include "ccb/sceneparts/CCBScenePartsPopFriendHelp.h"
#include "ccb/sceneparts/CCBScenePartsPopFriendStatus.h"
#include "ccb/sceneparts/CCBScenePartsPopHelpStatus.h"
#include "engine/extensions/CCScrollView.h"

namespace engine {
class CCDictionary;
class CCLabelBMFont;
}
class CCBScenePartsCaption;
class CCBScenePartsListScrollView;
class CCBScenePartsPopFriendHint;
class CCBScrollbarObj;
class DialogItemSortGroupObj;
class DialogObj;

class CCBSceneQuestFriendsHelp : public CCBSceneButtonList,
                                 public CCBScenePartsListFriendHelpDelegate,
                                 public CCBScenePartsPopFriendStatusDelegate,
                                 public CCBScenePartsPopFriendHelpDelegate,
                                 public engine::CCScrollViewDelegate,
                                 public CCBScenePartsPopHelpStatusDelegate {
public:
    CCBSceneQuestFriendsHelp() = default;
    ~CCBSceneQuestFriendsHelp() override;
    CREATE_FUNC(CCBSceneQuestFriendsHelp);

    static constexpr int kListReloadSeconds = 3600;  // a cached list older than this is fetched again
    static constexpr int kReloadCoolDownSeconds = 10;

    // The body of "load/userfriendlist": "maxLv", the highest level among the members of the
    // five parties (at least 1), and "quest_id", the saved quest (-1 without quest info).
    static picojson::object createListPostData();
    // Whether entering fetches the list rather than showing the cached one: a list not fetched
    // on this visit with at most two helpers who are not friends, a list an hour old, or force.
    static bool isListFetchDue(bool force, int64_t now);
    // The list reply: the helper list replaced (and shuffled) from "userlist", stamped with the
    // server clock, and the parties the reply's "ex_enable" names.
    static void applyListReply(const picojson::object& reply);
    // Party k may depart when the k-th key of "ex_enable" holds 1 under "party" + k; parties
    // beyond its keys keep their flags.
    static void readSelectEnable(const picojson::object& exEnable);
    // Reload works again once more than nine seconds have passed since the last one.
    static bool isReloadCoolDownOver(int64_t reloadTime, int64_t now);
    // The chosen helper handed to the departure: the battle's support friend, the saved quest
    // selection's friend and friend type, and the helper's friend record. False, with nothing
    // stored, for a user the helper list does not hold.
    static bool chooseHelper(int userId, int friendType);
    // The scene back leaves for: the remembered way back, except that a way back through the
    // departure leads to the map list for a magic-map area (900 to 999), else to the quests.
    static std::string getBackSceneFile();

    static int m_nThumbnailTag;      // the row whose pop-up is open, -1 none
    static bool m_bPopFlag;          // a helper pop-up is open or to be reopened
    static bool m_isLoad;            // the list was fetched on this visit
    static int s_bSelectEnablePT[5]; // parties 1 to 5: 1 may depart
    static int keepSortTarget;

    // ---- Scene file ----
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;

    // ---- Lifecycle ----
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void keyBackClicked() override;

    // ---- Leaving ----
    // Once; later calls are ignored. The out timeline fits the file.
    void setSeneOut(const char* sceneFile) override;
    engine::CCNode* getScrollViewContainer() override;
    void pressedFooterMenu(engine::CCObject* target) override;

    // ---- The list's rows ----
    void selectFriendList(CCBScenePartsListButton* row) override;
    void thumbnailTapEvent(engine::CCObject* sender, engine::CCTouch* touch) override;
    void thumbnailLongTapEvent(engine::CCObject* sender, engine::CCTouch* touch) override;
    void eventTouchBegan(engine::CCObject* sender) override;
    void eventTouchEnd(engine::CCObject* sender) override;
    void eventTouchMoved(engine::CCObject* sender) override;
    void eventLongTimeTouch(engine::CCObject* sender) override;

    // ---- The pop-ups ----
    void completedPopStatusAnimationSequenceNamed(const char* name) override;
    void pressedButtonTop(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedButtonMiddle(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedButtonThird(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedButtonBottom(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedButtonMonster(engine::CCObject* sender, engine::CCControlEvent event) override;

    void scrollViewDidScroll(engine::CCScrollView* view) override;

    // ---- Requests ----
    void onHttpRequestCompleted(engine::CCNode* sender, void* response) override;
    virtual void onHttpRequestFavoriteCompleted(engine::CCNode* sender, void* response);
    virtual void onHttpRequestDeleteCompleted(engine::CCNode* sender, void* response);
    virtual void onHttpRequestBackGachaCompleted(engine::CCNode* sender, void* response);

    // ---- Buttons and dialogs ----
    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedSort(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedReload(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedDialogButtonName(const std::string& name) override;

    // ---- What tests read ----
    CCBScenePartsListFriendHelp* getList() const;
    CCBScenePartsPopFriendHelp* getHelperPopUp() const { return _ccbScenePartsPopHelp; }
    engine::CCNode* getReloadButton() const { return _ccbReloadButton; }
    CCBScenePartsListScrollView* getListView() const { return m_ccbScrollView; }
    engine::CCNode* getBackground() const { return m_background; }
    DialogObj* getNoFriendsDialog() const { return m_noFriendsDialog; }
    DialogObj* getDeleteDialog() const { return m_deleteDialog; }
    DialogObj* getSortDialog() const { return m_sortDialog; }
    DialogObj* getBoxFullDialog() const { return m_boxFullDialog; }
    int getSortTarget() const { return m_helpSortTarget; }
    bool isReady() const { return m_ready; }
    bool isListTouchEnabled() const { return m_listTouch; }
    bool isLeaving() const { return m_leaving; }

private:
    // The list request with the connection indicator; touch, list touch and keypad off.
    void requestList();
    // Chooses what entering shows: the fetch ("SceneDataLoad") or the cached list ("SceneIn").
    void startCheck(bool force);
    void createAreaMap();
    void sceneIdle();
    void sceneInFirst();
    void sortList();
    void setListTouchEnabled(bool enabled);
    void setFooterEnabled(bool enabled);
    void setCaptionButtonsEnabled(bool enabled);
    void setListShown(bool shown);
    void runPopTimeline(engine::CCNode* pop, const char* name);
    void checkReloadTime(float dt);
    void stopReloadCheck();
    // The pop-up of a row: the helper's leader and the row's record.
    void openHelperPopUp(CCBScenePartsListButton* row);
    // Whether a press of the pop-up's choose or close button acts; it turns pop-up touch off.
    bool takePopPress();
    // The helper entry of a user in the helper list, or null.
    static const GuestUserData* findHelper(int userId);
    engine::CCDictionary* selectedRowInfo() const;
    void pushStatusScene(engine::CCDictionary* parameter);
    void openSortDialog();
    void closeSortDialog();
    void openDeleteDialog();
    // After the delete question: the list, the reload button, the footer and the caption's
    // back and sort buttons as after a closed pop-up.
    void returnFromDeleteQuestion();
    void openNoFriendsDialog();
    void openBoxFullDialog();
    void closeDialog(DialogObj*& slot);
    void pressedCaptionBack(engine::CCObject* sender);
    void pressedCaptionSort(engine::CCObject* sender);

    BoundMembers boundMembers();

    CCBScenePartsListScrollView* m_ccbScrollView = nullptr;  // bound, retained
    CCBScenePartsPopFriendStatus* _ccbScenePartsPopStatus = nullptr;
    CCBScenePartsPopFriendHelp* _ccbScenePartsPopHelp = nullptr;
    engine::CCLabelBMFont* _ccbLabelHaveCnt = nullptr;
    CCBScrollbarObj* m_ccbScrollBar = nullptr;
    CCBScenePartsCaption* _ccbCaption = nullptr;
    CCBScenePartsPopFriendHint* _ccbPopHint = nullptr;
    engine::CCNode* _ccbWorldViewNode = nullptr;
    engine::CCNode* _ccbReloadButton = nullptr;
    engine::CCNode* m_background = nullptr;  // child of the background holder

    bool m_sortDialogMode = false;
    bool m_ready = false;
    bool m_leaving = false;
    bool m_popBusy = false;
    bool m_popTouch = false;
    bool m_listTouch = false;
    bool m_deleting = false;
    bool m_reloading = false;
    bool m_returnedFromStatus = false;
    bool m_scrollBarAttached = false;
    int64_t m_reloadTime = 0;
    int m_selectedUserId = 0;
    int m_deletedUserId = 0;
    engine::CCDictionary* m_statusParameter = nullptr;  // retained
    DialogObj* m_noFriendsDialog = nullptr;             // retained, built once
    DialogObj* m_deleteDialog = nullptr;                // retained, built afresh
    DialogObj* m_sortDialog = nullptr;
    DialogItemSortGroupObj* m_sortGroup = nullptr;      // owned by the sort dialog
    DialogObj* m_boxFullDialog = nullptr;
};

CCB_DECLARE_LOADER(CCBSceneQuestFriendsHelpLoader, CCBSceneQuestFriendsHelp, engine::CCLayerLoader);

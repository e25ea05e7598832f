#pragma once
// The rival list: loads the list of the PvP state's battle kind, shows it in the rival rows and
// hands a chosen rival to the free battle settings or the offline confirmation; for league
// battles it confirms the pairing with the server, shows both sides and starts the battle
// itself. The reload is usable again 10 s after the last one; a failed league list, confirm or
// start request is retried or restored by the next dialog button.

#include <string>

#include "ccb/scene/CCBSceneButtonList.h"
#include "ccb/sceneparts/CCBScenePartsListPvpFriendList.h"
#include "engine/extensions/CCScrollView.h"

class CCBScenePartsCaption;
class CCBScenePartsListScrollView;
class CCBScrollbarObj;
class DialogObj;
class PvpSetupManager;
namespace engine {
class CCLabelBMFont;
class CCMenuItem;
class CCSprite;
}

class CCBScenePvpFriendsList : public CCBSceneButtonList,
                               public CCBScenePartsListPvpFriendListDelegate,
                               public engine::CCScrollViewDelegate {
public:
    static const char* const kFile;

    // A side's leader as the confirm reply gives it.
    struct confirmInfoData {
        int serialId = 0;
        int level = 0;
    };

    CCBScenePvpFriendsList();
    ~CCBScenePvpFriendsList() override;
    CREATE_FUNC(CCBScenePvpFriendsList);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* pTarget,
                                                           const char* pSelectorName) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void keyBackClicked() override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void pressedDialogButtonName(const std::string& name) override;
    void completeDialogClose(engine::CCObject* dialog) override;
    void setTouchEnabled(bool enabled) override;
    void setSeneOut(const char* sceneFile) override;

    engine::CCNode* getScrollViewContainer() override;
    void selectFriendList(CCBScenePartsListButton* row) override;
    void pressedButtonDetail(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedButtonMonster(engine::CCObject* sender, engine::CCControlEvent event);
    void thumbnailTapEvent(engine::CCObject* sender, engine::CCTouch* touch) override;
    void thumbnailLongTapEvent(engine::CCObject* sender, engine::CCTouch* touch) override;
    void eventTouchBegan(engine::CCObject*) override {}
    void eventTouchEnd(engine::CCObject*) override {}
    void eventTouchMoved(engine::CCObject*) override {}
    void eventLongTimeTouch(engine::CCObject*) override {}
    void onHttpRequestCompleted(engine::CCNode* sender, void* response) override;
    void onHttpRequestCompletedFirst(engine::CCNode* sender, void* response);
    void onHttpRequestGetRivalPartyCompleted(engine::CCNode* sender, void* response);
    void scrollViewDidScroll(engine::CCScrollView* view) override;
    void scrollViewDidZoom(engine::CCScrollView*) override {}
    bool getIsFriendSelected() const { return m_friendSelected; }
    void setIsFriendSelected(bool selected) { m_friendSelected = selected; }

    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedReload(engine::CCObject* sender);
    void setListTouchEnabled(bool enabled);

    // ---- What tests read ----
    CCBScenePartsListPvpFriendList* getList() const;
    engine::CCMenuItem* getReloadButton() const { return _ccbReloadButton; }
    DialogObj* getNoticeDialog() const { return m_noticeDialog; }
    DialogObj* getVersusDialog() const { return m_versusDialog; }
    DialogObj* getChangedLeaderDialog() const { return m_changedLeaderDialog; }
    DialogObj* getTicketWarningDialog() const { return m_ticketWarningDialog; }
    bool isReady() const { return m_ready; }
    bool isSceneTouchEnabled() const { return m_touchOn; }
    // The rule line of the versus dialog for the PvP state's level-sync flag and value.
    static std::string ruleLine(int levelSyncFlag, float levelSyncValue);

private:
    void sceneInFirst();
    void sendEntryRequest();
    void sendLeagueList();
    void sendConfirm();
    void onListReply(engine::CCNode* sender, void* response, bool first);
    void onLeagueListReply(engine::CCNode* sender, void* response);
    void onConfirmReply(engine::CCNode* sender, void* response);
    void onStartReply(engine::CCNode* sender, void* response);
    void reloadTimer(float dt);
    void openNoticeDialog(bool noTargets);
    void openVersusDialog();
    void openChangedLeaderDialog();
    void openTicketWarningDialog();
    void restoreList(const char* sound);
    bool retryConnection_(const std::string& name);
    void leaveForNoticeTarget();
    void closeDialog(DialogObj* dialog);
    void showReloadButton(bool shown, bool enabled);
    void runTimeline(const char* name);
    void saveScrollState();
    void pressedCaptionBack(engine::CCObject* sender);
    DialogObj* placedDialog(DialogObj*& slot, bool centred);
    int battleKind() const;

    CCBScenePartsListScrollView* m_ccbScrollView = nullptr;  // bound, retained
    engine::CCLabelBMFont* _ccbLabelHaveCnt = nullptr;
    CCBScrollbarObj* m_ccbScrollBar = nullptr;
    CCBScenePartsCaption* _ccbCaption = nullptr;
    engine::CCNode* _friendRoot = nullptr;
    engine::CCMenuItem* _ccbReloadButton = nullptr;
    engine::CCSprite* _backGround = nullptr;

    PvpSetupManager* m_pvp = nullptr;
    bool m_ready = false;
    bool m_touchOn = false;
    bool m_listTouchOn = false;
    DialogObj* m_noticeDialog = nullptr;  // retained
    DialogObj* m_changedLeaderDialog = nullptr;
    DialogObj* m_ticketWarningDialog = nullptr;
    DialogObj* m_versusDialog = nullptr;
    bool m_scrollBarReady = false;
    engine::CCObject* m_nextSceneParameter = nullptr;  // retained
    long long m_lastReloadTime = 0;
    bool m_leaving = false;
    int m_rivalUserId = 0;
    bool m_friendSelected = false;
    bool m_confirmFailed = false;
    bool m_startFailed = false;
    bool m_leagueListFailed = false;
    confirmInfoData m_attackerLeader;
    confirmInfoData m_defenderLeader;
};

CCB_DECLARE_LOADER(CCBScenePvpFriendsListLoader, CCBScenePvpFriendsList, engine::CCLayerLoader);

#pragma once
// The rival list: loads the list of the PvP state's battle kind, shows it in the rival rows and
// hands a chosen rival to the free battle settings or the offline confirmation; for league
// battles it confirms the pairing with the server, shows both sides and starts the battle
// itself. The reload is usable again 10 s after the last one; a failed league list, confirm or
// start request is retried or restored by the next dialog button.
// The list's members, touch and status view are the rival lists' shared steps (PvpRivalListScene).

#include <string>

#include "ccb/scene/pvp/PvpRivalListScene.h"

class DialogObj;
class PvpSetupManager;
namespace engine {
class CCSprite;
}

class CCBScenePvpFriendsList : public PvpRivalListScene {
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

    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void keyBackClicked() override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void pressedDialogButtonName(const std::string& name) override;
    void completeDialogClose(engine::CCObject* dialog) override;
    void setTouchEnabled(bool enabled) override;
    void setSeneOut(const char* sceneFile) override;

    void selectFriendList(CCBScenePartsListButton* row) override;
    void pressedButtonDetail(engine::CCObject* sender, engine::CCControlEvent event);
    void thumbnailTapEvent(engine::CCObject* sender, engine::CCTouch* touch) override;
    void onHttpRequestCompleted(engine::CCNode* sender, void* response) override;
    void onHttpRequestCompletedFirst(engine::CCNode* sender, void* response);
    void onHttpRequestGetRivalPartyCompleted(engine::CCNode* sender, void* response);

    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedReload(engine::CCObject* sender) override;

    // ---- What tests read ----
    DialogObj* getNoticeDialog() const { return m_noticeDialog; }
    DialogObj* getVersusDialog() const { return m_versusDialog; }
    DialogObj* getChangedLeaderDialog() const { return m_changedLeaderDialog; }
    DialogObj* getTicketWarningDialog() const { return m_ticketWarningDialog; }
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
    DialogObj* placedDialog(DialogObj*& slot, bool centred);
    int battleKind() const;
    // The live session, read each time: a footer tab drops it while the scene still leaves.
    static PvpSetupManager* pvp();

    BoundMembers boundMembers() override;

    engine::CCSprite* _backGround = nullptr;

    DialogObj* m_noticeDialog = nullptr;  // retained
    DialogObj* m_changedLeaderDialog = nullptr;
    DialogObj* m_ticketWarningDialog = nullptr;
    DialogObj* m_versusDialog = nullptr;
    long long m_lastReloadTime = 0;
    bool m_confirmFailed = false;
    bool m_startFailed = false;
    bool m_leagueListFailed = false;
    confirmInfoData m_attackerLeader;
    confirmInfoData m_defenderLeader;
};

CCB_DECLARE_LOADER(CCBScenePvpFriendsListLoader, CCBScenePvpFriendsList, engine::CCLayerLoader);

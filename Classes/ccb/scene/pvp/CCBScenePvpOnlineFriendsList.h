#pragma once
// Online rivals list: the players waiting on the real-time channel for a condition match.
// It asks the game server for the channel, asks the channel for the waiting hosts, shows them
// as rows and, once the player confirmed one, runs the hand-shake with that host up to the
// versus intro. The reload is usable again 10 s after the last one.
// The list's members, touch and status view are the rival lists' shared steps (PvpRivalListScene).

#include <picojson.h>

#include <string>
#include <vector>

#include "battle/pvpbattledata.h"
#include "ccb/scene/pvp/PvpRivalListScene.h"
#include "data/GameWebSocket.h"

class DialogItemTextObj;
class DialogObj;
class PvpSetupManager;
namespace engine {
class CCSprite;
}

class CCBScenePvpOnlineFriendsList : public PvpRivalListScene,
                                     public GameWebSocket::Delegate {
public:
    static const char* const kFile;
    static const char* const kBattleMenuFile;
    static const char* const kMatchingMenuFile;
    static const char* const kOfflineConfirmFile;
    static const char* const kBattleStartFile;
    static constexpr float kStartDelay = 0.5f;

    CCBScenePvpOnlineFriendsList() : PvpRivalListScene(kFile) {}
    ~CCBScenePvpOnlineFriendsList() override;
    CREATE_FUNC(CCBScenePvpOnlineFriendsList);

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void update(float dt) override;
    void completedAnimationSequenceNamed(const char* name) override;
    void keyBackClicked() override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void pressedDialogButtonName(const std::string& name) override;
    void completeDialogClose(engine::CCObject*) override {}
    void setTouchEnabled(bool enabled) override;
    void setSeneOut(const char* sceneFile) override;

    // The list part's rows.
    void selectFriendList(CCBScenePartsListButton* row) override;
    void pressedButtonDetail(engine::CCObject* sender, engine::CCControlEvent event);
    void thumbnailTapEvent(engine::CCObject*, engine::CCTouch*) override {}

    // GameWebSocket::Delegate
    void onOpen() override;
    void onMessage(const GameWebSocket::Data& data) override;
    void onClose() override {}
    void onError(const GameWebSocket::ErrorCode&) override {}

    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedReload(engine::CCObject* sender) override;
    void tick(float dt);

    // Requests and their completions.
    void onHttpRequestCompletedGetQuickBattleInfo(engine::CCNode* sender, void* response);
    void onHttpRequestCompletedFirst(engine::CCNode* sender, void* response);
    void onHttpRivalInfoCompleted_(engine::CCNode* sender, void* response);
    void onHttpStartBattleInfoCompleted_(engine::CCNode* sender, void* response);
    void onHttpStartBattleInfoSubCompleted_(engine::CCNode* sender, void* response);

    // The hand-shake with the chosen host.
    void enterOptionMatching();
    void goStartBattleScene();

    // Dialogs no road of the scene opens: the message dialog of type 0 to 3 (other types
    // empty; one dialog, its texts replaced), the no-target notice and the sort choice.
    void openMessageDialog(int type);
    void openNoTargetDialog();
    void openSortDialog();
    void sortDialogClose();
    void setTouchEnabledPopup(bool enabled) { m_popupTouch = enabled; }
    // "pvp_rank", "average_mon_level" and "leader_mon_step" of the map into the user info.
    static void setUserRank_AvgLevel(const picojson::object& from, pvpbattledata::pvpbattleuserinfo& user);
    // The sort button of a sort target: 1 to 4 are their own, any other 0.
    static int getSortTargetIndex(int sortTarget);
    // The list's sort target, kept across visits.
    static int keepSortTarget;

    // Message parts of "getoptionmatchinglist" and "enteroptionmatching".
    static picojson::object createMyInfoData();
    static picojson::object createBattleInfo();

    // ---- What tests read ----
    DialogObj* getNoFriendsDialog() const { return m_noFriendsDialog; }
    DialogObj* getPartyConfirmDialog() const { return m_partyConfirmDialog; }
    DialogObj* getMatchingFailDialog() const { return m_matchingFailDialog; }
    DialogObj* getMessageDialog() const { return m_messageDialog; }
    DialogObj* getSortDialog() const { return m_sortDialog; }
    int getRivalUserId() const { return m_rivalUserId; }
    int getLowestLevel() const { return m_lowestLevel; }
    int getDefenderLeaderLevel() const { return m_defenderLeaderLevel; }
    int getAttackerLeaderLevel() const { return m_attackerLeaderLevel; }
    int getRivalSlot() const { return m_rivalSlot; }

private:
    void sendQuickMatchInfo();
    void sceneInFirst();
    void openNoFriendsDialog();
    void openPartyConfirmDialog_();
    void openMatchingFailDialog_();
    DialogObj* initDialog_(DialogObj*& slot);
    void getRivalInfo_(const picojson::object& message);
    void sendBattleRequest_();
    void sendDeckSelected_();
    void getStartBattleInfo_();
    void getStartBattleInfoSub_();
    bool startReply_(void* response, bool closeOnError);
    void sendBattleId_();
    void sendBattlePrepareCompleted_();
    void startBattleOnce_(float dt);
    void showList_(const char* sound);
    void leaveDelegate();
    bool isKind11() const;

    BoundMembers boundMembers() override;

    engine::CCNode* _backGround = nullptr;

    bool m_requestInProcess = false;
    bool m_startScheduled = false;
    DialogObj* m_noFriendsDialog = nullptr;  // retained
    DialogObj* m_partyConfirmDialog = nullptr;
    DialogObj* m_matchingFailDialog = nullptr;
    DialogObj* m_messageDialog = nullptr;
    DialogObj* m_sortDialog = nullptr;
    DialogItemTextObj* m_messageTitle = nullptr;  // items of the message dialog
    DialogItemTextObj* m_messageText = nullptr;
    bool m_popupTouch = false;
    int m_rivalRow = 0;
    int m_defenderLeaderSerialId = 0;
    int m_defenderLeaderLevel = 0;
    int m_attackerLeaderSerialId = 0;
    int m_attackerLeaderLevel = 0;
    int m_lowestLevel = 0;
    int m_rivalSlot = 0;
    int m_rivalId = 0;
    int m_assessmentValue = 0;
    std::vector<int> m_matchedIds;
    long long m_reloadTime = 0;
};

CCB_DECLARE_LOADER(CCBScenePvpOnlineFriendsListLoader, CCBScenePvpOnlineFriendsList, engine::CCLayerLoader);

#pragma once
// Random and condition matching: the matching parameters from the game server, the
// registration on the real-time channel, the wait with its widening search range (random
// matching only), the start-up exchange with the rival found, the success dialog and the
// versus intro. Nobody found within 60 s sends the player back to the offline confirmation.

#include <picojson.h>

#include <string>
#include <vector>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "data/GameWebSocket.h"

class CCBScenePartsCaption;
class DialogObj;

namespace engine {
class CCScrollView;
}

class CCBScenePvpRealTimeMatching : public CCBSceneLayer, public GameWebSocket::Delegate {
public:
    static const char* const kFile;
    static const char* const kBattleMenuFile;
    static const char* const kMatchingMenuFile;
    static const char* const kOfflineConfirmFile;
    static const char* const kBattleStartFile;
    static constexpr float kSuccessStartMs = 10000.f;
    static constexpr float kWaitLimitMs = 60000.f;

    CCBScenePvpRealTimeMatching() = default;
    ~CCBScenePvpRealTimeMatching() override;
    CREATE_FUNC(CCBScenePvpRealTimeMatching);

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void onApplicationPause() override;
    void keyBackClicked() override;
    void pressedFooterMenu(engine::CCObject* target) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;

    // GameWebSocket::Delegate
    void onOpen() override;
    void onMessage(const GameWebSocket::Data& data) override;
    void onClose() override {}
    void onError(const GameWebSocket::ErrorCode&) override {}

    void pressedBack(engine::CCObject* sender);
    void setSceneOut(const char* file);
    void goStartBattleScene();

    // Request completions.
    void onQuickMatchInfo(engine::CCNode* node, void* response);
    void getrivalinfo(engine::CCNode* node, void* response);
    void onConfirmBattle(engine::CCNode* node, void* response);
    void onStartBattleRealTime(engine::CCNode* node, void* response);
    void onStartBattleRealTimeSub(engine::CCNode* node, void* response);

    // The registration message of the search count ("registerrandommatching" in style 3,
    // "registeroptionmatching" in style 4).
    picojson::object createRegistration() const;
    // "myinfo" of a matching registration.
    picojson::object createMyInfoData() const;

    DialogObj* getSuccessDialog() const { return m_successDialog; }
    DialogObj* getFailureDialog() const { return m_failureDialog; }
    bool isWaiting() const { return m_waiting; }
    bool isSuccessDialogShown() const { return m_successShown; }
    int getSearchCount() const { return m_searchCount; }
    int getRivalUserId() const { return m_rivalUserId; }
    int getRivalSlot() const { return m_rivalSlot; }
    const std::string& getNextScene() const { return m_nextScene; }

private:
    bool isCondition() const;
    void getRivalInfo_(const picojson::object& message);
    void register_();
    void finishSocket();
    void openSuccessDialog_();
    void openFailureDialog_();
    // A frame dialog of the slot at the place of the design height; null while it is open.
    DialogObj* newMatchingDialog_(DialogObj*& slot);
    bool startReply(void* response);
    void leaveDelegate();

    BoundMembers boundMembers();

    CCBScenePartsCaption* _ccbCaption = nullptr;  // bound members, retained
    engine::CCScrollView* _ccbScrollView = nullptr;
    DialogObj* m_successDialog = nullptr;  // dialog slots, retained
    DialogObj* m_failureDialog = nullptr;

    bool m_leaving = false;
    bool m_failureAcknowledged = false;
    int m_rivalUserId = 0;
    int m_rivalSlot = 0;
    int m_attackerLeaderSerialId = 0;
    int m_attackerLeaderLevel = 0;
    int m_attackerLeaderStep = 0;
    int m_defenderLeaderSerialId = 0;
    int m_defenderLeaderLevel = 0;
    int m_defenderLeaderStep = 0;
    int m_pvpRank = 0;
    bool m_successShown = false;
    float m_successTime = 0.f;
    bool m_waiting = false;
    float m_waitStart = 0.f;
    int m_searchCount = 0;
    int m_matchInterval = 0;
    int m_assessmentValue = 0;
    bool m_requestInFlight = false;
    std::vector<int> m_friendIds;
    std::vector<int> m_matchedIds;
    std::vector<int> m_ranges;
    std::string m_nextScene;
};

CCB_DECLARE_LOADER(CCBScenePvpRealTimeMatchingLoader, CCBScenePvpRealTimeMatching, engine::CCLayerLoader);

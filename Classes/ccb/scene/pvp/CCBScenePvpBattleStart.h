#pragma once
// Versus intro: both leaders with their name plates, the versus timeline of the battle kind,
// then the battle scene of the battle style. In a real-time battle it keeps listening to the
// channel and only records what it hears; the battle scene acts on it.
//
// The versus intro (`CCBScenePvpBattleStart`, `Classes/ccb/scene/pvp`) reads only
// the session: it places one leader a frame, then the plates and the versus timeline of the battle
// kind, and opens the battle scene of the battle style; in a real-time battle it is the channel's
// delegate but only records retirements and errors for the battle scene.

#include <string>

#include "battle/CharacterTouchDelegate.h"
#include "ccb/scenebase/CCBSceneLayer.h"
#include "data/GameWebSocket.h"

namespace engine {
class CCLayerColor;
class CCSprite;
}
struct SavePvpTeamData;
namespace pvpbattledata {
struct pvpbattleuserinfo;
}

class CCBScenePvpBattleStart : public CCBSceneLayer, public CharacterTouchDelegate, public GameWebSocket::Delegate {
public:
    static const int kWhiteLayerTag = 9999;
    static const int kFigureTag = 10;
    // The counter shows three places; a larger number is shown as this.
    static const int kCounterMax = 999;
    // The timelines that end the intro.
    static const int kVersusTimelineCount = 10;
    static const char* const kVersusTimelines[kVersusTimelineCount];
    static bool isVersusTimeline(const std::string& name);

    CCBScenePvpBattleStart() = default;
    ~CCBScenePvpBattleStart() override;
    CREATE_FUNC(CCBScenePvpBattleStart);

    // The battle scene file of a battle style; null for a style without one.
    static const char* battleSceneFile(int battleStyle);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CallFuncN onResolveCCBCCCallFuncSelector(engine::CCObject* pTarget,
                                                         const char* pSelectorName) override;
    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void update(float dt) override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void pressedDialogButtonName(const std::string& name) override;

    // GameWebSocket::Delegate
    void onOpen() override {}
    void onMessage(const GameWebSocket::Data& data) override;
    void onClose() override {}
    void onError(const GameWebSocket::ErrorCode& error) override { (void)error; }
    // CharacterTouchDelegate
    void characterTouchEnded(engine::CCNode* character) override { (void)character; }

    // The survival timeline of the number into the buffer, with the counter digits set.
    void getSurviveAnimTimeline_(std::string& buffer, int number, bool special);

    // Timeline callbacks.
    void onBattleStartSE(engine::CCNode*);
    void onZoomUpSE(engine::CCNode*);
    void onBattleBGM(engine::CCNode*);
    void onMonsterAct(engine::CCNode*);

    bool isReady() const { return m_ready; }
    bool isStarted() const { return m_started; }
    bool isTeamsPlaced() const { return m_teamsPlaced; }
    // The versus timeline that was started ("" before).
    const std::string& getVersusTimeline() const { return m_versusTimeline; }
    engine::CCNode* getLowerPos(int i) const { return i >= 0 && i < 5 ? _LowerPos[i] : nullptr; }
    engine::CCNode* getUpperPos(int i) const { return i >= 0 && i < 5 ? _UpperPos[i] : nullptr; }
    engine::CCNode* getLowerNamePos() const { return _LowerNamePos; }
    engine::CCNode* getUpperNamePos() const { return _UpperNamePos; }
    // Place 1 ones, 2 tens, 3 hundreds; copy 0 the `_count_int_` sprite, 1 the `_count_add_` one.
    engine::CCSprite* getCounterSprite(int place, int copy) const;

private:
    void setTeamInfoB(int index, const SavePvpTeamData& team, engine::CCNode* anchor);
    void setTeamInfoC(int index, int kindId, engine::CCNode* anchor);
    void setActorInfo_(int index, int kindId, engine::CCNode* anchor);
    void setHeaderLabel(engine::CCNode* anchor, const pvpbattledata::pvpbattleuserinfo& user, bool own);
    void startVersus();
    void goNext();
    void playFigureMotion(engine::CCNode* anchor);
    void leaveDelegate();

    int m_ownLeaderCount = 0;
    int m_rivalLeaderCount = 0;
    bool m_teamsPlaced = false;
    bool m_ready = false;
    bool m_started = false;
    bool m_realTime = false;
    std::string m_versusTimeline;

    // Members, retained.
    engine::CCNode* _LowerPos[5] = {};
    engine::CCNode* _UpperPos[5] = {};
    BoundMembers boundMembers();

    engine::CCNode* _LowerNamePos = nullptr;
    engine::CCNode* _UpperNamePos = nullptr;
    engine::CCLayerColor* _LowerColor = nullptr;
    engine::CCLayerColor* _UpperColor = nullptr;
    engine::CCNode* _count_text_Root = nullptr;
    engine::CCSprite* _count_int[3] = {};  // ones, tens, hundreds
    engine::CCSprite* _count_add[3] = {};
};

CCB_DECLARE_LOADER(CCBScenePvpBattleStartLoader, CCBScenePvpBattleStart, engine::CCLayerLoader);

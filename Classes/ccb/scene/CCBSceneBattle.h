#pragma once
// Battle scene. So far only the host side of the priest's revival window: its members, the
// revival request and the gem purchase it asks for, and the window's reports. Each is kept
// as a call record; the revival request answers as told (none, success or failure).

#include <string>
#include <vector>

#include "battle/CallPriestDelegate.h"
#include "ccb/scene/CCBSceneLayer.h"
#include "ccb/sceneparts/CCBScenePartsPriest.h"

class CCBScenePartsPopAgeConfirm;

class CCBSceneBattle : public CCBSceneLayer, public CallPriestDelegate {
public:
    enum RebirthAnswer { kAnswerNone, kAnswerSuccess, kAnswerFailure };

    CCBSceneBattle() = default;
    ~CCBSceneBattle() override;
    CREATE_FUNC(CCBSceneBattle);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onExit() override;

    // Sends the revival request of one target or the whole party.
    void doPlayerInfoUpdate(REBIRTH_TYPE type);
    // Starts a gem purchase.
    void doPaymentCoin();

    void priestCancelEvent() override;
    void priestSelectTargetEvent() override;
    void priestCompleteEvent() override;
    void backToSelectEvent() override;

    CCBScenePartsPriest* getPriest() const { return _priest; }
    CCBScenePartsPopAgeConfirm* getPopAgeConfirm() const { return _ccbPopAgeConfirm; }
    void setRebirthAnswer(RebirthAnswer answer) { m_rebirthAnswer = answer; }
    // The requests and reports so far, in order ("doPlayerInfoUpdate 0", "priestCompleteEvent", ...).
    const std::vector<std::string>& getCalls() const { return m_calls; }

private:
    CCBScenePartsPriest* _priest = nullptr;
    CCBScenePartsPopAgeConfirm* _ccbPopAgeConfirm = nullptr;
    RebirthAnswer m_rebirthAnswer = kAnswerNone;
    std::vector<std::string> m_calls;
};

CCB_DECLARE_LOADER(CCBSceneBattleLoader, CCBSceneBattle, engine::CCLayerLoader);

#include "ccb/scene/CCBSceneBattle.h"

#include "ccb/sceneparts/CCBScenePartsPopAgeConfirm.h"

using namespace engine;

CCBSceneBattle::~CCBSceneBattle()
{
    CC_SAFE_RELEASE(_priest);
    CC_SAFE_RELEASE(_ccbPopAgeConfirm);
}

bool CCBSceneBattle::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_SCENE_MEMBER_GLUE(this, "_priest", CCBScenePartsPriest, _priest);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbPopAgeConfirm", CCBScenePartsPopAgeConfirm, _ccbPopAgeConfirm);
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBSceneBattle::onExit()
{
    // The window holds this scene as its delegate until told to let go.
    if (_priest) {
        _priest->removeDelegate();
    }
    CCBSceneLayer::onExit();
}

void CCBSceneBattle::doPlayerInfoUpdate(REBIRTH_TYPE type)
{
    m_calls.push_back("doPlayerInfoUpdate " + std::to_string(type));
    if (!_priest) {
        return;
    }
    if (m_rebirthAnswer == kAnswerSuccess) {
        _priest->monsterRebirthFullOnlyData();
        _priest->doRebirthEffect();
    } else if (m_rebirthAnswer == kAnswerFailure) {
        _priest->rebirthDelayEnded();
    }
}

void CCBSceneBattle::doPaymentCoin() { m_calls.push_back("doPaymentCoin"); }

void CCBSceneBattle::priestCancelEvent() { m_calls.push_back("priestCancelEvent"); }

void CCBSceneBattle::priestSelectTargetEvent() { m_calls.push_back("priestSelectTargetEvent"); }

void CCBSceneBattle::priestCompleteEvent()
{
    m_calls.push_back("priestCompleteEvent");
    if (_priest) {
        _priest->removeDelegate();
    }
}

void CCBSceneBattle::backToSelectEvent() { m_calls.push_back("backToSelectEvent"); }

#include "ccb/sceneparts/CCBScenePartsButtonPvpOpponent.h"

#include <cstring>

#include "ccb/obj/BoundMembers.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

namespace {

using boundmembers::setShown;

constexpr float kTurnSeconds = 2.f;
constexpr float kFadeOutSeconds = 0.2f;
constexpr float kFadeInDelay = 0.1f;
constexpr float kFadeInSeconds = 0.4f;

} // namespace

CCBScenePartsButtonPvpOpponent::~CCBScenePartsButtonPvpOpponent() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBScenePartsButtonPvpOpponent::boundMembers()
{
    return {
        boundMember("m_ccbUserRank", m_ccbUserRank),
        boundMember("m_ccbUserName", m_ccbUserName),
        boundMember("m_ccbThumbnail", m_ccbThumbnail),
        boundMember("m_ccbButton", m_ccbButton),
        boundMember("m_ccbFriendSprite", m_ccbFriendSprite),
        boundMember("m_ccbNewNode", m_ccbNewNode),
        boundMember("m_ccbNewObj", m_ccbNewObj),
        boundMember("_ccbButtonDetail", _ccbButtonDetail),
        boundMember("_ccbButtonText", _ccbButtonText),
        boundMember("_ccbMessage", _ccbMessage),
        boundMember("_ccb_RecordText", _ccb_RecordText),
    };
}

bool CCBScenePartsButtonPvpOpponent::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                               CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

SEL_CCControlHandler CCBScenePartsButtonPvpOpponent::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                                  const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedButton:", CCBScenePartsButtonPvpOpponent::pressedButton);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedButtonDetail:",
                                        CCBScenePartsButtonPvpOpponent::pressedButtonDetail);
    return CCBScenePartsListButton::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

void CCBScenePartsButtonPvpOpponent::pressedButtonDetail(CCObject* sender, unsigned int controlEvent)
{
    pressedButton(sender, controlEvent);
}

void CCBScenePartsButtonPvpOpponent::setRecordText(int first, int second)
{
    if (_ccb_RecordText) {
        const std::string text = DataTextFormat::format(
            CCLocalizedString("CCBSCENEPARTSBUTTONPVPOPPONENT_25_0", nullptr), {int64_t{first}, int64_t{second}});
        _ccb_RecordText->setString(text.c_str());
    }
}

void CCBScenePartsButtonPvpOpponent::alternateMessage()
{
    if (m_alternating) {
        return;
    }
    m_alternating = true;
    scheduleOnce(schedule_selector(CCBScenePartsButtonPvpOpponent::alternateFunc1), kTurnSeconds);
}

void CCBScenePartsButtonPvpOpponent::turn(CCNode* out, CCNode* in, SEL_SCHEDULE atSwitch, SEL_SCHEDULE next)
{
    if (out) {
        out->runAction(CCFadeOut::create(kFadeOutSeconds));
    }
    scheduleOnce(atSwitch, kFadeOutSeconds);
    if (in) {
        in->runAction(CCSequence::createWithTwoActions(CCDelayTime::create(kFadeInDelay),
                                                       CCFadeIn::create(kFadeInSeconds)));
    }
    scheduleOnce(next, kTurnSeconds);
}

void CCBScenePartsButtonPvpOpponent::alternateFunc1(float)
{
    turn(_ccb_RecordText, _ccbMessage, schedule_selector(CCBScenePartsButtonPvpOpponent::setRecordVisible),
         schedule_selector(CCBScenePartsButtonPvpOpponent::alternateFunc2));
}

void CCBScenePartsButtonPvpOpponent::alternateFunc2(float)
{
    turn(_ccbMessage, _ccb_RecordText, schedule_selector(CCBScenePartsButtonPvpOpponent::setMessageVisible),
         schedule_selector(CCBScenePartsButtonPvpOpponent::alternateFunc1));
}

void CCBScenePartsButtonPvpOpponent::setRecordVisible(float)
{
    setShown(_ccb_RecordText, false);
    setShown(_ccbMessage, true);
}

void CCBScenePartsButtonPvpOpponent::setMessageVisible(float)
{
    setShown(_ccbMessage, false);
    setShown(_ccb_RecordText, true);
}

#include "ccb/sceneparts/CCBScenePartsButtonFriend.h"

#include <cstring>

#include "battle/pvp/PvpUtils.h"
#include "ccb/obj/BoundMembers.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "common/CCLocalizedString.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/core/CCLayer.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

const char* const CCBScenePartsButtonFriend::kFile = "interface/sceneparts/CCBScenePartsButtonFriend.ccbi";

namespace {

using boundmembers::setShown;

constexpr float kTurnSeconds = 2.f;
constexpr float kFadeOutSeconds = 0.2f;
constexpr float kFadeInDelay = 0.1f;
constexpr float kFadeInSeconds = 0.4f;

constexpr float kRankFadeSeconds = 0.25f;
constexpr float kRankHoldSeconds = 1.f;

std::string fontOf(const char* key)
{
    return CCLocalizedString(key, nullptr);
}

void crossfadeRanking(CCNode* first, CCNode* second)
{
    PvpUtils::crossfade(first, second, kRankFadeSeconds, kRankHoldSeconds, kRankFadeSeconds, kRankHoldSeconds);
}

// The league icon at p, anchored at its left middle and shown as asked; its width, 0 without a picture.
float addRankIcon(CCNode* layer, const CCPoint& p, bool shown, const char* file)
{
    CCSprite* icon = file ? CCSprite::create(file) : nullptr;
    if (!icon) {
        return 0.f;
    }
    icon->setAnchorPoint(CCPoint(0.f, 0.5f));
    icon->setPosition(p);
    icon->setVisible(shown);
    layer->addChild(icon);
    return icon->getContentSize().width;
}

} // namespace

CCBScenePartsButtonFriend::~CCBScenePartsButtonFriend() { releaseBoundMembers(boundMembers()); }

CCBScenePartsButtonFriend* CCBScenePartsButtonFriend::readFile()
{
    return dynamic_cast<CCBScenePartsButtonFriend*>(CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(kFile));
}

BoundMembers CCBScenePartsButtonFriend::boundMembers()
{
    return {
        boundMember("m_ccbUserRank", m_ccbUserRank),
        boundMember("m_ccbUserName", m_ccbUserName),
        boundMember("m_ccbThumbnail", m_ccbThumbnail),
        boundMember("m_ccbButton", m_ccbButton),
        boundMember("m_ccbTenPoint", m_ccbTenPoint),
        boundMember("m_ccbFivePoint", m_ccbFivePoint),
        boundMember("m_ccbAdvSprite", m_ccbAdvSprite),
        boundMember("m_ccbFriendSprite", m_ccbFriendSprite),
        boundMember("m_ccbAdvSpriteRight", m_ccbAdvSpriteRight),
        boundMember("m_ccbFriendSpriteRight", m_ccbFriendSpriteRight),
        boundMember("_ccbFirstMatchIcon", _ccbFirstMatchIcon),
        boundMember("m_ccbLastPlayTime", m_ccbLastPlayTime),
        boundMember("m_ccbTime", m_ccbTime),
        boundMember("m_ccbFriendFriendCount", m_ccbFriendFriendCount),
        boundMember("m_ccbFriendPointNode", m_ccbFriendPointNode),
        boundMember("m_ccbAdvPointNode", m_ccbAdvPointNode),
        boundMember("m_ccbFivePointImage", m_ccbFivePointImage),
        boundMember("m_ccbNewNode", m_ccbNewNode),
        boundMember("m_ccbNewObj", m_ccbNewObj),
        boundMember("m_ccbTimeLabelLeft", m_ccbTimeLabelLeft),
        boundMember("m_ccbTimeLabelRight", m_ccbTimeLabelRight),
        boundMember("m_ccbLastPlayTimeLabelLeft", m_ccbLastPlayTimeLabelLeft),
        boundMember("m_ccbLastPlayTimeLabelRight", m_ccbLastPlayTimeLabelRight),
        boundMember("m_ccbFriendFriendCountLabel", m_ccbFriendFriendCountLabel),
        boundMember("m_ccbLabelRemaining", m_ccbLabelRemaining),
        boundMember("_ccbButtonDetail", _ccbButtonDetail),
        boundMember("_ccbButtonText", _ccbButtonText),
        boundMember("_ccbMessage", _ccbMessage),
        boundMember("_ccbAveragePartyLevel", _ccbAveragePartyLevel),
        boundMember("_ccbRaidCheerEnabledSprite", _ccbRaidCheerEnabledSprite),
        boundMember("_ccbRaidCheerDisabledSprite", _ccbRaidCheerDisabledSprite),
        boundMember("m_ccbLabelRaidCheerTime", m_ccbLabelRaidCheerTime),
        boundMember("m_ccbLabelMail", m_ccbLabelMail),
    };
}

bool CCBScenePartsButtonFriend::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                          CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

SEL_CCControlHandler CCBScenePartsButtonFriend::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                             const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedButton:", CCBScenePartsButtonFriend::pressedButton);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedButtonDetail:", CCBScenePartsButtonFriend::pressedButtonDetail);
    return nullptr;
}

void CCBScenePartsButtonFriend::onEnter()
{
    CCBScenePartsListButton::onEnter();
    setShown(_ccbAveragePartyLevel, false);
}

void CCBScenePartsButtonFriend::pressedButtonDetail(CCObject* sender, unsigned int controlEvent)
{
    pressedButton(sender, controlEvent);
}

void CCBScenePartsButtonFriend::alternateMessage()
{
    if (m_alternating) {
        return;
    }
    m_alternating = true;
    scheduleOnce(schedule_selector(CCBScenePartsButtonFriend::alternateFunc1), kTurnSeconds);
}

void CCBScenePartsButtonFriend::alternateMessageForSearch()
{
    if (m_alternating) {
        return;
    }
    m_alternating = true;
    scheduleOnce(schedule_selector(CCBScenePartsButtonFriend::alternateFunc1ForSearch), kTurnSeconds);
}

void CCBScenePartsButtonFriend::turn(CCNode* out, CCNode* in, SEL_SCHEDULE atSwitch, SEL_SCHEDULE next)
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

void CCBScenePartsButtonFriend::alternateFunc1(float)
{
    turn(m_ccbLastPlayTime, _ccbMessage, schedule_selector(CCBScenePartsButtonFriend::setUnVisibleLastPlay),
         schedule_selector(CCBScenePartsButtonFriend::alternateFunc2));
}

void CCBScenePartsButtonFriend::alternateFunc2(float)
{
    turn(_ccbMessage, m_ccbLastPlayTime, schedule_selector(CCBScenePartsButtonFriend::setUnVisibleMessage),
         schedule_selector(CCBScenePartsButtonFriend::alternateFunc1));
}

void CCBScenePartsButtonFriend::alternateFunc1ForSearch(float)
{
    turn(m_ccbFriendFriendCount, _ccbMessage, schedule_selector(CCBScenePartsButtonFriend::setUnVisibleFriendCount),
         schedule_selector(CCBScenePartsButtonFriend::alternateFunc2ForSearch));
}

void CCBScenePartsButtonFriend::alternateFunc2ForSearch(float)
{
    turn(_ccbMessage, m_ccbFriendFriendCount,
         schedule_selector(CCBScenePartsButtonFriend::setUnVisibleMessageForSearch),
         schedule_selector(CCBScenePartsButtonFriend::alternateFunc1ForSearch));
}

void CCBScenePartsButtonFriend::setUnVisibleLastPlay(float)
{
    setShown(m_ccbLastPlayTime, false);
    setShown(_ccbMessage, true);
}

void CCBScenePartsButtonFriend::setUnVisibleMessage(float)
{
    setShown(_ccbMessage, false);
    setShown(m_ccbLastPlayTime, true);
}

void CCBScenePartsButtonFriend::setUnVisibleFriendCount(float)
{
    setShown(m_ccbFriendFriendCount, false);
    setShown(_ccbMessage, true);
}

void CCBScenePartsButtonFriend::setUnVisibleMessageForSearch(float)
{
    setShown(_ccbMessage, false);
    setShown(m_ccbFriendFriendCount, true);
}

CCNode* CCBScenePartsButtonFriend::addRankingLayer()
{
    CCNode* parent = _ccbAveragePartyLevel ? _ccbAveragePartyLevel->getParent() : nullptr;
    if (!parent) {
        return nullptr;
    }
    CCLayerColor* layer = CCLayerColor::create(ccColor4B{0, 0, 0, 0}, 0.f, 0.f);
    parent->addChild(layer);
    return layer;
}

void CCBScenePartsButtonFriend::setRankingLabel(int rank, int wins, int losses)
{
    CCLayerColor* layer = static_cast<CCLayerColor*>(addRankingLayer());
    if (!layer) {
        return;
    }
    const CCPoint p = _ccbAveragePartyLevel->getPosition();
    const std::string font = fontOf("LANGUAGEFONT_S");
    CCLabelBMFont* place = PvpUtils::addRankingLabel(layer, rank, font.c_str());
    place->setPosition(p);
    place->setAnchorPoint(CCPoint(0.f, 0.5f));
    CCLabelBMFont* result = PvpUtils::addResultLabel(layer, wins, losses, font.c_str());
    result->setPosition(CCPoint(129.f, p.y));
    result->setAnchorPoint(CCPoint(1.f, 0.5f));
    layer->setCascadeOpacityEnabled(true);
    crossfadeRanking(_ccbAveragePartyLevel, layer);
}

void CCBScenePartsButtonFriend::setRankingLabelForEventRankingPanel(int rank, int wins, int losses,
                                                                    const std::string& roundText, bool iconShown,
                                                                    const char* iconFile)
{
    CCNode* layer = addRankingLayer();
    if (!layer) {
        return;
    }
    const CCPoint p = _ccbAveragePartyLevel->getPosition();
    const float w = addRankIcon(layer, p, iconShown, iconFile);
    const std::string small = fontOf("LANGUAGEFONT_SS");
    CCLabelBMFont* place = PvpUtils::addRankingLabel(layer, rank, fontOf("LANGUAGEFONT_S").c_str());
    place->setAnchorPoint(CCPoint(0.f, 0.5f));
    place->setPosition(CCPoint(p.x + w, p.y + place->getContentSize().height / 2));
    CCLabelBMFont* result = PvpUtils::addResultLabel(layer, wins, losses, small.c_str());
    result->setAnchorPoint(CCPoint(0.f, 0.5f));
    result->setPosition(CCPoint(p.x + w, p.y - result->getContentSize().height / 2));
    CCLabelBMFont* round = PvpUtils::addRoundLabel(layer, roundText, small.c_str());
    round->setAnchorPoint(CCPoint(0.f, 0.5f));
    round->setPosition(result->getPosition());
    crossfadeRanking(result, round);
}

void CCBScenePartsButtonFriend::setRankingLabelForTotalRankingPanel(int rank, int wins, int losses, bool iconShown,
                                                                    const char* iconFile)
{
    CCNode* layer = addRankingLayer();
    if (!layer) {
        return;
    }
    const CCPoint p = _ccbAveragePartyLevel->getPosition();
    const std::string small = fontOf("LANGUAGEFONT_SS");
    CCLabelBMFont* place = PvpUtils::addRankingLabel(layer, rank, small.c_str());
    place->setAnchorPoint(CCPoint(0.f, 0.5f));
    CCLabelBMFont* result = PvpUtils::addResultLabel(layer, wins, losses, small.c_str());
    result->setAnchorPoint(CCPoint(0.f, 0.5f));
    const float w = addRankIcon(layer, p, iconShown, iconFile);
    place->setPosition(CCPoint(p.x + w, p.y + place->getContentSize().height / 2));
    result->setPosition(CCPoint(p.x + w, p.y - result->getContentSize().height / 2 + 1.f));
}

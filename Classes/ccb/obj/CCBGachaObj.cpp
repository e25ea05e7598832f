#include "ccb/obj/CCBGachaObj.h"

#include <algorithm>

#include "ccb/scenebase/CCBSceneManager.h"
#include "data/GachaResultData.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/IconPictures.h"

using namespace engine;

const char* const CCBGachaObj::kSoulFile = "interface/obj/CCBGachaSoulMoveObj.ccbi";
const char* const CCBGachaObj::kArrowPicture = "images/gacha/gacha_arrow.png";
const char* const CCBGachaObj::kNoboriPicture = "images/gacha/gacha_nobori_%02d.png";
const char* const CCBGachaObj::kActionTimeline = "SceneAction";

namespace {
const char* const kEndKey = "CCBGachaObj.actionEnd";
const float kArrowBob = 12.f;
const float kSoulSpacing = 24.f;
} // namespace

CCBGachaObj::~CCBGachaObj() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBGachaObj::boundMembers()
{
    return {
        boundMember("_ccbNobori", m_nobori),
        boundMember("_ccbArrow", m_arrowHolder),
        boundMember("_ccbSoulNode", m_soulHolder),
    };
}

bool CCBGachaObj::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return TimelineHandlerNode::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

CCBAnimationManager* CCBGachaObj::getTimelineManager() const
{
    if (CCBAnimationManager* manager = getAnimationManager()) {
        return manager;
    }
    return dynamic_cast<CCBAnimationManager*>(getUserObject());
}

void CCBGachaObj::makeJumpSoul()
{
    for (CCNode* soul : m_souls) {
        soul->removeFromParentAndCleanup(true);
    }
    m_souls.clear();
    CCNode* holder = m_soulHolder ? m_soulHolder : this;
    const int count = std::max(1, GachaResultData::count);
    const bool hasFile = CCFileUtils::sharedFileUtils()->isFileExist(
        CCFileUtils::sharedFileUtils()->fullPathForFilename(kSoulFile));
    for (int i = 0; i < count; ++i) {
        CCNode* soul = hasFile ? CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(kSoulFile) : nullptr;
        if (!soul) {
            soul = CCNode::create();
        }
        soul->setPosition(CCPoint((i - (count - 1) / 2.f) * kSoulSpacing, 0.f));
        soul->setVisible(false);
        holder->addChild(soul);
        m_souls.push_back(soul);
    }
}

void CCBGachaObj::setArrow()
{
    if (m_arrow) {
        m_arrow->removeFromParentAndCleanup(true);
        m_arrow = nullptr;
    }
    m_arrow = iconpictures::centredSprite(kArrowPicture, nullptr);
    if (!m_arrow) {
        return;
    }
    (m_arrowHolder ? m_arrowHolder : this)->addChild(m_arrow);
    m_arrow->setVisible(m_touchEnable && !m_acting);
    CCMoveBy* down = CCMoveBy::create(0.5f, CCPoint(0.f, -kArrowBob));
    CCMoveBy* up = CCMoveBy::create(0.5f, CCPoint(0.f, kArrowBob));
    m_arrow->runAction(CCRepeatForever::create(CCSequence::createWithTwoActions(down, up)));
}

bool CCBGachaObj::setNoboriFromButtonType(int type)
{
    return iconpictures::setWholePicture(m_nobori, iconpictures::format(kNoboriPicture, type));
}

void CCBGachaObj::setTouchEnable(bool enable)
{
    m_touchEnable = enable;
    if (!enable) {
        m_touch = nullptr;
    }
    if (m_arrow) {
        m_arrow->setVisible(enable && !m_acting);
    }
}

void CCBGachaObj::ccTouchesBegan(CCSet* touches, CCEvent*)
{
    if (!m_touchEnable || m_acting || m_touch || !touches || !touches->anyObject()) {
        return;
    }
    m_touch = static_cast<CCTouch*>(touches->anyObject());
    m_touchStart = m_touch->getLocation();
}

void CCBGachaObj::ccTouchesMoved(CCSet*, CCEvent*) {}

void CCBGachaObj::ccTouchesEnded(CCSet* touches, CCEvent*)
{
    if (!m_touch || !touches || !touches->containsObject(m_touch)) {
        return;
    }
    const float pulled = m_touchStart.y - m_touch->getLocation().y;
    m_touch = nullptr;
    if (m_touchEnable && !m_acting && pulled >= kPullDistance) {
        startAction();
    }
}

void CCBGachaObj::startAction()
{
    m_acting = true;
    setTouchEnable(false);
    for (CCNode* soul : m_souls) {
        soul->setVisible(true);
        soul->runAction(CCMoveBy::create(kFlightSeconds, CCPoint(0.f, kFlightRise)));
    }
    if (!runTimeline(kActionTimeline)) {
        schedule([this](float) { endAction(); }, kEndKey, 0.f, 0, kFlightSeconds);
    }
}

void CCBGachaObj::completedAnimationSequenceNamed(const char* name)
{
    if (m_acting && name && std::string(name) == kActionTimeline) {
        endAction();
    }
}

void CCBGachaObj::endAction()
{
    if (!m_acting) {
        return;
    }
    m_acting = false;
    if (m_delegate) {
        m_delegate->actionEnd(this);
    }
}

#include "ccb/sceneparts/CCBScenePartsPopPvpEndlessBattleCondition.h"

#include <algorithm>

#include "battle/pvp/PvpEndlessBattleInfoManager.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/DataTextFormat.h"
#include "engine/ccb/CCBAnimationManager.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "sprite/CCSpriteButtonBase.h"

using namespace engine;

CCBScenePartsPopPvpEndlessBattleCondition::~CCBScenePartsPopPvpEndlessBattleCondition() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBScenePartsPopPvpEndlessBattleCondition::boundMembers()
{
    return {
        boundMember("m_ccbButtonOk", m_ccbButtonOk),
        boundMember("_ccbSpriteButtonLeft", _ccbSpriteButtonLeft),
        boundMember("_ccbSpriteButtonRight", _ccbSpriteButtonRight),
        boundMember("_ccbLabelCount", _ccbLabelCount),
        boundMember("_ccbLabelLv", _ccbLabelLv),
    };
}

bool CCBScenePartsPopPvpEndlessBattleCondition::onAssignCCBMemberVariable(CCObject* pTarget,
                                                                          const char* pMemberVariableName,
                                                                          CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

SEL_CCControlHandler CCBScenePartsPopPvpEndlessBattleCondition::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                                              const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedOk:", CCBScenePartsPopPvpEndlessBattleCondition::pressedOk);
    return CCBSceneHandler::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

void CCBScenePartsPopPvpEndlessBattleCondition::onEnter()
{
    CCNode::onEnter();
    setAnimationManager(getUserObject(), this);
    setButtonsEnabled(false);
    if (_ccbSpriteButtonLeft) {
        _ccbSpriteButtonLeft->setDelegate(this);
        _ccbSpriteButtonLeft->setTag(kLeftTag);
    }
    if (_ccbSpriteButtonRight) {
        _ccbSpriteButtonRight->setDelegate(this);
        _ccbSpriteButtonRight->setTag(kRightTag);
    }
    PvpEndlessBattleInfoManager* endless = PvpEndlessBattleInfoManager::getInstance();
    const pvpendlessbattledata::endlesseventdata* event = endless ? endless->getSelectedEventData() : nullptr;
    m_rewards = event ? event->rewards : decltype(m_rewards)();
    m_step = m_rewards.empty() ? 0 : m_rewards.begin()->first;
    const int groups = static_cast<int>(m_rewards.size());
    // Without a positive step only the first block is offered.
    m_lastIndex = m_step > 0 && event ? event->highestWinChain / m_step : 0;
    m_lastIndex = std::max(0, std::min(m_lastIndex, groups - 1));
    m_index = m_lastIndex;
    rightButtonEnable(false);
    leftButtonEnable(m_index > 0);
    setLabelCount_();
}

void CCBScenePartsPopPvpEndlessBattleCondition::onExit()
{
    m_delegate = nullptr;
    releaseAnimationManager();
    CCNode::onExit();
}

void CCBScenePartsPopPvpEndlessBattleCondition::play(const char* timeline)
{
    if (getAnimationManager()) {
        getAnimationManager()->runAnimationsForSequenceNamed(timeline);
    }
}

void CCBScenePartsPopPvpEndlessBattleCondition::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneHandler::completedAnimationSequenceNamed(name);
    if (m_delegate) {
        m_delegate->completedPopPvpEndlessBattleConditionAnimationSequenceNamed(name);
    }
}

void CCBScenePartsPopPvpEndlessBattleCondition::setButtonsEnabled(bool enabled)
{
    if (m_ccbButtonOk) {
        m_ccbButtonOk->setEnabled(enabled);
    }
}

void CCBScenePartsPopPvpEndlessBattleCondition::pressedOk(CCObject*, CCControlEvent)
{
    CriManager::sharedCriManager()->playADXSE("se_00001", false);
    setButtonsEnabled(false);
    scenePopPreOut();
}

void CCBScenePartsPopPvpEndlessBattleCondition::eventTouchEnd(CCObject* sender, CCTouch*)
{
    CriManager::sharedCriManager()->playADXSE("se_00001", false);
    auto* node = dynamic_cast<CCNode*>(sender);
    if (node) {
        updateDisplayCount(node->getTag());
    }
}

void CCBScenePartsPopPvpEndlessBattleCondition::updateDisplayCount(int tag)
{
    if (tag == kLeftTag) {
        setPrevCount_();
    } else if (tag == kRightTag) {
        setNextCount_();
    }
    setLabelCount_();
}

int CCBScenePartsPopPvpEndlessBattleCondition::highestIndex_() const
{
    return std::min(m_lastIndex, static_cast<int>(m_rewards.size()));
}

void CCBScenePartsPopPvpEndlessBattleCondition::setPrevCount_()
{
    if (m_index <= 0) {
        return;
    }
    --m_index;
    if (m_index == 0) {
        leftButtonEnable(false);
    }
    if (m_index < highestIndex_()) {
        rightButtonEnable(true);
    }
}

void CCBScenePartsPopPvpEndlessBattleCondition::setNextCount_()
{
    if (m_index >= highestIndex_()) {
        return;
    }
    ++m_index;
    if (m_index >= highestIndex_()) {
        rightButtonEnable(false);
    }
    if (m_index >= 1) {
        leftButtonEnable(true);
    }
}

void CCBScenePartsPopPvpEndlessBattleCondition::switchButton(CCSpriteButtonBase* button, bool enabled)
{
    if (!button) {
        return;
    }
    button->setTapEnable(enabled);
    button->setTexture(enabled ? kFlickOn : kFlickOff);
}

void CCBScenePartsPopPvpEndlessBattleCondition::leftButtonEnable(bool enabled) { switchButton(_ccbSpriteButtonLeft, enabled); }

void CCBScenePartsPopPvpEndlessBattleCondition::rightButtonEnable(bool enabled)
{
    switchButton(_ccbSpriteButtonRight, enabled);
}

void CCBScenePartsPopPvpEndlessBattleCondition::setLabelCount_()
{
    const int64_t first = static_cast<int64_t>(m_step) * m_index + 1;
    const int64_t last = static_cast<int64_t>(m_step) * (m_index + 1);
    if (_ccbLabelCount) {
        _ccbLabelCount->setString(
            DataTextFormat::format(CCLocalizedString("CCBSCENEPARTSPOPPVPENDLESSBATTLECONDITION_379_0_135", ""),
                                   {first, last, int64_t{m_step}})
                .c_str());
    }
    if (_ccbLabelLv) {
        // A block without its reward group has no difficulty to show: the line stays empty.
        const auto group = m_rewards.find(static_cast<int>(last));
        const bool known = group != m_rewards.end() && !group->second.empty();
        _ccbLabelLv->setString(
            known ? DataTextFormat::format(CCLocalizedString("CCBSCENEPARTSPOPPVPENDLESSBATTLECONDITION_383_0_135", ""),
                                           {int64_t{group->second.front().difficulty}})
                        .c_str()
                  : "");
    }
}

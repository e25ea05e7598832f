#include "ccb/sceneparts/CCBScenePartsPvpBattleTacticsChange.h"

#include "battle/PvpBattleRealTimeManager.h"
#include "engine/base/CCArray.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCTouch.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"

using namespace engine;

CCBScenePartsPvpBattleTacticsChange::~CCBScenePartsPvpBattleTacticsChange() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBScenePartsPvpBattleTacticsChange::boundMembers()
{
    return {
        boundMember("_targetTextTactics", m_header),
    };
}

bool CCBScenePartsPvpBattleTacticsChange::onAssignCCBMemberVariable(CCObject* pTarget,
                                                                    const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBScenePartsTacticsChange::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

SEL_CCControlHandler CCBScenePartsPvpBattleTacticsChange::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                                        const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressed:", CCBScenePartsPvpBattleTacticsChange::pressed);
    return CCBScenePartsTacticsChange::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

void CCBScenePartsPvpBattleTacticsChange::onEnter()
{
    CCBScenePartsTacticsChange::onEnter();
    CCArray* children = getButtons() ? getButtons()->getChildren() : nullptr;
    for (unsigned int i = 0; children && i < children->count(); ++i) {
        if (auto* button = dynamic_cast<CCControlButton*>(children->objectAtIndex(i))) {
            button->addTargetWithActionForControlEvents(
                this, cccontrol_selector(CCBScenePartsPvpBattleTacticsChange::pressedBegin), CCControlEventTouchDown);
        }
    }
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
}

void CCBScenePartsPvpBattleTacticsChange::onExit()
{
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    CCBScenePartsTacticsChange::onExit();
}

void CCBScenePartsPvpBattleTacticsChange::setVisible(bool visible)
{
    if (visible) {
        m_touching = false;
    }
    CCBScenePartsTacticsChange::setVisible(visible);
}

bool CCBScenePartsPvpBattleTacticsChange::ccTouchBegan(CCTouch*, CCEvent*)
{
    if (!m_touching) {
        m_touching = true;
        return true;
    }
    enableButtons(false);
    m_secondTouch = true;
    return false;
}

void CCBScenePartsPvpBattleTacticsChange::ccTouchEnded(CCTouch*, CCEvent*)
{
    m_touching = false;
    m_secondTouch = false;
    enableButtons(true);
}

void CCBScenePartsPvpBattleTacticsChange::enableButtons(bool enabled)
{
    CCArray* children = getButtons() ? getButtons()->getChildren() : nullptr;
    for (unsigned int i = 0; children && i < children->count(); ++i) {
        if (auto* button = dynamic_cast<CCControlButton*>(children->objectAtIndex(i))) {
            button->setEnabled(enabled);
        }
    }
}

void CCBScenePartsPvpBattleTacticsChange::setHeaderText(const char* text)
{
    if (m_header) {
        m_header->setString(text ? text : "");
    }
}

BattleManager* CCBScenePartsPvpBattleTacticsChange::runningBattle()
{
    if (PvpBattleRealTimeManager* manager = PvpBattleRealTimeManager::sharedInstance()) {
        return manager;
    }
    return BattleManager::sharedBattleManager();
}

void CCBScenePartsPvpBattleTacticsChange::pressedBegin(CCObject*, CCControlEvent)
{
    m_pressTurn = runningBattle()->getTurnNo();
}

void CCBScenePartsPvpBattleTacticsChange::pressed(CCObject* sender, CCControlEvent event)
{
    BattleManager* manager = runningBattle();
    if (manager->getTurnNo() != m_pressTurn || manager->getIsCompletePartyActionSelect()) {
        return;  // the press spans a turn change or comes after the party chose
    }
    CCBScenePartsTacticsChange::pressed(sender, event);
}

#include "ccb/sceneparts/CCBScenePartsPvpTacticsChange.h"

#include "engine/core/CCDirector.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"

using namespace engine;

namespace {

const ccColor3B kSelected = {255, 255, 0};
const ccColor3B kPlain = {255, 255, 255};

} // namespace

CCBScenePartsPvpTacticsChange::~CCBScenePartsPvpTacticsChange() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBScenePartsPvpTacticsChange::boundMembers()
{
    return {
        boundMember("_btn_Vehemo", _btn_Vehemo),
        boundMember("_btn_Steado", _btn_Steado),
        boundMember("_btn_Guardo", _btn_Guardo),
        boundMember("_btn_Nomago", _btn_Nomago),
        boundMember("_txt_Vehemo", _txt_Vehemo),
        boundMember("_txt_Steado", _txt_Steado),
        boundMember("_txt_Guardo", _txt_Guardo),
        boundMember("_txt_Nomago", _txt_Nomago),
    };
}

bool CCBScenePartsPvpTacticsChange::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                              CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

SEL_CCControlHandler CCBScenePartsPvpTacticsChange::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                                  const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressed:", CCBScenePartsPvpTacticsChange::pressed);
    return CCBSceneHandler::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

void CCBScenePartsPvpTacticsChange::fillTables()
{
    CCControlButton* buttons[kTableSize] = {_btn_Vehemo, _btn_Steado, _btn_Guardo, _btn_Nomago, nullptr};
    CCLabelBMFont* labels[kTableSize] = {_txt_Vehemo, _txt_Steado, _txt_Guardo, _txt_Nomago, nullptr};
    for (int i = 0; i < kTableSize; ++i) {
        m_buttons[i] = buttons[i];
        m_labels[i] = labels[i];
    }
}

void CCBScenePartsPvpTacticsChange::onEnter()
{
    CCLayer::onEnter();
    fillTables();
    // Watches every touch without claiming by place: only to tell a second finger.
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
    m_touchRegistered = true;
}

void CCBScenePartsPvpTacticsChange::onExit()
{
    if (m_touchRegistered) {
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
        m_touchRegistered = false;
    }
    CCLayer::onExit();
}

void CCBScenePartsPvpTacticsChange::setVisible(bool visible)
{
    if (visible) {
        m_touchDown = false;
    }
    CCLayer::setVisible(visible);
}

bool CCBScenePartsPvpTacticsChange::ccTouchBegan(CCTouch*, CCEvent*)
{
    if (!m_touchDown) {
        m_touchDown = true;
        return true;
    }
    setLabelledButtonsEnabled(false);
    m_secondTouch = true;
    return false;
}

void CCBScenePartsPvpTacticsChange::ccTouchEnded(CCTouch*, CCEvent*)
{
    m_touchDown = false;
    m_secondTouch = false;
    setLabelledButtonsEnabled(true);
}

void CCBScenePartsPvpTacticsChange::ccTouchCancelled(CCTouch* touch, CCEvent* event) { ccTouchEnded(touch, event); }

void CCBScenePartsPvpTacticsChange::setTarget(CCObject* target, SEL_MenuHandler selector)
{
    m_target = target;
    m_selector = selector;
}

void CCBScenePartsPvpTacticsChange::pressed(CCObject* sender, CCControlEvent)
{
    if (m_target && m_selector) {
        (m_target->*m_selector)(sender);
    }
}

int CCBScenePartsPvpTacticsChange::getPersonalAI(CCObject* button) const
{
    for (int i = 0; i < kTableSize; ++i) {
        if (button && m_buttons[i] == button) {
            return i;
        }
    }
    return kManual;
}

CCControlButton* CCBScenePartsPvpTacticsChange::getStrategyButtonPtr(int index) const
{
    return index >= 0 && index < kTableSize ? m_buttons[index] : nullptr;
}

CCLabelBMFont* CCBScenePartsPvpTacticsChange::getStrategyLabelPtr(int index) const
{
    return index >= 0 && index < kTableSize ? m_labels[index] : nullptr;
}

void CCBScenePartsPvpTacticsChange::setSelectedButton(int tactic)
{
    for (int i = 0; i < kTableSize; ++i) {
        if (m_labels[i]) {
            m_labels[i]->setColor(i == tactic ? kSelected : kPlain);
        }
    }
}

void CCBScenePartsPvpTacticsChange::setEnabled(bool enabled)
{
    setSelectedButton(-1);
    setLabelledButtonsEnabled(enabled);
}

void CCBScenePartsPvpTacticsChange::setLabelledButtonsEnabled(bool enabled)
{
    for (int i = 0; i < kTableSize; ++i) {
        if (m_buttons[i] && m_labels[i]) {
            m_buttons[i]->setEnabled(enabled);
        }
    }
}

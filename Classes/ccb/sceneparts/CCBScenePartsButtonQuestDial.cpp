#include "ccb/sceneparts/CCBScenePartsButtonQuestDial.h"

#include <cstring>

#include "ccb/obj/BoundMembers.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/ccb/CCBAnimationManager.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

const char* const CCBScenePartsButtonQuestDial::kFile = "interface/sceneparts/CCBScenePartsButtonQuestDial.ccbi";

namespace {

using boundmembers::setShown;

void runNamed(CCNode* node, const char* timeline)
{
    auto* manager = node ? dynamic_cast<CCBAnimationManager*>(node->getUserObject()) : nullptr;
    if (manager) {
        manager->runAnimationsForSequenceNamedTweenDuration(timeline, 0.f);
    }
}

std::string textOf(CCDictionary* dict, const char* key)
{
    CCObject* value = dict ? dict->objectForKey(key) : nullptr;
    if (auto* text = dynamic_cast<CCString*>(value)) {
        return text->getCString();
    }
    if (auto* number = dynamic_cast<CCInteger*>(value)) {
        return std::to_string(number->getValue());
    }
    return "";
}

} // namespace

CCBScenePartsButtonQuestDial::~CCBScenePartsButtonQuestDial() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBScenePartsButtonQuestDial::boundMembers()
{
    return {
        boundMember("m_ccbOffsetNode", m_ccbOffsetNode),
        boundMember("m_ccbBtnBigSosoNode", m_ccbBtnBigSosoNode),
        boundMember("m_ccbBtnSmallSosoNode", m_ccbBtnSmallSosoNode),
        boundMember("m_ccbBtnBigSonkenNode", m_ccbBtnBigSonkenNode),
        boundMember("m_ccbBtnSmallSonkenNode", m_ccbBtnSmallSonkenNode),
        boundMember("m_ccbBtnBigRyubiNode", m_ccbBtnBigRyubiNode),
        boundMember("m_ccbBtnSmallRyubiNode", m_ccbBtnSmallRyubiNode),
        boundMember("m_ccbBtnBigTaseiryokuNode", m_ccbBtnBigTaseiryokuNode),
        boundMember("m_ccbBtnSmallTaseiryokuNode", m_ccbBtnSmallTaseiryokuNode),
        boundMember("m_ccbBtnBigSpNode", m_ccbBtnBigSpNode),
        boundMember("m_ccbBtnSmallSpNode", m_ccbBtnSmallSpNode),
        boundMember("m_ccbQuestTextBig", m_ccbQuestTextBig),
        boundMember("m_ccbQuestTextSmall", m_ccbQuestTextSmall),
        boundMember("m_ccbAreaTextBig", m_ccbAreaTextBig),
        boundMember("m_ccbAreaTextSmall", m_ccbAreaTextSmall),
        boundMember("m_ccbQuestTextBigName", m_ccbQuestTextBigName),
        boundMember("m_ccbQuestTextBigTime", m_ccbQuestTextBigTime),
        boundMember("m_ccbQuestTextBigTimeUnit", m_ccbQuestTextBigTimeUnit),
        boundMember("m_ccbQuestTextBigCp1", m_ccbQuestTextBigCp1),
        boundMember("m_ccbQuestTextBigCp2", m_ccbQuestTextBigCp2),
        boundMember("m_ccbQuestTextBigCp3", m_ccbQuestTextBigCp3),
        boundMember("m_ccbQuestTextBigCp4", m_ccbQuestTextBigCp4),
        boundMember("m_ccbQuestTextBigCleared", m_ccbQuestTextBigCleared),
        boundMember("m_ccbQuestTextBigTimeNode", m_ccbQuestTextBigTimeNode),
        boundMember("m_ccbQuestTextBigNewNode", m_ccbQuestTextBigNewNode),
        boundMember("m_ccbQuestTextBigNewObj", m_ccbQuestTextBigNewObj),
        boundMember("m_ccbQuestTextSmallName", m_ccbQuestTextSmallName),
        boundMember("m_ccbQuestTextSmallCp1", m_ccbQuestTextSmallCp1),
        boundMember("m_ccbQuestTextSmallCp2", m_ccbQuestTextSmallCp2),
        boundMember("m_ccbQuestTextSmallCp3", m_ccbQuestTextSmallCp3),
        boundMember("m_ccbQuestTextSmallCp4", m_ccbQuestTextSmallCp4),
        boundMember("m_ccbAreaTextBigName", m_ccbAreaTextBigName),
        boundMember("m_ccbAreaTextBigBattle", m_ccbAreaTextBigBattle),
        boundMember("m_ccbAreaTextBigStamina_w", m_ccbAreaTextBigStamina_w),
        boundMember("m_ccbAreaTextBigStamina_r", m_ccbAreaTextBigStamina_r),
        boundMember("m_ccbAreaTextBigCleared", m_ccbAreaTextBigCleared),
        boundMember("m_ccbAreaNodeBigStamina_w", m_ccbAreaNodeBigStamina_w),
        boundMember("m_ccbAreaNodeBigStamina_r", m_ccbAreaNodeBigStamina_r),
        boundMember("m_ccbAreaTextBigNewNode", m_ccbAreaTextBigNewNode),
        boundMember("m_ccbAreaTextBigNewObj", m_ccbAreaTextBigNewObj),
        boundMember("m_ccbAreaTextSmallName", m_ccbAreaTextSmallName),
        boundMember("m_ccbDarkBig", m_ccbDarkBig),
        boundMember("m_ccbDarkSmall", m_ccbDarkSmall),
        boundMember("m_ccbLockTextBigNode", m_ccbLockTextBigNode),
        boundMember("m_ccbLockTextSmallNode", m_ccbLockTextSmallNode),
        boundMember("m_ccbLockTextBig", m_ccbLockTextBig),
        boundMember("m_ccbLockTextSmall", m_ccbLockTextSmall),
        boundMember("m_ccbQuestDifficult", m_ccbQuestDifficult),
        boundMember("m_ccbAreaDifficult", m_ccbAreaDifficult),
        boundMember("m_ccbReduction", m_ccbReduction),
    };
}

bool CCBScenePartsButtonQuestDial::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                             CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

SEL_CCControlHandler CCBScenePartsButtonQuestDial::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                                const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedButton:", CCBScenePartsButtonQuestDial::pressedButton);
    return nullptr;
}

SEL_CallFuncN CCBScenePartsButtonQuestDial::onResolveCCBCCCallFuncSelector(CCObject* pTarget,
                                                                           const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CALLFUNC_GLUE(this, "playSE_01028:", CCBScenePartsButtonQuestDial::playSE_01028);
    return nullptr;
}

void CCBScenePartsButtonQuestDial::setContentType(int skinKind, int textKind)
{
    CCNode* const bigSkins[] = {m_ccbBtnBigSosoNode, m_ccbBtnBigSonkenNode, m_ccbBtnBigRyubiNode,
                                m_ccbBtnBigTaseiryokuNode, m_ccbBtnBigSpNode};
    CCNode* const smallSkins[] = {m_ccbBtnSmallSosoNode, m_ccbBtnSmallSonkenNode, m_ccbBtnSmallRyubiNode,
                                  m_ccbBtnSmallTaseiryokuNode, m_ccbBtnSmallSpNode};
    const int skin = skinKind == 9 ? 4 : skinKind;
    m_bigButton = skin >= 0 && skin <= 4 ? bigSkins[skin] : nullptr;
    m_smallButton = skin >= 0 && skin <= 4 ? smallSkins[skin] : nullptr;
    m_bigText = textKind == 0 ? m_ccbQuestTextBig : textKind == 1 ? m_ccbAreaTextBig : nullptr;
    m_smallText = textKind == 0 ? m_ccbQuestTextSmall : textKind == 1 ? m_ccbAreaTextSmall : nullptr;
    if (m_state == kStateLocked) {
        m_bigText = m_ccbLockTextBigNode;
        m_smallText = m_ccbLockTextSmallNode;
    }
    if (m_bigText) {
        showForm();
    }
}

void CCBScenePartsButtonQuestDial::showForm()
{
    setShown(m_bigButton, m_selected);
    setShown(m_bigText, m_selected);
    setShown(m_smallButton, !m_selected);
    setShown(m_smallText, !m_selected);
}

void CCBScenePartsButtonQuestDial::setSelect(bool selected)
{
    if (selected == m_selected) {
        return;
    }
    m_selected = selected;
    if (m_bigButton) {
        showForm();
    }
    setDisenable(m_disabled);
}

void CCBScenePartsButtonQuestDial::setDisenable(bool disabled)
{
    m_disabled = disabled;
    setShown(m_ccbDarkBig, m_selected && disabled);
    setShown(m_ccbDarkSmall, !m_selected && disabled);
}

void CCBScenePartsButtonQuestDial::setState(int state)
{
    m_state = state;
    for (CCNode* mark : {m_ccbQuestTextBigNewNode, m_ccbAreaTextBigNewNode}) {
        setShown(mark, state == kStateNew);
    }
    for (CCNode* mark : {static_cast<CCNode*>(m_ccbQuestTextBigCleared), static_cast<CCNode*>(m_ccbAreaTextBigCleared)}) {
        setShown(mark, state == kStateCleared);
    }
}

void CCBScenePartsButtonQuestDial::setStaminaOver(bool over)
{
    setShown(m_ccbAreaNodeBigStamina_r, over);
    setShown(m_ccbAreaNodeBigStamina_w, !over);
}

void CCBScenePartsButtonQuestDial::setBrink(bool blink)
{
    if (m_state == kStateLocked) {
        return;
    }
    runAnimationsForSequenceNamed(blink ? "SceneIdleBlink" : "SceneIdle", 0.f);
    runNamed(m_ccbQuestTextBigNewObj, blink ? "loop" : "stop");
    runNamed(m_ccbAreaTextBigNewObj, blink ? "loop" : "stop");
}

void CCBScenePartsButtonQuestDial::startStepAnimation()
{
    m_stepAnimation = false;
    auto* state = m_userInfo ? dynamic_cast<CCInteger*>(m_userInfo->objectForKey("state")) : nullptr;
    runAnimationsForSequenceNamed(state && state->getValue() == kStateLocked ? "MenuChangeIn" : "StepAnimeIn", 0.f);
    setVisible(true);
}

void CCBScenePartsButtonQuestDial::setButtonScale(float scale)
{
    if (m_ccbReduction) {
        m_ccbReduction->setScale(scale);
    }
}

void CCBScenePartsButtonQuestDial::reset()
{
    m_bigButton = m_smallButton = nullptr;
    m_bigText = m_smallText = nullptr;
    for (CCNode* node : {m_ccbBtnBigSosoNode, m_ccbBtnSmallSosoNode, m_ccbBtnBigSonkenNode, m_ccbBtnSmallSonkenNode,
                         m_ccbBtnBigRyubiNode, m_ccbBtnSmallRyubiNode, m_ccbBtnBigTaseiryokuNode,
                         m_ccbBtnSmallTaseiryokuNode, m_ccbBtnBigSpNode, m_ccbBtnSmallSpNode, m_ccbQuestTextBigTimeNode,
                         m_ccbQuestTextBig, m_ccbQuestTextSmall, m_ccbAreaTextBig, m_ccbAreaTextSmall,
                         m_ccbLockTextBigNode, m_ccbLockTextSmallNode, m_ccbAreaNodeBigStamina_w,
                         m_ccbAreaNodeBigStamina_r}) {
        setShown(node, false);
    }
    setDisenable(false);
}

std::string CCBScenePartsButtonQuestDial::getSerialId() const { return textOf(m_userInfo, "id"); }

std::string CCBScenePartsButtonQuestDial::getLocationId() const { return textOf(m_userInfo, "locationId"); }

void CCBScenePartsButtonQuestDial::pressedButton(CCObject*, unsigned int)
{
    if (m_delegate) {
        m_delegate->pressedListButton(this);
    }
}

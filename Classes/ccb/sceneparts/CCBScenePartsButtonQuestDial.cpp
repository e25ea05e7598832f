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

// Every bound member, named in the file as in the class.
#define QUEST_DIAL_MEMBERS(X)                                                                                   \
    X(CCNode, m_ccbOffsetNode) X(CCNode, m_ccbBtnBigSosoNode) X(CCNode, m_ccbBtnSmallSosoNode)                  \
    X(CCNode, m_ccbBtnBigSonkenNode) X(CCNode, m_ccbBtnSmallSonkenNode) X(CCNode, m_ccbBtnBigRyubiNode)         \
    X(CCNode, m_ccbBtnSmallRyubiNode) X(CCNode, m_ccbBtnBigTaseiryokuNode) X(CCNode, m_ccbBtnSmallTaseiryokuNode) \
    X(CCNode, m_ccbBtnBigSpNode) X(CCNode, m_ccbBtnSmallSpNode) X(CCNode, m_ccbQuestTextBig)                    \
    X(CCNode, m_ccbQuestTextSmall) X(CCNode, m_ccbAreaTextBig) X(CCNode, m_ccbAreaTextSmall)                    \
    X(CCLabelBMFont, m_ccbQuestTextBigName) X(CCLabelBMFont, m_ccbQuestTextBigTime)                             \
    X(CCLabelBMFont, m_ccbQuestTextBigTimeUnit) X(CCSprite, m_ccbQuestTextBigCp1) X(CCSprite, m_ccbQuestTextBigCp2) \
    X(CCSprite, m_ccbQuestTextBigCp3) X(CCSprite, m_ccbQuestTextBigCp4) X(CCSprite, m_ccbQuestTextBigCleared)   \
    X(CCNode, m_ccbQuestTextBigTimeNode) X(CCNode, m_ccbQuestTextBigNewNode) X(CCNode, m_ccbQuestTextBigNewObj) \
    X(CCLabelBMFont, m_ccbQuestTextSmallName) X(CCSprite, m_ccbQuestTextSmallCp1)                               \
    X(CCSprite, m_ccbQuestTextSmallCp2) X(CCSprite, m_ccbQuestTextSmallCp3) X(CCSprite, m_ccbQuestTextSmallCp4) \
    X(CCLabelBMFont, m_ccbAreaTextBigName) X(CCLabelBMFont, m_ccbAreaTextBigBattle)                             \
    X(CCLabelBMFont, m_ccbAreaTextBigStamina_w) X(CCLabelBMFont, m_ccbAreaTextBigStamina_r)                     \
    X(CCSprite, m_ccbAreaTextBigCleared) X(CCNode, m_ccbAreaNodeBigStamina_w) X(CCNode, m_ccbAreaNodeBigStamina_r) \
    X(CCNode, m_ccbAreaTextBigNewNode) X(CCNode, m_ccbAreaTextBigNewObj) X(CCLabelBMFont, m_ccbAreaTextSmallName) \
    X(CCNode, m_ccbDarkBig) X(CCNode, m_ccbDarkSmall) X(CCNode, m_ccbLockTextBigNode)                           \
    X(CCNode, m_ccbLockTextSmallNode) X(CCLabelBMFont, m_ccbLockTextBig) X(CCLabelBMFont, m_ccbLockTextSmall)   \
    X(CCLabelBMFont, m_ccbQuestDifficult) X(CCLabelBMFont, m_ccbAreaDifficult) X(CCNode, m_ccbReduction)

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

CCBScenePartsButtonQuestDial::~CCBScenePartsButtonQuestDial()
{
#define RELEASE_MEMBER(TYPE, NAME) CC_SAFE_RELEASE(NAME);
    QUEST_DIAL_MEMBERS(RELEASE_MEMBER)
#undef RELEASE_MEMBER
}

bool CCBScenePartsButtonQuestDial::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                             CCNode* pNode)
{
#define BIND_MEMBER(TYPE, NAME) CCB_SCENE_MEMBER_GLUE(this, #NAME, TYPE, NAME)
    QUEST_DIAL_MEMBERS(BIND_MEMBER)
#undef BIND_MEMBER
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

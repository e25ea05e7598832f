#include "ccb/sceneparts/CCBScenePartsPopAgeConfirm.h"

#include <cstdlib>

#include "ccb/scenebase/SceneServices.h"
#include "common/KvCommon.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCValue.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/labels/CCLabelBMFont.h"

using namespace engine;

const char* const CCBScenePartsPopAgeConfirm::kEditBoxPicture = "images/layout/editbox.png";

namespace {

const ccColor3B kNormalColour{255, 255, 255};
const ccColor3B kErrorColour{255, 0, 0};
const float kBoxHeight = 32.f;
const int kDefaultYear = 1999;
const int kDefaultMonth = 1;

void playSE(const char* name)
{
    if (SceneServices::playSE) {
        SceneServices::playSE(name);
    }
}

bool isValid(CCEditBox* box)
{
    const CCBool* flag = box ? dynamic_cast<const CCBool*>(box->getUserObject()) : nullptr;
    return flag && flag->getValue();
}

void setValid(CCEditBox* box, bool valid)
{
    box->setUserObject(CCBool::create(valid));
}

} // namespace

CCBScenePartsPopAgeConfirm::~CCBScenePartsPopAgeConfirm()
{
    CC_SAFE_RELEASE(m_year);
    CC_SAFE_RELEASE(m_month);
    releaseBoundMembers(boundMembers());
}

SEL_CCControlHandler CCBScenePartsPopAgeConfirm::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                               const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedOk:", CCBScenePartsPopAgeConfirm::pressedOk);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedConfirmYes:", CCBScenePartsPopAgeConfirm::pressedConfirmYes);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedConfirmNo:", CCBScenePartsPopAgeConfirm::pressedConfirmNo);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedShikinKessai:", CCBScenePartsPopAgeConfirm::pressedShikinKessai);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedTokusho:", CCBScenePartsPopAgeConfirm::pressedTokusho);
    return CCBSceneHandler::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

BoundMembers CCBScenePartsPopAgeConfirm::boundMembers()
{
    return {
        boundMember("m_ccbLayoutYear", m_ccbLayoutYear),
        boundMember("m_ccbLayoutMonth", m_ccbLayoutMonth),
        boundMember("m_ccbButtonOk", m_ccbButtonOk),
        boundMember("m_ccbButtonYes", m_ccbButtonYes),
        boundMember("m_ccbButtonNo", m_ccbButtonNo),
        boundMember("m_ccbErrorMessage", m_ccbErrorMessage),
        boundMember("m_ccbConfirmYear", m_ccbConfirmYear),
        boundMember("m_ccbConfirmMonth", m_ccbConfirmMonth),
    };
}

bool CCBScenePartsPopAgeConfirm::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                           CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBScenePartsPopAgeConfirm::onEnter()
{
    CCNode::onEnter();
    setAnimationManager(getUserObject(), this);
    setButtonsEnabled(false);
}

void CCBScenePartsPopAgeConfirm::onExit()
{
    releaseAnimationManager();
    m_delegate = nullptr;
    for (CCEditBox* box : {m_editBoxYear, m_editBoxMonth}) {
        if (box) {
            box->setDelegate(nullptr);
        }
    }
    CCNode::onExit();
}

void CCBScenePartsPopAgeConfirm::setYear(CCString* year)
{
    CC_SAFE_RETAIN(year);
    CC_SAFE_RELEASE(m_year);
    m_year = year;
}

void CCBScenePartsPopAgeConfirm::setMonth(CCString* month)
{
    CC_SAFE_RETAIN(month);
    CC_SAFE_RELEASE(m_month);
    m_month = month;
}

// A box lives in its holder's tree; without a holder there is no box (none to keep it alive).
CCEditBox* CCBScenePartsPopAgeConfirm::makeEditBox(float width, int maxLength, int tag, CCNode* holder)
{
    CCEditBox* box =
        holder ? CCEditBox::create(CCSize(width, kBoxHeight), CCScale9Sprite::create(kEditBoxPicture)) : nullptr;
    if (!box) {
        return nullptr;
    }
    box->setTag(tag);
    box->setMaxLength(maxLength);
    box->setDelegate(this);
    box->setReturnType(kKeyboardReturnTypeDone);
    box->setFontColor(kNormalColour);
    box->setInputMode(kEditBoxInputModeNumeric);
    setValid(box, false);
    holder->addChild(box);
    return box;
}

void CCBScenePartsPopAgeConfirm::loadEditBox()
{
    m_editBoxYear = makeEditBox(60.f, 4, kTagYear, m_ccbLayoutYear);
    m_editBoxMonth = makeEditBox(40.f, 2, kTagMonth, m_ccbLayoutMonth);
}

void CCBScenePartsPopAgeConfirm::editBoxEditingDidBegin(CCEditBox* editBox)
{
    if (editBox && !isValid(editBox)) {
        editBox->setText("");
    }
}

void CCBScenePartsPopAgeConfirm::editBoxReturn(CCEditBox* editBox)
{
    if (!editBox) {
        return;
    }
    const std::string text = editBox->getText();
    if (editBox->getTag() == kTagYear) {
        setYear(CCString::create(text));
    } else if (editBox->getTag() == kTagMonth) {
        setMonth(CCString::create(text));
    } else {
        showError(editBox);
        return;
    }
    if (!KvCommon::isNumber(text)) {
        showError(editBox);
        return;
    }
    const int year = m_year ? std::atoi(m_year->getCString()) : kDefaultYear;
    const int month = m_month ? std::atoi(m_month->getCString()) : kDefaultMonth;
    if (!KvCommon::isBirthday(year, month)) {
        showError(editBox);
        return;
    }
    editBox->setFontColor(kNormalColour);
    setValid(editBox, true);
    if (m_year && m_month) {
        for (CCEditBox* box : {m_editBoxYear, m_editBoxMonth}) {
            if (box) {
                box->setFontColor(kNormalColour);
            }
        }
        if (m_ccbErrorMessage) {
            m_ccbErrorMessage->setColor(kNormalColour);
            m_ccbErrorMessage->stopAllActions();
        }
        setOkEnabled(true);
    }
}

void CCBScenePartsPopAgeConfirm::showError(CCEditBox* box)
{
    if (m_ccbErrorMessage) {
        m_ccbErrorMessage->setColor(kErrorColour);
        CCFiniteTimeAction* blink = CCSequence::create(CCFadeOut::create(0.2f), CCDelayTime::create(0.75f),
                                                       CCFadeIn::create(0.2f), CCDelayTime::create(0.75f), nullptr);
        m_ccbErrorMessage->runAction(CCRepeat::create(blink, 2));
    }
    box->setFontColor(kErrorColour);
    setValid(box, false);
    setOkEnabled(false);
}

void CCBScenePartsPopAgeConfirm::setOkEnabled(bool enabled)
{
    if (m_ccbButtonOk) {
        m_ccbButtonOk->setEnabled(enabled);
    }
}

void CCBScenePartsPopAgeConfirm::setButtonsEnabled(bool enabled)
{
    for (CCControlButton* button : {m_ccbButtonOk, m_ccbButtonYes, m_ccbButtonNo}) {
        if (button) {
            button->setEnabled(enabled);
        }
    }
}

void CCBScenePartsPopAgeConfirm::runTimeline(const char* name)
{
    if (CCBAnimationManager* manager = getAnimationManager()) {
        manager->runAnimationsForSequenceNamed(name);
    }
}

void CCBScenePartsPopAgeConfirm::completedAnimationSequenceNamed(const char* name)
{
    const std::string timeline = name ? name : "";
    if (timeline == "SceneToConfirm") {
        if (m_ccbConfirmYear) {
            m_ccbConfirmYear->setString(m_year ? m_year->getCString() : "");
        }
        if (m_ccbConfirmMonth) {
            m_ccbConfirmMonth->setString(m_month ? m_month->getCString() : "");
        }
        setButtonsEnabled(true);
    } else if (timeline == "SceneConfirmBack") {
        setButtonsEnabled(true);
    } else if (timeline == "SceneChildIn") {
        setButtonsEnabled(false);
        runTimeline("SceneChildIdle");
    } else if (timeline == "SceneAdultIn") {
        runTimeline("SceneAdultIdle");
    }
    if (m_delegate) {
        m_delegate->completedPopAgeConfirmAnimationSequenceNamed(timeline.c_str());
    }
}

void CCBScenePartsPopAgeConfirm::press(const char* sound, DelegateOperation operation, CCObject* sender,
                                       CCControlEvent event, const char* timeline)
{
    setButtonsEnabled(false);
    playSE(sound);
    if (m_delegate) {
        (m_delegate->*operation)(sender, event);
    }
    if (timeline) {
        runTimeline(timeline);
    }
}

void CCBScenePartsPopAgeConfirm::pressedOk(CCObject* sender, CCControlEvent event)
{
    press("se_00001", &CCBScenePartsPopAgeConfirmDelegate::pressedAgeOk, sender, event, "SceneToConfirm");
}

void CCBScenePartsPopAgeConfirm::pressedConfirmYes(CCObject* sender, CCControlEvent event)
{
    press("se_00001", &CCBScenePartsPopAgeConfirmDelegate::pressedAgeConfirmYes, sender, event, "SceneConfirmOut");
}

void CCBScenePartsPopAgeConfirm::pressedConfirmNo(CCObject* sender, CCControlEvent event)
{
    press("se_00003", &CCBScenePartsPopAgeConfirmDelegate::pressedAgeConfirmNo, sender, event, "SceneConfirmBack");
}

void CCBScenePartsPopAgeConfirm::pressedShikinKessai(CCObject* sender, CCControlEvent event)
{
    press("se_00001", &CCBScenePartsPopAgeConfirmDelegate::pressedShikinKessai, sender, event, nullptr);
}

void CCBScenePartsPopAgeConfirm::pressedTokusho(CCObject* sender, CCControlEvent event)
{
    press("se_00001", &CCBScenePartsPopAgeConfirmDelegate::pressedTokusho, sender, event, nullptr);
}

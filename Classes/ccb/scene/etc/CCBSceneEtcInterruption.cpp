#include "ccb/scene/etc/CCBSceneEtcInterruption.h"

#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "ccb/sceneparts/CCBScenePartsTutorialHeader.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/KvCommon.h"
#include "data/KvHttpResponseData.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePartyData.h"
#include "data/SavePlayerData.h"
#include "data/StateManager.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCTouch.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/network/CCHttpResponse.h"
#include "platform/android/Achievement.h"
#include "platform/android/pdkt.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

namespace {

const char* const kCheckPath = "update/edit_message/1";
const char* const kUpdatePath = "update/edit_message";
const char* const kTutorialPath = "firsttutorial/update_first_pause_flg";
const char* const kLoginTitle = "CCBSceneTopLogin.ccbi";
const char* const kHub = "CCBSceneEtc.ccbi";
constexpr int kFooterAnimation = 5;
constexpr int kNoFooterHighlight = -1;
constexpr int kEtcInterruptionCaptionIcon = 118;
constexpr int kLeaderIconStyle = 8;
constexpr int kWordRefused = 42;
constexpr int kTooLong = 66;
constexpr float kChangePanelX = 160.f;

enum ActionTag { kOpenChange = 0, kLogout = 1, kCancel = 2, kCheck = 3, kInterrupt = 4 };

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

} // namespace

CCBSceneEtcInterruption::~CCBSceneEtcInterruption()
{
    if (m_editBox && m_editBox->getDelegate() == this) {
        m_editBox->setDelegate(nullptr);
    }
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBSceneEtcInterruption::boundMembers()
{
    return {
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbEditBoxNode", _ccbEditBoxNode),
        boundMember("_ccbNowMessage", _ccbNowMessage),
        boundMember("_ccbLabelMessage", _ccbLabelMessage),
        boundMember("_ccbUserName", _ccbUserName),
        boundMember("_ccbUserRank", _ccbUserRank),
        boundMember("_ccbThumbnail", _ccbThumbnail),
        boundMember("_ccbButtonChangeMessage", _ccbButtonChangeMessage),
        boundMember("_ccbAcceptWindow", _ccbAcceptWindow),
        boundMember("_ccbChangeMessageNode", _ccbChangeMessageNode),
    };
}

bool CCBSceneEtcInterruption::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                        CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

SEL_CCControlHandler CCBSceneEtcInterruption::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                            const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedControlButton:", CCBSceneEtcInterruption::pressedControlButton);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

// ---- Entry ----

void CCBSceneEtcInterruption::onEnter()
{
    CCBSceneLayer::onEnter();
    setKeypadEnabled(false);
    if (_ccbFooter) {
        _ccbFooter->setAnimation(kFooterAnimation);
        _ccbFooter->setMenuItemEnabled(true);
        _ccbFooter->setMarqueeText("MS_F_MENU_PAUSE");
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneEtcInterruption::pressedFooterMenu));
    }
    initCaption();
    initData();
    setAnimationManager(getUserObject(), this);
    initTutorial();
}

void CCBSceneEtcInterruption::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    if (m_touchRegistered) {
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
        m_touchRegistered = false;
    }
    CCBSceneLayer::onExit();
}

void CCBSceneEtcInterruption::initCaption()
{
    if (!_ccbCaption) {
        return;
    }
    _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_54_0", ""));
    _ccbCaption->setGuideText("MS_T_MENU_PAUSE");
    _ccbCaption->setGuideVisible(true);
    _ccbCaption->setVisibleSortAndReset(false);
    _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneEtcInterruption::pressedBack), nullptr, nullptr);
    _ccbCaption->setCaptionIcon(kEtcInterruptionCaptionIcon);
    _ccbCaption->sceneIn();
}

void CCBSceneEtcInterruption::initData()
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SavePlayerData player;
    save->getPlayerData(&player);
    if (_ccbUserName) {
        _ccbUserName->setString(player.name.c_str());
    }
    if (_ccbUserRank) {
        _ccbUserRank->setString(("Lv:" + std::to_string(player.rank)).c_str());
    }
    SavePartyData party;
    if (_ccbThumbnail && save->getPartyDataFromSlotId(player.teamSlot, &party) && party.leader >= 0) {
        if (CCSpriteMonsterIcon* icon = CCSpriteMonsterIcon::createWithInventoryId(party.leader, false)) {
            icon->setStyle(kLeaderIconStyle);
            icon->setNewEnabled(false);
            _ccbThumbnail->addChild(icon);
        }
    }
    showMessageText(save->getPuseMessage());
    if (_ccbButtonChangeMessage) {
        _ccbButtonChangeMessage->setEnabled(false);
    }
}

void CCBSceneEtcInterruption::showMessageText(const std::string& text)
{
    for (CCLabelTTF* label : {_ccbNowMessage, _ccbLabelMessage}) {
        if (label) {
            label->setString(text.c_str());
        }
    }
}

// ---- The first-visit navigator ----

void CCBSceneEtcInterruption::initTutorial()
{
    if (KvSaveDataManager::sharedSaveDataManager()->getFirstTutorialState(FIRST_TUTORIAL_PAUSE) != 0) {
        return;
    }
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 1, false);
    m_touchRegistered = true;
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
        _ccbFooter->setMenuItemEnabledForButton(false);
        _ccbFooter->setAnimation(kNoFooterHighlight);
    }
    if (_ccbCaption) {
        _ccbCaption->setBackButtonEnabled(false);
    }
    if (!m_navigator) {
        m_navigator = dynamic_cast<CCBScenePartsSupportMessage*>(
            CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(
                "interface/sceneparts/CCBScenePartsSupportMessage.ccbi"));
        if (m_navigator) {
            const float footerY = _ccbFooter ? _ccbFooter->getPositionY() : 0.f;
            m_navigator->setPosition(CCPoint(CCDirector::sharedDirector()->getWinSize().width / 2, footerY + 120.f));
            m_navigator->setAnchorPoint(CCPoint(0.f, 0.f));
            addChild(m_navigator);
        }
    }
    if (_ccbAcceptWindow) {
        _ccbAcceptWindow->setVisible(false);
    }
    if (m_navigator) {
        m_navigator->showMessage(kNavigatorMessage);
    }
    m_tutorialPending = true;
}

bool CCBSceneEtcInterruption::isNavigatorShown() const { return m_navigator && m_navigator->isVisible(); }

bool CCBSceneEtcInterruption::ccTouchBegan(CCTouch*, CCEvent*) { return isNavigatorShown(); }

void CCBSceneEtcInterruption::ccTouchEnded(CCTouch*, CCEvent*)
{
    if (m_navigator && !m_navigator->nextMessage()) {
        endTutorial();
    }
}

void CCBSceneEtcInterruption::endTutorial()
{
    if (_ccbCaption) {
        _ccbCaption->setBackButtonEnabled(true);
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(true);
        _ccbFooter->setMenuItemEnabledForButton(true);
        _ccbFooter->setAnimation(kFooterAnimation);
    }
    setTouchEnabled(true);
    if (m_navigator) {
        m_navigator->setVisible(false);
    }
    if (_ccbAcceptWindow) {
        _ccbAcceptWindow->setVisible(true);
    }
    setKeypadEnabled(true);
}

// ---- Actions ----

void CCBSceneEtcInterruption::pressedControlButton(CCObject* sender, CCControlEvent)
{
    auto* control = dynamic_cast<CCNode*>(sender);
    if (!m_ready || isNavigatorShown() || !control) {
        return;
    }
    CCBAnimationManager* timelines = getAnimationManager();
    switch (control->getTag()) {
    case kOpenChange:
        playSE("se_00001");
        if (_ccbCaption) {
            _ccbCaption->sceneOut();
        }
        if (timelines) {
            timelines->runAnimationsForSequenceNamed("SlideOutConfirmDialogToC");
        }
        if (_ccbEditBoxNode) {
            _ccbEditBoxNode->removeAllChildren();
        }
        m_editBox = nullptr;
        if (_ccbButtonChangeMessage) {
            _ccbButtonChangeMessage->setEnabled(false);
        }
        break;
    case kLogout:
        playSE("se_00002");
        if (_ccbCaption) {
            _ccbCaption->sceneOut();
            _ccbCaption->setBackVisible(false);
            _ccbCaption->setGuideVisible(false);
        }
        if (timelines) {
            timelines->runAnimationsForSequenceNamed("SceneOut");
        }
        m_nextScene = kLoginTitle;
        if (_ccbFooter) {
            _ccbFooter->setMenuItemEnabled(false);
        }
        break;
    case kCancel:
        playSE("se_00003");
        if (timelines) {
            timelines->runAnimationsForSequenceNamed("SceneOut");
        }
        if (_ccbCaption) {
            _ccbCaption->sceneOut();
            _ccbCaption->setGuideVisible(false);
        }
        m_nextScene = kHub;
        m_ready = false;
        return;
    case kCheck:
        playSE("se_00001");
        checkMessage();
        break;
    case kInterrupt:
        playSE("se_00001");
        StateManager::showNewInfo = true;
        CriManager::sharedCriManager()->stopADXBGM(0.2f);
        updateMessage();
        break;
    default:
        return;
    }
    m_ready = false;
    setKeypadEnabled(false);
}

void CCBSceneEtcInterruption::checkMessage()
{
    sendMessage(kCheckPath, callfuncND_selector(CCBSceneEtcInterruption::onHttpRequestCheckCompleted));
}

void CCBSceneEtcInterruption::updateMessage()
{
    sendMessage(kUpdatePath, callfuncND_selector(CCBSceneEtcInterruption::onHttpRequestUpdateCompleted));
}

void CCBSceneEtcInterruption::sendMessage(const char* path, SEL_CallFuncND completion)
{
    if (m_busy) {
        return;
    }
    m_busy = true;
    setEditBoxEnabled(false);
    const std::string text = m_hasMessage ? m_message : (_ccbNowMessage ? _ccbNowMessage->getString() : "");
    picojson::object body;
    body["message"] = picojson::value(text);
    httpRequest(path, &body, this, completion);
    setKeypadEnabled(false);
}

void CCBSceneEtcInterruption::onHttpRequestCheckCompleted(CCNode*, void* response)
{
    m_busy = false;
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    const int code = reply.isValid() ? reply.getResultCode() : 0;
    // Both refusals show one dialog of their own: the base would show a second one for 42
    // and the connection error for 66.
    if (code == kWordRefused || code == kTooLong) {
        const std::string checked = code == kWordRefused ? getCheckedName(&reply) : reply.getChecked();
        if (m_editBox) {
            m_editBox->setText(checked.c_str());
            checkText();
        }
        if (code == kWordRefused) {
            openNGWardErrorDialog();
        } else {
            openSizeOverErrorDialog();
        }
        return;
    }
    if (checkResponseError(&reply)) {
        return;
    }
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
    runTimeline("SlideOutChangeMessage");
    if (m_hasMessage) {
        KvSaveDataManager::sharedSaveDataManager()->setPauseMessage(m_message);
        showMessageText(m_message);
    }
    Achievement::unlockAchievement("no_93");
}

void CCBSceneEtcInterruption::onHttpRequestUpdateCompleted(CCNode*, void* response)
{
    m_busy = false;
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        m_checkedText = getCheckedName(&reply);
        if (!m_checkedText.empty() && _ccbFooter) {
            _ccbFooter->setMenuItemEnabled(false);
        }
        return;
    }
    updateServerData(&reply);
    runTimeline("SceneOutTitle");
    m_nextScene = "CCBSceneTop.ccbi";
    m_ready = false;
}

// ---- The edit box ----

void CCBSceneEtcInterruption::createEditBox()
{
    if (!_ccbEditBoxNode) {
        return;
    }
    _ccbEditBoxNode->removeAllChildren();
    CCScale9Sprite* frame = CCScale9Sprite::create("images/layout/editbox.png");
    m_editBox = CCEditBox::create(CCSize(250, 30), frame ? frame : CCScale9Sprite::create());
    if (!m_editBox) {
        return;
    }
    _ccbEditBoxNode->addChild(m_editBox, 1);
    m_editBox->setDelegate(this);
    m_editBox->setReturnType(kKeyboardReturnTypeDone);
    m_editBox->setMaxLength(kMessageLength);
    setKeypadEnabled(true);
}

void CCBSceneEtcInterruption::setEditBoxEnabled(bool enabled)
{
    if (m_editBox) {
        m_editBox->setEnabled(enabled);
    }
}

void CCBSceneEtcInterruption::editBoxEditingDidBegin(CCEditBox*)
{
    if (_ccbCaption) {
        _ccbCaption->setTouchEnabled(false);
    }
    if (_ccbButtonChangeMessage) {
        _ccbButtonChangeMessage->setEnabled(false);
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
}

void CCBSceneEtcInterruption::editBoxReturn(CCEditBox*)
{
    if (_ccbCaption) {
        _ccbCaption->setTouchEnabled(true);
    }
    if (_ccbButtonChangeMessage) {
        _ccbButtonChangeMessage->setEnabled(true);
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(true);
    }
    checkText();
}

// The edited message is the box's text exactly as typed.
void CCBSceneEtcInterruption::checkText()
{
    m_hasMessage = true;
    m_message = m_editBox ? m_editBox->getText() : "";
    if (_ccbButtonChangeMessage) {
        _ccbButtonChangeMessage->setEnabled(!m_message.empty());
    }
}

// ---- Timelines and leaving ----

void CCBSceneEtcInterruption::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    m_ready = true;
    const std::string timeline = name ? name : "";
    m_lastTimeline = timeline;
    CCBAnimationManager* timelines = getAnimationManager();
    if (contains(timeline, "SceneIn")) {
        setKeypadEnabled(KvSaveDataManager::sharedSaveDataManager()->getFirstTutorialState(FIRST_TUTORIAL_PAUSE) != 0);
    } else if (contains(timeline, "SceneOut")) {
        if (m_nextScene == kLoginTitle) {
            logout();
        } else if (m_tutorialPending) {
            m_nextTimelineName = "SceneOut";
            m_ready = false;
            onTutorialHttpRequest();
        } else if (!m_nextScene.empty()) {
            CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextScene.c_str(), nullptr, nullptr);
        }
    }
    if (timeline == "SlideInChangeMessage") {
        createEditBox();
    } else if (timeline == "SlideOutConfirmDialogToC") {
        if (_ccbCaption) {
            _ccbCaption->sceneIn();
        }
        if (timelines) {
            timelines->runAnimationsForSequenceNamed("SlideInChangeMessage");
        }
    } else if (timeline == "SlideOutConfirmDialogToI") {
        if (_ccbCaption) {
            _ccbCaption->sceneIn();
        }
        if (timelines) {
            timelines->runAnimationsForSequenceNamed("SlideInInterruptionNode");
        }
    } else if (timeline == "SlideOutChangeMessage") {
        if (_ccbCaption) {
            _ccbCaption->sceneIn();
        }
        if (timelines) {
            timelines->runAnimationsForSequenceNamed("SlideInConfirmDialog");
        }
    } else if (timeline == "SlideInConfirmDialog") {
        setKeypadEnabled(true);
    }
}

void CCBSceneEtcInterruption::logout()
{
    if (!pdkt::logout()) {
        return;
    }
    KvCommon::deleteUserId();
    KvCommon::clearUserId();
    KvCommon::setAddressFlag(0);
    KvCommon::setServerMode(0);
    KvCommon::setZepEnv(0);
    if (_ccbHeader) {
        _ccbHeader->unscheduleInitialUpdate();
    }
    CCBScenePartsTutorialHeader::resetHeader();
    delete KvSaveDataManager::m_SharedSaveDataManager;
    KvSaveDataManager::m_SharedSaveDataManager = nullptr;
    delete KvMasterDataManager::m_SharedMasterDataManager;
    KvMasterDataManager::m_SharedMasterDataManager = nullptr;
    KvSaveDataManager::sharedSaveDataManager()->loadOptionData();
    CCBSceneManager::sharedCCBSceneManager()->openScene(kLoginTitle, nullptr, nullptr);
}

void CCBSceneEtcInterruption::onTutorialHttpRequest()
{
    if (m_busy) {
        return;
    }
    m_busy = true;
    setEditBoxEnabled(false);
    if (_ccbCaption) {
        _ccbCaption->setBackButtonEnabled(false);
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    picojson::object body;
    body["pause"] = picojson::value(1.0);
    httpRequest(kTutorialPath, &body, this, callfuncND_selector(CCBSceneEtcInterruption::onHttpRequestTutorialCompleted));
    scheduleOnce(schedule_selector(CCBSceneEtcInterruption::enableChangeButtonForFirtPause), 0.f);
    setKeypadEnabled(false);
    m_tutorialPending = false;
}

void CCBSceneEtcInterruption::enableChangeButtonForFirtPause(float)
{
    if (_ccbCaption) {
        _ccbCaption->setBackButtonEnabled(true);
    }
}

void CCBSceneEtcInterruption::onHttpRequestTutorialCompleted(CCNode*, void* response)
{
    m_busy = false;
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        return;
    }
    updateServerData(&reply);
    KvSaveDataManager::sharedSaveDataManager()->setFirstTutorialState(FIRST_TUTORIAL_PAUSE, 1);
    setTouchEnabled(true);
    CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextScene.c_str(), nullptr, nullptr);
}

void CCBSceneEtcInterruption::pressedBack(CCObject*)
{
    if (!m_ready) {
        return;
    }
    playSE("se_00003");
    CCBAnimationManager* timelines = getAnimationManager();
    if (m_lastTimeline == "SlideInChangeMessage") {
        if (timelines) {
            timelines->runAnimationsForSequenceNamed("SlideOutChangeMessage");
        }
        setEditBoxEnabled(false);
    } else {
        if (timelines) {
            timelines->runAnimationsForSequenceNamed("SceneOut");
        }
        if (_ccbCaption) {
            _ccbCaption->setGuideVisible(false);
        }
        m_nextScene = kHub;
    }
    m_ready = false;
    setKeypadEnabled(false);
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
}

void CCBSceneEtcInterruption::setSeneOut(const char* file)
{
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    m_nextScene = file ? file : "";
    const bool quest = m_nextScene == "CCBSceneQuest.ccbi";
    const bool changePanel = _ccbChangeMessageNode && _ccbChangeMessageNode->getPositionX() == kChangePanelX;
    runTimeline(changePanel ? (quest ? "SceneOutQueCha" : "SceneOutCha") : (quest ? "SceneOutQuest" : "SceneOut"));
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
}

void CCBSceneEtcInterruption::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    setSeneOut(reinterpret_cast<const char*>(target));
}

void CCBSceneEtcInterruption::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    if (name != "http_errdig_ok") {
        return;
    }
    playSE("se_00001");
    setTouchEnabled(true);
    m_ready = true;
    setKeypadEnabled(true);
    setEditBoxEnabled(true);
    if (_ccbCaption) {
        _ccbCaption->sceneIn();
        _ccbCaption->setBackVisible(true);
        _ccbCaption->setGuideVisible(true);
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(true);
    }
    runTimeline("SlideInConfirmDialog");
}

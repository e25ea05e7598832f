#include "ccb/scene/tutorial/CCBSceneTutorialGacha.h"

#include "battle/BattleManager.h"
#include "ccb/obj/CCBIconTap.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/tutorial/TutorialRequestLog.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "data/DataManagers.h"
#include "data/KvHttpResponseData.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePlayerData.h"
#include "data/TutorialManager.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/network/CCHttpResponse.h"

using namespace engine;

CCDictionary* CCBSceneTutorialGacha::selectedGachaLayout = nullptr;

namespace {

const char* const kNavigatorFile = "interface/sceneparts/CCBScenePartsSupportMessage.ccbi";
const char* const kUpdatePath = "firsttutorial/update_first_gacha_state";
constexpr int kFriendDraw = 0;
constexpr int kTutorialDraw = 9;
constexpr int kFooterHighlight = 3;
constexpr int kTutorialGachaCaptionIcon = 28;
constexpr int kTalkDone = 10;
constexpr int kAnswering = 20;
constexpr int kLinesFull = 53;
constexpr int kLinesBoxFull = 54;
constexpr int kLinesReminder = 55;
constexpr float kAnswerDelay = 0.5f;
constexpr float kNavigatorAboveFooter = 115.f;

SavePlayerData player()
{
    SavePlayerData p;
    save()->initPlayerData(&p);
    save()->getPlayerData(&p);
    return p;
}

} // namespace

CCBSceneTutorialGacha::~CCBSceneTutorialGacha() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBSceneTutorialGacha::boundMembers()
{
    return {
        boundMember("m_ccbScrollView", m_ccbScrollView),
        boundMember("m_ccbScrollBar", m_ccbScrollBar),
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbGachaMessage", _ccbGachaMessage),
        boundMember("_ccbMessageWindow", _ccbMessageWindow),
        boundMember("_ccbNaviWindow", _ccbNaviWindow),
        boundMember("_ccbIconTap", _ccbIconTap),
        boundMember("_ccbLabel", _ccbLabel),
    };
}

bool CCBSceneTutorialGacha::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

// ---- Entry ----

void CCBSceneTutorialGacha::onEnter()
{
    CCBSceneLayer::onEnter();
    BattleManager::deleteBattleManager();
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
    m_touchRegistered = true;
    if (!CriManager::sharedCriManager()->playingBGM()) {
        CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.f);
    }
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->setMarqueeText("MS_F_COINSHOP_GACHA");
    }
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_67_0", ""));
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setBackEnabled(false);
        _ccbCaption->setBackVisible(false);
        _ccbCaption->setCaptionIcon(kTutorialGachaCaptionIcon);
    }
    if (m_ccbScrollView) {
        m_list = dynamic_cast<CCBScenePartsTutorialListGacha*>(m_ccbScrollView->getContainer());
        if (m_list) {
            m_list->setDelegate(this);
            m_list->reloadContainer();
        }
        CCSize content(320.f, 340.f);
        const float height = CCDirector::sharedDirector()->getWinSize().height;
        if (height == 480.f || height == 512.f) {
            m_ccbScrollView->setViewSize(CCSize(m_ccbScrollView->getViewSize().width, height == 480.f ? 292.8f : 320.f));
            content.height = 310.f;
        }
        m_ccbScrollView->setContentSize(content);
        m_ccbScrollView->setContentOffset(CCPoint(0.f, m_ccbScrollView->getViewSize().height - content.height), false);
        m_ccbScrollView->updateInset();
        m_ccbScrollView->setScrollLock(true);
        m_ccbScrollView->setTouchEnabled(false);
    }
    if (m_ccbScrollBar) {
        m_ccbScrollBar->setVisible(false);
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
        _ccbFooter->setAnimation(kFooterHighlight);
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneTutorialGacha::pressedFooterMenu));
        _ccbFooter->setEnabledFooterAll(false);
    }
    if (_ccbNaviWindow) {
        _ccbNaviWindow->setVisible(false);
    }
    m_lessonState = save()->getFirstTutorialState(FIRST_TUTORIAL_GACHA_STATE);
}

void CCBSceneTutorialGacha::onExit()
{
    unscheduleAllSelectors();
    if (m_touchRegistered) {
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
        m_touchRegistered = false;
    }
    setTouchEnabled(false);
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

// ---- The lesson ----

void CCBSceneTutorialGacha::initTutorial()
{
    if (m_lessonState == kLessonDone) {
        openWayOn();
        return;
    }
    TutorialManager* tutorial = TutorialManager::sharedTutorialManager();
    const int step = tutorial->getFirstGachaStep();
    if (step == 0) {
        if (save()->getMonsterDataNum() > player().boxMax) {
            showNavigator(kLinesBoxFull);
            m_boxFull = true;
            return;
        }
        showNavigator(kLinesFull);
        tutorial->setFirstGachaStep(kTalkDone);
        tutorial_log::storeFirstGachaState(kTalkDone);
        m_sendUpdate = true;
    } else if (step == kTalkDone) {
        showNavigator(kLinesReminder);
    } else {
        openWayOn();
    }
}

void CCBSceneTutorialGacha::openWayOn()
{
    if (_ccbCaption) {
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneTutorialGacha::pressedCaptionBack), nullptr, nullptr);
        _ccbCaption->setBackVisible(true);
        _ccbCaption->setBackEnabled(true);
    }
    if (_ccbFooter) {
        _ccbFooter->setEnabledFooterAll(true);
        _ccbFooter->setMenuItemEnabled(true);
    }
}

void CCBSceneTutorialGacha::pressedCaptionBack(CCObject* sender) { pressedBack(sender, 0); }

void CCBSceneTutorialGacha::showNavigator(int message)
{
    setTouchEnabled(false);
    if (!m_navigator) {
        m_navigator = dynamic_cast<CCBScenePartsSupportMessage*>(
            CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(kNavigatorFile));
        if (!m_navigator) {
            return;
        }
        const float footerY = _ccbFooter ? _ccbFooter->getPositionY() : 0.f;
        m_navigator->setAnchorPoint(CCPoint(0.f, 0.f));
        m_navigator->setPosition(
            CCPoint(CCDirector::sharedDirector()->getWinSize().width / 2, footerY + kNavigatorAboveFooter));
        addChild(m_navigator, 3);
    }
    m_navigator->showMessage(message);
}

bool CCBSceneTutorialGacha::ccTouchBegan(CCTouch*, CCEvent*) { return true; }

void CCBSceneTutorialGacha::ccTouchEnded(CCTouch*, CCEvent*)
{
    if (!m_navigator || !m_navigator->isVisible() || m_leaving) {
        return;
    }
    if (!m_navigator->nextMessage()) {
        endLessonTalk();
    }
}

void CCBSceneTutorialGacha::endLessonTalk()
{
    if (m_boxFull) {
        setSceneOut("CCBSceneMyPage.ccbi");
        return;
    }
    m_lessonState = 0;
    scheduleOnce(schedule_selector(CCBSceneTutorialGacha::tutorialMessageEnd), kAnswerDelay);
    setTouchEnabled(true);
    if (m_list && m_list->getNaviCursor()) {
        m_list->getNaviCursor()->setVisible(true);
    }
    if (m_ccbScrollView) {
        m_ccbScrollView->setTouchEnabled(true);
    }
}

void CCBSceneTutorialGacha::tutorialMessageEnd(float) { m_lessonState = kAnswering; }

// ---- Presses ----

void CCBSceneTutorialGacha::pressedListGachaButoon(int buttonType, const std::string& buttonName)
{
    if ((_ccbNaviWindow && _ccbNaviWindow->isVisible()) || m_leaving || m_lessonState == 0 ||
        (m_ccbScrollView && m_ccbScrollView->getMoveFlag())) {
        return;
    }
    CCDictionary* layout = CCDictionary::create();
    layout->setObject(CCInteger::create(buttonType), "buttonType");
    layout->setObject(CCString::create(buttonName), "buttonName");
    layout->retain();
    CC_SAFE_RELEASE(selectedGachaLayout);
    selectedGachaLayout = layout;
    const char* next = buttonType == kFriendDraw      ? "CCBSceneGachaFriend.ccbi"
                       : buttonType == kTutorialDraw ? "CCBSceneTutorialGachaConfirm.ccbi"
                                                     : nullptr;
    if (!next) {
        return;
    }
    playSE("se_00125");
    setSceneOut(next);
}

void CCBSceneTutorialGacha::pressedBack(CCObject*, CCControlEvent)
{
    playSE("se_00003");
    if (m_lessonState == 0) {
        m_sendUpdate = true;
    }
    setSceneOut("CCBSceneShop.ccbi");
}

void CCBSceneTutorialGacha::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    if (target) {
        setSceneOut(reinterpret_cast<const char*>(target));
    }
}

void CCBSceneTutorialGacha::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    if (name == "http_errdig_ok" && getLastRequestPath() == kUpdatePath) {
        postUpdate();
    }
}

// ---- Leaving ----

void CCBSceneTutorialGacha::setSceneOut(const char* file)
{
    if (m_leaving || !file) {
        return;
    }
    m_leaving = true;
    setTouchEnabled(false);
    m_nextSceneName = file;
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    if (m_list && m_list->getNaviCursor()) {
        m_list->getNaviCursor()->setVisible(false);
    }
    runTimeline("SceneOut");
}

void CCBSceneTutorialGacha::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIn" || timeline == "SceneInQuest") {
        initTutorial();
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        if (m_sendUpdate) {
            postUpdate();
        } else {
            openNext();
        }
    }
}

void CCBSceneTutorialGacha::postUpdate()
{
    picojson::object body;
    body["gacha_state"] = picojson::value(1.0);
    tutorial_log::logRequest(kUpdatePath, body);
    httpRequest(kUpdatePath, &body, this, callfuncND_selector(CCBSceneTutorialGacha::onUpdateCompleted));
}

void CCBSceneTutorialGacha::onUpdateCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        return;
    }
    updateServerData(&reply);
    m_sendUpdate = false;
    openNext();
}

void CCBSceneTutorialGacha::openNext()
{
    CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
}

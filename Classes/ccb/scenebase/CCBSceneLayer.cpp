#include "ccb/scenebase/CCBSceneLayer.h"

#include <cstring>

#include "ccb/dialog/DialogModalLayer.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/scenebase/ConnectStatus.h"
#include "ccb/scenebase/SceneServices.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "ccb/sceneparts/CCBScenePartsPopSupport.h"
#include "common/KvCommon.h"
#include "data/ConnectionStateManager.h"
#include "data/GameWebSocket.h"
#include "data/KvHttpClient.h"
#include "data/KvSaveDataManager.h"
#include "data/MessageManager.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCNotificationCenter.h"
#include "engine/labels/CCLabelProtocol.h"
#include "common/MyStoreHandler.h"
#include "platform/android/AndroidPay.h"
#include "platform/android/MyStoreHandler_android.h"

using namespace engine;

namespace {

// The connecting indicator lies above the scene's own nodes and below the base's dialogs.
const int kConnectionDialogZ = 2147483645;

// The scenes that show the day-change notice at the end of an idle timeline.
const char* const kDateChangeScenes[] = {
    "CCBSceneFriends.ccbi",        "CCBSceneFriendsList.ccbi",      "CCBSceneFriendsMailbox.ccbi",
    "CCBSceneFriendsSearch.ccbi",  "CCBSceneFriendsSendMail.ccbi",  "CCBSceneEtc.ccbi",
    "CCBSceneEtcAdvice.ccbi",      "CCBSceneEtcAnnounce.ccbi",      "CCBSceneEtcNameChange.ccbi",
    "CCBSceneEtcOption.ccbi",      "CCBSceneEtcReference.ccbi",     "CCBSceneCodeInput.ccbi",
    "CCBSceneQuestStartCheck.ccbi", "CCBSceneViewAreaEnemy.ccbi",
};

} // namespace

bool CCBSceneLayer::s_dateChanged = false;
int64_t CCBSceneLayer::s_rememberedDay = -1;

CCBSceneLayer::CCBSceneLayer()
{
    m_connectStatus = new ConnectStatus();
}

CCBSceneLayer::~CCBSceneLayer()
{
    cancelRegistrations();
    DialogObj* const slots[] = {m_connectionDialogWithBtn, m_connectionErrorDialog, m_appUpdateDialog,
                                m_maintenanceDialog,       m_pvpMaintenanceDialog,  m_pvpAccountBlockDialog,
                                m_forceKeyDialog,          m_dateChangedDialog,     m_assetsDialog,
                                m_assetsErrorDialog,       m_purchasedDialog,       m_sceneDialog,
                                m_ageDialog};
    for (DialogObj* dialog : slots) {
        if (dialog) {
            if (dialog->getDelegate() == this) {
                dialog->setDelegate(nullptr);
            }
            dialog->release();
        }
    }
    CC_SAFE_RELEASE(m_connectionDialog);
    if (m_popSupport) {
        m_popSupport->setDelegate(nullptr);
        m_popSupport->release();
    }
    releaseBoundMembers(boundMembers());
    CC_SAFE_RELEASE(m_sceneParameter);
    CC_SAFE_RELEASE(m_connectStatus);
}

// ---- Scene file ----

SEL_MenuHandler CCBSceneLayer::onResolveCCBCCMenuItemSelector(CCObject* pTarget, const char* pSelectorName)
{
    return CCBSceneHandler::onResolveCCBCCMenuItemSelector(pTarget, pSelectorName);
}

SEL_CCControlHandler CCBSceneLayer::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    return CCBSceneHandler::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

BoundMembers CCBSceneLayer::boundMembers()
{
    return {
        boundMember("_ccbHeader", _ccbHeader),
        boundMember("_ccbFooter", _ccbFooter),
    };
}

bool CCBSceneLayer::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

bool CCBSceneLayer::onAssignCCBCustomProperty(CCObject* pTarget, const char* pMemberVariableName,
                                              CCBValue* pCCBValue)
{
    return CCBSceneHandler::onAssignCCBCustomProperty(pTarget, pMemberVariableName, pCCBValue);
}

bool CCBSceneLayer::setLabel2NodeFromMessageLabel_(const char* memberName, const char* labelKey,
                                                   MessageManager* manager, CCObject* pTarget,
                                                   const char* pMemberVariableName, CCNode* pNode)
{
    (void)pTarget;
    if (memberName && pMemberVariableName && std::strcmp(memberName, pMemberVariableName) == 0) {
        auto* label = dynamic_cast<CCLabelProtocol*>(pNode);
        CCString* text = manager && labelKey ? manager->getMessageLabelValue(labelKey) : nullptr;
        if (label && text) {
            label->setString(text->getCString());
        }
    }
    return true;
}

void CCBSceneLayer::completedAnimationSequenceNamed(const char* name)
{
    if (name && std::strstr(name, "SceneIdle") && !m_dateChangedShown && isViewDateChangeScene() && isDateChanged()) {
        m_dateChangedShown = true;
        openDateChanged();
    }
}

// ---- Lifecycle ----

void CCBSceneLayer::onEnter()
{
    CCLayer::onEnter();
    CCBSceneManager::sharedCCBSceneManager()->sceneEntered(this);
}

void CCBSceneLayer::onExit()
{
    releaseAnimationManager();
    resetConnectionDialog();
    closeConnectionDialogWithBtn();
    m_prevSceneName.clear();
    CCLayer::onExit();
}

void CCBSceneLayer::cleanup()
{
    cancelRegistrations();
    CCLayer::cleanup();
}

void CCBSceneLayer::cancelRegistrations()
{
    // Requests this scene sent still take their answers in turn, but reach no one.
    if (KvHttpClient::m_queueCount > 0) {
        KvHttpClient::sharedKvHttpClient()->cancelRequestsOfTarget(this);
    }
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    if (auto* receiver = dynamic_cast<AndroidPay::Receiver*>(this)) {
        AndroidPay::sharedinstance()->clearScene(receiver);
    }
    if (auto* store = dynamic_cast<MyStoreHandler*>(this); store && MyStoreHandler_android::handler == store) {
        MyStoreHandler::setCallback(nullptr);
    }
    if (m_popSupport) {
        m_popSupport->setDelegate(nullptr);
    }
}

void CCBSceneLayer::onApplicationPause()
{
    m_paused = true;
    if (GameWebSocket::sharedManager()->getOpen()) {
        ConnectionStateManager::getinstance()->finishSocketProcess();
        pvpErrorDialogHandle(0, 501, 0);
    }
}

void CCBSceneLayer::onApplicationResume()
{
    m_paused = false;
}

void CCBSceneLayer::pressedFooterMenu(CCObject* target)
{
    (void)target;
}

// ---- What the scene manager hands over ----

void CCBSceneLayer::setSceneName(const char* name)
{
    m_sceneName = name ? name : "";
}

void CCBSceneLayer::setPrevSceneName(const char* name)
{
    m_prevSceneName = name ? name : "";
}

void CCBSceneLayer::setSceneParameter(CCObject* parameter)
{
    CC_SAFE_RETAIN(parameter);
    CC_SAFE_RELEASE(m_sceneParameter);
    m_sceneParameter = parameter;
}

// ---- Requests ----

int CCBSceneLayer::httpRequest(const char* path, const picojson::object* body, CCObject* target,
                               SEL_CallFuncND completion)
{
    return httpRequest(path, body, target, completion, false);
}

int CCBSceneLayer::httpRequest(const char* path, const picojson::object* body, CCObject* target,
                               SEL_CallFuncND completion, bool flag)
{
    m_lastRequestPath = path ? path : "";
    // The client calls the callbacks on the target, so only a scene base target gets them.
    const bool sceneTarget = dynamic_cast<CCBSceneLayer*>(target) != nullptr;
    SEL_CallFunc start = sceneTarget ? callfunc_selector(CCBSceneLayer::onConnectionStartCallback) : nullptr;
    SEL_CallFunc end = sceneTarget ? callfunc_selector(CCBSceneLayer::onConnectionEndCallback) : nullptr;
    return reportRefusal(KvHttpClient::sharedKvHttpClient()->request(path, body, target, completion, flag, start, end));
}

int CCBSceneLayer::httpRequest(const char* path, const picojson::object* body, CCObject* target,
                               SEL_CallFuncND completion, SEL_CallFunc start, SEL_CallFunc end)
{
    m_lastRequestPath = path ? path : "";
    return reportRefusal(KvHttpClient::sharedKvHttpClient()->request(path, body, target, completion, false, start, end));
}

int CCBSceneLayer::httpRequestUrl(const char* url, const char* tag, CCObject* target, SEL_CallFuncND completion)
{
    m_lastRequestPath = url ? url : "";
    return KvHttpClient::sharedKvHttpClient()->requestUrl(url, tag, target, completion);
}

int CCBSceneLayer::httpRequestUrl(const char* url, CCObject* target, SEL_CallFuncND completion)
{
    m_lastRequestPath = url ? url : "";
    return KvHttpClient::sharedKvHttpClient()->requestUrl(url, target, completion);
}

void CCBSceneLayer::onHttpRequestCompleted(CCNode* sender, void* response)
{
    (void)sender;
    (void)response;
}

void CCBSceneLayer::onConnectionStartCallback()
{
    openConnectionDialog(0.f);
}

void CCBSceneLayer::onConnectionEndCallback()
{
    closeConnectionDialog();
}

// ---- The connection indicator ----

void CCBSceneLayer::openConnectionDialog(float delay)
{
    if (++m_connectionDialogCount != 1) {
        return;
    }
    m_connectionDialogPending = true;
    if (delay > 0.f) {
        scheduleOnce(schedule_selector(CCBSceneLayer::showConnectionDialog), delay);
    } else {
        showConnectionDialog(0.f);
    }
}

void CCBSceneLayer::showConnectionDialog(float dt)
{
    (void)dt;
    m_connectionDialogPending = false;
    if (m_connectionDialogCount <= 0 || m_connectionDialog) {
        return;
    }
    m_connectionDialog = DialogModalLayer::create();
    m_connectionDialog->retain();
    addChild(m_connectionDialog, kConnectionDialogZ);
}

void CCBSceneLayer::closeConnectionDialog()
{
    if (m_connectionDialogCount > 0) {
        --m_connectionDialogCount;
    }
    if (m_connectionDialogCount == 0) {
        resetConnectionDialog();
    }
}

void CCBSceneLayer::resetConnectionDialog()
{
    m_connectionDialogCount = 0;
    if (m_connectionDialogPending) {
        unschedule(schedule_selector(CCBSceneLayer::showConnectionDialog));
        m_connectionDialogPending = false;
    }
    if (m_connectionDialog) {
        m_connectionDialog->removeFromParentAndCleanup(true);
        CC_SAFE_RELEASE_NULL(m_connectionDialog);
    }
}

bool CCBSceneLayer::isConnectionDialogDisplay() const
{
    return m_connectionDialog != nullptr;
}

// ---- The game day ----

int64_t CCBSceneLayer::gameDayOf(int64_t unixSeconds)
{
    return KvCommon::getGameDay(unixSeconds);
}

bool CCBSceneLayer::isDateChanged()
{
    int64_t today = gameDayOf(KvCommon::getServerClock());
    if (s_rememberedDay < 0) {
        s_rememberedDay = today;
    } else if (today != s_rememberedDay) {
        s_dateChanged = true;
    }
    return s_dateChanged;
}

void CCBSceneLayer::setDateChanged(bool changed)
{
    s_dateChanged = changed;
    s_rememberedDay = gameDayOf(KvCommon::getServerClock());
}

bool CCBSceneLayer::isViewDateChangeScene()
{
    for (const char* scene : kDateChangeScenes) {
        if (m_sceneName == scene) {
            return true;
        }
    }
    return false;
}

// ---- Small helpers ----

CCNode* CCBSceneLayer::getChildByTagWithLoop(CCNode* node, int tag)
{
    CCArray* children = node ? node->getChildren() : nullptr;
    for (unsigned int i = 0; children && i < children->count(); ++i) {
        auto* child = static_cast<CCNode*>(children->objectAtIndex(i));
        if (child->getTag() == tag) {
            return child;
        }
        if (CCNode* found = getChildByTagWithLoop(child, tag)) {
            return found;
        }
    }
    return nullptr;
}

int CCBSceneLayer::getTutorialStep()
{
    SavePlayerData player;
    return KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player) ? player.tutorial : 0;
}

void CCBSceneLayer::setTutorialStep(int step)
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SavePlayerData player;
    if (save->getPlayerData(&player)) {
        player.tutorial = step;
        save->setPlayerData(&player);
    }
}

void CCBSceneLayer::playSE(const char* name)
{
    SceneServices::playSE(name);
}

const char* CCBSceneLayer::sceneOutTimeline(const std::string& next)
{
    return next == "CCBSceneQuest.ccbi" ? "SceneOutQuest" : "SceneOut";
}

void CCBSceneLayer::raiseChromeAbove(CCNode* list, CCNode* caption)
{
    const int listZ = list ? list->getZOrder() : 0;
    for (CCNode* chrome : {caption, static_cast<CCNode*>(_ccbFooter), static_cast<CCNode*>(_ccbHeader)}) {
        if (chrome && chrome->getParent()) {
            chrome->getParent()->reorderChild(chrome, listZ + 1);
        }
    }
}

void CCBSceneLayer::runTimeline(const char* name)
{
    if (engine::CCBAnimationManager* timelines = getAnimationManager()) {
        timelines->runAnimationsForSequenceNamed(name);
    }
}

bool CCBSceneLayer::timelineRunning(const char* name) const
{
    engine::CCBAnimationManager* timelines = getAnimationManager();
    const char* running = timelines ? timelines->getRunningSequenceName() : nullptr;
    return running && name && std::strcmp(running, name) == 0;
}

CCBSceneLayer::SceneTimeline CCBSceneLayer::sceneTimelineOf(const char* name)
{
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIn" || timeline == "SceneInQuest") {
        return SceneTimeline::kIn;
    }
    if (timeline == "SceneIdle") {
        return SceneTimeline::kIdle;
    }
    if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        return SceneTimeline::kOut;
    }
    return SceneTimeline::kOther;
}

CCBSceneLayer::SceneTimeline CCBSceneLayer::menuTimelineEnded(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const SceneTimeline ended = sceneTimelineOf(name);
    if (ended == SceneTimeline::kIn && _ccbFooter) {
        _ccbFooter->setMenuItemEnabled(true);
    } else if (ended == SceneTimeline::kIdle) {
        setKeypadEnabled(true);
    }
    return ended;
}

void CCBSceneLayer::runSceneOut(const std::string& next, CCBScenePartsCaption* caption)
{
    runTimeline(sceneOutTimeline(next));
    if (caption) {
        caption->sceneOut();
    }
}

void CCBSceneLayer::raiseOverPanels(CCNode* backdrop)
{
    if (backdrop) {
        backdrop->setZOrder(1);
    }
    if (_ccbHeader) {
        _ccbHeader->setZOrder(3);
    }
}

void CCBSceneLayer::leaveSceneOnce(bool& leaving, std::string& next, const std::string& file,
                                   CCBScenePartsCaption* caption)
{
    if (leaving) {
        return;
    }
    leaving = true;
    setKeypadEnabled(false);
    next = file;
    runSceneOut(file, caption);
    setTouchEnabled(false);
}

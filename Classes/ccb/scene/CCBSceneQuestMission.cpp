#include "ccb/scene/CCBSceneQuestMission.h"

#include <cstring>

#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/CCBSceneQuestStart.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/scenebase/ConnectStatus.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsListQuestMission.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "data/FriendHelpList.h"
#include "data/KvHttpResponseData.h"
#include "data/KvSaveDataManager.h"
#include "data/QuestStartInfo.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCTouch.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/network/CCHttpResponse.h"
#include "map/PlayingDungeonManager.h"

using namespace engine;

namespace {

constexpr float kMapBgmFade = 0.8f;
constexpr float kPlainBgmFade = 1.0f;
constexpr float kReplaceDelaySeconds = 1.0f;
const std::vector<const char*> kHeldMembers = {"_ccbButtonNode", "_ccbMessage", "_ccbBg", "_ccbNoneMission"};

void moveBy(CCNode* node, float dy)
{
    if (node) {
        node->setPosition(CCPoint(node->getPositionX(), node->getPositionY() + dy));
    }
}

} // namespace

CCBSceneQuestMission::~CCBSceneQuestMission()
{
    for (auto& held : m_bound) {
        CC_SAFE_RELEASE(held.second);
    }
    releaseBoundMembers(boundMembers());
    if (m_levelDialog) {
        m_levelDialog->setDelegate(nullptr);
        m_levelDialog->release();
    }
}

BoundMembers CCBSceneQuestMission::boundMembers()
{
    return {
        boundMember("_ccbScrollView", _ccbScrollView),
        boundMember("_ccbScrollBar", _ccbScrollBar),
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbAreaName", _ccbAreaName),
        boundMember("_ccbQuestName", _ccbQuestName),
        boundMember("_ccbBgWhite", _ccbBgWhite),
        boundMember("_ccbWorldViewNode", _ccbWorldViewNode),
        boundMember("_ccbButtonQuestStart", _ccbButtonQuestStart),
        boundMember("_ccbCondition", _ccbCondition),
        boundMember("_ccbConditionText", _ccbConditionText),
        boundMember("_ccbQuestStartNode", _ccbQuestStartNode),
    };
}

bool CCBSceneQuestMission::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    return pTarget == this && CCBSceneQuestStart::holdMember(kHeldMembers, pMemberVariableName, pNode, m_bound);
}

SEL_MenuHandler CCBSceneQuestMission::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }

SEL_CCControlHandler CCBSceneQuestMission::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", CCBSceneQuestMission::pressedBackButton);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedQuestStart:", CCBSceneQuestMission::pressedQuestStart);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

int CCBSceneQuestMission::getCorrectedLevel() const
{
    auto* level = dynamic_cast<CCInteger*>(getSceneParameter());
    return level ? level->getValue() : -1;
}

// ---- Entry ----

void CCBSceneQuestMission::onEnter()
{
    CCBSceneLayer::onEnter();
    setKeypadEnabled(true);
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneQuestMission::pressedFooterMenu));
        _ccbFooter->setAnimation(1);
        _ccbFooter->setMarqueeText("MS_F_QUEST_READY");
    }
    if (_ccbCaption) {
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneQuestMission::pressedBack), nullptr, nullptr);
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_64_0", ""));
        _ccbCaption->setBackEnabled(true);
        _ccbCaption->setBackVisible(true);
        _ccbCaption->setSortVisible(false);
        _ccbCaption->setResetVisible(false);
        _ccbCaption->setCaptionIcon(45);
        _ccbCaption->sceneIn();
        _ccbCaption->setVisibleSortAndReset(false);
    }
    m_areaMap = CCBSceneQuestStart::addAreaMap(_ccbWorldViewNode, false, true);
    setTouchEnabled(false);
    m_touchOn = false;
    setControls(false, false, true);
    adjustLayout();
    if (_ccbScrollView) {
        m_missionList = dynamic_cast<CCBScenePartsListQuestMission*>(_ccbScrollView->getContainer());
        _ccbScrollView->setContentOffset(_ccbScrollView->minContainerOffset(), false);
        _ccbScrollView->setDelegate(this);
    }
}

void CCBSceneQuestMission::adjustLayout()
{
    if (m_layoutAdjusted) {
        return;
    }
    m_layoutAdjusted = true;
    const float height = CCDirector::sharedDirector()->getWinSize().height;
    if (height == 480.f || height == 512.f) {
        moveBy(_ccbAreaName, 7.f);
        moveBy(_ccbQuestName, 11.f);
        moveBy(_ccbCondition, 15.f);
        moveBy(_ccbConditionText, 19.f);
        moveBy(_ccbQuestStartNode, -20.f);
    }
}

void CCBSceneQuestMission::setControls(bool start, bool footer, bool caption)
{
    if (_ccbButtonQuestStart) {
        _ccbButtonQuestStart->setEnabled(start);
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(footer);
    }
    if (_ccbCaption) {
        _ccbCaption->setTouchEnabled(caption);
    }
}

void CCBSceneQuestMission::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIn") {
        if (_ccbFooter) {
            _ccbFooter->setMenuItemEnabled(true);
        }
    } else if (timeline == "SceneIdle") {
        setTouchEnabled(true);
        m_touchOn = true;
        setControls(true, true, true);
        if (m_missionList) {
            m_missionList->reloadContainer();
        }
        if (_ccbScrollBar && _ccbScrollView) {
            _ccbScrollBar->init(_ccbScrollView);
            _ccbScrollBar->scrollViewDidScroll(_ccbScrollView);
            m_scrollBarReady = true;
        }
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
    }
}

void CCBSceneQuestMission::scrollViewDidScroll(CCScrollView* view)
{
    if (m_scrollBarReady && _ccbScrollBar) {
        _ccbScrollBar->scrollViewDidScroll(view);
    }
}

// ---- Start ----

void CCBSceneQuestMission::pressedQuestStart(CCObject*, CCControlEvent)
{
    if (!m_touchOn) {
        return;
    }
    const int level = getCorrectedLevel();
    if (level != -1) {
        setControls(false, false, false);
        openLevelDialog(level);
        return;
    }
    questStart();
}

void CCBSceneQuestMission::openLevelDialog(int level)
{
    CCBSceneQuestStart::openLevelQuestion(this, m_levelDialog, "CCBSCENEQUESTMISSION_923_0",
                                          "CCBSCENEQUESTMISSION_925_0", level);
}

void CCBSceneQuestMission::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    auto closeLevel = [this] {
        if (m_levelDialog) {
            m_levelDialog->close();
            m_levelDialog->setDelegate(nullptr);
            m_levelDialog->removeFromParentAndCleanup(true);
            CC_SAFE_RELEASE_NULL(m_levelDialog);
        }
    };
    if (name == "correct_level_alert_ok") {
        closeLevel();
        questStart();
    } else if (name == "correct_level_alert_ng") {
        playSE("se_00003");
        closeLevel();
        setControls(true, true, true);
    }
}

void CCBSceneQuestMission::questStart()
{
    if (_ccbQuestStartNode) {
        _ccbQuestStartNode->setVisible(false);
    }
    setControls(false, false, false);
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
    if (!CCBSceneQuestStart::startStory(this, m_story)) {
        storyMessageEnd();
        return;
    }
    m_storyRunning = true;
}

bool CCBSceneQuestMission::ccTouchBegan(CCTouch*, CCEvent*)
{
    if (m_storyRunning && m_story && !m_story->nextMessage()) {
        storyMessageEnd();
    }
    return true;
}

void CCBSceneQuestMission::storyMessageEnd()
{
    m_storyRunning = false;
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    CCBSceneQuestStart::markSelectionSeen();
    DungeonStartForm form;
    form.slot = QuestStartInfo::getSlot();
    form.searchFriendList = true;
    form.friendFlagsFromType = true;
    form.leaderNames = false;
    picojson::object body;
    CCBSceneQuestStart::createPostData(body, form);
    if (m_connectStatus->getFlag()) {
        return;
    }
    m_connectStatus->setFlag(true);
    m_connectStatus->setError(false);
    m_connectStatus->setResultCode(0);
    httpRequest("dungeon/start", &body, this, callfuncND_selector(CCBSceneQuestMission::onHttpRequestCompleted));
}

void CCBSceneQuestMission::onHttpRequestCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    // No retry here: the player leaves by back or the footer.
    auto refuse = [this]() {
        m_connectStatus->setFlag(false);
        m_connectStatus->setError(true);
        setTouchEnabled(true);
        m_touchOn = true;
        if (_ccbFooter) {
            _ccbFooter->setMenuItemEnabled(true);
        }
    };
    if (checkResponseError(&reply)) {
        refuse();
        return;
    }
    updateServerData(&reply);
    SaveQuestInfoData info;
    KvSaveDataManager::sharedSaveDataManager()->initQuestInfoData(&info);
    KvSaveDataManager::sharedSaveDataManager()->getQuestInfoData(&info);
    for (GuestUserData& helper : FriendHelpList::guestList) {
        if (helper.userId == info.selectFriend) {
            helper.point = 0;
            break;
        }
    }
    if (!CCBSceneQuestStart::departureReadable(reply)) {
        openUnreadableReplyDialog(reply.getResultCode());
        refuse();
        return;
    }
    CCBSceneQuestStart::resetMission();
    m_connectStatus->setFlag(false);
    m_connectStatus->setError(false);
    playSE("se_00018");
    setFocusIn();
    CCBSceneQuestStart::fadeInWhite(_ccbBgWhite);
    runAction(CCSequence::create(
        CCDelayTime::create(kReplaceDelaySeconds),
        CCCallFunc::create(this, callfunc_selector(CCBSceneQuestMission::replaceSceneToQuestMap)), nullptr));
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
}

void CCBSceneQuestMission::setFocusIn()
{
    if (_ccbBgWhite) {
        _ccbBgWhite->setVisible(true);
    }
    if (m_areaMap) {
        CCBSceneQuestStart::focusAreaMap(m_areaMap);
        CriManager::sharedCriManager()->stopADXBGM(kMapBgmFade);
    } else {
        CriManager::sharedCriManager()->stopADXBGM(kPlainBgmFade);
    }
}

void CCBSceneQuestMission::replaceSceneToQuestMap() { CCBSceneQuestStart::replaceByQuestMap(this); }

// ---- Leaving ----

void CCBSceneQuestMission::pressedBack(CCObject*)
{
    playSE("se_00003");
    setSeneOut("CCBSceneQuestStart.ccbi");
}

void CCBSceneQuestMission::pressedBackButton(CCObject* sender, CCControlEvent) { pressedBack(sender); }

void CCBSceneQuestMission::keyBackClicked() { pressedBack(nullptr); }

void CCBSceneQuestMission::pressedFooterMenu(CCObject* target)
{
    if (!m_touchOn) {
        return;
    }
    const char* file = reinterpret_cast<const char*>(target);
    setSeneOut(file ? file : "");
}

void CCBSceneQuestMission::setSeneOut(const char* file)
{
    if (m_leaving) {
        return;
    }
    m_leaving = true;
    setTouchEnabled(false);
    m_touchOn = false;
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    m_nextSceneName = file ? file : "";
    runTimeline(sceneOutTimeline(m_nextSceneName));
}

void CCBSceneQuestMission::onExit()
{
    unscheduleAllSelectors();
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

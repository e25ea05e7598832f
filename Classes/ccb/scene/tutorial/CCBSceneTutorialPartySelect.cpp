#include "ccb/scene/tutorial/CCBSceneTutorialPartySelect.h"

#include <cstdio>

#include "ccb/obj/CCBIconTap.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/CCBSceneStatus.h"
#include "ccb/scene/tutorial/CCBSceneTutorialParty.h"
#include "ccb/scene/tutorial/TutorialBars.h"
#include "ccb/scene/tutorial/TutorialRequestLog.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/scenebase/ConnectStatus.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsTutorialFooter.h"
#include "ccb/sceneparts/CCBScenePartsTutorialHeader.h"
#include "ccb/sceneparts/CCBScenePartsTutorialPartySelectList.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "data/DataManagers.h"
#include "data/KvHttpResponseData.h"
#include "data/KvSaveDataManager.h"
#include "data/MessageManager.h"
#include "data/SavePlayerData.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/base/CCLog.h"
#include "engine/ccb/CCBAnimationManager.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCEGLView.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/network/CCHttpResponse.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

namespace {

const char* const kTutorialPartySelectSceneFile = "CCBSceneTutorialPartySelect.ccbi";
const char* const kBoxChange = "box/changeparty";
const char* const kTutorialStep = "update/tutorial";
constexpr int kTutorialPartySelectCaptionIcon = 48;
constexpr int kFooterHighlight = 3;
constexpr int kListKind = 100;
constexpr int kTutorialPartySelectSortMode = 0;
constexpr int kTutorialPartySelectSortImageSet = 0;

SavePlayerData player()
{
    SavePlayerData p;
    save()->getPlayerData(&p);
    return p;
}

float designHeight() { return CCDirector::sharedDirector()->getWinSize().height; }

} // namespace

CCBSceneTutorialPartySelect::~CCBSceneTutorialPartySelect()
{
    CC_SAFE_RELEASE(m_nextParameter);
    releaseBoundMembers(boundMembers());
    CC_SAFE_RELEASE(_ccbFooterTutorial);
    CC_SAFE_RELEASE(_ccbHeaderTutorial);
}

BoundMembers CCBSceneTutorialPartySelect::boundMembers()
{
    return {
        boundMember("_ccbScrollView", _ccbScrollView),
        boundMember("_ccbScenePartsPopStatus", _ccbScenePartsPopStatus),
        boundMember("_ccbLabelHaveCnt", _ccbLabelHaveCnt),
        boundMember("m_ccbScrollBar", m_ccbScrollBar),
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbLabel", _ccbLabel),
        boundMember("_ccbNaviWindow", _ccbNaviWindow),
        boundMember("_ccbIconTap", _ccbIconTap),
    };
}

bool CCBSceneTutorialPartySelect::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                            CCNode* pNode)
{
    if (tutorialbars::bind(this, pTarget, pMemberVariableName, pNode, _ccbHeaderTutorial, _ccbFooterTutorial)) {
        return true;
    }
    if (CCBSceneTutorialIconList::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

CCNode* CCBSceneTutorialPartySelect::getScrollView() { return _ccbScrollView; }

void CCBSceneTutorialPartySelect::onEnter()
{
    CCBSceneTutorialIconList::onEnter();
    m_leaving = false;
    if (_ccbLabel) {
        _ccbLabel->setWidth(CCDirector::sharedDirector()->getOpenGLView()->getDesignResolutionSize().width * 220.f /
                            320.f);
    }
    if (!CriManager::sharedCriManager()->playingBGM()) {
        CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.f);
    }
    setAnimationManager(getUserObject(), this);
    if (_ccbFooterTutorial) {
        _ccbFooterTutorial->setMarqueeText("MS_F_TUTORIAL_QUEST_AREA");
        _ccbFooterTutorial->setMenuItemEnabled(false);
        _ccbFooterTutorial->setAnimation(kFooterHighlight);
    }
    if (_ccbScrollView) {
        _ccbScrollView->setDelegate(this);
    }
    const float height = designHeight();
    if (_ccbScenePartsPopStatus) {
        _ccbScenePartsPopStatus->setDelegate(this);
        _ccbScenePartsPopStatus->setEnabled(false);
        if (height == 480.f || height == 512.f) {
            _ccbScenePartsPopStatus->setPositionY(_ccbScenePartsPopStatus->getPositionY() +
                                                  (height == 480.f ? 8.f : 28.f));
        }
    }
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_62_0", ""));
        _ccbCaption->setResetVisible(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCaptionIcon(kTutorialPartySelectCaptionIcon);
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneTutorialPartySelect::pressedCaptionBack),
                                     menu_selector(CCBSceneTutorialPartySelect::pressedCaptionSort), nullptr);
        _ccbCaption->setBackEnabled(false);
        _ccbCaption->setSortEnabled(false);
    }
    if (_ccbScrollView) {
        if (height == 480.f || height == 512.f) {
            _ccbScrollView->setViewSize(
                CCSize(_ccbScrollView->getViewSize().width, height == 480.f ? 292.8f : 320.f));
        }
        // The list marks its icons (setIconParts) as it fills.
        _ccbScrollView->initList(this, false, kTutorialPartySelectSortMode, kListKind);
        _ccbScrollView->setScrollLock(true);
    }
    if (_ccbCaption) {
        _ccbCaption->setToggleImage(kTutorialPartySelectSortImageSet, save()->getSaveOptionData().sortTarget);
    }
    if (_ccbLabelHaveCnt) {
        char count[32];
        std::snprintf(count, sizeof count, "%d/%d", save()->getMonsterDataNum(), player().boxMax);
        _ccbLabelHaveCnt->setString(count);
    }
    if (_ccbScrollView && m_ccbScrollBar) {
        m_ccbScrollBar->init(_ccbScrollView);
    }
    m_scrollBarReady = true;
    if (getTutorialStep() == kLessonStep) {
        if (_ccbLabel) {
            MessageManager messages;
            CCString* line = messages.getTutorialValue("MS_MYPAGE2_04");
            _ccbLabel->setString(line ? line->getCString() : "");
        }
        if (_ccbCaption) {
            _ccbCaption->setBackEnabled(false);
            _ccbCaption->setBackVisible(false);
            _ccbCaption->setSortVisible(false);
        }
    }
    if (_ccbIconTap) {
        _ccbIconTap->setVisible(false);
    }
}

void CCBSceneTutorialPartySelect::scrollViewDidScroll(CCScrollView* view)
{
    if (m_scrollBarReady && m_ccbScrollBar) {
        m_ccbScrollBar->scrollViewDidScroll(view);
    }
}

void CCBSceneTutorialPartySelect::setGridTouch(bool enabled)
{
    if (_ccbScrollView) {
        _ccbScrollView->setTouchEnabled(enabled);
    }
}

void CCBSceneTutorialPartySelect::runPopTimeline(const char* name)
{
    if (_ccbScenePartsPopStatus) {
        _ccbScenePartsPopStatus->playPopTimeline(name);
    }
}

// ---- Icon taps and the pop-up ----

void CCBSceneTutorialPartySelect::eventTouchEnd(CCObject* sender, CCTouch* touch)
{
    (void)touch;
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(sender);
    if (!icon || !isTouchEnabled() || !_ccbScrollView || !_ccbScrollView->isTouchEnabled() ||
        _ccbScrollView->getMoveFlag() || _ccbScrollView->getTouchLockFlag()) {
        return;
    }
    m_selectedId = icon->getInventoryId();
    if (getTutorialStep() != kLessonStep || icon->getUsing() || icon->getUnselected() ||
        icon->getMonsterID() != CCBScenePartsTutorialPartySelectList::kLessonMonster) {
        return;
    }
    playSE("se_00001");
    if (_ccbScenePartsPopStatus) {
        _ccbScenePartsPopStatus->setParameter(m_selectedId, -1);
    }
    runPopTimeline("ScenePopIn");
    setGridTouch(false);
    if (_ccbNaviWindow) {
        _ccbNaviWindow->setVisible(false);
    }
    _ccbScrollView->removeNavigationCursol();
}

void CCBSceneTutorialPartySelect::completedPopStatusAnimationSequenceNamed(const char* name)
{
    const std::string timeline = name ? name : "";
    if (timeline == "ScenePopIn") {
        if (_ccbScenePartsPopStatus) {
            _ccbScenePartsPopStatus->setEnabled(true);
            if (CCControlButton* bottom = _ccbScenePartsPopStatus->getButtonBottom()) {
                bottom->setEnabled(false);
            }
        }
    } else if (timeline == "ScenePopOut") {
        if (_ccbScenePartsPopStatus) {
            _ccbScenePartsPopStatus->setEnabled(false);
        }
        setGridTouch(true);
    }
}

void CCBSceneTutorialPartySelect::pressedButtonTop(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    if (!isTouchEnabled()) {
        return;
    }
    setTouchEnabled(false);
    if (m_selectedId != -1) {
        playSE("se_00002");
        CCBSceneTutorialParty::changeMember(m_selectedId);
        httpRequestBoxChange();
    }
}

void CCBSceneTutorialPartySelect::pressedButtonMiddle(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    CC_SAFE_RELEASE(m_nextParameter);
    m_nextParameter = CCBSceneStatus::createParameterFromInventoryId(m_selectedId, kTutorialPartySelectSceneFile, "SceneIdle", false);
    CC_SAFE_RETAIN(m_nextParameter);
    m_nextSceneName = "CCBSceneStatus.ccbi";
    playSE("se_00001");
    setGridTouch(false);
    runTimeline("SceneToStatus");
}

void CCBSceneTutorialPartySelect::pressedButtonBottom(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    playSE("se_00003");
    runPopTimeline("ScenePopOut");
}

// ---- Requests ----

void CCBSceneTutorialPartySelect::createPostData(picojson::object& body)
{
    const int slot = player().teamSlot;
    SavePartyData party;
    save()->getPartyDataMemberFromSlotId(slot, &party);
    char key[16];
    std::snprintf(key, sizeof key, "%04d", slot);
    picojson::object parties;
    parties[key] = picojson::value(CCBSceneTutorialParty::partyEntry(party));
    body["changeparty"] = picojson::value(parties);
    body["select_party"] = picojson::value(std::string(key));
}

void CCBSceneTutorialPartySelect::httpRequestBoxChange()
{
    m_lastRequest = kBoxChange;
    picojson::object body;
    createPostData(body);
    tutorial_log::logRequest(kBoxChange, body);
    httpRequest(kBoxChange, &body, this, callfuncND_selector(CCBSceneTutorialPartySelect::onHttpRequestCompleted));
}

void CCBSceneTutorialPartySelect::onHttpRequestCompleted(CCNode* sender, void* response)
{
    (void)sender;
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (!checkResponseError(&reply)) {
        backScene();
    }
}

void CCBSceneTutorialPartySelect::backScene()
{
    if (m_connectStatus->getFlag()) {
        return;
    }
    m_connectStatus->setFlag(true);
    m_connectStatus->setError(false);
    m_connectStatus->setResultCode(0);
    httpRequestTutorialStep();
}

void CCBSceneTutorialPartySelect::httpRequestTutorialStep()
{
    m_lastRequest = kTutorialStep;
    picojson::object step;
    step["tutorial"] = picojson::value(static_cast<double>(kReportedStep));
    picojson::object body;
    body["player"] = picojson::value(step);
    tutorial_log::logRequest(kTutorialStep, body);
    httpRequest(kTutorialStep, &body, this, callfuncND_selector(CCBSceneTutorialPartySelect::onHttpClientCallback));
}

void CCBSceneTutorialPartySelect::onHttpClientCallback(CCNode* sender, void* response)
{
    (void)sender;
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        m_connectStatus->setFlag(false);
        m_connectStatus->setError(true);
    } else {
        backSuccess(&reply);
        m_connectStatus->setFlag(false);
        m_connectStatus->setError(false);
    }
    // Once the scene is leaving its touch stays off.
    if (!m_leaving) {
        setTouchEnabled(true);
    }
}

void CCBSceneTutorialPartySelect::backSuccess(KvHttpResponseData* response)
{
    updateServerData(response);
    if (getTutorialStep() != kLessonStep) {
        return;
    }
    m_leaving = true;
    m_nextSceneName = "CCBSceneTutorialParty.ccbi";
    runTimeline("SceneOut");
    runPopTimeline("SceneIn");
    setTouchEnabled(false);
    if (_ccbCaption) {
        _ccbCaption->setSortEnabled(false);
        _ccbCaption->setBackEnabled(false);
        _ccbCaption->sceneOut();
    }
    setTutorialStep(kReportedStep);
    engine::Log::writef(engine::LogLevel::Info, "tutorial", "member selection: step %d stored", kReportedStep);
}

// ---- Sort, dialogs and timelines ----

void CCBSceneTutorialPartySelect::pressedSort(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    if (!_ccbScrollView) {
        return;
    }
    playSE("se_00001");
    if (m_useDialogs) {
        openSortDialog();
        setGridTouch(false);
        if (_ccbCaption) {
            _ccbCaption->setEnabled(false);
        }
    } else {
        const int target = _ccbScrollView->toggleList();
        if (_ccbCaption) {
            _ccbCaption->setToggleImage(kTutorialPartySelectSortImageSet, target);
        }
    }
}

void CCBSceneTutorialPartySelect::pressedCaptionBack(CCObject* sender) { pressedBack(sender, 0); }

void CCBSceneTutorialPartySelect::pressedCaptionSort(CCObject* sender) { pressedSort(sender, 0); }

void CCBSceneTutorialPartySelect::pressedDialogButtonName(const std::string& name)
{
    CCBSceneTutorialIconList::pressedDialogButtonName(name);
    if (name == "http_errdig_ok") {
        playSE("se_00001");
        if (m_lastRequest == kTutorialStep) {
            backScene();
        } else if (m_lastRequest == kBoxChange) {
            httpRequestBoxChange();
        }
    } else {
        const int target = sortTargetOfButton(name);
        if (target >= 0 && _ccbCaption) {
            _ccbCaption->setToggleImage(kTutorialPartySelectSortImageSet, target);
        }
    }
    setGridTouch(true);
}

void CCBSceneTutorialPartySelect::completeDialogClose(CCObject* dialog)
{
    CCBSceneTutorialIconList::completeDialogClose(dialog);
    if (_ccbCaption) {
        _ccbCaption->setEnabled(true);
    }
}

void CCBSceneTutorialPartySelect::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneTutorialIconList::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIn") {
        setTouchEnabled(true);
    } else if (timeline == "SceneOut" || timeline == "SceneToStatus") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, m_nextParameter);
    }
}

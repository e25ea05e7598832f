#include "ccb/scene/pvp/CCBScenePvpTrialMenu.h"

#include <cstdlib>

#include "battle/pvp/PvpEndlessBattleInfoManager.h"
#include "battle/pvp/PvpGachaManager.h"
#include "battle/pvp/PvpRankLeagueInfoManager.h"
#include "battle/pvp/PvpRewardManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/obj/CCBObjButtonXL.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/pvp/PvpMenuList.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "ccb/sceneparts/CCBScenePartsPvpCampaignMenuItem.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "common/CCLocalizedString.h"
#include "common/JsonRead.h"
#include "common/KvCommon.h"
#include "data/KvHttpClient.h"
#include "data/KvHttpResponseData.h"
#include "data/KvSaveDataManager.h"
#include "data/StateManager.h"
#include "data/TutorialManager.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCTouch.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/network/CCHttpResponse.h"
#include "engine/sprites/CCSpriteFrameCache.h"
#include "engine/textures/CCTextureCache.h"
#include "platform/android/Achievement.h"

using namespace engine;

const char* const CCBScenePvpTrialMenu::kFile = "pvp/CCBScenePvpTrialMenu.ccbi";
const char* const CCBScenePvpTrialMenu::kPartyEditFile = "pvp/CCBScenePvpPartyEdit.ccbi";
const char* const CCBScenePvpTrialMenu::kCampaignInfoFile = "pvp/CCBScenePvpCampaignInfo.ccbi";

namespace {

constexpr int kPvpTrialMenuCaptionIcon = 60;
constexpr float kListViewHeight = 292.8f;
constexpr float kRowPitch = 64.f;
constexpr int kLiveRow = 2;
constexpr int kEndlessRow = 3;
constexpr int kRecordRow = 4;
constexpr int kNaviZ = 999;
const char* const kLogTag = "pvp";

struct RowEntry {
    const char* caption;
    const char* icon;
    const char* scene;
};
const RowEntry kRows[] = {
    {"CCBSCENEPARTSCAPTION_130_0_135", "images/menu/icon_menu_40.png", "pvp/CCBScenePvpPartyEdit.ccbi"},
    {"CCBSCENEPARTSCAPTION_169_0_135", "images/menu/icon_menu_51.png", "pvp/CCBScenePvpRankLeagueBattleMenu.ccbi"},
    {"CCBSCENEPARTSCAPTION_164_0_135", "images/menu/icon_menu_42.png", "pvp/CCBScenePvpRealTimeBattleMenu.ccbi"},
    {"CCBSCENEPARTSCAPTION_156_0_135", "images/menu/icon_menu_59.png", "pvp/CCBScenePvpEndlessBattleMenu.ccbi"},
    {"CCBSCENEPARTSCAPTION_140_0_135", "images/menu/icon_menu_46.png", "pvp/CCBScenePvpRecord.ccbi"},
};
constexpr int kRowKinds = sizeof(kRows) / sizeof(kRows[0]);

bool explained(int state) { return state == 20 || state == 30; }

} // namespace

CCBScenePvpTrialMenu::~CCBScenePvpTrialMenu() = default;

int CCBScenePvpTrialMenu::getFooterTab() const { return CCBScenePartsFooter::kPvp; }

void CCBScenePvpTrialMenu::onEnter()
{
    enterMenu();
    m_ready = false;
    CCSpriteFrameCache::sharedSpriteFrameCache()->removeUnusedSpriteFrames();
    CCTextureCache::sharedTextureCache()->removeUnusedTextures();

    setTouchEnabled(false);
    setFooterUsable(false);
    watchFooter(nullptr, CCBScenePartsFooter::kPvp);
    setUpCaption("CCBSCENEPARTSCAPTION_129_0_135", kPvpTrialMenuCaptionIcon, menu_selector(CCBScenePvpTrialMenu::pressedBack));
    if (_ccbCaption) {
        _ccbCaption->sceneIn();
        _ccbCaption->setBackEnabled(false);
    }
    setListViewHeight();
    PvpEndlessBattleInfoManager::deleteInstance();
    PvpEndlessBattleInfoManager::createInstance();

    m_firstPvp = firstPvpState();
    sendPvpInfo(m_firstPvp, callfuncND_selector(CCBScenePvpTrialMenu::onHttpRequestPvpInfo));
    Achievement::sendAchievementSkill();
    Achievement::sendAchievement();
}

void CCBScenePvpTrialMenu::onExit()
{
    unscheduleAllSelectors();
    if (m_touchHandler) {
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
        m_touchHandler = false;
    }
    PvpMenuListScene::onExit();
}

// ---- The loading chain ----

void CCBScenePvpTrialMenu::onHttpRequestPvpInfo(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (!acceptPvpInfo(reply)) {
        return;
    }
    PvpRankLeagueInfoManager::deleteInstance();
    PvpRankLeagueInfoManager::createInstance();
    requestPartyList(reply, callfuncND_selector(CCBScenePvpTrialMenu::onHttpRequestPartyList));
}

void CCBScenePvpTrialMenu::onHttpRequestPartyList(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (!acceptPartyList(reply)) {
        return;
    }
    picojson::object body;
    httpRequest("pvp/load/getEndlessBattleInfo", &body, this,
                callfuncND_selector(CCBScenePvpTrialMenu::onHttpRequestEndlessInfo));
}

void CCBScenePvpTrialMenu::onHttpRequestEndlessInfo(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponsePvpError(&reply)) {
        return;
    }
    updateServerData(&reply);
    if (PvpSetupManager* pvp = PvpSetupManager::getInstance()) {
        pvp->updateServerTime();
    }
    PvpEndlessBattleInfoManager* endless = PvpEndlessBattleInfoManager::getInstance();
    if (endless) {
        endless->setEndlessInfo(reply);
    }
    m_endlessCount = endless ? static_cast<int>(endless->eventList.size()) : 0;
    if (_ccbFooter) {
        _ccbFooter->setMarqueeText(m_endlessCount > 0 ? "MS_F_PVP_ENDLESS" : "MS_F_PVP");
    }
    createMenuList();
    StateManager::resetScrollState();
    StateManager::resetaScrollState();
    raiseChromeAbove(_ccbScrollView, _ccbCaption);
    runFirstPvpBranch();
}

// ---- The list ----

bool CCBScenePvpTrialMenu::bannerCondition() const
{
    const PvpSetupManager* pvp = PvpSetupManager::getInstance();
    return explained(m_firstPvp) && pvp && (pvp->isExistCampaign() || pvp->isExistRanking());
}

bool CCBScenePvpTrialMenu::challengerCondition() const
{
    const PvpSetupManager* pvp = PvpSetupManager::getInstance();
    return explained(m_firstPvp) && pvp && pvp->isExistChallenge();
}

void CCBScenePvpTrialMenu::createMenuList()
{
    m_items.clear();
    m_banner = nullptr;
    for (int id = 0; id < kRowKinds; ++id) {
        if (id == kEndlessRow && m_endlessCount <= 0) {
            continue;
        }
        MenuItemStruct item;
        item.itemId = id;
        item.name = CCLocalizedString(kRows[id].caption, "");
        item.icon = kRows[id].icon;
        m_items.push_back(item);
    }
    m_rowCount = static_cast<int>(m_items.size());
    if (!_ccbScrollView) {
        return;
    }
    _ccbScrollView->initListItem();
    const bool banner = bannerCondition();
    if (banner) {
        m_banner = CCBScenePartsPvpCampaignMenuItem::create();
        m_banner->setPosition(CCPoint(160.f, 32.f + (m_rowCount + 2) * kRowPitch));
        _ccbScrollView->addListItem(m_banner);
        m_banner->setDelegate(this);
        m_banner->make(nullptr);
    }
    const float a = banner ? -0.8f : 1.f;
    for (MenuItemStruct& item : m_items) {
        auto* button = dynamic_cast<CCBObjButtonXL*>(
            CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(CCBObjButtonXL::kFile));
        if (!button) {
            continue;
        }
        button->setCallBackTargetAndFunc(this, cccontrol_selector(CCBScenePvpTrialMenu::pressedButton));
        button->setButtonName(item.name);
        button->setButtonIcon(item.icon);
        const int slot = item.itemId == kRecordRow && m_endlessCount <= 0 ? kEndlessRow : item.itemId;
        button->setPosition(CCPoint(170.f, 32.f + (m_rowCount - slot - a) * kRowPitch));
        _ccbScrollView->addListItem(button);
        button->setTag(item.itemId);
        item.button = button;
    }
    if (!explained(m_firstPvp)) {
        for (size_t i = 1; i < m_items.size(); ++i) {
            if (m_items[i].button) {
                m_items[i].button->setButtonEnable(false);
            }
        }
    }
    if (banner || challengerCondition()) {
        if (CCBObjButtonXL* league = getRowButton(1)) {
            std::vector<std::string> files;
            std::vector<int64_t> seconds;
            PvpSetupManager::getInstance()->getCpPopupList(files, seconds);
            league->createCpPopUp(files, seconds);
        }
    }
    layoutList();
    std::string rows;
    for (const MenuItemStruct& item : m_items) {
        rows += (rows.empty() ? "" : ", ") + std::to_string(item.itemId) +
                (item.button && !item.button->getButton()->isEnabled() ? " (off)" : "");
    }
    Log::writef(LogLevel::Info, kLogTag, "menu rows %s%s", rows.c_str(),
                m_banner ? (", banner " + m_banner->getBannerFile()).c_str() : "");
}

void CCBScenePvpTrialMenu::layoutList()
{
    _ccbScrollView->setAnchorPoint(CCPoint(0.f, 1.f));
    if (CCNode* container = _ccbScrollView->getContainer()) {
        container->setPosition(CCPoint(0.f, 0.f));
    }
    const float e = bannerCondition() ? 3.2f : 0.f;
    _ccbScrollView->setContentSize(CCSize(320.f, (m_rowCount + e) * kRowPitch));
    CCSize view = _ccbScrollView->getViewSize();
    view.height = kListViewHeight;
    _ccbScrollView->setViewSize(view);
    _ccbScrollView->setContentOffset(
        CCPoint(_ccbScrollView->maxContainerOffset().x, _ccbScrollView->minContainerOffset().y));
    _ccbScrollView->updateInset();
    _ccbScrollView->setDelegate(this);
    if (m_ccbScrollBar) {
        m_ccbScrollBar->init(_ccbScrollView);
    }
    _ccbScrollView->setScrollLock(false);
    m_scrollBarReady = true;
}

CCBObjButtonXL* CCBScenePvpTrialMenu::getRowButton(int itemId) const
{
    for (const MenuItemStruct& item : m_items) {
        if (item.itemId == itemId) {
            return item.button;
        }
    }
    return nullptr;
}

// ---- The first visits ----

void CCBScenePvpTrialMenu::runFirstPvpBranch()
{
    if (m_firstPvp == 30 || (m_firstPvp == 20 && m_endlessCount == 0)) {
        becomeReady();
    } else {
        if (!m_touchHandler) {
            CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
            m_touchHandler = true;
        }
        if (!m_navi) {
            m_navi = dynamic_cast<CCBScenePartsSupportMessage*>(CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(
                "interface/sceneparts/CCBScenePartsSupportMessage.ccbi"));
            if (m_navi) {
                m_navi->setPosition(CCPoint(CCDirector::sharedDirector()->getWinSize().width / 2.f, 123.f));
                m_navi->setAnchorPoint(CCPoint(0.f, 0.f));
                addChild(m_navi, kNaviZ);
            }
        }
        if (m_navi) {
            m_navi->setVisible(true);
            m_navi->showMessage(m_firstPvp == 20 ? kEndlessMessage : kPvpMessage);
            m_naviPages = m_navi->getPageCount() + 1;
            logNaviPage();
        }
        if (_ccbCaption) {
            _ccbCaption->setBackButtonEnabled(false);
        }
        m_busy = true;
        setTouchEnabled(false);
        setFooterUsable(false);
        if (_ccbScrollView) {
            _ccbScrollView->setTouchEnabled(false);
        }
    }
    if (_ccbCaption) {
        _ccbCaption->setBackEnabled(true);
    }
    setKeypadEnabled(true);
    runTimeline("SceneIn");
}

void CCBScenePvpTrialMenu::becomeReady()
{
    setTouchEnabled(true);
    setFooterUsable(true);
    m_ready = true;
    Log::writef(LogLevel::Info, kLogTag, "menu ready");
    CCBSceneLayer::onApplicationPause();
    onApplicationResume();
}

void CCBScenePvpTrialMenu::logNaviPage() const
{
    Log::writef(LogLevel::Info, kLogTag, "navigator says \"%s\", page %zu of %zu", m_navi->shownText().c_str(),
                m_naviPages - m_navi->getPageCount(), m_naviPages);
}

bool CCBScenePvpTrialMenu::naviShown() const { return m_navi && m_navi->isVisible(); }

bool CCBScenePvpTrialMenu::ccTouchBegan(CCTouch*, CCEvent*)
{
    // Touches are never claimed: the navigator only pages on them.
    if (!naviShown()) {
        return false;
    }
    if (m_navi->nextMessage()) {
        logNaviPage();
        return false;
    }
    m_navi->setVisible(true);
    m_busy = true;
    if (_ccbCaption) {
        _ccbCaption->setBackButtonEnabled(true);
    }
    if (!isScheduled(schedule_selector(CCBScenePvpTrialMenu::explanationEnd))) {
        scheduleOnce(schedule_selector(CCBScenePvpTrialMenu::explanationEnd), kExplanationEndDelay);
    }
    return false;
}

void CCBScenePvpTrialMenu::explanationEnd(float)
{
    if (m_navi) {
        m_navi->setVisible(false);
    }
    const int next = m_firstPvp == 20 ? 30 : 20;
    TutorialManager::sharedTutorialManager()->setFirstPVPStep(next);
    KvSaveDataManager::sharedSaveDataManager()->setFirstTutorialState(FIRST_TUTORIAL_PVP, next);
    Log::writef(LogLevel::Info, kLogTag, "explanation over, first_pvp %d", next);
    sendPvpInfo(next, callfuncND_selector(CCBScenePvpTrialMenu::onHttpRequestExplanationEnd));
}

void CCBScenePvpTrialMenu::onHttpRequestExplanationEnd(CCNode*, void*)
{
    m_busy = false;
    if (_ccbScrollView) {
        _ccbScrollView->setTouchEnabled(true);
    }
    becomeReady();
}

void CCBScenePvpTrialMenu::onApplicationResume()
{
    if (m_ready) {
        CCBSceneLayer::onApplicationResume();
    }
}

// ---- Presses ----

bool CCBScenePvpTrialMenu::listMoving() const
{
    return _ccbScrollView &&
           (_ccbScrollView->isDragging() || _ccbScrollView->isTouchMoved() || _ccbScrollView->isGliding());
}

void CCBScenePvpTrialMenu::pressedButton(CCObject* sender, CCControlEvent)
{
    auto* control = dynamic_cast<CCNode*>(sender);
    if (m_busy || !control || listMoving()) {
        return;
    }
    const int tag = control->getTag();
    if (tag < 0 || tag >= kRowKinds) {
        return;
    }
    if (tag == kLiveRow) {
        PvpSetupManager* pvp = PvpSetupManager::getInstance();
        if (!pvp || pvp->isAllEmptyParty()) {
            return;
        }
        pvp->battleKind = 1;
    }
    changeScene(kRows[tag].scene);
}

void CCBScenePvpTrialMenu::pressedListButton(CCDictionary* dict)
{
    if (m_busy || !dict || listMoving() || dict->intForKey("buttonTag") != CCBScenePartsPvpCampaignMenuItem::kDetailTag) {
        return;
    }
    playSE("se_00001");
    changeScene(kCampaignInfoFile);
}

void CCBScenePvpTrialMenu::pressedFooterMenu(CCObject* target) { leaveByFooter(target); }

void CCBScenePvpTrialMenu::pressedBack(CCObject*)
{
    if (naviShown()) {
        return;
    }
    playSE("se_00003");
    pressedFooterMenu(reinterpret_cast<CCObject*>(const_cast<char*>("CCBSceneMyPage.ccbi")));
}

void CCBScenePvpTrialMenu::keyBackClicked()
{
    if (KvHttpClient::sharedKvHttpClient()->getPhpRequestStat() == 1) {
        return;
    }
    pressedBack(nullptr);
}

void CCBScenePvpTrialMenu::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIn" || timeline == "SceneInQuest") {
        if (_ccbFooter) {
            _ccbFooter->setMenuItemEnabled(true);
        }
        return;
    }
    if (timeline != "SceneOut" && timeline != "SceneOutQuest") {
        return;
    }
    CCObject* parameter = m_nextScene == kPartyEditFile ? CCInteger::create(kPartyEditParameter) : nullptr;
    CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextScene.c_str(), nullptr, parameter);
}

void CCBScenePvpTrialMenu::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    if (name == "http_pvp_errdig_ok" || name == "http_errdig_ok") {
        setTouchEnabled(true);
        closeConnectionErrorDialog();
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneMyPage.ccbi", "SceneIn", nullptr);
    }
}

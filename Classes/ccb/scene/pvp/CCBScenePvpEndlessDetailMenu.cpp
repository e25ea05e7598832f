#include "ccb/scene/pvp/CCBScenePvpEndlessDetailMenu.h"

#include "battle/pvp/PvpEndlessBattleInfoManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBObjButtonXL.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/pvp/CCBScenePvpTrialMenu.h"
#include "ccb/scene/pvp/PvpMenuList.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "ccb/sceneparts/CCBScenePartsPvpEndlessDetail.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/KvCommon.h"
#include "data/KvHttpClient.h"
#include "data/KvHttpResponseData.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePlayerData.h"
#include "data/StateManager.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/network/CCHttpResponse.h"
#include "platform/android/Achievement.h"

using namespace engine;

namespace {

const char* const kTopMenu = "pvp/CCBScenePvpTrialMenu.ccbi";
const char* const kEndlessMenu = "pvp/CCBScenePvpEndlessBattleMenu.ccbi";
const char* const kCondition = "pvp/CCBScenePvpEndlessBattleCondition.ccbi";
constexpr int kEndless = 9;
constexpr int kPvpEndlessDetailMenuCaptionIcon = 95;
constexpr int kChromeZ = 255;
constexpr int kListZ = 100;
constexpr int kGoldDialogZ = 150;
constexpr int kLeft = 0;

pvpendlessbattledata::endlesseventdata* selectedEvent()
{
    PvpEndlessBattleInfoManager* endless = PvpEndlessBattleInfoManager::getInstance();
    return endless ? endless->getSelectedEventData() : nullptr;
}

} // namespace

CCBScenePvpEndlessDetailMenu::~CCBScenePvpEndlessDetailMenu()
{
    if (_ccbScrollView && _ccbScrollView->getDelegate() == this) {
        _ccbScrollView->setDelegate(nullptr);
    }
    if (m_goldDialog && m_goldDialog->getDelegate() == this) {
        m_goldDialog->setDelegate(nullptr);
    }
    CC_SAFE_RELEASE(m_goldDialog);
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBScenePvpEndlessDetailMenu::boundMembers()
{
    return {
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbScrollView", _ccbScrollView),
        boundMember("m_ccbScrollBar", m_ccbScrollBar),
    };
}

bool CCBScenePvpEndlessDetailMenu::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                             CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBScenePvpEndlessDetailMenu::setFooterUsable_(bool usable)
{
    if (!_ccbFooter) {
        return;
    }
    _ccbFooter->setMenuItemEnabled(usable);
    _ccbFooter->setEnabledFooterAll(usable);
    _ccbFooter->setEnabledFriend(true);
}

void CCBScenePvpEndlessDetailMenu::onEnter()
{
    CCBSceneLayer::onEnter();
    setAnimationManager(getUserObject(), this);
    CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.0f);
    setKeypadEnabled(false);
    setTouchEnabled(false);
    setFooterUsable_(false);
    if (_ccbFooter) {
        _ccbFooter->setZOrder(kChromeZ);
    }
    if (_ccbHeader) {
        _ccbHeader->setZOrder(kChromeZ);
    }
    Achievement::clear();
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBScenePvpEndlessDetailMenu::pressedFooterMenu));
        _ccbFooter->setMarqueeText("MS_F_PVP_ENDLESS_SELECTED_BATTLE");
        _ccbFooter->setAnimation(CCBScenePartsFooter::kPvp);
    }
    if (_ccbCaption) {
        const pvpendlessbattledata::endlesseventdata* event = selectedEvent();
        _ccbCaption->setCaptionText(event ? event->info.name.c_str() : "");
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBScenePvpEndlessDetailMenu::pressedBack), nullptr,
                                     nullptr);
        _ccbCaption->setCaptionIcon(kPvpEndlessDetailMenuCaptionIcon);
        _ccbCaption->setCaptionBoard(1);
        _ccbCaption->setBackButtonEnabled(false);
    }
    if (_ccbScrollView) {
        CCSize view = _ccbScrollView->getViewSize();
        view.height = pvpmenu::kViewHeight;
        _ccbScrollView->setViewSize(view);
    }
    if (PvpSetupManager* setup = PvpSetupManager::getInstance()) {
        setup->setLevelSyncFlag(0);
        chkGold();
        initMenuList();
        afterBuild_();
    } else {
        loadPvpState_();
    }
}

void CCBScenePvpEndlessDetailMenu::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

void CCBScenePvpEndlessDetailMenu::afterBuild_()
{
    StateManager::resetScrollState();
    StateManager::resetaScrollState();
    const int z = (_ccbScrollView ? _ccbScrollView->getZOrder() : 0) + 1;
    for (CCNode* chrome : {static_cast<CCNode*>(_ccbCaption), static_cast<CCNode*>(_ccbFooter),
                           static_cast<CCNode*>(_ccbHeader)}) {
        if (chrome) {
            chrome->setZOrder(z);
        }
    }
}

// ---- Loading the PvP state ----

void CCBScenePvpEndlessDetailMenu::loadPvpState_()
{
    PvpSetupManager::deleteInstance();
    PvpSetupManager::createInstance();
    picojson::object body;
    body["first_pvp"] = picojson::value(static_cast<double>(CCBScenePvpTrialMenu::firstPvpState()));
    httpRequest("pvp/load/getPvpInfo", &body, this,
                callfuncND_selector(CCBScenePvpEndlessDetailMenu::onHttpRequestPvpInfo));
}

void CCBScenePvpEndlessDetailMenu::onHttpRequestPvpInfo(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponsePvpError(&reply)) {
        return;
    }
    updateServerData(&reply);
    const bool maintenance = reply.getIntegerObject("maintenance_flag") == 1;
    if (maintenance || reply.getIntegerObject("pvp_restriction_flag") != 0) {
        if (maintenance) {
            openPvpMaintenanceDialog("");
        } else {
            openPvpAccountBlockDialog(KvCommon::getUserId().c_str());
        }
        setTouchEnabled(true);
        setKeypadEnabled(true);
        if (_ccbCaption) {
            _ccbCaption->setBackButtonEnabled(true);
        }
        return;
    }
    PvpSetupManager* pvp = pvpmenu::storePvpInfo(reply);
    picojson::object body;
    pvp->createPvpPartyRequestObject(body);
    httpRequest("pvp/party/get_party_list", &body, this,
                callfuncND_selector(CCBScenePvpEndlessDetailMenu::onHttpRequestPvpStart));
}

void CCBScenePvpEndlessDetailMenu::onHttpRequestPvpStart(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponsePvpError(&reply)) {
        return;
    }
    updateServerData(&reply);
    if (PvpSetupManager* pvp = PvpSetupManager::getInstance()) {
        pvp->setPlayerTeamArrayData(reply);
        pvp->setUserInfoData(reply);
    }
    unlock_();
    setKeypadEnabled(true);
    chkGold();
    initMenuList();
    runTimeline("SceneIn");
    afterBuild_();
}

// ---- Building ----

void CCBScenePvpEndlessDetailMenu::chkGold()
{
    SavePlayerData player;
    const int gold = KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player) ? player.coin : 0;
    const pvpendlessbattledata::endlesseventdata* event = selectedEvent();
    if (event && gold >= event->useGold) {
        m_enoughGold = true;
    }
}

void CCBScenePvpEndlessDetailMenu::unlock_()
{
    if (_ccbCaption) {
        _ccbCaption->setBackButtonEnabled(true);
    }
    setTouchEnabled(true);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(true);
        _ccbFooter->setEnabledFooterAll(true);
    }
}

void CCBScenePvpEndlessDetailMenu::setRewardList()
{
    m_panel = dynamic_cast<CCBScenePartsPvpEndlessDetail*>(
        CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(CCBScenePartsPvpEndlessDetail::kFile));
    if (!m_panel || !_ccbScrollView) {
        m_panel = nullptr;
        return;
    }
    m_panel->setPosition(CCPoint(160.f, 230.f));
    if (const pvpendlessbattledata::endlesseventdata* event = selectedEvent()) {
        m_panel->initEndlessReward(*event);
    }
    _ccbScrollView->addListItem(m_panel);
    _ccbScrollView->setZOrder(kListZ);
}

void CCBScenePvpEndlessDetailMenu::initMenuList()
{
    unlock_();
    setRewardList();
    const float frame = m_panel ? m_panel->getFrameHeight() : 0.f;
    MenuItemStruct rows[] = {{0, CCLocalizedString("CCBSCENEPVPENDLESSDETAILMENU_637_00_135", ""),
                              "images/menu/icon_menu_52.png", nullptr}};
    const int n = static_cast<int>(sizeof rows / sizeof rows[0]);
    const pvpendlessbattledata::endlesseventdata* event = selectedEvent();
    m_buttonCount = 0;
    for (int i = 0; i < n && _ccbScrollView; ++i) {
        CCBObjButtonXL* button = pvpmenu::addRow(
            _ccbScrollView, this, cccontrol_selector(CCBScenePvpEndlessDetailMenu::pressedButton), "",
            rows[i].icon.c_str(), CCPoint(170.f, (n - i) * pvpmenu::kRowStep - 32.f + frame + 20.f), rows[i].tag);
        if (!button) {
            continue;
        }
        button->setButtonName(rows[i].name);
        if (i == 0) {
            button->createPvpEndlessBattlePopUp(event ? event->useGold : 0, m_enoughGold);
            m_startButton = button;
        }
        rows[i].button = button;
        ++m_buttonCount;
    }
    resetPosition();
}

void CCBScenePvpEndlessDetailMenu::resetPosition()
{
    if (!_ccbScrollView) {
        return;
    }
    const float frame = m_panel ? m_panel->getFrameHeight() : 0.f;
    if (m_panel) {
        m_panel->setPositionY(frame - 475.f);
    }
    pvpmenu::layOut(_ccbScrollView, m_ccbScrollBar, this, frame + 91.f);
    _ccbScrollView->setScrollLock(false);
    m_scrollBarReady = true;
}

void CCBScenePvpEndlessDetailMenu::scrollViewDidScroll(CCScrollView* view)
{
    if (m_scrollBarReady && m_ccbScrollBar) {
        m_ccbScrollBar->scrollViewDidScroll(view);
    }
}

// ---- Start ----

void CCBScenePvpEndlessDetailMenu::pressedButton(CCObject* sender, CCControlEvent)
{
    auto* button = dynamic_cast<CCNode*>(sender);
    if (m_leaving || !button || !_ccbScrollView || _ccbScrollView->isDragging() || _ccbScrollView->isTouchMoved()) {
        return;
    }
    selectEventButton_(button->getTag());
}

void CCBScenePvpEndlessDetailMenu::selectEventButton_(int)
{
    if (m_goldDialog && m_goldDialog->isOpen()) {
        return;
    }
    if (!m_enoughGold) {
        createNoGoldDialog();
        return;
    }
    if (PvpSetupManager* setup = PvpSetupManager::getInstance()) {
        setup->setBattleStyle(kEndless);
        setup->battleKind = kEndless;
        setup->setIsAttackerSide(true);
        setup->setLevelSyncFlag(0);
    }
    if (PvpEndlessBattleInfoManager* endless = PvpEndlessBattleInfoManager::getInstance()) {
        endless->chkAlreadyClearFlag();
    }
    selectButton_(m_startButton, kCondition, nullptr);
}

void CCBScenePvpEndlessDetailMenu::selectButton_(CCObject*, const std::string& file, CCObject*)
{
    if (m_leaving) {
        return;
    }
    playSE("se_00001");
    leave_(file);
}

void CCBScenePvpEndlessDetailMenu::createNoGoldDialog()
{
    if (m_goldDialog) {
        if (m_goldDialog->getDelegate() == this) {
            m_goldDialog->setDelegate(nullptr);
        }
        m_goldDialog->removeFromParentAndCleanup(true);
        CC_SAFE_RELEASE_NULL(m_goldDialog);
    }
    m_goldDialog = DialogObj::dialogWithFrameNode(this, 1);
    m_goldDialog->retain();
    m_goldDialog->setDelegate(this);
    m_goldDialog->setPosition(CCPoint(160.f, 240.f));
    addChild(m_goldDialog, kGoldDialogZ);
    m_goldDialog->addItemTitleString(CCLocalizedString("CCBSCENEPVPENDLESSDETAILMENU_926_00_135", ""), ccYELLOW,
                                     "title");
    m_goldDialog->addItemString(CCLocalizedString("CCBSCENEPVPENDLESSDETAILMENU_927_0_135", ""), kLeft, kLeft,
                                ccWHITE, "info_1");
    DialogCustomBtnSeting ok[] = {{"OK", "gold_ok", kStrongButton}};
    m_goldDialog->addItemButtonGroupSetings(ok, 1, "button");
    m_goldDialog->open();
    setTouchEnabled(false);
    setFooterUsable_(false);
    if (_ccbCaption) {
        _ccbCaption->setBackButtonEnabled(false);
    }
    if (m_startButton && m_startButton->getButton()) {
        m_startButton->getButton()->setEnabled(false);
        m_startButton->getButton()->setHighlighted(true);
    }
    if (_ccbScrollView) {
        _ccbScrollView->setScrollLock(true);
    }
}

// ---- Dialogs, back and leaving ----

void CCBScenePvpEndlessDetailMenu::pressedDialogButtonName(const std::string& name)
{
    if (name == "gold_ok" && m_goldDialog) {
        m_goldDialog->close();
        setTouchEnabled(true);
        if (m_startButton && m_startButton->getButton()) {
            m_startButton->getButton()->setEnabled(true);
            m_startButton->getButton()->setHighlighted(false);
        }
        if (_ccbScrollView) {
            _ccbScrollView->setScrollLock(false);
        }
        unlock_();
        return;
    }
    if (name == "http_errdig_ok" || name == "http_pvp_errdig_ok") {
        setTouchEnabled(true);
        if (_ccbFooter) {
            _ccbFooter->setMenuItemEnabled(true);
        }
        closeConnectionErrorDialog();
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneMyPage.ccbi", "SceneIn", nullptr);
        return;
    }
    CCBSceneLayer::pressedDialogButtonName(name);
}

void CCBScenePvpEndlessDetailMenu::pressedBack(CCObject*)
{
    playSE("se_00003");
    setKeypadEnabled(false);
    const PvpEndlessBattleInfoManager* endless = PvpEndlessBattleInfoManager::getInstance();
    const bool several = endless && endless->eventList.size() > 1;
    leave_(several ? kEndlessMenu : kTopMenu);
}

void CCBScenePvpEndlessDetailMenu::keyBackClicked()
{
    if (KvHttpClient::sharedKvHttpClient()->getPhpRequestStat() == 1) {
        return;
    }
    pressedBack(nullptr);
}

void CCBScenePvpEndlessDetailMenu::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    const char* file = reinterpret_cast<const char*>(target);
    leave_(file ? file : "");
}

void CCBScenePvpEndlessDetailMenu::leave_(const std::string& file)
{
    if (m_leaving) {
        return;
    }
    m_leaving = true;
    m_nextScene = file;
    setKeypadEnabled(false);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
    runTimeline(sceneOutTimeline(file));
}

void CCBScenePvpEndlessDetailMenu::completedAnimationSequenceNamed(const char* name)
{
    if (menuTimelineEnded(name) == SceneTimeline::kOut) {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextScene.c_str(), nullptr, nullptr);
    }
}

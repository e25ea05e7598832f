#include "ccb/scene/pvp/CCBScenePvpEndlessBattleMenu.h"

#include "battle/pvp/PvpEndlessBattleInfoManager.h"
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
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/KvCommon.h"
#include "data/KvHttpClient.h"
#include "data/KvHttpResponseData.h"
#include "engine/network/CCHttpResponse.h"
#include "platform/android/Achievement.h"

using namespace engine;

namespace {

const char* const kTopMenu = "pvp/CCBScenePvpTrialMenu.ccbi";
const char* const kDetail = "pvp/CCBScenePvpEndlessDetailMenu.ccbi";
constexpr int kCaptionIcon = 95;
constexpr int kChromeZ = 255;

} // namespace

CCBScenePvpEndlessBattleMenu::~CCBScenePvpEndlessBattleMenu()
{
    if (_ccbScrollView && _ccbScrollView->getDelegate() == this) {
        _ccbScrollView->setDelegate(nullptr);
    }
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBScenePvpEndlessBattleMenu::boundMembers()
{
    return {
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbScrollView", _ccbScrollView),
        boundMember("m_ccbScrollBar", m_ccbScrollBar),
    };
}

bool CCBScenePvpEndlessBattleMenu::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                             CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBScenePvpEndlessBattleMenu::onEnter()
{
    CCBSceneLayer::onEnter();
    setAnimationManager(getUserObject(), this);
    CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.0f);
    setTouchEnabled(false);
    setKeypadEnabled(false);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
        _ccbFooter->setEnabledFooterAll(false);
        _ccbFooter->setEnabledFriend(true);
        _ccbFooter->setZOrder(kChromeZ);
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBScenePvpEndlessBattleMenu::pressedFooterMenu));
        _ccbFooter->setAnimation(CCBScenePartsFooter::kPvp);
    }
    if (_ccbHeader) {
        _ccbHeader->setZOrder(kChromeZ);
    }
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_156_0_135", ""));
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBScenePvpEndlessBattleMenu::pressedBack), nullptr,
                                     nullptr);
        _ccbCaption->setBackButtonEnabled(false);
        _ccbCaption->setVisible(false);
        _ccbCaption->setCaptionIcon(kCaptionIcon);
        _ccbCaption->setZOrder(kChromeZ - 1);
    }
    PvpRewardManager::createInstance();
    if (_ccbScrollView) {
        CCSize view = _ccbScrollView->getViewSize();
        view.height = pvpmenu::kViewHeight;
        _ccbScrollView->setViewSize(view);
        _ccbScrollView->setZOrder(kChromeZ - 2);
    }
    Achievement::sendAchievementSkill();
    Achievement::sendAchievement();
    PvpEndlessBattleInfoManager::deleteInstance();
    PvpEndlessBattleInfoManager::createInstance();
    picojson::object body;
    httpRequest("pvp/load/getEndlessBattleInfo", &body, this,
                callfuncND_selector(CCBScenePvpEndlessBattleMenu::onHttpRequestPvpEndlessInfo_));
}

void CCBScenePvpEndlessBattleMenu::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

void CCBScenePvpEndlessBattleMenu::onHttpRequestPvpEndlessInfo_(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponsePvpError(&reply)) {
        return;
    }
    updateServerData(&reply);
    if (PvpSetupManager* setup = PvpSetupManager::getInstance()) {
        setup->updateServerTime();
    }
    PvpEndlessBattleInfoManager* endless = PvpEndlessBattleInfoManager::createInstance();
    endless->setEndlessInfo(reply);
    m_listClock = KvCommon::getServerClock();
    std::vector<pvpendlessbattledata::endlesseventdata> open;
    endless->getEnableEndlessEventList(open, m_listClock);
    if (open.size() == 1) {
        endless->selectedCampaignId = open.front().campaignId;
        setSceneOut(kDetail);
        return;
    }
    if (_ccbCaption) {
        _ccbCaption->setVisible(true);
        _ccbCaption->sceneIn();
    }
    if (open.empty()) {
        setSceneOut(kTopMenu);
        return;
    }
    if (_ccbFooter) {
        _ccbFooter->setMarqueeText("MS_F_PVP_ENDLESS_BATTLE_MENU");
    }
    createMenu_();
    runTimeline("SceneIn");
}

void CCBScenePvpEndlessBattleMenu::createEndlessMenuItemList_(std::vector<MenuItemStruct>& rows)
{
    if (m_listClock == 0) {
        m_listClock = KvCommon::getServerClock();
    }
    rows.clear();
    const PvpEndlessBattleInfoManager* endless = PvpEndlessBattleInfoManager::getInstance();
    if (!endless) {
        return;
    }
    std::vector<pvpendlessbattledata::endlesseventdata> open;
    endless->getEnableEndlessEventList(open, m_listClock);
    for (const pvpendlessbattledata::endlesseventdata& event : open) {
        MenuItemStruct row;
        row.campaignId = event.campaignId;
        row.name = event.info.name;
        row.icon = event.info.iconPath;
        row.highestWinChain = event.highestWinChain;
        row.maxBattleCount = event.info.maxBattleCount;
        row.timeLeft = event.info.endTime - m_listClock;
        rows.push_back(row);
    }
}

void CCBScenePvpEndlessBattleMenu::initMenuList()
{
    std::vector<MenuItemStruct> rows;
    createEndlessMenuItemList_(rows);
    m_rowCount = static_cast<int>(rows.size());
    for (int i = 0; i < m_rowCount && _ccbScrollView; ++i) {
        MenuItemStruct& row = rows[i];
        auto* button = dynamic_cast<CCBObjButtonXL*>(
            CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(CCBObjButtonXL::kFile));
        if (!button) {
            continue;
        }
        button->setCallBackTargetAndFunc(this, cccontrol_selector(CCBScenePvpEndlessBattleMenu::pressedButton));
        button->setButtonName(row.name);
        button->setButtonIcon(row.icon);
        button->setEndlessBattleInfo(row.highestWinChain, row.maxBattleCount, row.timeLeft);
        button->setPosition(CCPoint(170.f, (m_rowCount - i) * pvpmenu::kRowStep - 32.f));
        _ccbScrollView->addListItem(button);
        button->setTag(row.campaignId);
        row.button = button;
    }
    resetPosition();
}

void CCBScenePvpEndlessBattleMenu::resetPosition()
{
    if (!_ccbScrollView) {
        return;
    }
    pvpmenu::layOut(_ccbScrollView, m_ccbScrollBar, this, m_rowCount * pvpmenu::kRowStep);
    _ccbScrollView->setScrollLock(false);
    m_scrollBarReady = true;
}

void CCBScenePvpEndlessBattleMenu::createMenu_()
{
    initMenuList();
    if (_ccbCaption) {
        _ccbCaption->setBackButtonEnabled(true);
    }
    setTouchEnabled(true);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(true);
        _ccbFooter->setEnabledFooterAll(true);
    }
}

void CCBScenePvpEndlessBattleMenu::scrollViewDidScroll(CCScrollView* view)
{
    if (m_scrollBarReady && m_ccbScrollBar) {
        m_ccbScrollBar->scrollViewDidScroll(view);
    }
}

void CCBScenePvpEndlessBattleMenu::pressedButton(CCObject* sender, CCControlEvent)
{
    auto* button = dynamic_cast<CCNode*>(sender);
    if (m_eventChosen || !button || !_ccbScrollView || _ccbScrollView->isDragging() ||
        _ccbScrollView->isTouchMoved()) {
        return;
    }
    playSE("se_00001");
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    if (PvpEndlessBattleInfoManager* endless = PvpEndlessBattleInfoManager::getInstance()) {
        endless->selectedCampaignId = button->getTag();
    }
    selectEndlessEventButton_();
}

void CCBScenePvpEndlessBattleMenu::selectEndlessEventButton_()
{
    m_eventChosen = true;
    if (_ccbScrollView) {
        _ccbScrollView->setTouchEnabled(false);
    }
    setTouchEnabled(false);
    setSceneOut(kDetail);
}

void CCBScenePvpEndlessBattleMenu::pressedBack(CCObject*)
{
    playSE("se_00003");
    setSceneOut(kTopMenu);
}

void CCBScenePvpEndlessBattleMenu::keyBackClicked()
{
    if (KvHttpClient::sharedKvHttpClient()->getPhpRequestStat() == 1) {
        return;
    }
    pressedBack(nullptr);
}

void CCBScenePvpEndlessBattleMenu::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    const char* file = reinterpret_cast<const char*>(target);
    setSceneOut(file ? file : "");
}

void CCBScenePvpEndlessBattleMenu::setSceneOut(const std::string& file)
{
    if (m_leaving) {
        return;
    }
    m_leaving = true;
    setKeypadEnabled(false);
    m_nextScene = file;
    runSceneOut(file, _ccbCaption);
    setTouchEnabled(false);
}

void CCBScenePvpEndlessBattleMenu::completedAnimationSequenceNamed(const char* name)
{
    if (menuTimelineEnded(name) == SceneTimeline::kOut) {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextScene.c_str(), nullptr, nullptr);
    }
}

void CCBScenePvpEndlessBattleMenu::pressedDialogButtonName(const std::string& name)
{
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

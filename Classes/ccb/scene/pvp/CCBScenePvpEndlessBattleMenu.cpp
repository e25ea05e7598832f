#include "ccb/scene/pvp/CCBScenePvpEndlessBattleMenu.h"

#include "battle/pvp/PvpEndlessBattleInfoManager.h"
#include "battle/pvp/PvpRewardManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/obj/CCBObjButtonXL.h"
#include "ccb/scene/pvp/PvpMenuList.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "common/KvCommon.h"
#include "data/KvHttpClient.h"
#include "data/KvHttpResponseData.h"
#include "engine/network/CCHttpResponse.h"
#include "platform/android/Achievement.h"

using namespace engine;

namespace {

const char* const kTopMenu = "pvp/CCBScenePvpTrialMenu.ccbi";
const char* const kDetail = "pvp/CCBScenePvpEndlessDetailMenu.ccbi";
constexpr int kPvpEndlessBattleMenuCaptionIcon = 95;
constexpr int kChromeZ = 255;

} // namespace

CCBScenePvpEndlessBattleMenu::~CCBScenePvpEndlessBattleMenu() = default;

void CCBScenePvpEndlessBattleMenu::onEnter()
{
    enterMenu();
    setTouchEnabled(false);
    setKeypadEnabled(false);
    setFooterUsable(false);
    if (_ccbFooter) {
        _ccbFooter->setZOrder(kChromeZ);
    }
    watchFooter(nullptr, CCBScenePartsFooter::kPvp);
    if (_ccbHeader) {
        _ccbHeader->setZOrder(kChromeZ);
    }
    setUpCaption("CCBSCENEPARTSCAPTION_156_0_135", kPvpEndlessBattleMenuCaptionIcon,
                 menu_selector(CCBScenePvpEndlessBattleMenu::pressedBack));
    if (_ccbCaption) {
        _ccbCaption->setBackButtonEnabled(false);
        _ccbCaption->setVisible(false);
        _ccbCaption->setZOrder(kChromeZ - 1);
    }
    PvpRewardManager::createInstance();
    setListViewHeight();
    if (_ccbScrollView) {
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
    layOutList(m_rowCount * pvpmenu::kRowStep);
    _ccbScrollView->setScrollLock(false);
}

void CCBScenePvpEndlessBattleMenu::createMenu_()
{
    initMenuList();
    if (_ccbCaption) {
        _ccbCaption->setBackButtonEnabled(true);
    }
    setTouchEnabled(true);
    setFooterUsable(true);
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

void CCBScenePvpEndlessBattleMenu::pressedFooterMenu(CCObject* target) { setSceneOut(footerFile(target)); }

void CCBScenePvpEndlessBattleMenu::setSceneOut(const std::string& file) { leave(file); }

void CCBScenePvpEndlessBattleMenu::pressedDialogButtonName(const std::string& name)
{
    if (!leaveOnErrorDialog(name, true)) {
        CCBSceneLayer::pressedDialogButtonName(name);
    }
}

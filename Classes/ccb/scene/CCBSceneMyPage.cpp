#include "ccb/scene/CCBSceneMyPage.h"

#include <cstdint>
#include <cstring>

#include "battle/BattleCharacterAnim.h"
#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBObjIconBadge.h"
#include "ccb/scene/CCBSceneInformation.h"
#include "ccb/scene/friend/CCBSceneFriendsList.h"
#include "ccb/scene/top/CCBSceneLoginBonus.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/scenebase/ConnectStatus.h"
#include "ccb/scenebase/SceneServices.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsMessageText.h"
#include "ccb/sceneparts/CCBScenePartsMonsterStatus.h"
#include "ccb/sceneparts/CCBScenePartsMypageInfoWindow.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/DataTextFormat.h"
#include "common/JsonRead.h"
#include "common/KvCommon.h"
#include "common/LocalizedText.h"
#include "data/BadgeData.h"
#include "data/CampaignDataList.h"
#include "data/DungeonClearInfo.h"
#include "data/KvHttpResponseData.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePartyData.h"
#include "data/SavePlayerData.h"
#include "data/SaveQuestData.h"
#include "data/TipsMessage.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCClock.h"
#include "engine/base/CCLog.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCLayer.h"
#include "engine/network/CCHttpResponse.h"
#include "engine/sprites/CCSprite.h"
#include "map/MapLayer.h"
#include "sprite/SpritePicture.h"

using namespace engine;

const char* const CCBSceneMyPage::kOpenQuestId = "10010301";
int CCBSceneMyPage::MailCount = 0;
int CCBSceneMyPage::InfoCount = 0;

namespace {

const char* const kHome = "CCBSceneMyPage.ccbi";
const char* const kNews = "CCBSceneInformation.ccbi";
constexpr int kQuestCleared = 2;
constexpr int kCampaignZ = 100;
constexpr int kCampaignTextTag = 99;
constexpr float kFadeSeconds = 0.4f;
// The page's log: what entry placed and showed.
const char* const kLogTag = "home";

std::string number(int value) { return DataTextFormat::format("%d", {static_cast<int64_t>(value)}); }

void showBadge(CCBObjIconBadge* badge, CCNode* mark, int count)
{
    if (badge) {
        badge->setNumberString(number(count));
    }
    if (mark) {
        mark->setVisible(count > 0);
    }
}

} // namespace

CCBSceneMyPage::~CCBSceneMyPage()
{
    CC_SAFE_RELEASE(m_rewardDialog);
    CC_SAFE_RELEASE(m_finishDialog);
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBSceneMyPage::boundMembers()
{
    return {
        boundMember("_ccbInfoWindow", _ccbInfoWindow),
        boundMember("_ccbIconBadgeMail", _ccbIconBadgeMail),
        boundMember("_ccbIconBadgeInfo", _ccbIconBadgeInfo),
        boundMember("_ccbTeamLayer", _ccbTeamLayer),
        boundMember("_ccbScriptMailNew", _ccbScriptMailNew),
        boundMember("_ccbScriptInfoNew", _ccbScriptInfoNew),
        boundMember("_ccbCampaignPopNode", _ccbCampaignPopNode),
        boundMember("_ccbRotationBanner", _ccbRotationBanner),
        boundMember("_ccbStampOverview", _ccbStampOverview),
        boundMember("_ccbStatusWindow", _ccbStatusWindow),
    };
}

int CCBSceneMyPage::getFooterTab() const { return CCBScenePartsFooter::kMypage; }

bool CCBSceneMyPage::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

SEL_CCControlHandler CCBSceneMyPage::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedMail:", CCBSceneMyPage::pressedMail);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedInfo:", CCBSceneMyPage::pressedInfo);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedTop:", CCBSceneMyPage::pressedTop);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

void CCBSceneMyPage::onEnter()
{
    CCBSceneLayer::onEnter();
    setKeypadEnabled(false);
    m_leaving = false;
    setAnimationManager(getUserObject(), this);
    CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.f);

    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SavePlayerData player;
    save->getPlayerData(&player);
    if (_ccbFooter) {
        _ccbFooter->setMarqueeText(player.stamina < player.staminaMax ? "MS_F_MYPAGE_2" : "MS_F_MYPAGE_1");
        _ccbFooter->setAnimation(0);
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneMyPage::pressedFooterMenu));
    }
    if (_ccbInfoWindow) {
        _ccbInfoWindow->setCountMonster(save->getMonsterDataNum(), player.boxMax);
        _ccbInfoWindow->setCountFriend(static_cast<int>(CCBSceneFriendsList::m_GuestList.size()), player.friendMax);
        _ccbInfoWindow->setFriendPt(player.friendPt);
        _ccbInfoWindow->setVisible(false);
    }
    Log::writef(LogLevel::Info, kLogTag, "monsters %d/%d, friends %d/%d, friend points %d", save->getMonsterDataNum(),
                player.boxMax, static_cast<int>(CCBSceneFriendsList::m_GuestList.size()), player.friendMax,
                player.friendPt);
    MailCount = BadgeData::getNewMailCount();
    InfoCount = BadgeData::getNewInfoCount();
    showBadge(_ccbIconBadgeMail, _ccbScriptMailNew, MailCount);
    showBadge(_ccbIconBadgeInfo, _ccbScriptInfoNew, InfoCount);
    Log::writef(LogLevel::Info, kLogTag, "badges: mail %d, news %d", MailCount, InfoCount);

    if (_ccbStatusWindow) {
        _ccbStatusWindow->setVisible(false);
    }
    setTeamInfo();

    if (_ccbRotationBanner) {
        SaveQuestData opened;
        const bool unlocked = save->getQuestData(kOpenQuestId, &opened) && opened.state == kQuestCleared;
        _ccbRotationBanner->setVisible(unlocked);
        if (unlocked) {
            _ccbRotationBanner->setDelegate(this);
            _ccbRotationBanner->cue();
        }
    }
    m_overlay = kOverlayNone;
    MapLayer::bTipsDisp = DungeonClearInfo::tipsDisp;
    if (MapLayer::bTipsDisp) {
        openTipsDialog();
    }
    if (_ccbStampOverview) {
        _ccbStampOverview->setDelegate(this);
        _ccbStampOverview->init(CCBSceneLoginBonus::getLoginBonusData());
    }
    setCampaignPopup();
    schedule(schedule_selector(CCBSceneMyPage::setCampaignPopup), kCampaignSeconds);
}

void CCBSceneMyPage::onExit()
{
    setTeamTouches(false);
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    if (_ccbStampOverview) {
        _ccbStampOverview->removeDelegate();
    }
    CCBSceneLayer::onExit();
}

void CCBSceneMyPage::setTouchEnabled(bool enabled)
{
    CCBSceneLayer::setTouchEnabled(enabled);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(enabled);
    }
}

bool CCBSceneMyPage::requestInFlight() const { return m_connectStatus && m_connectStatus->getFlag(); }

void CCBSceneMyPage::setRequestInFlight(bool flight)
{
    if (m_connectStatus) {
        m_connectStatus->setFlag(flight);
    }
}

void CCBSceneMyPage::setBannerTouches(bool enabled)
{
    if (_ccbRotationBanner) {
        _ccbRotationBanner->setTouchEnabled(enabled);
    }
}

void CCBSceneMyPage::setFooterButtons(bool enabled)
{
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabledForButton(enabled);
    }
}

void CCBSceneMyPage::setTeamTouches(bool enabled)
{
    if (!_ccbTeamLayer || !_ccbTeamLayer->getChildren()) {
        return;
    }
    CCArray* figures = _ccbTeamLayer->getChildren();
    for (unsigned int i = 0; i < figures->count(); ++i) {
        if (auto* figure = dynamic_cast<BattleCharacterAnim*>(figures->objectAtIndex(i))) {
            figure->setTouchDelegate(enabled ? this : nullptr);
        }
    }
}

void CCBSceneMyPage::leave(const char* file)
{
    m_nextSceneName = file;
    runTimeline(sceneOutTimeline(m_nextSceneName));
}

void CCBSceneMyPage::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIn" || timeline == "SceneInQuest") {
        setTouchEnabled(true);
    } else if (timeline == "SceneIdle") {
        setKeypadEnabled(true);
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        setKeypadEnabled(false);
        changeScene();
    }
}

void CCBSceneMyPage::changeScene()
{
    if (m_nextSceneName.empty()) {
        return;
    }
    if (m_nextSceneName == kNews) {
        CCBSceneInformation::m_returnSceneFile = kHome;
    }
    CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
}

// ---- Team ----

CCPoint CCBSceneMyPage::teamPlace(int index, const CCSize& layer)
{
    const float w = layer.width;
    const float h = layer.height;
    const CCPoint places[kTeamSize] = {CCPoint(w / 2, 0), CCPoint(w / 4 - 20, 0), CCPoint(3 * w / 4 + 20, 0),
                                       CCPoint(w / 3, h / 2), CCPoint(2 * w / 3, h / 2)};
    return index >= 0 && index < kTeamSize ? places[index] : CCPoint();
}

void CCBSceneMyPage::setTeamInfo()
{
    if (!_ccbTeamLayer) {
        return;
    }
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SavePlayerData player;
    save->getPlayerData(&player);
    SavePartyData party;
    save->getPartyDataFromSlotId(player.teamSlot, &party);
    const int members[kTeamSize] = {party.leader, party.member1, party.member2, party.member3, party.member4};
    for (int k = 0; k < kTeamSize; ++k) {
        m_team[k] = TeamSlot();
        _ccbTeamLayer->removeChildByTag(kMarkerTag - k, true);
        savemonsterdata monster;
        if (members[k] < 0 || !save->getMonsterDataFromInventoryId(members[k], &monster)) {
            continue;
        }
        BattleCharacterAnim* figure = BattleCharacterAnim::create();
        figure->initialize(monster.serialid, true);
        figure->setTouchDelegate(this);
        figure->setPosition(teamPlace(k, _ccbTeamLayer->getContentSize()));
        CCNode* marker = CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile("interface/obj/CCBAttention.ccbi");
        if (marker) {
            marker->setVisible(false);
            const CCPoint effect = figure->getEffectPosition(2);
            marker->setPosition(CCPoint(effect.x, effect.y + 40));
            figure->addChild(marker, 1, kMarkerTag);
        }
        m_team[k].marker = marker;
        m_team[k].inventoryId = members[k];
        m_team[k].masterId = monster.serialid;
        _ccbTeamLayer->addChild(figure, kMarkerTag - k, kMarkerTag - k);
        Log::writef(LogLevel::Info, kLogTag, "team %d: %s%s", k + 1, figure->getFileName().c_str(),
                    figure->getBody() ? "" : " (no animation)");
    }
}

void CCBSceneMyPage::characterTouchEnded(CCNode* character)
{
    if (m_overlay == kOverlayStamps || (m_finishDialog && m_finishDialog->isOpen())) {
        return;
    }
    auto* figure = dynamic_cast<BattleCharacterAnim*>(character);
    if (!figure) {
        return;
    }
    const int slot = kMarkerTag - figure->getTag();
    if (slot < 0 || slot >= kTeamSize) {
        return;
    }
    SceneServices::playSE("se_00004");
    figure->execMotion(1, nullptr);
    if (CCNode* marker = m_team[slot].marker) {
        marker->setVisible(true);
        if (auto* manager = dynamic_cast<CCBAnimationManager*>(marker->getUserObject())) {
            manager->runAnimationsForSequenceNamed("Attention");
        }
    }
    setStatusWindow(slot);
}

void CCBSceneMyPage::setStatusWindow(int slot)
{
    if (_ccbStatusWindow) {
        _ccbStatusWindow->setMonster(m_team[slot].inventoryId);
        _ccbStatusWindow->setVisible(true);
    }
    if (m_campaigns) {
        m_campaigns->setVisible(false);
    }
    unschedule(schedule_selector(CCBSceneMyPage::scheduleCallBack));
    schedule(schedule_selector(CCBSceneMyPage::scheduleCallBack), kStatusSeconds);
}

void CCBSceneMyPage::scheduleCallBack(float)
{
    if (_ccbStatusWindow) {
        _ccbStatusWindow->setVisible(false);
    }
    if (m_campaigns) {
        m_campaigns->setVisible(true);
    }
}

// ---- Campaigns ----

void CCBSceneMyPage::setCampaignPopup(float)
{
    if (m_campaigns) {
        if (_ccbStatusWindow && _ccbStatusWindow->isVisible()) {
            return;
        }
        m_campaigns->removeAllChildrenWithCleanup(true);
    } else {
        if (!_ccbCampaignPopNode) {
            return;
        }
        m_campaigns = CCNode::create();
        m_campaigns->setPosition(CCPoint(120, -100));
        _ccbCampaignPopNode->addChild(m_campaigns);
    }
    const std::vector<CampaignData> campaigns = CampaignDataList::getCampaignDataListForMypage();
    for (size_t i = 0; i < campaigns.size(); ++i) {
        const CampaignData& campaign = campaigns[i];
        if (!campaign.visible) {
            continue;
        }
        CCNode* pop = CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(campaign.popupFile.c_str());
        if (!pop) {
            break;
        }
        const int index = static_cast<int>(i);
        pop->setPosition(CCPoint(-64.f * static_cast<float>(index < 3 ? index : index - 3), index < 3 ? -2.f : -66.f));
        m_campaigns->addChild(pop, kCampaignZ, index);
        CCNode* holder = getChildByTagWithLoop(pop, kCampaignTextTag);
        if (!holder) {
            continue;
        }
        holder->removeAllChildrenWithCleanup(true);
        CCBScenePartsMessageText* line = CCBScenePartsMessageText::create();
        const std::string count = number(campaign.remainCount);
        if (DungeonClearInfo::getCurrentLanguage() == 0) {
            line->append(count.c_str(), ccc3(255, 255, 0), kMTFontSizeS);
            line->append(campaign.remainText.c_str(), ccWHITE, kMTFontSizeSS);
            line->append((" " + text("CCBSCENEMYPAGE_1002_0")).c_str(), ccWHITE, kMTFontSizeSS);
        } else {
            line->append(text("CCBSCENEMYPAGE_1003_0").c_str(), ccWHITE, kMTFontSizeSS);
            line->append(count.c_str(), ccc3(255, 255, 0), kMTFontSizeS);
            line->append(campaign.remainText.c_str(), ccWHITE, kMTFontSizeSS);
        }
        line->setAnchorPoint(CCPoint(0.5f, 0.5f));
        line->setPosition(CCPoint(line->getPositionX() + holder->getContentSize().width / 2, line->getPositionY() + 8));
        holder->addChild(line);
        line->setVisible(true);
    }
    Log::writef(LogLevel::Info, kLogTag, "campaign pop-ups: %u", m_campaigns->getChildrenCount());
}

// ---- Tips ----

int CCBSceneMyPage::getRandomIndexForTips()
{
    const int n = KvMasterDataManager::sharedMasterDataManager()->getTipsDataNum();
    if (n <= 0) {
        return 0;
    }
    const int seconds = Clock::localTime(static_cast<time_t>(KvCommon::getServerClock())).tm_sec;
    return (seconds + KvCommon::getRandom(0, n - 1)) % n + 1;
}

void CCBSceneMyPage::openTipsDialog()
{
    if (m_tips) {
        return;
    }
    setTouchEnabled(false);
    setFooterButtons(false);
    setTeamTouches(false);
    setBannerTouches(false);
    m_tips = dynamic_cast<CCBScenePartsAbandon*>(
        CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(CCBScenePartsAbandon::kFile));
    if (!m_tips) {
        return;
    }
    m_tips->setDelegate(this);
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    m_tips->setPosition(CCPoint(win.width / 2, win.height / 2));
    addChild(m_tips, INT32_MAX);

    m_tips->showNextTip();
    m_overlay = kOverlayTips;
    m_tips->setVisible(true);
    if (auto* manager = dynamic_cast<CCBAnimationManager*>(m_tips->getUserObject())) {
        manager->runAnimationsForSequenceNamed("ScenePopIn");
    }
}

void CCBSceneMyPage::closeTipsDialog()
{
    if (!m_tips) {
        return;
    }
    SceneServices::playSE("se_00001");
    m_tips->setDelegate(nullptr);
    m_tips->setVisible(false);
    m_tips->removeFromParentAndCleanup(true);
    m_tips = nullptr;
    m_overlay = kOverlayNone;
    MapLayer::bTipsDisp = false;
    DungeonClearInfo::tipsDisp = false;
    setFooterButtons(true);
    setTeamTouches(true);
    setBannerTouches(true);
    setTouchEnabled(true);
    if (isViewDateChangeScene() && isDateChanged() && !isOpenDateChangedDialog()) {
        openDateChanged();
        setDateChanged(false);
    }
}

void CCBSceneMyPage::pressedButtonTop(CCObject*, CCControlEvent) { closeTipsDialog(); }

// ---- Buttons ----

void CCBSceneMyPage::pressedMail(CCObject*, CCControlEvent)
{
    if (!isTouchEnabled() || m_overlay != kOverlayNone) {
        return;
    }
    SceneServices::playSE("se_00001");
    setTouchEnabled(false);
    setKeypadEnabled(false);
    leave("CCBSceneFriendsMailbox.ccbi");
}

void CCBSceneMyPage::pressedInfo(CCObject*, CCControlEvent)
{
    if (!isTouchEnabled() || requestInFlight() || m_overlay != kOverlayNone) {
        return;
    }
    setRequestInFlight(true);
    setTouchEnabled(false);
    setKeypadEnabled(false);
    picojson::object body;
    httpRequest("load/information", &body, this, callfuncND_selector(CCBSceneMyPage::onHttpRequestCompleted));
}

void CCBSceneMyPage::onHttpRequestCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    setRequestInFlight(false);
    if (isResponseError(&reply)) {
        setKeypadEnabled(false);
        CCBSceneInformation::m_isHttpError = true;
    } else {
        picojson::object information;
        reply.getObject(information, "information");
        if (!information.empty()) {
            const int announce = JsonRead::num(information, "announce_id");
            CCBSceneInformation::m_htmlString = JsonRead::str(information, "text");
            CCBSceneInformation::m_baseUrlKey = JsonRead::str(information, "dl");
            if (CCBSceneInformation::checkVersion(CCBSceneInformation::m_baseUrlKey.c_str()) ||
                CCBSceneInformation::getViewTag() < announce) {
                CCBSceneInformation::setViewTag(announce);
            }
        }
        updateServerData(&reply);
    }
    CCBSceneInformation::m_returnSceneFile = kHome;
    m_nextSceneName = kNews;
    runTimeline("SceneOut");
}

void CCBSceneMyPage::pressedTop(CCObject*, CCControlEvent)
{
    setBannerTouches(false);
    if (m_leaving) {
        return;
    }
    SceneServices::playSE("se_00001");
    if (!isTouchEnabled() || (_ccbStatusWindow && _ccbStatusWindow->isVisible()) || requestInFlight() ||
        m_overlay != kOverlayNone) {
        return;
    }
    setRequestInFlight(true);
    setTouchEnabled(false);
    setKeypadEnabled(false);
    openConnectionDialog(0.f);
    picojson::object body;
    httpRequest("load/topmessage", &body, this, callfuncND_selector(CCBSceneMyPage::onTopHttpRequestCompleted));
}

void CCBSceneMyPage::onTopHttpRequestCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        setRequestInFlight(false);
        setTouchEnabled(true);
        setKeypadEnabled(true);
        return;
    }
    updateServerData(&reply);
    m_nextSceneName = "CCBSceneTop.ccbi";
    runTimeline("SceneOut");
}

void CCBSceneMyPage::pressedFooterMenu(CCObject* target)
{
    m_leaving = true;
    closeTipsDialog();
    // The footer posts the file name as a plain character string.
    const char* file = reinterpret_cast<const char*>(target);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    setKeypadEnabled(false);
    leave(file ? file : "");
}

void CCBSceneMyPage::eventBannerTouchEnded(const std::string& link)
{
    if (link == "openStampOverview") {
        openStampOverview();
        return;
    }
    setTouchEnabled(false);
    setKeypadEnabled(false);
    m_nextSceneName = link;
    runTimeline("SceneOut");
}

// ---- Stamp card ----

void CCBSceneMyPage::openStampOverview()
{
    setBannerTouches(false);
    setTouchEnabled(false);
    setFooterButtons(false);
    if (_ccbStampOverview) {
        _ccbStampOverview->setVisible(true);
    }
    m_overlay = kOverlayStamps;
}

void CCBSceneMyPage::closeStampOverview()
{
    if (m_rewardDialog && m_rewardDialog->isOpen()) {
        return;
    }
    if (_ccbStampOverview && _ccbStampOverview->isVisible()) {
        _ccbStampOverview->setVisible(false);
    }
    if (_ccbRotationBanner && _ccbRotationBanner->isVisible()) {
        setBannerTouches(true);
    }
    setTouchEnabled(true);
    setFooterButtons(true);
    m_overlay = kOverlayNone;
}

// ---- Leaving for the title ----

void CCBSceneMyPage::keyBackClicked()
{
    if (m_tips && m_tips->isVisible()) {
        return;
    }
    if (_ccbStampOverview && _ccbStampOverview->isVisible()) {
        closeStampOverview();
        return;
    }
    if (m_finishDialog && m_finishDialog->isOpen()) {
        SceneServices::playSE("se_00003");
        closeFinishConfirmDialog();
        finishDialogClosed();
        return;
    }
    openFinishConfirmDialog();
    setBannerTouches(false);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
}

void CCBSceneMyPage::finishDialogClosed()
{
    setTouchEnabled(true);
    setBannerTouches(true);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(true);
    }
}

void CCBSceneMyPage::openFinishConfirmDialog()
{
    if (m_finishDialog && m_finishDialog->isOpen()) {
        return;
    }
    DialogObj* dialog = newBaseDialog(m_finishDialog);
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    dialog->setPosition(CCPoint(win.width / 2, win.height / 2 + 40));
    dialog->addItemTitleString(text("CCBSCENEMYPAGE_893_0"), ccc3(255, 240, 0), "title");
    dialog->addItemString(text("CCBSCENEMYPAGE_894_0"), ccWHITE, "info_1");
    DialogCustomBtnSeting buttons[] = {{text("DIALOGITEMTEXT_132_0"), "buttonFinishConfirmNo", kBlueButton},
                                       {text("DIALOGITEMTEXT_131_0"), "buttonFinishConfirmYes", kStrongButton}};
    dialog->addItemButtonGroupSetings(buttons, 2, "button");
    dialog->open();
    setTouchEnabled(false);
}

void CCBSceneMyPage::closeFinishConfirmDialog()
{
    if (m_finishDialog && m_finishDialog->isOpen()) {
        m_finishDialog->close();
    }
}

void CCBSceneMyPage::callbackFadeOutEnd()
{
    setKeypadEnabled(false);
    leave(m_nextSceneName.c_str());
}

void CCBSceneMyPage::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    if (name == "ok") {
        SceneServices::playSE("se_00001");
        closeTipsDialog();
    } else if (name == "_button_login_bonus_ok") {
        if (m_rewardDialog && m_rewardDialog->isOpen()) {
            m_rewardDialog->close();
        }
    } else if (name == "buttonFinishConfirmYes") {
        SceneServices::playSE("se_00002");
        closeFinishConfirmDialog();
        m_nextSceneName = "CCBSceneTop.ccbi";
        const CCSize win = CCDirector::sharedDirector()->getWinSize();
        CCLayerColor* black = CCLayerColor::create(ccc4(0, 0, 0, 0), win.width, win.height);
        addChild(black, INT32_MAX);
        black->runAction(CCSequence::create(CCFadeIn::create(kFadeSeconds),
                                            CCCallFunc::create(this, callfunc_selector(CCBSceneMyPage::callbackFadeOutEnd)),
                                            nullptr));
    } else if (name == "buttonFinishConfirmNo") {
        SceneServices::playSE("se_00003");
        closeFinishConfirmDialog();
        finishDialogClosed();
    }
}

// The quest selection's dialogs, the ticket request, the ticket icon and count, the campaign
// pop-up and the mission window.

#include <climits>

#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/CCBSceneQuest.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsListQuestMission.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "ccb/sceneparts/CCBScenePartsMessageText.h"
#include "ccb/sceneparts/CCBScenePartsQuestMenuDial.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "common/JsonRead.h"
#include "common/KvCommon.h"
#include "common/LocalizedText.h"
#include "data/CampaignDataList.h"
#include "data/DataManagers.h"
#include "data/GuerrillaTicketQuestList.h"
#include "data/KvHttpResponseData.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MissionManager.h"
#include "data/QuestTicketDataList.h"
#include "data/SavePlayerData.h"
#include "data/SaveQuestData.h"
#include "engine/actions/CCActionEase.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/core/CCDirector.h"
#include "engine/extensions/CCControlButton.h"

using namespace engine;

namespace {

const ccColor3B kRed = {255, 0, 0};
const ccColor3B kTitleGold = {255, 240, 0};
constexpr int kCampaignTextTag = 99;
constexpr int kFontLarge = 3;
constexpr int kFontMedium = 2;
// The ticket icon's x when slid in and out.
constexpr float kTicketInX = 125.f;
constexpr float kTicketOutX = 285.f;
const char* const kTicketIcon = "801";
// The fixed line the two ticket dialogs show twice.
const char* const kTicketPlaceholder = " ";

std::string goodsText(const picojson::object& goods, const char* key) { return JsonRead::str(goods, key); }

} // namespace

void CCBSceneQuest::closeDialog()
{
    if (!m_dialog) {
        return;
    }
    if (m_dialog->isOpen()) {
        m_dialog->close();
    }
    m_dialog->removeFromParentAndCleanup(true);
    m_dialog->setDelegate(nullptr);
    CC_SAFE_RELEASE_NULL(m_dialog);
}

void CCBSceneQuest::openStaminaHealDialog(const char* title, const char* body, const char* buttonName)
{
    closeDialog();
    DialogObj* dialog = newBaseDialog(m_dialog, kDialogAnimeSlideFromRight);
    if (title) {
        dialog->addItemTitleString(text(title), kTitleGold, "title");
    }
    dialog->addItemString(text(body), ccWHITE, "info_1");
    DialogCustomBtnSeting buttons[] = {{"OK", buttonName, kStrongButton}};
    dialog->addItemButtonGroupSetings(buttons, 1, "button");
    dialog->open();
    setFooterButtons(false);
    m_dialTouchEnabled = false;
}

void CCBSceneQuest::fillInventoryOverDialog(DialogObj* dialog)
{
    dialog->addItemTitleString(text("DIALOGITEMTEXT_31_0"), kTitleGold, "title");
    dialog->addItemString(text("DIALOGITEMTEXT_75_0"), ccWHITE, "info_1");
    SavePlayerData player;
    save()->getPlayerData(&player);
    const int owned = save()->getMonsterDataNum();
    if (player.boxMax < owned) {
        dialog->addItemString(DataTextFormat::format(text("DIALOGITEMTEXT_113_0"),
                                                     {static_cast<int64_t>(owned), static_cast<int64_t>(player.boxMax)}),
                              ccWHITE, "info_2");
    }
    DialogCustomBtnSeting buttons[] = {
        {text("DIALOGITEMTEXT_136_0"), "buttonExpansionBox", kStrongButton},
        {text("DIALOGITEMTEXT_142_0"), "buttonPowerUp", kBlueButton},
        {text("DIALOGITEMTEXT_143_0"), "buttonSell", kBlueButton},
    };
    dialog->addItemButtonGroupSetingsWithSize(buttons, 3, "button", CCSize(89, 35));
    SaveQuestData menuQuest;
    const bool powerUpOpen = save()->getQuestData(10010301, &menuQuest) && menuQuest.state == 2;
    dialog->setButtonEnable("buttonPowerUp", powerUpOpen);
    dialog->open();
    dialog->setButtonEnable("buttonPowerUp", powerUpOpen);
}

void CCBSceneQuest::openInventoryOverDialog()
{
    closeDialog();
    fillInventoryOverDialog(newBaseDialog(m_dialog, kDialogAnimeSlideFromRight));
    setFooterButtons(false);
    m_dialTouchEnabled = false;
    if (_ccbDialButtonOn) {
        _ccbDialButtonOn->setEnabled(false);
    }
    if (_ccbDialButtonOff) {
        _ccbDialButtonOff->setEnabled(false);
    }
}

namespace {

// The common head of the two ticket dialogs: icon, title, placeholder lines and count.
void ticketDialogHead(DialogObj* dialog, const std::string& serialId, const ccColor3B& countColour)
{
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    const picojson::object goods = master->getGoodsData(serialId.c_str());
    const std::string icon = goodsText(goods, "icon");
    if (!icon.empty()) {
        dialog->addIconSpriteWithPoint(icon.c_str(), CCPoint(0, 50), 1.f);
    }
    dialog->addItemStringSize(goodsText(goods, "open_title"), 1, 1, ccYELLOW, "info_0", kFontLarge);
    dialog->addItemStringSize(kTicketPlaceholder, 1, 1, ccWHITE, "info_0", kFontMedium);
    dialog->addItemStringSize(kTicketPlaceholder, 1, 1, ccWHITE, "info_0", kFontMedium);
    dialog->addItemString(DataTextFormat::format(text("DIALOGITEMTEXT_88_0"),
                                                 {static_cast<int64_t>(QuestTicketDataList::getQuestTicketCount(serialId))}),
                          countColour, "info_1");
}

} // namespace

void CCBSceneQuest::openQuestTicketCheckDialog(bool, const std::string& serialId)
{
    closeDialog();
    DialogObj* dialog = newBaseDialog(m_dialog);
    ticketDialogHead(dialog, serialId, ccYELLOW);
    const picojson::object goods = KvMasterDataManager::sharedMasterDataManager()->getGoodsData(serialId.c_str());
    dialog->addItemString(goodsText(goods, "conf_text"), ccWHITE, "info_2");
    DialogCustomBtnSeting buttons[] = {{text("DIALOGITEMTEXT_132_0"), "questTicketCheck_no", kBlueButton},
                                       {text("DIALOGITEMTEXT_131_0"), "questTicketCheck_yes", kStrongButton}};
    dialog->addItemButtonGroupSetings(buttons, 2, "button");
    dialog->open();
    setFooterButtons(false);
    m_dialTouchEnabled = false;
}

void CCBSceneQuest::openQuestTicketTicketZeroDialog(const std::string& serialId)
{
    closeDialog();
    DialogObj* dialog = newBaseDialog(m_dialog);
    ticketDialogHead(dialog, serialId, kRed);
    const picojson::object goods = KvMasterDataManager::sharedMasterDataManager()->getGoodsData(serialId.c_str());
    dialog->addItemString(goodsText(goods, "zero_text"), ccWHITE, "info_2");
    DialogCustomBtnSeting buttons[] = {{"OK", "questTicketZero_ok", kStrongButton}};
    dialog->addItemButtonGroupSetings(buttons, 1, "button");
    dialog->open();
    setFooterButtons(false);
    m_dialTouchEnabled = false;
}

void CCBSceneQuest::openQuestTicketReleaseDialog(const std::string& serialId)
{
    closeDialog();
    DialogObj* dialog = newBaseDialog(m_dialog);
    const picojson::object goods = KvMasterDataManager::sharedMasterDataManager()->getGoodsData(serialId.c_str());
    dialog->addItemString(goodsText(goods, "open_text"), ccWHITE, "info_1");
    DialogCustomBtnSeting buttons[] = {{"OK", "questTicketCheck_ok", kStrongButton}};
    dialog->addItemButtonGroupSetings(buttons, 1, "button");
    dialog->open();
    setFooterButtons(false);
    m_dialTouchEnabled = false;
}

void CCBSceneQuest::pressedTicketIcon(CCObject*, CCControlEvent)
{
    if (m_dialog && m_dialog->isOpen()) {
        return;
    }
    openTicketInfoDialog();
}

void CCBSceneQuest::openTicketInfoDialog()
{
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    const QuestTicketData ticket = QuestTicketDataList::getQuestTicketDist(kTicketIcon);
    closeDialog();
    DialogObj* dialog = newBaseDialog(m_dialog);
    dialog->addItemString(master->getGoodsDataName(kTicketIcon), ccYELLOW, "info_0");
    dialog->addItemString(text("DIALOGITEMTEXT_92_0"), ccWHITE, "info_1");
    if (!ticket.next_day.empty()) {
        const int64_t end = ticket.login_bonus_end_time;
        const int64_t now = KvCommon::getServerClock();
        if (end == -1 || end - now > static_cast<int64_t>(kTicketWeekSeconds)) {
            const std::string pieces[] = {text("DIALOGITEMTEXT_93_0"), " " + ticket.next_day,
                                          " " + text("DIALOGITEMTEXT_94_0")};
            const ccColor3B colours[] = {ccWHITE, ccYELLOW, ccWHITE};
            dialog->addItemStringsGroupSetings(pieces, colours, 3, "info2");
        } else {
            const std::string pieces[] = {text("DIALOGITEMTEXT_93_0"),
                                          ticket.next_day + " ~ " + ticket.login_bonus_end_date};
            const ccColor3B colours[] = {ccWHITE, ccYELLOW};
            dialog->addItemStringsGroupSetings(pieces, colours, 2, "info2");
        }
        dialog->addItemString(DataTextFormat::format(text("DIALOGITEMTEXT_96_0"), {ticket.dist_week}), ccWHITE,
                              "info_2");
    }
    dialog->addItemString(DataTextFormat::format(text("DIALOGITEMTEXT_97_0"), {static_cast<int64_t>(ticket.max_count)}),
                          ccWHITE, "info_3");
    DialogCustomBtnSeting buttons[] = {{text("DIALOGITEMTEXT_218_0"), "questTicketZero_ok", kBlueButton}};
    dialog->addItemButtonGroupSetings(buttons, 1, "button");
    dialog->open();
    setFooterButtons(false);
    m_dialTouchEnabled = false;
    if (_ccbScrollView) {
        _ccbScrollView->setTouchEnabled(false);
    }
}

// ---- The ticket request ----

void CCBSceneQuest::requestOpenTicket()
{
    playSE("se_00001");
    picojson::object body;
    body["triggertime"] = picojson::value(static_cast<double>(KvCommon::getServerClock()));
    body["serialid"] = picojson::value(std::to_string(s_questSelection.areaId));
    httpRequest("dungeon/openticketquest", &body, this,
                callfuncND_selector(CCBSceneQuest::onHttpClientOpenTicketCallback));
    closeDialog();
    setFooterButtons(true);
    m_dialTouchEnabled = true;
    if (_ccbScrollView) {
        _ccbScrollView->setTouchEnabled(true);
    }
    setTouchEnabled(true);
}

void CCBSceneQuest::onHttpClientOpenTicketCallback(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        const int code = reply.getResultCode();
        if (code == 85 || code == 86) {
            openConnectErrorDialogFromType(0, code, 0);
        }
        return;
    }
    updateServerData(&reply);
    GuerrillaTicketQuestList::updateGuerrillaTicketData(reply.getStringObject("serialid"),
                                                        JsonRead::num64(reply.getRoot(), "commence_date"),
                                                        JsonRead::num64(reply.getRoot(), "complete_date"));
    std::string opened;
    picojson::object after;
    if (reply.getObject(after, "after_ticket")) {
        opened = JsonRead::str(after, "serialid");
        QuestTicketDataList::setQuestTicketCount(opened, JsonRead::num(after, "count"));
        if (m_dial) {
            m_dial->setMenuTextTicketQuestOpen(opened);
        }
        if (_ccbTicketNumWIndow) {
            _ccbTicketNumWIndow->removeAllChildrenWithCleanup(true);
        }
        setTicketQuestPopup();
    }
    openQuestTicketReleaseDialog(opened);
}

// ---- Ticket icon and count ----

void CCBSceneQuest::setTicketQuestPopup()
{
    if (!_ccbTicketNumWIndow) {
        return;
    }
    _ccbTicketNumWIndow->removeAllChildrenWithCleanup(true);
    CCBScenePartsMessageText* line = CCBScenePartsMessageText::create();
    line->append("X", ccYELLOW, kMTFontSizeM);
    line->append(std::to_string(QuestTicketDataList::getQuestTicketCount(kTicketIcon)).c_str(), ccYELLOW,
                 kMTFontSizeL);
    line->setAnchorPoint(CCPoint(0.5f, 0.5f));
    line->setPosition(CCPoint(40, 2));
    _ccbTicketNumWIndow->addChild(line);
    line->setVisible(true);
}

void CCBSceneQuest::sceneInTicketIcon()
{
    if (_ccbQuestTicketNode) {
        _ccbQuestTicketNode->runAction(CCMoveTo::create(0.2f, CCPoint(kTicketInX, _ccbQuestTicketNode->getPositionY())));
    }
}

void CCBSceneQuest::sceneOutTicketIcon()
{
    if (_ccbQuestTicketNode) {
        _ccbQuestTicketNode->runAction(CCMoveTo::create(0.2f, CCPoint(kTicketOutX, _ccbQuestTicketNode->getPositionY())));
    }
}

// ---- Campaign pop-up ----

void CCBSceneQuest::setCampaignPopup(const GetExpEvenIfQuestFailedCampaignData& record)
{
    if (!record.visible || !_ccbCaption) {
        return;
    }
    if (!m_campaignPopup) {
        m_campaignPopup = CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(record.popupFile.c_str());
        if (!m_campaignPopup) {
            return;
        }
        _ccbCaption->addChild(m_campaignPopup);
    }
    CCNode* holder = getChildByTagWithLoop(m_campaignPopup, kCampaignTextTag);
    if (holder) {
        holder->removeAllChildrenWithCleanup(true);
        CCBScenePartsMessageText* line = CCBScenePartsMessageText::create();
        line->append(text("CCBSCENEQUEST_910_0").c_str(), ccWHITE, kMTFontSizeS);
        line->append(DataTextFormat::format("%d", {static_cast<int64_t>(record.remainCount)}).c_str(), ccYELLOW,
                     kMTFontSizeS);
        line->append(record.remainText.c_str(), ccWHITE, kMTFontSizeS);
        line->setAnchorPoint(CCPoint(0.5f, 0.5f));
        line->setPosition(CCPoint(30, 2));
        holder->addChild(line, 1000);
        line->setVisible(true);
    }
    // Placed by the width of its text holder.
    const float width = (holder ? holder : m_campaignPopup)->getContentSize().width;
    m_campaignPopup->setPosition(CCPoint(width - _ccbCaption->getPositionX() - 30.f, -103.f));
}

void CCBSceneQuest::updateCampaignPopup(float)
{
    m_campaign = CampaignDataList::getGetExpEvenIfQuestFailedCampaignTime();
    setCampaignPopup(m_campaign);
}

// ---- Mission window ----

void CCBSceneQuest::eventDialLongTouch(CCObject*)
{
    if (m_state != kStateQuestDialIdle || !_ccbScrollView || !_ccbScrollView->isTouchEnabled()) {
        return;
    }
    save()->deleteMissionDataFromLocalStrage();
    MissionManager* missions = MissionManager::sharedMissionManager();
    missions->init();
    MissionParam param;
    missions->getParam(param);
    param.firstQuestId = s_questSelection.questId;
    missions->setParam(param);
    save()->setMissionDataFromLocalStrage(param);
    openMissionWindow();
    setTouchEnabled(false);
    m_dialTouchEnabled = false;
    _ccbScrollView->setTouchEnabled(false);
}

void CCBSceneQuest::openMissionWindow()
{
    if (!_ccbMissionWindow) {
        return;
    }
    if (_ccbMissionScrollView) {
        if (!m_missionBuilt) {
            m_missionList = dynamic_cast<CCBScenePartsListQuestMission*>(_ccbMissionScrollView->getContainer());
            if (m_missionList) {
                _ccbMissionScrollView->setDelegate(this);
                _ccbMissionScrollView->setTouchLockFlag(true);
                m_missionList->reloadContainer();
                _ccbMissionScrollView->setContentOffset(_ccbMissionScrollView->minContainerOffset(), false);
            }
            m_missionBuilt = true;
        } else if (m_missionList) {
            m_missionList->reloadContainer();
            if (_ccbMissionScrollBar) {
                _ccbMissionScrollBar->init(_ccbMissionScrollView);
            }
        }
    }
    _ccbMissionWindow->setVisible(true);
    _ccbMissionWindow->setScale(0.f);
    _ccbMissionWindow->runAction(CCEaseOut::create(CCScaleTo::create(0.2f, 1.f), 0.2f));
}

void CCBSceneQuest::closeMissionWindow()
{
    if (!_ccbMissionWindow) {
        return;
    }
    playSE("se_00001");
    _ccbMissionWindow->runAction(
        CCSequence::create(CCEaseIn::create(CCScaleTo::create(0.1f, 0.3f), 0.1f),
                           CCCallFuncN::create(this, callfuncN_selector(CCBSceneQuest::missionClosed)), nullptr));
}

void CCBSceneQuest::missionClosed(CCNode*)
{
    if (_ccbMissionWindow) {
        _ccbMissionWindow->setVisible(false);
    }
    setTouchEnabled(true);
    m_dialTouchEnabled = true;
    if (_ccbScrollView) {
        _ccbScrollView->setTouchEnabled(true);
    }
}

void CCBSceneQuest::pressedCloseMission(CCObject*, CCControlEvent) { closeMissionWindow(); }

// ---- Dialog buttons ----

void CCBSceneQuest::pressedDialogButtonName(const std::string& name)
{
    auto touchOn = [this] {
        setFooterButtons(true);
        setTouchEnabled(true);
        m_dialTouchEnabled = true;
        if (_ccbScrollView) {
            _ccbScrollView->setTouchEnabled(true);
        }
    };
    if (name == "StaminaUpperShortage_Ok" || name == "buttonStaminaHealCancel" || name == "questTicketZero_ok" ||
        name == "questTicketCheck_ok" || name == "questTicketCheck_no") {
        playSE("se_00001");
        closeDialog();
        touchOn();
    } else if (name == "buttonExpansionBox" || name == "buttonPowerUp" || name == "buttonSell") {
        playSE("se_00001");
        closeDialog();
        leaveFor(name == "buttonExpansionBox" ? "CCBSceneShopExpansionBox.ccbi"
                 : name == "buttonPowerUp"    ? "CCBScenePowerUpBaseSelect.ccbi"
                                              : "CCBSceneWarriorSell.ccbi");
    } else if (name == "http_errdig_ok") {
        playSE("se_00001");
        leaveFor("CCBSceneMyPage.ccbi");
    } else if (name == "questTicketCheck_yes") {
        requestOpenTicket();
    }
    CCBSceneLayer::pressedDialogButtonName(name);
}

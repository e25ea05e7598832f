// The battle menu's own battle-code road: the code request and its code dialog (host), the
// code-input dialog and the code check (joiner), the rival found on the channel, the rival
// dialog, the battle request and its acceptance.

#include "ccb/scene/pvp/CCBScenePvpRealTimeBattleMenu.h"
#include "common/LocalizedText.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "data/MonsterParameter.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/dialog/DialogItemCheckBox.h"
#include "ccb/dialog/DialogItemCondition.h"
#include "ccb/dialog/DialogItemEditBoxObj.h"
#include "ccb/dialog/DialogItemToggleBox.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/pvp/PvpChannelWatch.h"
#include "ccb/scene/pvp/PvpRealTimeMessage.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "common/JsonRead.h"
#include "common/KvCommon.h"
#include "common/KvSettings.h"
#include "platform/android/ActivityIndicator.h"
#include "platform/android/BrowserLauncher.h"
#include "platform/android/NativeCooperarion.h"
#include "data/ConnectionStateManager.h"
#include "data/KvHttpResponseData.h"
#include "data/KvSaveDataManager.h"
#include "data/PvpInfo.h"
#include "engine/core/CCDirector.h"

using namespace engine;

namespace {

const char* const kConfirmFile = "pvp/CCBScenePvpBattlePlayerConfirm.ccbi";
const char* const kStrong = "interface/dialog/CCBDialogBtnStrongObj.ccbi";
const char* const kBlue = "interface/dialog/CCBDialogBtnBlueObj.ccbi";
const char* const kCodeEditBox = "_codeInputDialogTagEditBox";
constexpr int kHostCaptionIcon = 90;
constexpr int kJoinCaptionIcon = 79;
constexpr int kCodeLength = 8;
constexpr int kCodeInputMode = 5;
const ccColor3B kBlueLine = {0, 0, 255};

std::string orDefaultComment(const std::string& comment)
{
    return comment.empty() ? text("PVPBATTLEINFODATASTRUCT_127_0_135") : comment;
}

} // namespace

void CCBScenePvpRealTimeBattleMenu::showFullScreenDialog_(const char* captionKey, int icon)
{
    setButtonsEnable(false);
    if (m_ccbScrollBar) {
        m_ccbScrollBar->setVisible(false);
    }
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(text(captionKey).c_str());
        _ccbCaption->setCaptionIcon(icon);
    }
    setBackButton(true);
    m_screenState = 2;
    m_busy = false;
}

void CCBScenePvpRealTimeBattleMenu::removeDiaologObj(DialogObj*& dialog)
{
    if (dialog == m_codeInputDialog) {
        m_codeEditBox = nullptr;
    } else if (dialog == m_optionDialog) {
        m_ruleToggles[0] = m_ruleToggles[1] = m_ruleToggles[2] = nullptr;
        m_friendsOnlyBox = nullptr;
        m_timeCondition = m_levelCondition = nullptr;
    } else if (dialog == m_codeDialog) {
        m_vibrateBox = nullptr;
    }
    dropDialog(dialog);
}

void CCBScenePvpRealTimeBattleMenu::closeAllDialog()
{
    for (DialogObj** slot : {&m_codeInputDialog, &m_searchDialog, &m_codeDialog, &m_errorDialog, &m_optionDialog}) {
        removeDiaologObj(*slot);
    }
}

// ---- The host: the rules ----

void CCBScenePvpRealTimeBattleMenu::openDialogOption()
{
    removeDiaologObj(m_optionDialog);
    DialogObj* dialog = newBaseDialog(m_optionDialog);
    placeCodeDialog_(dialog);
    PvpSetupManager* setup = PvpSetupManager::createInstance();
    dialog->addItemString(text("CCBSCENEPVPREALTIMEBATTLEMENU_1198_0"), "info_1");
    setup->setTimerCounter(30.f);
    setup->setLevelSyncVal(10.f);
    m_timeCondition = dialog->addItemCondition("info_1_1");
    m_timeCondition->setMyType(kDialogConditionTimer);
    if (CCBDialogConditionObj* arrows = m_timeCondition->getConditionObj()) {
        arrows->setCcbTextVal(DataTextFormat::format("%s: %d%s", {text("CCBSCENEPVPREALTIMEBATTLEMENU_1093_01_135"),
                                                                  int64_t{30}, text("CCBSCENEPVPREALTIMEBATTLEMENU_1217_0")})
                                  .c_str());
    }
    dialog->addItemOptionToggleGroupSetings_2(text("CCBSCENEPVPREALTIMEBATTLEMENU_1228_0"), "group_1", 25.f);
    const char* const titles[] = {"CCBSCENEPVPREALTIMEBATTLEMENU_1235_0", "CCBSCENEPVPREALTIMEBATTLEMENU_1240_0",
                                  "CCBSCENEPVPREALTIMEBATTLEMENU_1245_0"};
    for (int i = 0; i < 3; ++i) {
        const std::string id = "toggle" + std::to_string(i + 1);
        m_ruleToggles[i] = dialog->addItemToggleBoxSetingsPading(text(titles[i]), id, 15.f, "group_1", i == 0);
        m_ruleToggles[i]->setPositionX(-80.f);
        m_ruleToggles[i]->setDelegate(this);
    }
    setup->setLevelSyncFlag(0);
    m_levelCondition = dialog->addItemCondition("info_3");
    m_levelCondition->setMyType(kDialogConditionLevel);
    m_levelCondition->setselectLv(false);
    m_levelCondition->disbaleAllArrow();
    if (CCBDialogConditionObj* arrows = m_levelCondition->getConditionObj()) {
        arrows->setCcbTextVal("Lv10");
    }
    dialog->addItemOptionToggleGroupSetings_2_NoLine("", "group_2", 20.f);
    m_friendsOnlyBox = dialog->addItemCheckBoxSetings(text("CCBSCENEPVPREALTIMEBATTLEMENU_1289_0"), "checkbox",
                                                      "group_2", false);
    m_friendsOnlyBox->setPositionX(-80.f);
    m_friendsOnlyBox->setDelegate(this);
    setup->setBlockNonFriend(false);
    DialogCustomBtnSeting start[] = {
        {text("CCBSCENEPVPREALTIMEBATTLEMENU_1303_0"), "DIALOG_BUTTON_START_SEARCH_FRIEND", kStrong}};
    dialog->addItemButtonGroupSetings(start, 1, "button");
    dialog->open();
    const CCSize frame = dialog->getFrameSize();
    dialog->setFrameSize(CCSize(frame.width, frame.height - 15.f));
    showFullScreenDialog_("CCBSCENEPARTSCAPTION_145_0_135", kHostCaptionIcon);
}

void CCBScenePvpRealTimeBattleMenu::placeCodeDialog_(DialogObj* dialog)
{
    const float height = CCDirector::sharedDirector()->getWinSize().height;
    if (height == 480.f || height == 568.f || height == 512.f) {
        dialog->setPosition(CCPoint(160.f, height == 480.f ? 220.f : height == 568.f ? 264.f : 236.f));
    }
}

void CCBScenePvpRealTimeBattleMenu::pressedDialogToggleBox(CCObject* box)
{
    if (!m_levelCondition) {
        return;
    }
    m_levelCondition->setselectLv(false);
    for (DialogItemToggleBox* toggle : m_ruleToggles) {
        toggle->setCheck(false);
    }
    PvpSetupManager* setup = PvpSetupManager::createInstance();
    for (int i = 0; i < 3; ++i) {
        if (reinterpret_cast<CCObject*>(m_ruleToggles[i]->getBox()) != box) {
            continue;
        }
        m_ruleToggles[i]->setCheck(true);
        if (i == 2) {
            m_levelCondition->setselectLv(true);
            m_levelCondition->setLevelArrow();
        } else {
            m_levelCondition->disbaleAllArrow();
        }
        setup->setLevelSyncFlag(i);
    }
}

void CCBScenePvpRealTimeBattleMenu::pressedDialogCheckBox(CCObject* box)
{
    if (m_friendsOnlyBox && reinterpret_cast<CCObject*>(m_friendsOnlyBox->getBox()) == box) {
        PvpSetupManager::createInstance()->setBlockNonFriend(m_friendsOnlyBox->getCheck());
    } else if (m_vibrateBox && reinterpret_cast<CCObject*>(m_vibrateBox->getBox()) == box) {
        m_vibrate = m_vibrateBox->getCheck();
    }
}

// ---- The joiner: the code typed and checked ----

void CCBScenePvpRealTimeBattleMenu::openDialogInputCode()
{
    removeDiaologObj(m_codeInputDialog);
    DialogObj* dialog = newBaseDialog(m_codeInputDialog);
    dialog->setPosition(CCPoint(160.f, 240.f));
    dialog->addItemTitleString(text("CCBSCENEPVPREALTIMEBATTLEMENU_877_0"), "title");
    dialog->addItemString(text("CCBSCENEPVPREALTIMEBATTLEMENU_880_0"), "info_1");
    m_codeEditBox =
        dialog->addItemEditBoxWithInputMode(CCSize(260.f, 32.f), kCodeLength, "", kCodeEditBox, kCodeInputMode, false);
    DialogCustomBtnSeting buttons[] = {{text("DIALOGITEMTEXT_128_0"), "key_codeinput_cancel", kBlue},
                                       {text("CCBSCENEPVPREALTIMEBATTLEMENU_889_0"), "key_codeinput_search_rivals", kStrong}};
    dialog->addItemButtonGroupSetings(buttons, 2, "button");
    dialog->open();
    showFullScreenDialog_("CCBSCENEPARTSCAPTION_146_0_135", kJoinCaptionIcon);
}

void CCBScenePvpRealTimeBattleMenu::onHttpRequestPvpInputBattleCode(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (!codeReplyUsable(reply)) {
        return;
    }
    const picojson::object root = JsonRead::asObject(reply.getRoot());
    m_channelAddress = JsonRead::str(root, "url");
    if (JsonRead::num(root, "battle_code_enable") == 1) {
        m_matchedIds = PvpRealTimeMessage::readIdList(root, "matched_list");
        sendBattleCode();
    } else {
        ConnectionStateManager::getinstance()->finishSocketProcess();
        openDialogError(text("CCBSCENEPVPREALTIMEBATTLEMENU_1689_0").c_str());
    }
}

void CCBScenePvpRealTimeBattleMenu::sendBattleCode()
{
    picojson::object body = PvpRealTimeMessage::createCheckBattleCodeData(m_battleCode);
    body["myinfo"] = picojson::value(PvpRealTimeMessage::createMyInfoData(false));
    openChannelWith(body);
}

bool CCBScenePvpRealTimeBattleMenu::reconnectSock(const std::string& address)
{
    const bool local = address.empty() || address == "localhost";
    return pvpchannel::connect(this, local ? KvSettings::getText(KvSetting::ChannelFallbackHost) : address);
}

// ---- The host: the code asked for and published ----

void CCBScenePvpRealTimeBattleMenu::RequestPvpGetBattleCode()
{
    setBackButton(false);
    picojson::object body;
    httpRequest("pvp/load/getBattleCode", &body, this,
                callfuncND_selector(CCBScenePvpRealTimeBattleMenu::onHttpRequestPvpGetBattleCode));
    m_codeRequestTime = KvCommon::getTimeMilliSeconds();
}

void CCBScenePvpRealTimeBattleMenu::onHttpRequestPvpGetBattleCode(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (!codeReplyUsable(reply)) {
        return;
    }
    const picojson::object root = JsonRead::asObject(reply.getRoot());
    m_battleCode = JsonRead::str(root, "battle_code");
    m_channelAddress = JsonRead::str(root, "url");
    m_friendIds = PvpRealTimeMessage::readIdList(root, "friend_list");
    m_matchedIds = PvpRealTimeMessage::readIdList(root, "matched_list");
    requestBattleCode();
}

void CCBScenePvpRealTimeBattleMenu::requestBattleCode()
{
    openChannelWith(PvpRealTimeMessage::createRequestBattleCodeData(m_battleCode, m_friendIds));
}

void CCBScenePvpRealTimeBattleMenu::openDialogGetbattleCode(const std::string& code, int64_t expiry)
{
    DialogObj* dialog = newBaseDialog(m_codeDialog);
    placeCodeDialog_(dialog);
    char padded[32];
    std::snprintf(padded, sizeof padded, "%12s", code.c_str());
    const std::string lines[] = {text("CCBSCENEPVPREALTIMEBATTLEMENU_1046_0"), padded};
    const ccColor3B colours[] = {ccWHITE, ccYELLOW};
    dialog->addItemStringsGroupSetings(lines, colours, 2, "info_1");
    dialog->addItemString("                    ", kBlueLine, "line");
    const std::time_t at = static_cast<std::time_t>(expiry);
    std::tm local{};
    localtime_r(&at, &local);
    dialog->addItemString(DataTextFormat::format(text("CCBSCENEPVPREALTIMEBATTLEMENU_1079_0"),
                                                 {int64_t{local.tm_hour}, int64_t{local.tm_min}}),
                          "info_2");
    DialogCustomBtnSeting cancel[] = {{text("CCBSCENEPVPREALTIMEBATTLEMENU_1086_0"), "key_getbattle_code_cancle", kBlue}};
    dialog->addItemButtonGroupSetings(cancel, 1, "button");
    m_vibrateBox =
        dialog->addItemCheckBoxSetings(text("CCBSCENEPVPREALTIMEBATTLEMENU_1092_0"), "checkbox", "group_checkbox", true);
    m_vibrateBox->setPositionX(-80.f);
    m_vibrateBox->setDelegate(this);
    m_vibrate = true;
    PvpInfo::setMasterUser(true);
    setTouchEnabled(false);
    dialog->open();
    setFooterDisable();
    showFullScreenDialog_("CCBSCENEPARTSCAPTION_145_0_135", kHostCaptionIcon);
}

// ---- The channel ----

bool CCBScenePvpRealTimeBattleMenu::codeMessage_(const std::string& uri, const picojson::object& message)
{
    ConnectionStateManager* connection = ConnectionStateManager::getinstance();
    if (uri == "receivedbattlecode") {
        setBackButton(true);
        closeConnectionDialogWithBtn();
        const PvpRealTimeMessage::ReceivedBattleCode received = PvpRealTimeMessage::readReceivedBattleCode(message);
        m_battleCode = received.battlecode;
        m_codeValidity = static_cast<float>(received.expiretime) * 1000.f;
        m_expiryWatch = true;
        openDialogGetbattleCode(m_battleCode, received.expiredate);
        if (_ccbFooter) {
            _ccbFooter->setMarqueeText("MS_F_PVP_FRIEND_BATTLE_RECRUIT_WAIT");
        }
        const std::string bytes = picojson::value(message).serialize();
        connection->setPingParameter(bytes.data(), bytes.size());
        connection->setcheckPingTimeOut(false);
        connection->pingNode();
    } else if (uri == "battleready") {
        setBackButton(true);
        closeConnectionDialogWithBtn();
    } else if (uri == "matchedbattlecode") {
        setBackButton(true);
        closeConnectionDialogWithBtn();
        if (!m_searchDialog) {
            removeDiaologObj(m_codeDialog);
            removeDiaologObj(m_codeInputDialog);
            foundRival_(message);
        }
    } else if (uri == "battlerequestaccepted") {
        setBackButton(true);
        closeConnectionDialogWithBtn();
        closeConnectionDialog();
        ActivityIndicator::stopAnimating();
        battleaccepted(message);
    } else if (uri == "battlerequestwaiting") {
    } else if (uri == "battlecodefailed" || uri == "battlerequestfailed") {
        removeDiaologObj(m_searchDialog);
        closeConnectionDialogWithBtn();
        connection->setReasonDiaWithCode(JsonRead::num(message, "reasoncode"));
    } else {
        return false;
    }
    return true;
}

void CCBScenePvpRealTimeBattleMenu::foundRival_(const picojson::object& message)
{
    const PvpRealTimeMessage::MatchedBattleCode matched = PvpRealTimeMessage::readMatchedBattleCode(message);
    const bool firstMatch = pvpchannel::isFirstMatch(m_matchedIds, matched.rivalUserId);
    PvpSetupManager* setup = PvpSetupManager::createInstance();
    setup->setTimerCounter(static_cast<float>(matched.waittime));
    setup->setIsFirstMatch(firstMatch);
    if (m_vibrate && setup->getIsAttackerSide()) {
        NativeCooperarion::vibrate();
    }
    pingWithMatch(message);
    const picojson::object rival = JsonRead::object(message, "rivalinfo");
    const picojson::object battle = JsonRead::object(message, "battleinfo");
    const picojson::object leader = JsonRead::object(rival, "leader");
    m_rival.rank = JsonRead::num(rival, "rank");
    m_rival.serialid = JsonRead::num(leader, "serialId");
    m_rival.monsterlv = JsonRead::num(leader, "lv");
    m_rival.waittime = matched.waittime;
    m_rival.limitLevel = matched.limitLevel;
    m_rival.battleKind = matched.battleKind;
    m_rival.pvp_rank = JsonRead::num(battle, "pvp_rank");
    m_rival.average_mon_level = JsonRead::num(battle, "average_mon_level");
    requestRivalInfo(matched.rivalUserId, callfuncND_selector(CCBScenePvpRealTimeBattleMenu::getrivalinfo));
}

void CCBScenePvpRealTimeBattleMenu::getrivalinfo(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    setBackButton(true);
    if (checkResponsePvpError(&reply)) {
        return;
    }
    updateServerData(&reply);
    const picojson::object root = JsonRead::asObject(reply.getRoot());
    m_rival.username = JsonRead::str(root, "name");
    const std::string comment = JsonRead::str(root, "comment");
    m_rival.comment = comment.empty() ? text("CCBSCENEPVPREALTIMEBATTLEMENU_1711_0") : comment;
    m_rival.pvp_rank = JsonRead::num(root, "pvp_rank");
    m_rival.average_mon_level = JsonRead::num(root, "average_mon_level");
    m_rival.leader_mon_step = JsonRead::num(root, "leader_mon_step");
    openDialogSearch();
    ConnectionStateManager* connection = ConnectionStateManager::getinstance();
    connection->setOtherActionWaitStart(true);
    connection->setOtherActionPassedTime(KvCommon::getTimeMilliSeconds());
}

void CCBScenePvpRealTimeBattleMenu::openDialogSearch()
{
    if (m_errorDialog && m_errorDialog->isOpen()) {
        return;
    }
    PvpSetupManager* setup = PvpSetupManager::createInstance();
    setup->battleKind = m_rival.battleKind / 100;
    setup->setLevelSyncFlag(m_rival.battleKind % 100);
    setup->setLevelSyncVal(static_cast<float>(m_rival.limitLevel));
    DialogObj* dialog = newBaseDialog(m_searchDialog);
    dialog->addItemTitleString(text("CCBSCENEPVPREALTIMEBATTLEMENU_930_0"), "title");
    auto* leader = new MonsterParameter();
    leader->autorelease();
    leader->getMonsterParameterFromSerialId(m_rival.serialid, m_rival.monsterlv);
    dialog->addItemPVPUserInfoBar(m_rival.username, m_rival.rank, m_rival.monsterlv, m_rival.leader_mon_step, 0, 0,
                                  leader, nullptr, "info_1", m_rival.comment, m_rival.pvp_rank,
                                  m_rival.average_mon_level, setup->getLevelSyncFlag() != 0, setup->getIsFirstMatch());

    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SavePlayerData player;
    save->getPlayerData(&player);
    const bool attacker = setup->getIsAttackerSide();
    pvpbattledata::pvpbattleuserinfo& own = attacker ? setup->attackerUserInfo : setup->defenderUserInfo;
    pvpbattledata::pvpbattleuserinfo& rival = attacker ? setup->defenderUserInfo : setup->attackerUserInfo;
    own.name = player.name;
    own.comment = orDefaultComment(save->getPuseMessage());
    own.rank = player.rank;
    rival.name = m_rival.username;
    rival.rank = m_rival.rank;
    rival.comment = orDefaultComment(m_rival.comment);
    rival.averageMonsterLevel = m_rival.average_mon_level;
    rival.pvpRank = m_rival.pvp_rank;

    dialog->addItemString(DataTextFormat::format("%s: %d%s", {text("CCBSCENEPVPREALTIMEBATTLEMENU_1093_01_135"),
                                                              int64_t{m_rival.waittime},
                                                              text("CCBSCENEPVPREALTIMEBATTLEMENU_1093_03_135")}),
                          "info_2");
    const int sync = setup->getLevelSyncFlag();
    std::string rule;
    if (sync == 0) {
        rule = DataTextFormat::format("%s: %s", {text("CCBSCENEPVPREALTIMEBATTLEMENU_982_0"),
                                                 text("CCBSCENEPVPREALTIMEBATTLEMENU_982_1")});
    } else if (sync == 1) {
        rule = DataTextFormat::format("%s: %s", {text("CCBSCENEPVPREALTIMEBATTLEMENU_984_0"),
                                                 text("CCBSCENEPVPREALTIMEBATTLEMENU_984_1")});
    } else {
        rule = DataTextFormat::format("%s: %s%d", {text("CCBSCENEPVPREALTIMEBATTLEMENU_986_0"), std::string("Lv"),
                                                   int64_t{m_rival.limitLevel}});
    }
    dialog->addItemString(rule, "info_3");
    dialog->addItemString(text("CCBSCENEPVPREALTIMEBATTLEMENU_994_0"), "info_2");
    DialogCustomBtnSeting buttons[] = {{text("CCBSCENEPVPREALTIMEBATTLEMENU_1001_0"), "key_search_cancel", kBlue},
                                       {text("CCBSCENEPVPREALTIMEBATTLEMENU_1002_0"), "key_search_ok", kStrong}};
    dialog->addItemButtonGroupSetings(buttons, 2, "button");
    setButtonsEnable(false);
    setTouchEnabled(false);
    m_busy = true;
    dialog->open();
}

void CCBScenePvpRealTimeBattleMenu::battleRequestSend() { send(PvpRealTimeMessage::createBattleRequest(m_battleCode)); }

void CCBScenePvpRealTimeBattleMenu::battleaccepted(const picojson::object& message)
{
    PvpSetupManager::createInstance()->setBattleTag(JsonRead::str(message, "battleTag"));
    m_busy = false;
    changeScene(kConfirmFile);
}

// ---- Sharing the code ----

std::string CCBScenePvpRealTimeBattleMenu::makeCodeString() const
{
    const PvpSetupManager* setup = PvpSetupManager::getInstance();
    if (!setup) {
        return "";
    }
    const int sync = setup->getLevelSyncFlag();
    const std::string level =
        sync == 0   ? text("CCBSCENEPVPREALTIMEBATTLEMENU_1974_0")
        : sync == 1 ? text("CCBSCENEPVPREALTIMEBATTLEMENU_1977_0")
                    : DataTextFormat::format(text("CCBSCENEPVPREALTIMEBATTLEMENU_1980_0"),
                                             {static_cast<int64_t>(setup->getLevelSyncVal())});
    const std::string time = DataTextFormat::format(text("CCBSCENEPVPREALTIMEBATTLEMENU_1988_0"),
                                                    {static_cast<int64_t>(setup->getTimerCounter())});
    const std::string friends = setup->getBlockNonFriend() ? text("CCBSCENEPVPREALTIMEBATTLEMENU_1993_0") : "";
    return DataTextFormat::format("%s%s%s", {level, time, friends});
}

std::string CCBScenePvpRealTimeBattleMenu::makeTwitterHashTag() const
{
    const PvpSetupManager* setup = PvpSetupManager::getInstance();
    const int sync = setup ? setup->getLevelSyncFlag() : -1;
    if (sync == 0) {
        return text("CCBSCENEPVPREALTIMEBATTLEMENU_2009_0");
    }
    if (sync == 1) {
        return text("CCBSCENEPVPREALTIMEBATTLEMENU_2012_0");
    }
    if (sync == 2) {
        return DataTextFormat::format(text("CCBSCENEPVPREALTIMEBATTLEMENU_2015_0"),
                                      {static_cast<int64_t>(setup->getLevelSyncVal())});
    }
    return text("CCBSCENEPVPREALTIMEBATTLEMENU_2004_0");
}

void CCBScenePvpRealTimeBattleMenu::pressedLineButton()
{
    const std::string prefix = KvSettings::getText(KvSetting::ShareLinePrefix);
    const std::string message =
        DataTextFormat::format(text("CCBSCENEPVPREALTIMEBATTLEMENU_1938_0"), {makeCodeString(), m_battleCode});
    if (!prefix.empty() && BrowserLauncher::URLScheme(prefix.c_str(), message.c_str())) {
        m_leftForShare = true;
    }
}

void CCBScenePvpRealTimeBattleMenu::pressedTwitterButton()
{
    const std::string prefix = KvSettings::getText(KvSetting::ShareTweetPrefix);
    const std::string message = DataTextFormat::format(text("CCBSCENEPVPREALTIMEBATTLEMENU_1957_0"),
                                                       {makeCodeString(), m_battleCode, makeTwitterHashTag()});
    if (!prefix.empty() && BrowserLauncher::URLScheme(prefix.c_str(), message.c_str())) {
        m_leftForShare = true;
    }
}

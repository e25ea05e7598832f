#include "ccb/scene/pvp/CCBScenePvpOnlineFriendsList.h"

#include <algorithm>

#include "battle/pvp/PvpSetupManager.h"
#include "battle/pvpbattledata.h"
#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogItemTextObj.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/CCBSceneStatus.h"
#include "ccb/scene/pvp/PvpChannelWatch.h"
#include "ccb/scene/pvp/PvpRivalListView.h"
#include "ccb/scene/pvp/PvpRealTimeMessage.h"
#include "ccb/scene/pvp/PvpRealTimeStart.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsButtonPvpRival.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "common/JsonRead.h"
#include "common/KvCommon.h"
#include "common/LocalizedText.h"
#include "data/BadgeData.h"
#include "data/ConnectionStateManager.h"
#include "data/KvHttpClient.h"
#include "data/KvHttpResponseData.h"
#include "data/MonsterParameter.h"
#include "data/StateManager.h"
#include "engine/base/CCClock.h"
#include "engine/core/CCDirector.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/menu/CCMenuItem.h"
#include "engine/network/CCHttpResponse.h"
#include "platform/android/ActivityIndicator.h"

using namespace engine;
using friendrows::intValue;
using friendrows::textValue;

const char* const CCBScenePvpOnlineFriendsList::kFile = "pvp/CCBScenePvpOnlineFriendsList.ccbi";
const char* const CCBScenePvpOnlineFriendsList::kBattleMenuFile = "pvp/CCBScenePvpRealTimeBattleMenu.ccbi";
const char* const CCBScenePvpOnlineFriendsList::kMatchingMenuFile = "pvp/CCBScenePvpRealTimeMatchingMenu.ccbi";
const char* const CCBScenePvpOnlineFriendsList::kOfflineConfirmFile = "pvp/CCBScenePvpBattleOfflinePlayerConfirm.ccbi";
const char* const CCBScenePvpOnlineFriendsList::kBattleStartFile = "pvp/CCBScenePvpBattleStart.ccbi";

#define ONLINE_KEY(n) "CCBSCENEPVPONLINEFRIENDSLIST_" n "_135"

int CCBScenePvpOnlineFriendsList::keepSortTarget = 0;

namespace {

const char* const kSearchScene = "pvp/CCBScenePvpFriendsSearch.ccbi";
constexpr int kOnlineKind = 11;
constexpr int kStyleRandom = 3;
constexpr int kStyleCondition = 4;
constexpr int kPvpOnlineFriendsListCaptionIcon = 96;
constexpr int kCaptionZ = 254;
constexpr float kReloadTick = 1.f;
constexpr long long kReloadWait = 9;

PvpSetupManager* session() { return PvpSetupManager::getInstance(); }

long long now() { return static_cast<long long>(Clock::wallSeconds()); }

float designHeight() { return CCDirector::sharedDirector()->getWinSize().height; }

} // namespace

CCBScenePvpOnlineFriendsList::~CCBScenePvpOnlineFriendsList()
{
    for (DialogObj** slot :
         {&m_noFriendsDialog, &m_partyConfirmDialog, &m_matchingFailDialog, &m_messageDialog, &m_sortDialog}) {
        dropDialog(*slot);
    }
    releaseBoundMembers(boundMembers());
}

// ---- Scene file ----

BoundMembers CCBScenePvpOnlineFriendsList::boundMembers()
{
    return {
        boundMember("_backGround", _backGround),
    };
}

bool CCBScenePvpOnlineFriendsList::isKind11() const { return session() && session()->battleKind == kOnlineKind; }

// ---- Entry and leaving ----

void CCBScenePvpOnlineFriendsList::onEnter()
{
    CCBSceneButtonList::onEnter();
    setKeypadEnabled(false);
    if (!session()) {
        return;
    }
    enterRivalList();
    showReloadButton(_ccbReloadButton && _ccbReloadButton->isVisible(), false);
    if (_friendRoot) {
        _friendRoot->setVisible(false);
    }
    if (_ccbCaption) {
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBScenePvpOnlineFriendsList::pressedCaptionBack), nullptr,
                                     nullptr);
        _ccbCaption->setGuideVisible(false);
    }
    setTouchEnabled(false);
    if (isKind11()) {
        if (_ccbCaption) {
            _ccbCaption->setCaptionText(text("CCBSCENEPARTSCAPTION_135_0_135").c_str());
            _ccbCaption->setCaptionIcon(kPvpOnlineFriendsListCaptionIcon);
            _ccbCaption->setGuideText("MS_T_PVP_FREE_BATTLE_SELECT_RIVAL");
            _ccbCaption->setGuideVisible(true);
        }
        if (_ccbFooter) {
            _ccbFooter->setMarqueeText("MS_F_PVP_LEAGUE_BATTLE_RIVAL_SELECT");
        }
    }
    if (_ccbCaption) {
        _ccbCaption->setBackEnabled(false);
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->setVisible(false);
    }
    if (m_ccbScrollView) {
        m_ccbScrollView->setDelegate(this);
        const float height = designHeight();
        if (height == 480.f || height == 512.f) {
            CCSize view = m_ccbScrollView->getViewSize();
            view.height = height == 480.f ? 280.f : 310.f;
            m_ccbScrollView->setViewSize(view);
        }
    }
    setListTouchEnabled(false);
    if (_ccbLabelHaveCnt) {
        _ccbLabelHaveCnt->setVisible(false);
    }
    m_sortTarget = keepSortTarget;
    showReloadButton(false, false);
    setTouchEnabled(false);
    if (isKind11()) {
        sendQuickMatchInfo();
    }
    pvprivallist::restoreScroll(m_ccbScrollView);
    scheduleUpdate();
    setTouchEnabled(false);
}

void CCBScenePvpOnlineFriendsList::leaveDelegate()
{
    GameWebSocket* socket = GameWebSocket::sharedManager();
    if (socket->getDelegate() == this) {
        socket->setDelegate(nullptr);
    }
}

void CCBScenePvpOnlineFriendsList::onExit()
{
    leaveRivalList();
    leaveDelegate();
    CCBSceneButtonList::onExit();
}

void CCBScenePvpOnlineFriendsList::cleanup()
{
    leaveDelegate();
    CCBSceneButtonList::cleanup();
}

void CCBScenePvpOnlineFriendsList::setSeneOut(const char* sceneFile)
{
    if (m_leaving) {
        return;
    }
    m_leaving = true;
    CCBSceneButtonList::setSeneOut(sceneFile);
    const std::string file = sceneFile ? sceneFile : "";
    m_nextSceneName = file;
    runTimeline(sceneOutTimeline(file));
    if (_ccbReloadButton && _ccbReloadButton->isVisible()) {
        _ccbReloadButton->setEnabled(false);
    }
    closeDialog(m_noFriendsDialog);
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
    setKeypadEnabled(false);
    setTouchEnabled(false);
}

void CCBScenePvpOnlineFriendsList::pressedBack(CCObject*, CCControlEvent)
{
    if (!m_touchOn) {
        return;
    }
    ConnectionStateManager::getinstance()->finishSocketProcess();
    m_nextTimelineName = "SceneIn";
    if (isKind11()) {
        session()->setLevelSyncFlag(0);
        session()->setLevelSyncVal(0.f);
        setSeneOut(kOfflineConfirmFile);
    }
    setTouchEnabled(false);
    playSE("se_00003");
}

void CCBScenePvpOnlineFriendsList::keyBackClicked()
{
    if (KvHttpClient::sharedKvHttpClient()->getPhpRequestStat() == 1) {
        return;
    }
    if (m_noFriendsDialog && m_noFriendsDialog->isOpen()) {
        pressedDialogButtonName("_message_dialog_none_friends_ok");
    } else if (m_messageDialog && m_messageDialog->isOpen()) {
        pressedDialogButtonName("_message_dialog_ok");
    } else if (m_sortDialog && m_sortDialog->isOpen()) {
        sortDialogClose();
    } else {
        pressedBack(nullptr, 0);
    }
}

void CCBScenePvpOnlineFriendsList::pressedFooterMenu(CCObject* target)
{
    if (!m_ready) {
        return;
    }
    closeDialog(m_noFriendsDialog);
    ConnectionStateManager::getinstance()->finishSocketProcess();
    // The footer posts the file name as a plain character string.
    setSeneOut(reinterpret_cast<const char*>(target));
    BadgeData::setNewFriendsCount(0);
}

// ---- The channel and the rows ----

void CCBScenePvpOnlineFriendsList::sendQuickMatchInfo()
{
    picojson::object body;
    body["partyslot"] = picojson::value(static_cast<double>(session()->getSelectedSlot()));
    m_requestInProcess = true;
    httpRequest("pvp/load/get_quick_match_info", &body, this,
                callfuncND_selector(CCBScenePvpOnlineFriendsList::onHttpRequestCompletedGetQuickBattleInfo));
}

picojson::object CCBScenePvpOnlineFriendsList::createMyInfoData() { return PvpRealTimeMessage::createMatchingMyInfo(); }

picojson::object CCBScenePvpOnlineFriendsList::createBattleInfo()
{
    picojson::object info = PvpRealTimeMessage::createBattleInfo({}, false);
    // The list asks with the four rules only.
    info.erase("isBlockDuplicateMonster");
    info.erase("isHpTwice");
    return info;
}

void CCBScenePvpOnlineFriendsList::onHttpRequestCompletedGetQuickBattleInfo(CCNode*, void* response)
{
    m_requestInProcess = false;
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponsePvpError(&reply)) {
        return;
    }
    updateServerData(&reply);
    const picojson::object& root = JsonRead::asObject(reply.getRoot());
    m_assessmentValue = JsonRead::num(root, "assessment_value");
    ConnectionStateManager* connection = ConnectionStateManager::getinstance();
    // Without an address the watch shows the connection error.
    pvpchannel::connect(this, JsonRead::str(root, "url"));
    m_matchedIds = PvpRealTimeMessage::readIdList(root, "matched_list");
    picojson::object body;
    body["uri"] = picojson::value("getoptionmatchinglist");
    PvpRealTimeMessage::addDeviceKeys(body);
    body["myinfo"] = picojson::value(createMyInfoData());
    body["battleinfo"] = picojson::value(createBattleInfo());
    body["assessment_value"] = picojson::value(static_cast<double>(m_assessmentValue));
    connection->setcheckPingTimeOut(true);
    if (_ccbCaption) {
        _ccbCaption->setBackEnabled(false);
    }
    if (session()) {
        session()->setIsWaitMatching(1);
    }
    openConnectionDialogWithBtn(kBattleMenuFile);
    PvpRealTimeMessage::send(body);
}

void CCBScenePvpOnlineFriendsList::onHttpRequestCompletedFirst(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponsePvpError(&reply)) {
        if (_ccbCaption) {
            _ccbCaption->setToggleImage(1, m_sortTarget);
            _ccbCaption->setBackEnabled(true);
        }
        setTouchEnabled(true);
        m_ready = true;
        return;
    }
    if (session()) {
        session()->setFriendListData(reply);
    }
    sceneInFirst();
}

void CCBScenePvpOnlineFriendsList::onOpen() { ConnectionStateManager::getinstance()->setPingPassedTime(KvCommon::getTimeMilliSeconds()); }

void CCBScenePvpOnlineFriendsList::sceneInFirst()
{
    CCBScenePartsListPvpFriendList* list = getList();
    if (session() && session()->getEnemyCount() > 0) {
        showRivalRows();
        enableReloadWhenDue(m_reloadTime);
        if (m_ccbScrollView) {
            m_ccbScrollView->setVisible(true);
        }
        runTimeline("SceneIn");
        if (list) {
            list->callMenuSceneIn(0);
        }
    } else {
        openNoFriendsDialog();
        if (_ccbCaption) {
            _ccbCaption->setToggleImage(1, m_sortTarget);
        }
        showReloadButton(false, false);
    }
    if (_ccbCaption) {
        if (!_ccbCaption->isVisible()) {
            if (_ccbCaption->getParent() == this) {
                reorderChild(_ccbCaption, kCaptionZ);
            }
            _ccbCaption->setVisible(true);
            _ccbCaption->sceneIn();
        }
        _ccbCaption->setBackEnabled(true);
    }
    m_ready = true;
}

void CCBScenePvpOnlineFriendsList::pressedReload(CCObject*)
{
    ConnectionStateManager::getinstance()->finishSocketProcess();
    if (!beginReload()) {
        return;
    }
    if (m_noFriendsDialog && m_noFriendsDialog->isOpen()) {
        m_noFriendsDialog->setButtonEnable("_message_dialog_none_friends_ok", false);
        m_noFriendsDialog->close();
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
        _ccbFooter->setEnabledFooterAll(false);
    }
    playSE("se_00001");
    if (isKind11()) {
        sendQuickMatchInfo();
        runTimeline("SceneListOut");
    }
    schedule(schedule_selector(CCBScenePvpOnlineFriendsList::tick), kReloadTick);
    m_reloadTime = now();
}

void CCBScenePvpOnlineFriendsList::tick(float)
{
    if (now() - m_reloadTime > kReloadWait) {
        if (_ccbReloadButton) {
            _ccbReloadButton->setEnabled(true);
        }
        unschedule(schedule_selector(CCBScenePvpOnlineFriendsList::tick));
    }
}

void CCBScenePvpOnlineFriendsList::selectFriendList(CCBScenePartsListButton* row)
{
    PvpSetupManager* const pvp = session();
    CCBSceneButtonList::pressedListButton(row);
    if (!m_listTouchOn || (m_ccbScrollView && m_ccbScrollView->getMoveFlag()) || !row || !pvp) {
        return;
    }
    setListTouchEnabled(false);
    m_rivalRow = row->getTag();
    CCDictionary* dict = row->getUserInfo();
    m_rivalUserId = intValue(dict, "usrId");
    picojson::object scratch;
    pvp->createBattleDataForRivalTeam(scratch, m_rivalUserId, -1);
    pvp->setRivalLeaderInfo(m_rivalUserId);
    const int kind = intValue(dict, "battlekind");
    pvp->setTimerCounter(static_cast<float>(intValue(dict, "waittime")));
    pvp->battleKind = kind / 100;
    pvp->setLevelSyncFlag(kind % 100);
    pvp->setLevelSyncVal(static_cast<float>(intValue(dict, "limitlevel")));
    pvpbattledata::pvpbattleuserinfo& defender = pvp->defenderUserInfo;
    defender.userId = m_rivalUserId;
    defender.setComment(textValue(dict, "comment"));
    defender.partySlot = intValue(dict, "partyslot");
    defender.rank = intValue(dict, "rank");
    defender.pvpRank = intValue(dict, "pvp_rank");
    defender.name = textValue(dict, "name");
    defender.averageMonsterLevel = intValue(dict, "average_mon_level");
    defender.leaderStep = intValue(dict, "leader_mon_step");
    m_lowestLevel = PvpRealTimeMessage::lowestPartyLevel(intValue(dict, "min_mon_level"));
    m_defenderLeaderLevel = intValue(dict, "leader_level");
    m_defenderLeaderSerialId = intValue(dict, "leader_sid");
    pvp->setTwiceHPFlag(intValue(dict, "is_hp_twice") == 1);
    pvp->setBlockDupulicateMonster(intValue(dict, "is_block_duplicate_monster") == 1);
    setTouchEnabled(false);
    playSE("se_00001");
    showReloadButton(false, false);
    runTimeline("SceneListOut");
    openPartyConfirmDialog_();
}

void CCBScenePvpOnlineFriendsList::showList_(const char* sound)
{
    playSE(sound);
    if (m_ccbScrollBar) {
        m_ccbScrollBar->setVisible(true);
    }
    if (m_ccbScrollView) {
        m_ccbScrollView->setVisible(true);
    }
    if (CCBScenePartsListPvpFriendList* list = getList()) {
        list->callMenuSceneIn(0);
    }
    runTimeline("SceneListIn");
}

// ---- Dialogs ----

void CCBScenePvpOnlineFriendsList::openNoFriendsDialog()
{
    if (!m_noFriendsDialog) {
        DialogObj* dialog = newBaseDialog(m_noFriendsDialog);
        dialog->addItemTitleString(text(ONLINE_KEY("978_0")), 1, 1, ccYELLOW, "title");
        dialog->addItemString(text(ONLINE_KEY("979_0")), 0, 1, ccWHITE, "info_1");
        DialogCustomBtnSeting ok[] = {{"OK", "_message_dialog_none_friends_ok", kStrongButton}};
        dialog->addItemButtonGroupSetings(ok, 1, "button");
    }
    m_noFriendsDialog->open();
}

void CCBScenePvpOnlineFriendsList::openPartyConfirmDialog_()
{
    PvpSetupManager* const pvp = session();
    if (m_partyConfirmDialog && m_partyConfirmDialog->isOpen()) {
        setTouchEnabled(false);
        return;
    }
    DialogObj* dialog = newBaseDialog(m_partyConfirmDialog);
    dialog->addItemTitleString(text(ONLINE_KEY("1637_00")), ccYELLOW, "title");
    const int flag = pvp->getLevelSyncFlag();
    if (flag == 1) {
        m_defenderLeaderLevel = std::min(m_defenderLeaderLevel, m_lowestLevel);
    }
    const pvpbattledata::pvpbattleuserinfo& defender = pvp->defenderUserInfo;
    pvp->setIsFirstMatch(std::find(m_matchedIds.begin(), m_matchedIds.end(), defender.userId) ==
                           m_matchedIds.end());
    auto* leader = new MonsterParameter();
    leader->autorelease();
    leader->getMonsterParameterFromSerialId(m_defenderLeaderSerialId, m_defenderLeaderLevel);
    dialog->addItemPVPUserInfoBar(defender, m_defenderLeaderLevel, 0, 0, leader, nullptr, "info_1", flag != 0,
                                  pvp->getIsFirstMatch());
    dialog->addItemString(DataTextFormat::format(text(ONLINE_KEY("1668_0")),
                                                 {static_cast<int64_t>(pvp->getTimerCounter())}),
                          0, 1, ccWHITE, "info_2");
    std::string rule;
    if (flag == 0) {
        rule = text(ONLINE_KEY("1674_0"));
    } else if (flag == 1) {
        rule = text(ONLINE_KEY("1676_0"));
    } else if (flag == 2) {
        rule = DataTextFormat::format(text(ONLINE_KEY("1678_0")), {static_cast<int64_t>(pvp->getLevelSyncVal())});
    }
    dialog->addItemString(rule, 0, 1, ccWHITE, "info_3");
    if (pvp->getBlockDupulicateMonster()) {
        dialog->addItemString(text(ONLINE_KEY("1707_00")), 0, 1, ccWHITE, "info_4");
    }
    dialog->addItemString(text(ONLINE_KEY("1709_00")), 0, 1, ccWHITE, "info_5");
    DialogCustomBtnSeting buttons[] = {
        {text(ONLINE_KEY("1712_0")), "confirm_no", kBlueButton},
        {text(ONLINE_KEY("1713_0")), "confirm_yes", kStrongButton},
    };
    dialog->addItemButtonGroupSetings(buttons, 2, "button");
    setTouchEnabled(false);
    dialog->open();
}

DialogObj* CCBScenePvpOnlineFriendsList::initDialog_(DialogObj*& slot)
{
    setTouchEnabled(false);
    if (slot && slot->isOpen()) {
        return nullptr;
    }
    DialogObj* dialog = newBaseDialog(slot);
    reorderChild(dialog, 1);
    return dialog;
}

void CCBScenePvpOnlineFriendsList::openMatchingFailDialog_()
{
    DialogObj* dialog = initDialog_(m_matchingFailDialog);
    if (!dialog) {
        return;
    }
    dialog->addItemString(text(ONLINE_KEY("1756_0")), 0, 1, ccWHITE, "info_1");
    DialogCustomBtnSeting ok[] = {{"OK", "matching_ng_ok", kStrongButton}};
    dialog->addItemButtonGroupSetings(ok, 1, "button");
    const float height = designHeight();
    dialog->setPosition(CCPoint(160.f, height == 480.f ? 240.f : height == 568.f ? 284.f : 256.f));
    dialog->open();
}

void CCBScenePvpOnlineFriendsList::openMessageDialog(int type)
{
    static const char* const kTexts[][2] = {
        {ONLINE_KEY("1005_0"), ONLINE_KEY("1006_0")},
        {ONLINE_KEY("1010_0"), ONLINE_KEY("1011_0")},
        {ONLINE_KEY("1015_0"), ONLINE_KEY("1016_0")},
        {ONLINE_KEY("1020_0"), ONLINE_KEY("1021_0")},
    };
    const bool known = type >= 0 && type < 4;
    const std::string title = known ? text(kTexts[type][0]) : std::string();
    const std::string line = known ? text(kTexts[type][1]) : std::string();
    if (m_messageDialog) {
        m_messageTitle->setString(title.c_str());
        m_messageText->setString(line.c_str());
    } else {
        DialogObj* dialog = newBaseDialog(m_messageDialog);
        m_messageTitle = dialog->addItemTitleString(title, ccYELLOW, "title");
        m_messageText = dialog->addItemString(line, 0, 1, ccWHITE, "info_1");
        DialogCustomBtnSeting ok[] = {{"OK", "_message_dialog_ok", kStrongButton}};
        dialog->addItemButtonGroupSetings(ok, 1, "button");
    }
    m_messageDialog->open();
}

void CCBScenePvpOnlineFriendsList::openNoTargetDialog()
{
    DialogObj* dialog = newBaseDialog(m_noFriendsDialog);
    dialog->addItemTitleString(text(ONLINE_KEY("1151_00")), ccYELLOW, "title");
    dialog->addItemString(text(ONLINE_KEY("1153_0")), 0, 1, ccWHITE, "info_1");
    DialogCustomBtnSeting ok[] = {{text(ONLINE_KEY("1160_0")), "_message_dialog_none_targets_ok", kStrongButton}};
    dialog->addItemButtonGroupSetings(ok, 1, "button");
    dialog->open();
}

int CCBScenePvpOnlineFriendsList::getSortTargetIndex(int sortTarget)
{
    return sortTarget >= 1 && sortTarget <= 4 ? sortTarget : 0;
}

void CCBScenePvpOnlineFriendsList::openSortDialog()
{
    static const char* const kButtons[][2] = {
        {ONLINE_KEY("1592_00"), "dialog_sort_favorite"},  {ONLINE_KEY("1593_00"), "dialog_sort_play"},
        {ONLINE_KEY("1594_00"), "dialog_sort_regist"},    {ONLINE_KEY("1595_00"), "dialog_sort_userLevel"},
        {ONLINE_KEY("1596_00"), "dialog_sort_monsterLevel"},
    };
    DialogObj* dialog = newBaseDialog(m_sortDialog);
    const int current = getSortTargetIndex(m_sortTarget);
    for (int i = 0; i < 5; ++i) {
        // The current sort is marked by its strong look.
        DialogCustomBtnSeting button[] = {
            {text(kButtons[i][0]), kButtons[i][1], i == current ? kStrongButton : kBlueButton}};
        dialog->addItemButtonGroupSetings(button, 1, kButtons[i][1]);
    }
    dialog->open();
}

void CCBScenePvpOnlineFriendsList::sortDialogClose()
{
    closeDialog(m_sortDialog);
    setTouchEnabled(true);
}

void CCBScenePvpOnlineFriendsList::setUserRank_AvgLevel(const picojson::object& from,
                                                        pvpbattledata::pvpbattleuserinfo& user)
{
    user.pvpRank = JsonRead::num(from, "pvp_rank");
    user.averageMonsterLevel = JsonRead::num(from, "average_mon_level");
    user.leaderStep = JsonRead::num(from, "leader_mon_step");
}

void CCBScenePvpOnlineFriendsList::pressedDialogButtonName(const std::string& name)
{
    CCBSceneButtonList::pressedDialogButtonName(name);
    if (name == "confirm_yes") {
        closeDialog(m_partyConfirmDialog);
        playSE("se_00001");
        enterOptionMatching();
    } else if (name == "confirm_no") {
        closeDialog(m_partyConfirmDialog);
        showList_("se_00003");
    } else if (name == "http_errdig_ok") {
        setListTouchEnabled(true);
        pressedBack(nullptr, 0);
        setSeneOut(kMatchingMenuFile);
        playSE("se_00001");
    } else if (name == "_message_dialog_none_friends_ok") {
        closeDialog(m_noFriendsDialog);
        ConnectionStateManager::getinstance()->finishSocketProcess();
        setSeneOut(kMatchingMenuFile);
        playSE("se_00001");
    } else if (name == "_message_dialog_none_targets_ok") {
        closeDialog(m_noFriendsDialog);
        setSeneOut(kMatchingMenuFile);
        playSE("se_00001");
    } else if (name == "_message_dialog_none_pvp_data_ok" || name == "pvpsearch_dialog_ok") {
        if (name == "_message_dialog_none_pvp_data_ok") {
            closeDialog(m_noFriendsDialog);
        }
        setSeneOut(kSearchScene);
        playSE("se_00001");
    } else if (name == "_message_dialog_ok") {
        closeDialog(m_messageDialog);
    } else if (name == "matching_ng_ok") {
        closeDialog(m_matchingFailDialog);
        pressedReload(nullptr);
    } else if (name == "http_conn_wait_cancel") {
        if (m_requestInProcess) {
            KvHttpClient::sharedKvHttpClient()->removeAllRequestQueue();
        }
        ConnectionStateManager::getinstance()->finishSocketProcess();
        closeConnectionDialogWithBtn();
    }
}

// ---- Status views ----

void CCBScenePvpOnlineFriendsList::pressedButtonDetail(CCObject*, CCControlEvent)
{
    // Nothing was chosen to open yet.
    if (!m_nextSceneName.empty()) {
        runTimeline("SceneOut");
    }
}

// ---- Timelines and touch ----

void CCBScenePvpOnlineFriendsList::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneButtonList::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneToStatus" || timeline == "SceneOut") {
        saveScrollState();
    }
    if (sharedTimelineEnded(timeline)) {
        return;
    }
    if (timeline == "SceneListIn") {
        setTouchEnabled(true);
        if (_ccbReloadButton) {
            _ccbReloadButton->setVisible(true);
        }
    } else if (timeline == "SceneListOut") {
        if (m_ccbScrollView) {
            m_ccbScrollView->setVisible(false);
        }
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
    }
}

void CCBScenePvpOnlineFriendsList::setTouchEnabled(bool enabled)
{
    setRivalListTouch(enabled, enabled && session());
}

void CCBScenePvpOnlineFriendsList::update(float)
{
    ConnectionStateManager* connection = ConnectionStateManager::getinstance();
    if (connection->socketCloseWithErr()) {
        const int code = connection->getNodeErrCode();
        pvpErrorDialogHandle(code != 0 ? code : ConnectionStateManager::kErrorConnection, 0, 0);
    }
}

// ---- The hand-shake with the chosen host ----

void CCBScenePvpOnlineFriendsList::enterOptionMatching()
{
    picojson::object body;
    body["uri"] = picojson::value("enteroptionmatching");
    body["myinfo"] = picojson::value(createMyInfoData());
    body["enemyId"] = picojson::value(static_cast<double>(m_rivalUserId));
    ConnectionStateManager* connection = ConnectionStateManager::getinstance();
    connection->setcheckPingTimeOut(true);
    if (_ccbCaption) {
        _ccbCaption->setBackEnabled(false);
    }
    openConnectionDialogWithBtn(kBattleMenuFile);
    if (!PvpRealTimeMessage::send(body)) {
        closeConnectionDialogWithBtn();
        connection->setErrorDiaWithCode(ConnectionStateManager::kErrorConnection);
        pvpErrorDialogHandle(ConnectionStateManager::kErrorConnection, 0, 0);
    }
}

void CCBScenePvpOnlineFriendsList::onMessage(const GameWebSocket::Data& data)
{
    GameWebSocket* socket = GameWebSocket::sharedManager();
    ConnectionStateManager* connection = ConnectionStateManager::getinstance();
    picojson::object message;
    socket->getObject(message, data.bytes, data.len);
    const std::string uri = socket->getURI(data.bytes, data.len);
    if (uri == "battleoptioninfo") {
        if (_ccbCaption) {
            _ccbCaption->setBackEnabled(true);
        }
        closeConnectionDialogWithBtn();
        if (session()) {
            session()->setEnemyListData(message);
            session()->setIsWaitMatching(2);
        }
        sceneInFirst();
    } else if (uri == "matchedbattlecode") {
        if (_ccbCaption) {
            _ccbCaption->setBackEnabled(true);
        }
        closeConnectionDialogWithBtn();
        getRivalInfo_(message);
    } else if (uri == "battlerequestaccepted") {
        if (_ccbCaption) {
            _ccbCaption->setBackEnabled(true);
        }
        closeConnectionDialogWithBtn();
        ActivityIndicator::stopAnimating();
        if (session()) {
            session()->setBattleTag(JsonRead::str(message, "battleTag"));
        }
        sendDeckSelected_();
    } else if (uri == "battlecodefailed" || uri == "battlerequestfailed") {
        closeConnectionDialogWithBtn();
        connection->setReasonDiaWithCode(JsonRead::num(message, "reasoncode"));
    } else if (uri == "receivebattleid") {
        // Only the defender starts on the attacker's battle id.
        if (session() && !session()->getIsAttackerSide()) {
            session()->setBattleId(JsonRead::num(message, "battle_id"));
            getStartBattleInfoSub_();
        }
    } else if (uri == "optionmatchingfailed") {
        closeConnectionDialogWithBtn();
        openMatchingFailDialog_();
    } else if (uri == "rivaldeckselected") {
        m_rivalSlot = JsonRead::num(message, "partyslot");
        m_rivalId = JsonRead::num(message, "enemyId");
        if (session() && session()->getIsAttackerSide()) {
            getStartBattleInfo_();
        }
    } else if (uri == "battleready") {
        openConnectionDialogWithBtn(kBattleMenuFile);
    } else if (uri == "optionmatchingattackergobattle") {
        closeConnectionDialogWithBtn();
        if (!m_startScheduled) {
            m_startScheduled = true;
            scheduleOnce(schedule_selector(CCBScenePvpOnlineFriendsList::startBattleOnce_), kStartDelay);
        }
    } else if (uri != "battlerequestwaiting") {
        pvpchannel::recordMessage(uri, message);
    }
}

void CCBScenePvpOnlineFriendsList::getRivalInfo_(const picojson::object& message)
{
    PvpSetupManager* const pvp = session();
    if (!pvp) {
        return;
    }
    const int time = JsonRead::num(JsonRead::object(message, "battleinfo"), "waittime");
    const picojson::object& rival = JsonRead::object(message, "rivalinfo");
    m_rivalUserId = JsonRead::num(rival, "userId");
    const int style = pvp->getBattleStyle();
    if (style == kStyleRandom || style == kStyleCondition) {
        const picojson::object& leader = JsonRead::object(rival, "leader");
        const int slot = pvp->getSelectedSlot();
        const savemonsterdata* own = slot >= 0 && slot < 5 ? &pvp->playerParties[slot].members[0] : nullptr;
        const bool attacker = JsonRead::num(message, "isattacker") == 1;
        pvp->setIsAttackerSide(attacker);
        (attacker ? m_defenderLeaderLevel : m_attackerLeaderLevel) = JsonRead::num(leader, "lv");
        (attacker ? m_defenderLeaderSerialId : m_attackerLeaderSerialId) = JsonRead::num(leader, "serialId");
        (attacker ? m_attackerLeaderLevel : m_defenderLeaderLevel) = own ? own->lv : 0;
        (attacker ? m_attackerLeaderSerialId : m_defenderLeaderSerialId) = own ? own->serialid : 0;
    }
    pvp->setTimerCounter(static_cast<float>(time));
    ConnectionStateManager* connection = ConnectionStateManager::getinstance();
    if (!connection->getPingStart()) {
        const std::string bytes = picojson::value(message).serialize();
        connection->setPingParameter(bytes.data(), bytes.size());
        connection->pingNode();
    }
    picojson::object body;
    body["viewer_id"] = picojson::value(static_cast<double>(m_rivalUserId));
    m_requestInProcess = true;
    httpRequest("pvp/load/getuserinfo", &body, this,
                callfuncND_selector(CCBScenePvpOnlineFriendsList::onHttpRivalInfoCompleted_));
}

void CCBScenePvpOnlineFriendsList::onHttpRivalInfoCompleted_(CCNode*, void* response)
{
    if (_ccbCaption) {
        _ccbCaption->setBackEnabled(true);
    }
    m_requestInProcess = false;
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponsePvpError(&reply)) {
        ConnectionStateManager::getinstance()->finishSocketProcess();
        return;
    }
    updateServerData(&reply);
    if (session()) {
        const std::string comment = JsonRead::str(JsonRead::asObject(reply.getRoot()), "comment");
        (session()->getIsAttackerSide() ? session()->defenderUserInfo : session()->attackerUserInfo).setComment(comment);
    }
    sendBattleRequest_();
}

void CCBScenePvpOnlineFriendsList::sendBattleRequest_() { PvpRealTimeMessage::send(PvpRealTimeMessage::createMatchingBattleRequest()); }

void CCBScenePvpOnlineFriendsList::sendDeckSelected_()
{
    if (PvpRealTimeMessage::send(PvpRealTimeMessage::createDeckSelected())) {
        openConnectionDialogWithBtn(kBattleMenuFile);
    }
}

void CCBScenePvpOnlineFriendsList::getStartBattleInfo_()
{
    picojson::object body;
    session()->createBattleDataForStartBattleRealTime(body, m_rivalId, session()->getSelectedSlot(), m_rivalSlot);
    m_requestInProcess = true;
    httpRequest("pvp/battle/startBattleRealTime", &body, this,
                callfuncND_selector(CCBScenePvpOnlineFriendsList::onHttpStartBattleInfoCompleted_));
}

void CCBScenePvpOnlineFriendsList::getStartBattleInfoSub_()
{
    picojson::object body;
    session()->createBattleDataForStartBattleRealTimeSub(body, m_rivalId, session()->getSelectedSlot(), m_rivalSlot);
    m_requestInProcess = true;
    httpRequest("pvp/battle/startBattleRealTimeSub", &body, this,
                callfuncND_selector(CCBScenePvpOnlineFriendsList::onHttpStartBattleInfoSubCompleted_));
}

bool CCBScenePvpOnlineFriendsList::startReply_(void* response, bool closeOnError)
{
    m_requestInProcess = false;
    closePvpConnectionDialog();
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponsePvpError(&reply)) {
        if (closeOnError) {
            ConnectionStateManager::getinstance()->finishSocketProcess();
        }
        setTouchEnabled(false);
        return false;
    }
    updateServerData(&reply);
    if (!session()) {
        return false;
    }
    pvpstart::take(*session(), reply);
    return true;
}

void CCBScenePvpOnlineFriendsList::onHttpStartBattleInfoCompleted_(CCNode*, void* response)
{
    if (startReply_(response, true)) {
        sendBattleId_();
        sendBattlePrepareCompleted_();
    }
}

void CCBScenePvpOnlineFriendsList::onHttpStartBattleInfoSubCompleted_(CCNode*, void* response)
{
    if (startReply_(response, false)) {
        sendBattlePrepareCompleted_();
    }
}

void CCBScenePvpOnlineFriendsList::sendBattleId_() { PvpRealTimeMessage::send(PvpRealTimeMessage::createSendBattleId()); }

void CCBScenePvpOnlineFriendsList::sendBattlePrepareCompleted_()
{
    PvpRealTimeMessage::send(PvpRealTimeMessage::createBattlePrepareComplete());
}

void CCBScenePvpOnlineFriendsList::startBattleOnce_(float) { goStartBattleScene(); }

void CCBScenePvpOnlineFriendsList::goStartBattleScene()
{
    pvpstart::openVersusIntro(*this, session());
}

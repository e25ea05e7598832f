#include "ccb/scene/pvp/CCBScenePvpFriendsList.h"

#include "battle/pvp/PvpEndlessBattleInfoManager.h"
#include "battle/pvp/PvpRankLeagueInfoManager.h"
#include "battle/pvp/PvpRetryManager.h"
#include "battle/pvp/PvpRewardManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogIconImgGroupObj.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/CCBSceneStatus.h"
#include "ccb/scene/pvp/PvpRivalListView.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/DataTextFormat.h"
#include "common/JsonRead.h"
#include "common/LocalizedText.h"
#include "data/BadgeData.h"
#include "data/FriendList.h"
#include "data/KvHttpClient.h"
#include "data/KvHttpResponseData.h"
#include "data/MonsterParameter.h"
#include "data/StateManager.h"
#include "engine/base/CCClock.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/menu/CCMenuItem.h"
#include "engine/network/CCHttpResponse.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;
using friendrows::intValue;
using friendrows::textValue;

const char* const CCBScenePvpFriendsList::kFile = "pvp/CCBScenePvpFriendsList.ccbi";

namespace {

const char* const kStandardButton = "interface/dialog/CCBDialogBtnObj.ccbi";
const char* const kSearchScene = "pvp/CCBScenePvpFriendsSearch.ccbi";
const char* const kFreeBattleMenu = "pvp/CCBScenePvpFreeBattleMenu.ccbi";
const char* const kDailyBattleMenu = "pvp/CCBScenePvpDailyBattleMenu.ccbi";
const char* const kRealTimeMenu = "pvp/CCBScenePvpRealTimeBattleMenu.ccbi";
const char* const kTrialMenu = "pvp/CCBScenePvpTrialMenu.ccbi";
const char* const kOfflineConfirm = "pvp/CCBScenePvpBattleOfflinePlayerConfirm.ccbi";
const char* const kFreeSetting = "pvp/CCBScenePvpFreeSetting.ccbi";
const char* const kBattleStart = "pvp/CCBScenePvpBattleStart.ccbi";
constexpr int kHandOverParameter = 10;
constexpr int kBattleStartParameter = 1234;
constexpr float kListHeight = 280.f;
constexpr float kReloadTick = 1.f;
constexpr long long kReloadWait = 9;

std::string commentOrStock(const std::string& comment)
{
    return comment.empty() ? text("PVPBATTLEINFODATASTRUCT_127_0_135") : comment;
}

long long now() { return static_cast<long long>(Clock::wallSeconds()); }

bool isFriendsKind(int kind) { return kind == 2 || kind == 3; }
bool hasReload(int kind) { return kind != 2 && kind != 6; }
bool isLeagueKind(int kind) { return kind >= 5 && kind <= 7; }

// Caption text, icon, guide and marquee of a battle kind; null texts leave them unchanged.
struct KindLook {
    const char* caption;
    int icon;
    const char* guide;
    const char* marquee;
};

KindLook lookOf(int kind)
{
    switch (kind) {
    case 2:
        return {"CCBSCENEPARTSCAPTION_134_0_135", 78, "MS_T_PVP_FREE_BATTLE_SELECT_FRIEND",
                "MS_F_PVP_FREE_BATTLE_RIVAL_SELECT"};
    case 3:
        return {"CCBSCENEPARTSCAPTION_135_0_135", 79, nullptr, "MS_F_PVP_FREE_BATTLE_RIVAL_SELECT"};
    case 4:
        return {"CCBSCENEPARTSCAPTION_135_0_135", 75, "MS_T_PVP_FREE_BATTLE_SELECT_RIVAL",
                "MS_F_PVP_FREE_BATTLE_RIVAL_SELECT"};
    case 5:
    case 6:
    case 7:
        return {"CCBSCENEPARTSCAPTION_135_0_135", 66, "MS_T_PVP_FREE_BATTLE_SELECT_RIVAL",
                "MS_F_PVP_LEAGUE_BATTLE_RIVAL_SELECT"};
    default:
        return {nullptr, 0, nullptr, nullptr};
    }
}

// Leader serial id and level of a confirm reply's side; the side's user info takes the rest.
CCBScenePvpFriendsList::confirmInfoData readSide(const picojson::object& root, const char* leaderKey,
                                                 const char* userKey, pvpbattledata::pvpbattleuserinfo& user)
{
    const picojson::object& leader = JsonRead::object(root, leaderKey);
    const picojson::object& info = JsonRead::object(root, userKey);
    user.pvpRank = JsonRead::num(info, "pvp_rank");
    user.averageMonsterLevel = JsonRead::num(info, "average_mon_level");
    user.leaderStep = JsonRead::num(info, "leader_mon_step");
    return {JsonRead::num(leader, "serialid"), JsonRead::num(leader, "lv")};
}

} // namespace

CCBScenePvpFriendsList::CCBScenePvpFriendsList() : PvpRivalListScene(kFile) {}

CCBScenePvpFriendsList::~CCBScenePvpFriendsList()
{
    for (DialogObj** slot : {&m_noticeDialog, &m_changedLeaderDialog, &m_ticketWarningDialog, &m_versusDialog}) {
        dropDialog(*slot);
    }
    releaseBoundMembers(boundMembers());
}

// ---- Scene file ----

BoundMembers CCBScenePvpFriendsList::boundMembers()
{
    return {
        boundMember("_backGround", _backGround),
    };
}

PvpSetupManager* CCBScenePvpFriendsList::pvp() { return PvpSetupManager::getInstance(); }

int CCBScenePvpFriendsList::battleKind() const { return pvp() ? pvp()->battleKind : 2; }

// ---- Entry ----

void CCBScenePvpFriendsList::onEnter()
{
    CCBSceneButtonList::onEnter();
    setKeypadEnabled(false);
    if (!pvp()) {
        return;
    }
    enterRivalList();
    const int kind = battleKind();
    const KindLook look = lookOf(kind);
    if (_friendRoot) {
        _friendRoot->setVisible(false);
    }
    if (_ccbCaption) {
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBScenePvpFriendsList::pressedCaptionBack), nullptr,
                                     nullptr);
        _ccbCaption->setGuideVisible(false);
        if (look.caption) {
            _ccbCaption->setCaptionText(text(look.caption).c_str());
            _ccbCaption->setCaptionIcon(look.icon);
        }
        if (look.guide) {
            _ccbCaption->setGuideText(look.guide);
            _ccbCaption->setGuideVisible(true);
        }
        _ccbCaption->setBackVisible(true);
        _ccbCaption->setBackEnabled(false);
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->setVisible(false);
    }
    setTouchEnabled(false);
    if (_ccbFooter && look.marquee) {
        _ccbFooter->setMarqueeText(look.marquee);
    }
    if (m_ccbScrollView) {
        m_ccbScrollView->setDelegate(this);
        CCSize view = m_ccbScrollView->getViewSize();
        view.height = kListHeight;
        m_ccbScrollView->setViewSize(view);
    }
    setListTouchEnabled(false);
    if (_ccbLabelHaveCnt) {
        _ccbLabelHaveCnt->setVisible(false);
    }
    showReloadButton(false, false);
    sendEntryRequest();
    pvprivallist::restoreScroll(m_ccbScrollView);
}

void CCBScenePvpFriendsList::sendEntryRequest()
{
    const int kind = battleKind();
    picojson::object body;
    const SEL_CallFuncND done = callfuncND_selector(CCBScenePvpFriendsList::onHttpRequestCompleted);
    switch (kind) {
    case 1:
    case 10:
        httpRequest("pvp/rival/get_realtimebattle_list", &body, this, done);
        return;
    case 2:
        if (!pvp()->getIsIDSearch()) {
            showReloadButton(false, false);
            picojson::array ids;
            for (const GuestUserData& g : FriendList::getFriendlist()) {
                ids.push_back(picojson::value(static_cast<double>(g.userId)));
            }
            body["friend_ids"] = picojson::value(ids);
            httpRequest("pvp/friend/get_friend_list", &body, this, done);
            return;
        }
        pvp()->createFriendIdReqObj(body);
        httpRequest("pvp/friend/get_friend_id", &body, this, done);
        return;
    case 3:
        pvp()->createFriendIdReqObj(body);
        httpRequest("pvp/friend/get_friend_id", &body, this, done);
        return;
    case 4:
        pvp()->createFreeMatchConditionObj(body);
        httpRequest("pvp/rival/get_freebattle_list", &body, this,
                    callfuncND_selector(CCBScenePvpFriendsList::onHttpRequestCompletedFirst));
        return;
    case 5:
        httpRequest("pvp/rival/get_dailybattle_list", &body, this, done);
        return;
    case 6:
        sendLeagueList();
        return;
    case 7:
        // Nothing to list: input comes back so that back can leave.
        m_ready = true;
        setTouchEnabled(true);
        setKeypadEnabled(true);
        if (_ccbCaption) {
            _ccbCaption->setVisible(true);
            _ccbCaption->setBackEnabled(true);
        }
        return;
    default:
        sceneInFirst();
        return;
    }
}

void CCBScenePvpFriendsList::sendLeagueList()
{
    pvp()->setRetryMaintenanceFlag(true);
    picojson::object body;
    pvp()->createLeagueBattleReqObj(body);
    httpRequest("pvp/rival/get_leaguebattle_list", &body, this,
                callfuncND_selector(CCBScenePvpFriendsList::onLeagueListReply));
}

void CCBScenePvpFriendsList::onExit()
{
    leaveRivalList();
    CCBSceneButtonList::onExit();
}

// ---- Replies ----

void CCBScenePvpFriendsList::onHttpRequestCompleted(CCNode* sender, void* response)
{
    onListReply(sender, response, false);
}

void CCBScenePvpFriendsList::onListReply(CCNode*, void* response, bool)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    const int kind = battleKind();
    if (checkResponsePvpError(&reply)) {
        if (isFriendsKind(kind)) {
            if (_ccbCaption) {
                _ccbCaption->setBackEnabled(true);
            }
            setTouchEnabled(true);
            m_ready = true;
        }
        return;
    }
    updateServerData(&reply);
    switch (kind) {
    case 1:
    case 10:
        pvp()->setRealTimeBattleListData(reply);
        break;
    case 2:
    case 3:
        pvp()->setFriendListData(reply);
        break;
    case 4:
        pvp()->setFreeListData(reply);
        break;
    case 5:
        pvp()->setDailyBattleListData(reply);
        break;
    default:
        break;
    }
    sceneInFirst();
    if (kind == 1 || kind == 10) {
        showReloadButton(true, true);
        setTouchEnabled(true);
    } else if (isFriendsKind(kind)) {
        setTouchEnabled(true);
    }
}

void CCBScenePvpFriendsList::onHttpRequestCompletedFirst(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    const int code = reply.getResultCode();
    if (!reply.isValid() || (code != 1 && code != 35)) {
        checkResponsePvpError(&reply);
        return;
    }
    updateServerData(&reply);
    if (code == 35) {
        openNoticeDialog(true);
        return;
    }
    pvp()->setFreeListData(reply);
    sceneInFirst();
    showReloadButton(true, true);
    setTouchEnabled(true);
}

void CCBScenePvpFriendsList::onLeagueListReply(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (reply.getResultCode() != 1 && checkResponsePvpError(&reply)) {
        pvp()->setRetryMaintenanceFlag(false);
        m_leagueListFailed = true;
        setTouchEnabled(false);
        return;
    }
    updateServerData(&reply);
    pvp()->setLeagueBattleListData(reply);
    sceneInFirst();
    pvp()->setRetryMaintenanceFlag(false);
}

void CCBScenePvpFriendsList::onHttpRequestGetRivalPartyCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponsePvpError(&reply)) {
        return;
    }
    updateServerData(&reply);
    saveScrollState();
    pvp()->setRivalTeamDataB(reply);
    setListTouchEnabled(true);
    if (_ccbCaption) {
        _ccbCaption->setBackEnabled(true);
    }
    CCBSceneManager::sharedCCBSceneManager()->openScene(kOfflineConfirm, nullptr,
                                                        CCInteger::create(kHandOverParameter));
}

// ---- The list ----

void CCBScenePvpFriendsList::sceneInFirst()
{
    const int kind = battleKind();
    CCBScenePartsListPvpFriendList* list = getList();
    if (pvp()->getFriendCount() > 0) {
        showRivalRows();
        if (hasReload(kind)) {
            enableReloadWhenDue(m_lastReloadTime);
        }
        runTimeline("SceneIn");
        if (list) {
            list->callMenuSceneIn(0);
        }
    } else {
        openNoticeDialog(false);
        if (hasReload(kind)) {
            showReloadButton(true, false);
        }
    }
    if (_ccbCaption) {
        if (_ccbCaption->getParent() == this) {
            reorderChild(_ccbCaption, 0);
        }
        if (!_ccbCaption->isVisible()) {
            _ccbCaption->setVisible(true);
            _ccbCaption->sceneIn();
        }
        _ccbCaption->setBackEnabled(true);
    }
    m_ready = true;
}

void CCBScenePvpFriendsList::pressedReload(CCObject*)
{
    if (!beginReload()) {
        return;
    }
    if (m_noticeDialog && m_noticeDialog->isOpen()) {
        m_noticeDialog->setButtonEnable("_message_dialog_none_friends_ok", false);
        m_noticeDialog->close();
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabledForButton(false);
    }
    playSE("se_00001");
    const int kind = battleKind();
    picojson::object body;
    const SEL_CallFuncND done = callfuncND_selector(CCBScenePvpFriendsList::onHttpRequestCompleted);
    if (kind == 2 && pvp()->getIsIDSearch()) {
        pvp()->createFriendIdReqObj(body);
        httpRequest("pvp/friend/get_friend_id", &body, this, done);
    } else if (kind == 4) {
        pvp()->createFreeMatchConditionObj(body);
        httpRequest("pvp/rival/get_freebattle_list", &body, this, done);
    } else if (kind == 5) {
        httpRequest("pvp/rival/get_dailybattle_list", &body, this, done);
    }
    schedule(schedule_selector(CCBScenePvpFriendsList::reloadTimer), kReloadTick);
    m_lastReloadTime = now();
}

void CCBScenePvpFriendsList::reloadTimer(float)
{
    if (now() - m_lastReloadTime > kReloadWait) {
        if (_ccbReloadButton) {
            _ccbReloadButton->setEnabled(true);
        }
        unschedule(schedule_selector(CCBScenePvpFriendsList::reloadTimer));
    }
}

void CCBScenePvpFriendsList::selectFriendList(CCBScenePartsListButton* row)
{
    CCBSceneButtonList::pressedListButton(row);
    if (!m_listTouchOn || (m_ccbScrollView && m_ccbScrollView->getMoveFlag()) || !row) {
        return;
    }
    setListTouchEnabled(false);
    CCDictionary* dict = row->getUserInfo();
    m_rivalUserId = intValue(dict, "usrId");
    pvp()->setRivalLeaderInfo(m_rivalUserId);
    pvp()->defenderUserInfo.comment = commentOrStock(textValue(dict, "comment"));
    pvp()->defenderUserInfo.partySlot = intValue(dict, "partyslot");
    pvp()->defenderUserInfo.rank = intValue(dict, "rank");
    setTouchEnabled(false);
    playSE("se_00001");
    const int kind = battleKind();
    if (kind >= 2 && kind <= 4) {
        runTimeline("SceneOut");
        showReloadButton(false, false);
        if (_ccbCaption) {
            _ccbCaption->sceneOut();
        }
    } else if (kind == 5 || kind == 6) {
        m_friendSelected = true;
        showReloadButton(false, false);
        if (m_ccbScrollBar) {
            m_ccbScrollBar->setVisible(false);
        }
        if (CCBScenePartsListPvpFriendList* list = getList()) {
            list->callMenuSceneOut(0);
        }
        runTimeline("SceneOut");
    } else {
        setTouchEnabled(true);
        setListTouchEnabled(true);
    }
}

// ---- League confirmation and start ----

void CCBScenePvpFriendsList::sendConfirm()
{
    pvp()->setRetryMaintenanceFlag(true);
    picojson::object body;
    pvp()->createBattleDataForConfirmBattleRealTime(body, m_rivalUserId, pvp()->getSelectedSlot(), 0);
    httpRequest("pvp/battle/confirmBattle", &body, this, callfuncND_selector(CCBScenePvpFriendsList::onConfirmReply));
}

void CCBScenePvpFriendsList::onConfirmReply(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    closePvpConnectionDialog();
    if (reply.getResultCode() != 1 && checkResponsePvpError(&reply)) {
        pvp()->setRetryMaintenanceFlag(false);
        m_confirmFailed = true;
        setTouchEnabled(false);
        return;
    }
    pvp()->setRetryMaintenanceFlag(false);
    updateServerData(&reply);
    pvp()->setConfirmBattleInfo(reply);
    const picojson::object& root = JsonRead::asObject(reply.getRoot());
    m_attackerLeader = readSide(root, "atk_leader", "atk_user_info", pvp()->attackerUserInfo);
    m_defenderLeader = readSide(root, "def_leader", "def_user_info", pvp()->defenderUserInfo);
    openVersusDialog();
}

std::string CCBScenePvpFriendsList::ruleLine(int levelSyncFlag, float levelSyncValue)
{
    switch (levelSyncFlag) {
    case 0:
        return text("CCBSCENEPVPFRIENDSLIST_2396_0");
    case 1:
        return text("CCBSCENEPVPFRIENDSLIST_2398_0");
    case 2:
        return DataTextFormat::format(text("CCBSCENEPVPFRIENDSLIST_2400_0"),
                                      {static_cast<int64_t>(static_cast<int>(levelSyncValue))});
    default:
        return text("CCBSCENEPVPFRIENDSLIST_2403_0");
    }
}

void CCBScenePvpFriendsList::openVersusDialog()
{
    if (m_versusDialog && m_versusDialog->isOpen()) {
        setTouchEnabled(false);
        return;
    }
    DialogObj* dialog = newBaseDialog(m_versusDialog);
    dialog->addItemTitleString(text("CCBSCENEPVPFRIENDSLIST_2379_0"), ccYELLOW, "title");
    auto* defender = new MonsterParameter();
    defender->autorelease();
    defender->getMonsterParameterFromSerialId(m_defenderLeader.serialId, m_defenderLeader.level);
    dialog->addItemPVPUserInfoBar(pvp()->defenderUserInfo, m_defenderLeader.level, 0, 0, defender, nullptr, "info_1",
                                  pvp()->getLevelSyncFlag() != 0, pvp()->getIsFirstMatch());
    if (CCSprite* vs = CCSprite::create("images/layout/icon_vs.png")) {
        if (CCNode* item = dialog->addPvpVSSprite(vs, "vs")) {
            item->setPositionX(0.f);
        }
    }
    auto* attacker = new MonsterParameter();
    attacker->autorelease();
    attacker->getMonsterParameterFromSerialId(m_attackerLeader.serialId, m_attackerLeader.level);
    dialog->addItemPVPUserInfoBar(pvp()->attackerUserInfo, m_attackerLeader.level, 0, 0, attacker, nullptr, "info_1",
                                  pvp()->getLevelSyncFlag() != 0, false);
    dialog->addItemString(ruleLine(pvp()->getLevelSyncFlag(), pvp()->getLevelSyncVal()), 0, 1, ccWHITE, "info_2");
    DialogCustomBtnSeting buttons[] = {
        {text("CCBSCENEPVPFRIENDSLIST_2413_0"), "confirm_no", kBlueButton},
        {text("CCBSCENEPVPFRIENDSLIST_2414_0"), "confirm_yes", kStrongButton},
    };
    dialog->addItemButtonGroupSetings(buttons, 2, "button");
    setTouchEnabled(false);
    dialog->open();
}

void CCBScenePvpFriendsList::onStartReply(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (reply.getResultCode() != 1 && checkResponsePvpError(&reply)) {
        pvp()->setRetryMaintenanceFlag(false);
        m_startFailed = true;
        setTouchEnabled(false);
        return;
    }
    pvp()->setRetryMaintenanceFlag(false);
    updateServerData(&reply);
    const picojson::object& root = JsonRead::asObject(reply.getRoot());
    if (const picojson::value* changed = JsonRead::get(root, "changed_leader");
        changed && changed->is<picojson::object>()) {
        const picojson::object& leader = changed->get<picojson::object>();
        pvp()->updateRivalInfo(JsonRead::num(leader, "def_leader_sid"), JsonRead::num(leader, "def_leader_lv"));
        openChangedLeaderDialog();
        return;
    }
    if (JsonRead::num(root, "changed_party") == 1) {
        openChangedLeaderDialog();
        return;
    }
    pvp()->setStartBattleInfo(reply);
    PvpRankLeagueInfoManager* league = PvpRankLeagueInfoManager::getInstance();
    if (battleKind() == 6 && league) {
        league->updateCampaignData(reply);
    }
    PvpRewardManager* reward = PvpRewardManager::createInstance();
    reward->setRewardListFromResponse(reply, true);
    PvpRetryManager::createInstance()->writeStartBattleDataPvp(pvp(), PvpEndlessBattleInfoManager::getInstance(),
                                                               league, reward);
    CriManager::sharedCriManager()->stopADXBGM(0.2f);
    CCBSceneManager::sharedCCBSceneManager()->openScene(kBattleStart, "SceneIn",
                                                        CCInteger::create(kBattleStartParameter));
}

// ---- Dialogs ----

DialogObj* CCBScenePvpFriendsList::placedDialog(DialogObj*& slot, bool centred)
{
    DialogObj* dialog = newBaseDialog(slot);
    if (!centred) {
        dialog->setPosition(CCPoint(160.f, 240.f));
        reorderChild(dialog, 1);
    }
    return dialog;
}

void CCBScenePvpFriendsList::openNoticeDialog(bool noTargets)
{
    if (!m_noticeDialog) {
        const int kind = battleKind();
        const char* title = "CCBSCENEPVPFRIENDSLIST_1227_0";
        const char* line = "CCBSCENEPVPFRIENDSLIST_1228_0";
        const char* buttonText = "CCBSCENEPVPFRIENDSLIST_1235_0";
        const char* button = "_message_dialog_none_friends_ok";
        int titleAlignment = 1;
        if (noTargets) {
            title = "CCBSCENEPVPFRIENDSLIST_1819_0";
            line = "CCBSCENEPVPFRIENDSLIST_1821_0";
            buttonText = "CCBSCENEPVPFRIENDSLIST_1828_0";
            button = "_message_dialog_none_targets_ok";
        } else if (kind == 3) {
            title = "CCBSCENEPVPFRIENDSLIST_1201_0";
            line = "CCBSCENEPVPFRIENDSLIST_1202_0";
            buttonText = "CCBSCENEPVPFRIENDSLIST_1209_0";
            button = "_message_dialog_none_pvp_data_ok";
        } else if (kind == 2) {
            title = "CCBSCENEPVPFRIENDSLIST_1214_0";
            line = "CCBSCENEPVPFRIENDSLIST_1215_0";
            buttonText = "CCBSCENEPVPFRIENDSLIST_1222_0";
            titleAlignment = 0;
        }
        DialogObj* dialog = newBaseDialog(m_noticeDialog);
        dialog->m_backLayerVisible = false;
        dialog->addItemTitleString(text(title), titleAlignment, 1, ccYELLOW, "title");
        dialog->addItemString(text(line), 0, 1, ccWHITE, "info_1");
        DialogCustomBtnSeting ok[] = {{text(buttonText), button, kStandardButton}};
        dialog->addItemButtonGroupSetings(ok, 1, "button");
    }
    m_noticeDialog->open();
}

void CCBScenePvpFriendsList::openChangedLeaderDialog()
{
    DialogObj* dialog = placedDialog(m_changedLeaderDialog, false);
    dialog->addItemTitleString(text("CCBSCENEPVPFRIENDSLIST_2375_00_135"), ccYELLOW, "title");
    dialog->addItemString(text("CCBSCENEPVPFRIENDSLIST_2376_0_135"), 1, 1, ccWHITE, "info_1");
    DialogCustomBtnSeting ok[] = {{text("DIALOGITEMTEXT_131_0"), "diffconfirm_yes", kStrongButton}};
    dialog->addItemButtonGroupSetings(ok, 1, "button");
    setTouchEnabled(false);
    dialog->open();
}

void CCBScenePvpFriendsList::openTicketWarningDialog()
{
    DialogObj* dialog = placedDialog(m_ticketWarningDialog, false);
    dialog->addItemTitleString(text("CCBSCENEPVPFRIENDSLIST_2549_00_135"), ccYELLOW, "title");
    dialog->addItemString(text("CCBSCENEPVPFRIENDSLIST_2550_0_135"), 0, 1, ccWHITE, "info_1");
    DialogCustomBtnSeting buttons[] = {
        {text("DIALOGITEMTEXT_134_0"), "ticketwarning_no", kBlueButton},
        {text("DIALOGITEMTEXT_131_0"), "ticketwarning_yes", kStrongButton},
    };
    dialog->addItemButtonGroupSetings(buttons, 2, "button");
    dialog->open();
}

void CCBScenePvpFriendsList::restoreList(const char* sound)
{
    if (hasReload(battleKind())) {
        showReloadButton(true, true);
    }
    playSE(sound);
    if (m_ccbScrollBar) {
        m_ccbScrollBar->setVisible(true);
    }
    if (CCBScenePartsListPvpFriendList* list = getList()) {
        list->callMenuSceneIn(0);
    }
    runTimeline("SceneIn");
}

bool CCBScenePvpFriendsList::retryConnection_(const std::string& name)
{
    if (m_confirmFailed || m_startFailed) {
        m_confirmFailed = false;
        m_startFailed = false;
        closePvpMaintenanceDialog();
        closeConnectionErrorDialog();
        closeDialog(m_versusDialog);
        restoreList("se_00001");
        return true;
    }
    if (m_leagueListFailed) {
        m_leagueListFailed = false;
        if (name == "_message_dialog_none_targets_ok") {
            closeDialog(m_noticeDialog);
        } else {
            closePvpMaintenanceDialog();
            closeConnectionErrorDialog();
        }
        playSE("se_00001");
        sendLeagueList();
        return true;
    }
    return false;
}

void CCBScenePvpFriendsList::leaveForNoticeTarget()
{
    switch (battleKind()) {
    case 2:
        setSeneOut(pvp() && pvp()->getIsIDSearch() ? kSearchScene : kFreeBattleMenu);
        break;
    case 4:
        setSeneOut("pvp/CCBScenePvpFreeMatchCondition.ccbi");
        break;
    default:
        setSeneOut(kTrialMenu);
        break;
    }
}

void CCBScenePvpFriendsList::pressedDialogButtonName(const std::string& name)
{
    if (name == "http_maintenance_dialog_retry") {
        closePvpMaintenanceDialog();
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneMyPage.ccbi", nullptr, nullptr);
        return;
    }
    if (retryConnection_(name)) {
        return;
    }
    CCBSceneButtonList::pressedDialogButtonName(name);
    if (name == "confirm_yes") {
        closeDialog(m_versusDialog);
        playSE("se_00001");
        picojson::object body;
        pvp()->createBattleDataForStartBattle(body, pvp()->getSelectedSlot());
        pvp()->setRetryMaintenanceFlag(true);
        httpRequest("pvp/battle/startBattle", &body, this, callfuncND_selector(CCBScenePvpFriendsList::onStartReply));
    } else if (name == "confirm_no") {
        closeDialog(m_versusDialog);
        restoreList("se_00003");
    } else if (name == "ticketwarning_no") {
        closeDialog(m_ticketWarningDialog);
        if (_ccbCaption) {
            _ccbCaption->setBackEnabled(true);
            _ccbCaption->setGuideVisible(true);
        }
        setKeypadEnabled(true);
        setTouchEnabled(true);
        runTimeline("SceneIn");
        playSE("se_00003");
    } else if (name == "ticketwarning_yes") {
        closeDialog(m_ticketWarningDialog);
        CCBSceneManager::sharedCCBSceneManager()->openScene(kOfflineConfirm, nullptr, m_nextSceneParameter);
        playSE("se_00001");
    } else if (name == "http_errdig_ok") {
        setListTouchEnabled(true);
        m_touchOn = true;
        pressedBack(nullptr, 0);
        leaveForNoticeTarget();
        playSE("se_00001");
    } else if (name == "_message_dialog_none_friends_ok" || name == "_message_dialog_none_targets_ok") {
        closeDialog(m_noticeDialog);
        leaveForNoticeTarget();
        playSE("se_00001");
    } else if (name == "_message_dialog_none_pvp_data_ok") {
        closeDialog(m_noticeDialog);
        setSeneOut(kSearchScene);
        playSE("se_00001");
    } else if (name == "pvpsearch_dialog_ok") {
        setSeneOut(kSearchScene);
        playSE("se_00001");
    } else if (name == "pvpdialysearch_dialog_ok") {
        setSeneOut(kDailyBattleMenu);
        playSE("se_00001");
    } else if (name == "diffconfirm_yes") {
        closeDialog(m_changedLeaderDialog);
        playSE("se_00001");
        sendLeagueList();
    }
}

void CCBScenePvpFriendsList::completeDialogClose(CCObject* dialog)
{
    CCBSceneButtonList::completeDialogClose(dialog);
    setTouchEnabled(true);
    if (_ccbCaption) {
        _ccbCaption->setEnabled(true);
    }
}

// ---- Leaving ----

void CCBScenePvpFriendsList::pressedBack(CCObject*, CCControlEvent)
{
    if (!m_touchOn) {
        return;
    }
    m_nextTimelineName = "SceneIn";
    switch (battleKind()) {
    case 1:
    case 10:
    case 11:
        setSeneOut(kRealTimeMenu);
        break;
    case 2:
        setSeneOut(pvp() && pvp()->getIsIDSearch() ? kSearchScene : kFreeBattleMenu);
        break;
    case 3:
        setSeneOut(kSearchScene);
        break;
    case 4:
        setSeneOut(kFreeBattleMenu);
        break;
    case 5:
    case 7:
        setSeneOut(kDailyBattleMenu);
        break;
    case 6:
        openTicketWarningDialog();
        break;
    default:
        setSeneOut(kTrialMenu);
        break;
    }
    setTouchEnabled(false);
    playSE("se_00003");
}

void CCBScenePvpFriendsList::keyBackClicked()
{
    if (KvHttpClient::sharedKvHttpClient()->getPhpRequestStat() == 1) {
        return;
    }
    if (m_noticeDialog && m_noticeDialog->isOpen()) {
        pressedDialogButtonName("_message_dialog_none_friends_ok");
    } else {
        pressedBack(nullptr, 0);
    }
}

void CCBScenePvpFriendsList::setSeneOut(const char* sceneFile)
{
    if (m_leaving) {
        return;
    }
    m_leaving = true;
    CCBSceneButtonList::setSeneOut(sceneFile);
    const std::string file = sceneFile ? sceneFile : "";
    runTimeline(sceneOutTimeline(file));
    if (_ccbReloadButton && _ccbReloadButton->isVisible()) {
        _ccbReloadButton->setEnabled(false);
    }
    closeDialog(m_noticeDialog);
    m_nextSceneName = file;
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
    setKeypadEnabled(false);
    setTouchEnabled(false);
}

void CCBScenePvpFriendsList::pressedFooterMenu(CCObject* target)
{
    if (!m_ready) {
        return;
    }
    closeDialog(m_noticeDialog);
    // The footer posts the file name as a plain character string.
    setSeneOut(reinterpret_cast<const char*>(target));
    BadgeData::setNewFriendsCount(0);
}

// ---- Status views ----

void CCBScenePvpFriendsList::pressedButtonDetail(CCObject*, CCControlEvent) { runTimeline("SceneOut"); }

void CCBScenePvpFriendsList::thumbnailTapEvent(CCObject* sender, CCTouch* touch) { thumbnailLongTapEvent(sender, touch); }


// ---- Timelines and touch ----

void CCBScenePvpFriendsList::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneButtonList::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
    if (timeline == "SceneToStatus" || timeline == "SceneOut" || timeline == "SceneOutQuest") {
        saveScrollState();
    }
    if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        const int kind = battleKind();
        if (!pvp()) {
            manager->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
        } else if (m_friendSelected && isLeagueKind(kind)) {
            m_friendSelected = false;
            pvp()->setRivalLeaderInfo(m_rivalUserId);
            sendConfirm();
        } else if (m_leaving) {
            manager->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
        } else if (isLeagueKind(kind) || (kind == 4 && pvp()->getIsInstantly())) {
            manager->openScene(kOfflineConfirm, nullptr, CCInteger::create(kHandOverParameter));
        } else if (kind >= 2 && kind <= 4) {
            manager->openScene(kFreeSetting, nullptr, CCInteger::create(kHandOverParameter));
        } else {
            manager->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
        }
    } else {
        sharedTimelineEnded(timeline);
    }
}

void CCBScenePvpFriendsList::setTouchEnabled(bool enabled)
{
    setRivalListTouch(enabled, enabled && pvp() && battleKind() != 6);
}


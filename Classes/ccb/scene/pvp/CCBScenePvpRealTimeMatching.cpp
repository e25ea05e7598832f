#include "ccb/scene/pvp/CCBScenePvpRealTimeMatching.h"

#include <algorithm>
#include <cmath>

#include "battle/pvp/PvpSetupManager.h"
#include "battle/pvpbattledata.h"
#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/pvp/PvpChannelWatch.h"
#include "ccb/scene/pvp/PvpRealTimeMessage.h"
#include "ccb/scene/pvp/PvpRealTimeStart.h"
#include "ccb/scene/pvp/PvpSceneOut.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/DataTextFormat.h"
#include "common/JsonRead.h"
#include "common/KvCommon.h"
#include "common/LocalizedText.h"
#include "data/ConnectionStateManager.h"
#include "data/KvHttpClient.h"
#include "data/KvHttpResponseData.h"
#include "data/KvSaveDataManager.h"
#include "data/MonsterParameter.h"
#include "data/SavePlayerData.h"
#include "engine/core/CCDirector.h"
#include "engine/extensions/CCScrollView.h"
#include "engine/network/CCHttpResponse.h"
#include "platform/android/Achievement.h"
#include "platform/android/ActivityIndicator.h"

using namespace engine;

const char* const CCBScenePvpRealTimeMatching::kFile = "pvp/CCBScenePvpRealTimeMatching.ccbi";
const char* const CCBScenePvpRealTimeMatching::kBattleMenuFile = "pvp/CCBScenePvpRealTimeBattleMenu.ccbi";
const char* const CCBScenePvpRealTimeMatching::kMatchingMenuFile = "pvp/CCBScenePvpRealTimeMatchingMenu.ccbi";
const char* const CCBScenePvpRealTimeMatching::kOfflineConfirmFile = "pvp/CCBScenePvpBattleOfflinePlayerConfirm.ccbi";
const char* const CCBScenePvpRealTimeMatching::kBattleStartFile = "pvp/CCBScenePvpBattleStart.ccbi";

#define MATCHING_KEY(n) "CCBSCENEPVPREALTIMEMATCHING_" n "_135"

namespace {

constexpr int kStyleRandom = 3;
constexpr int kStyleCondition = 4;
constexpr int kPvpRealTimeMatchingCaptionIcon = 96;
constexpr int kAlignLeft = 0;
constexpr int kAlignCentre = 1;

PvpSetupManager* session() { return PvpSetupManager::getInstance(); }

float now() { return KvCommon::getTimeMilliSeconds(); }

// The dialog's place by design height.
CCPoint dialogPlace()
{
    const float height = CCDirector::sharedDirector()->getWinSize().height;
    return CCPoint(160.f, height == 480.f ? 240.f : height == 568.f ? 284.f : height == 512.f ? 256.f : 300.f);
}

} // namespace

CCBScenePvpRealTimeMatching::~CCBScenePvpRealTimeMatching()
{
    CC_SAFE_RELEASE(m_successDialog);
    CC_SAFE_RELEASE(m_failureDialog);
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBScenePvpRealTimeMatching::boundMembers()
{
    return {
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbScrollView", _ccbScrollView),
    };
}

bool CCBScenePvpRealTimeMatching::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                            CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

bool CCBScenePvpRealTimeMatching::isCondition() const
{
    PvpSetupManager* setup = session();
    return setup && setup->getBattleStyle() == kStyleCondition;
}

// ---- Entry and leaving ----

void CCBScenePvpRealTimeMatching::onEnter()
{
    CCBSceneLayer::onEnter();
    CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.0f);
    setTouchEnabled(false);
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
        _ccbFooter->setEnabledFooterAll(false);
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBScenePvpRealTimeMatching::pressedFooterMenu));
        _ccbFooter->setMarqueeText("MS_F_PVP_REALTIME_MATCHING_READY");
        _ccbFooter->setAnimation(CCBScenePartsFooter::kPvp);
    }
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(text("CCBSCENEPARTSCAPTION_144_0_135").c_str());
        _ccbCaption->setCaptionIcon(kPvpRealTimeMatchingCaptionIcon);
        _ccbCaption->setCaptionBoard(1);
        _ccbCaption->setBackButtonEnabled(false);
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBScenePvpRealTimeMatching::pressedBack), nullptr, nullptr);
        _ccbCaption->setBackEnabled(false);
    }
    scheduleUpdate();
    Achievement::sendAchievementSkill();
    Achievement::sendAchievement();
}

void CCBScenePvpRealTimeMatching::leaveDelegate()
{
    GameWebSocket* socket = GameWebSocket::sharedManager();
    if (socket->getDelegate() == this) {
        socket->setDelegate(nullptr);
    }
}

void CCBScenePvpRealTimeMatching::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    leaveDelegate();
    CCBSceneLayer::onExit();
}

void CCBScenePvpRealTimeMatching::cleanup()
{
    leaveDelegate();
    CCBSceneLayer::cleanup();
}

void CCBScenePvpRealTimeMatching::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIn" || timeline == "SceneInQuest") {
        if (_ccbFooter) {
            _ccbFooter->setMenuItemEnabled(true);
        }
        if (_ccbCaption) {
            _ccbCaption->setBackEnabled(true);
        }
        picojson::object body;
        PvpSetupManager* setup = session();
        body["partyslot"] = picojson::value(static_cast<double>(setup ? setup->getSelectedSlot() : 0));
        m_requestInFlight = true;
        httpRequest("pvp/load/get_quick_match_info", &body, this,
                    callfuncND_selector(CCBScenePvpRealTimeMatching::onQuickMatchInfo));
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        pvpscene::openNextScene(m_nextScene);
    }
}

void CCBScenePvpRealTimeMatching::setSceneOut(const char* file)
{
    if (m_leaving) {
        return;
    }
    m_leaving = true;
    m_nextScene = file ? file : "";
    pvpscene::playSceneOut(*this, _ccbCaption, m_nextScene);
}

void CCBScenePvpRealTimeMatching::pressedBack(CCObject*)
{
    playSE("se_00003");
    setSceneOut(kBattleMenuFile);
}

void CCBScenePvpRealTimeMatching::keyBackClicked()
{
    if (m_requestInFlight) {
        return;
    }
    pressedBack(nullptr);
}

void CCBScenePvpRealTimeMatching::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    setSceneOut(reinterpret_cast<const char*>(target));
}

void CCBScenePvpRealTimeMatching::onApplicationPause()
{
    ConnectionStateManager::getinstance()->setNodeErrCode(ConnectionStateManager::kErrorConnection);
    m_successShown = false;
    CCBSceneLayer::onApplicationPause();
}

void CCBScenePvpRealTimeMatching::finishSocket()
{
    ConnectionStateManager::getinstance()->finishSocketProcess();
}

// ---- The matching parameters and the registration ----

void CCBScenePvpRealTimeMatching::onQuickMatchInfo(CCNode*, void* response)
{
    m_requestInFlight = false;
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponsePvpError(&reply)) {
        return;
    }
    updateServerData(&reply);
    const picojson::object& root = JsonRead::asObject(reply.getRoot());
    m_assessmentValue = JsonRead::num(root, "assessment_value");
    m_matchInterval = JsonRead::num(root, "quick_match_interval");
    m_pvpRank = JsonRead::num(root, "pvp_rank");
    m_friendIds = PvpRealTimeMessage::readIdList(root, "friend_list");
    m_matchedIds = PvpRealTimeMessage::readIdList(root, "matched_list");
    m_ranges = PvpRealTimeMessage::readIdList(root, "quick_match_range");
    GameWebSocket* socket = GameWebSocket::sharedManager();
    ConnectionStateManager* connection = ConnectionStateManager::getinstance();
    socket->setDelegate(this);
    socket->connectOpen(JsonRead::str(root, "url").c_str());
    connection->socketStatOpen();
    m_searchCount = 0;
    connection->setcheckPingTimeOut(true);
    if (_ccbCaption) {
        _ccbCaption->setBackEnabled(false);
    }
    if (PvpSetupManager* setup = session()) {
        setup->setIsWaitMatching(1);
    }
    openConnectionDialogWithBtn(kBattleMenuFile, MATCHING_KEY("926_0"));
    register_();
}

picojson::object CCBScenePvpRealTimeMatching::createMyInfoData() const
{
    SavePlayerData player;
    KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player);
    picojson::object info = PvpRealTimeMessage::createMatchingMyInfo();
    info["name"] = picojson::value(player.name);
    info["pvpRank"] = picojson::value(static_cast<double>(m_pvpRank));
    return info;
}

picojson::object CCBScenePvpRealTimeMatching::createRegistration() const
{
    const bool condition = isCondition();
    picojson::object body;
    body["uri"] = picojson::value(condition ? "registeroptionmatching" : "registerrandommatching");
    PvpRealTimeMessage::addDeviceKeys(body);
    body["myinfo"] = picojson::value(createMyInfoData());
    body["battleinfo"] = picojson::value(PvpRealTimeMessage::createBattleInfo(m_friendIds, false));
    body["assessment_value"] = picojson::value(static_cast<double>(m_assessmentValue));
    body["search_count"] = picojson::value(static_cast<double>(m_searchCount));
    // An empty range list sends 0.
    const bool inList = m_searchCount >= 0 && m_searchCount < static_cast<int>(m_ranges.size());
    body["search_range"] = picojson::value(static_cast<double>(inList ? m_ranges[m_searchCount] : 0));
    if (condition) {
        picojson::array friends;
        for (int id : m_friendIds) {
            friends.push_back(picojson::value(static_cast<double>(id)));
        }
        body["friendList"] = picojson::value(friends);
    }
    return body;
}

void CCBScenePvpRealTimeMatching::register_()
{
    PvpRealTimeMessage::send(createRegistration());
}

// ---- The channel ----

void CCBScenePvpRealTimeMatching::onOpen()
{
    ConnectionStateManager::getinstance()->setPingPassedTime(now());
}

void CCBScenePvpRealTimeMatching::onMessage(const GameWebSocket::Data& data)
{
    GameWebSocket* socket = GameWebSocket::sharedManager();
    ConnectionStateManager* connection = ConnectionStateManager::getinstance();
    picojson::object message;
    socket->getObject(message, data.bytes, data.len);
    const std::string uri = socket->getURI(data.bytes, data.len);
    PvpSetupManager* setup = session();
    if (uri == "waitformatch" || uri == "waitforoptionmatch") {
        const std::string bytes = picojson::value(message).serialize();
        connection->setPingParameter(bytes.data(), bytes.size());
        connection->setcheckPingTimeOut(false);
        connection->pingNode();
        // Each registration is answered so; the widening and the minute count from the first.
        if (!m_waiting) {
            m_waiting = true;
            m_waitStart = now();
        }
    } else if (uri == "matchedbattlecode") {
        getRivalInfo_(message);
    } else if (uri == "battlerequestaccepted") {
        if (_ccbCaption) {
            _ccbCaption->setBackEnabled(true);
        }
        closeConnectionDialog();
        ActivityIndicator::stopAnimating();
        if (setup) {
            setup->setBattleTag(JsonRead::str(message, "battleTag"));
        }
        if (PvpRealTimeMessage::send(PvpRealTimeMessage::createDeckSelected())) {
            openConnectionDialogWithBtn(kBattleMenuFile);
        }
    } else if (uri == "rivaldeckselected") {
        m_rivalSlot = JsonRead::num(message, "partyslot");
        m_rivalUserId = JsonRead::num(message, "enemyId");
        if (!setup) {
            return;
        }
        picojson::object body;
        if (isCondition() || setup->getLevelSyncFlag() > 0) {
            setup->createBattleDataForConfirmBattleRealTime(body, m_rivalUserId, setup->getSelectedSlot(), m_rivalSlot);
            m_requestInFlight = true;
            httpRequest("pvp/battle/confirmBattle", &body, this,
                        callfuncND_selector(CCBScenePvpRealTimeMatching::onConfirmBattle));
        } else if (setup->getIsAttackerSide()) {
            setup->createBattleDataForStartBattleRealTime(body, m_rivalUserId, setup->getSelectedSlot(), m_rivalSlot);
            m_requestInFlight = true;
            httpRequest("pvp/battle/startBattleRealTime", &body, this,
                        callfuncND_selector(CCBScenePvpRealTimeMatching::onStartBattleRealTime));
        }
    } else if (uri == "receivebattleid") {
        // Only the defender starts on the attacker's battle id.
        if (setup && !setup->getIsAttackerSide()) {
            setup->setBattleId(JsonRead::num(message, "battle_id"));
            picojson::object body;
            setup->createBattleDataForStartBattleRealTimeSub(body, m_rivalUserId, setup->getSelectedSlot(), m_rivalSlot);
            m_requestInFlight = true;
            httpRequest("pvp/battle/startBattleRealTimeSub", &body, this,
                        callfuncND_selector(CCBScenePvpRealTimeMatching::onStartBattleRealTimeSub));
        }
    } else if (uri == "battleready") {
        closeConnectionDialogWithBtn();
        if (!m_failureAcknowledged) {
            closeConnectionDialogWithBtn();
            if (_ccbFooter) {
                _ccbFooter->setMarqueeText("MS_F_PVP_REALTIME_MATCHING_STANDBY");
            }
            openSuccessDialog_();
        }
    } else if (uri == "battlecodefailed" || uri == "battlerequestfailed") {
        closeConnectionDialogWithBtn();
        connection->setReasonDiaWithCode(JsonRead::num(message, "reasoncode"));
    } else if (uri == "error") {
        m_successShown = false;
        pvpchannel::recordMessage(uri, message);
    } else if (uri != "battlerequestwaiting") {
        pvpchannel::recordMessage(uri, message);
    }
}

void CCBScenePvpRealTimeMatching::getRivalInfo_(const picojson::object& message)
{
    if (_ccbCaption) {
        _ccbCaption->setBackEnabled(true);
    }
    closeConnectionDialogWithBtn();
    m_waiting = false;
    PvpSetupManager* setup = session();
    if (!setup) {
        return;
    }
    setup->setIsWaitMatching(2);
    const PvpRealTimeMessage::MatchedBattleCode matched = PvpRealTimeMessage::readMatchedBattleCode(message);
    m_rivalUserId = matched.rivalUserId;
    setup->setIsFirstMatch(std::find(m_matchedIds.begin(), m_matchedIds.end(), m_rivalUserId) == m_matchedIds.end());
    const int style = setup->getBattleStyle();
    if (style == kStyleRandom || style == kStyleCondition) {
        const picojson::object& leader = JsonRead::object(JsonRead::object(message, "rivalinfo"), "leader");
        const int rivalLevel = JsonRead::num(leader, "lv");
        const int rivalSerial = JsonRead::num(leader, "serialId");
        const int rivalStep = JsonRead::num(leader, "step");
        const int slot = setup->getSelectedSlot();
        const savemonsterdata* own = slot >= 0 && slot < 5 ? &setup->playerParties[slot].members[0] : nullptr;
        const bool attacker = JsonRead::num(message, "isattacker") == 1;
        setup->setIsAttackerSide(attacker);
        int& ownSerial = attacker ? m_attackerLeaderSerialId : m_defenderLeaderSerialId;
        int& ownLevel = attacker ? m_attackerLeaderLevel : m_defenderLeaderLevel;
        int& ownStep = attacker ? m_attackerLeaderStep : m_defenderLeaderStep;
        (attacker ? m_defenderLeaderLevel : m_attackerLeaderLevel) = rivalLevel;
        (attacker ? m_defenderLeaderSerialId : m_attackerLeaderSerialId) = rivalSerial;
        (attacker ? m_defenderLeaderStep : m_attackerLeaderStep) = rivalStep;
        if (own && ownSerial == 0) {
            ownSerial = own->serialid;
            ownLevel = own->lv;
            ownStep = own->step;
        }
    }
    setup->setTimerCounter(static_cast<float>(matched.waittime));
    setup->battleKind = matched.battleKind / 100;
    setup->setLevelSyncFlag(matched.battleKind % 100);
    setup->setLevelSyncVal(static_cast<float>(matched.limitLevel));
    ConnectionStateManager* connection = ConnectionStateManager::getinstance();
    if (!connection->getPingStart()) {
        const std::string bytes = picojson::value(message).serialize();
        connection->setPingParameter(bytes.data(), bytes.size());
        connection->setcheckPingTimeOut(false);
        connection->pingNode();
    }
    if (isCondition()) {
        setup->attackerUserInfo.leaderLevel = matched.rivalLeaderLv;
    }
    picojson::object body;
    body["viewer_id"] = picojson::value(static_cast<double>(m_rivalUserId));
    m_requestInFlight = true;
    httpRequest("pvp/load/getuserinfo", &body, this, callfuncND_selector(CCBScenePvpRealTimeMatching::getrivalinfo));
}

void CCBScenePvpRealTimeMatching::getrivalinfo(CCNode*, void* response)
{
    m_requestInFlight = false;
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (_ccbCaption) {
        _ccbCaption->setBackEnabled(true);
    }
    if (checkResponsePvpError(&reply)) {
        finishSocket();
        return;
    }
    updateServerData(&reply);
    PvpSetupManager* setup = session();
    if (setup) {
        std::string comment = JsonRead::str(JsonRead::asObject(reply.getRoot()), "comment");
        if (comment.empty()) {
            comment = text("PVPBATTLEINFODATASTRUCT_127_0_135");
        }
        (setup->getIsAttackerSide() ? setup->defenderUserInfo : setup->attackerUserInfo).comment = comment;
    }
    PvpRealTimeMessage::send(PvpRealTimeMessage::createMatchingBattleRequest());
}

// ---- The start requests ----

bool CCBScenePvpRealTimeMatching::startReply(void* response)
{
    m_requestInFlight = false;
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponsePvpError(&reply)) {
        finishSocket();
        setTouchEnabled(false);
        return false;
    }
    updateServerData(&reply);
    PvpSetupManager* setup = session();
    if (!setup) {
        return false;
    }
    pvpstart::take(*setup, reply);
    return true;
}

void CCBScenePvpRealTimeMatching::onConfirmBattle(CCNode*, void* response)
{
    m_requestInFlight = false;
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponsePvpError(&reply)) {
        setTouchEnabled(false);
        return;
    }
    updateServerData(&reply);
    PvpSetupManager* setup = session();
    if (!setup) {
        return;
    }
    setup->setConfirmBattleInfo(reply);
    const picojson::object& root = JsonRead::asObject(reply.getRoot());
    const picojson::object& attacker = JsonRead::object(root, "atk_leader");
    const picojson::object& defender = JsonRead::object(root, "def_leader");
    m_attackerLeaderSerialId = JsonRead::num(attacker, "serialid");
    m_attackerLeaderLevel = JsonRead::num(attacker, "lv");
    m_defenderLeaderSerialId = JsonRead::num(defender, "serialid");
    m_defenderLeaderLevel = JsonRead::num(defender, "lv");
    if (setup->getIsAttackerSide()) {
        picojson::object body;
        setup->createBattleDataForStartBattleRealTime(body, m_rivalUserId, setup->getSelectedSlot(), m_rivalSlot);
        m_requestInFlight = true;
        httpRequest("pvp/battle/startBattleRealTime", &body, this,
                    callfuncND_selector(CCBScenePvpRealTimeMatching::onStartBattleRealTime));
    }
}

void CCBScenePvpRealTimeMatching::onStartBattleRealTime(CCNode*, void* response)
{
    if (startReply(response)) {
        PvpRealTimeMessage::send(PvpRealTimeMessage::createSendBattleId());
        PvpRealTimeMessage::send(PvpRealTimeMessage::createBattlePrepareComplete());
    }
}

void CCBScenePvpRealTimeMatching::onStartBattleRealTimeSub(CCNode*, void* response)
{
    if (startReply(response)) {
        PvpRealTimeMessage::send(PvpRealTimeMessage::createBattlePrepareComplete());
    }
}

// ---- The dialogs ----

DialogObj* CCBScenePvpRealTimeMatching::newMatchingDialog_(DialogObj*& slot)
{
    if (slot && slot->isOpen()) {
        return nullptr;
    }
    DialogObj* dialog = newBaseDialog(slot);
    dialog->setPosition(dialogPlace());
    setTouchEnabled(false);
    return dialog;
}

void CCBScenePvpRealTimeMatching::openSuccessDialog_()
{
    DialogObj* dialog = newMatchingDialog_(m_successDialog);
    PvpSetupManager* setup = session();
    if (!dialog || !setup) {
        return;
    }
    dialog->addItemTitleString(text(MATCHING_KEY("706_00")), "title");
    const bool attacker = setup->getIsAttackerSide();
    pvpbattledata::pvpbattleuserinfo& rival = attacker ? setup->defenderUserInfo : setup->attackerUserInfo;
    const int rivalLevel = attacker ? m_defenderLeaderLevel : m_attackerLeaderLevel;
    rival.leaderStep = attacker ? m_defenderLeaderStep : m_attackerLeaderStep;
    auto* leader = new MonsterParameter();
    leader->autorelease();
    leader->getMonsterParameterFromSerialId(attacker ? m_defenderLeaderSerialId : m_attackerLeaderSerialId, rivalLevel);
    dialog->addItemPVPUserInfoBar(rival, rivalLevel, 0, 0, leader, nullptr, "info_1", setup->getLevelSyncFlag() != 0,
                                  setup->getIsFirstMatch());
    dialog->addItemString(DataTextFormat::format("%s: %d%s", {text(MATCHING_KEY("727_01")),
                                                              static_cast<int64_t>(setup->getTimerCounter()),
                                                              text(MATCHING_KEY("727_03"))}),
                          "info_2");
    std::string level;
    switch (setup->getLevelSyncFlag()) {
    case 0:
        level = DataTextFormat::format("%s: %s", {text(MATCHING_KEY("732_01")), text(MATCHING_KEY("732_02"))});
        break;
    case 1:
        level = DataTextFormat::format("%s: %s", {text(MATCHING_KEY("734_01")), text(MATCHING_KEY("734_02"))});
        break;
    default:
        level = DataTextFormat::format("%s: %s%d", {text(MATCHING_KEY("736_01")), text(MATCHING_KEY("736_02")),
                                                   static_cast<int64_t>(setup->getLevelSyncVal())});
        break;
    }
    dialog->addItemString(level, "info_3");
    if (setup->getBlockDupulicateMonster()) {
        dialog->addItemString(text(MATCHING_KEY("765_00")), kAlignLeft, kAlignLeft, ccYELLOW, "info_4");
    }
    dialog->addItemString(text(MATCHING_KEY("768_0")), kAlignCentre, kAlignCentre, ccWHITE, "info_5");
    DialogCustomBtnSeting button[] = {{"OK", "matching_ok", kStrongButton}};
    dialog->addItemButtonGroupSetings(button, 1, "button");
    dialog->open();
    m_successShown = true;
    m_successTime = now();
}

void CCBScenePvpRealTimeMatching::openFailureDialog_()
{
    DialogObj* dialog = newMatchingDialog_(m_failureDialog);
    if (!dialog) {
        return;
    }
    dialog->addItemTitleString(text(MATCHING_KEY("653_0")), kAlignCentre, kAlignCentre, "title");
    dialog->addItemString(text(MATCHING_KEY("665_0")), "info_1");
    DialogCustomBtnSeting button[] = {{"OK", "matching_ng_ok", kStrongButton}};
    dialog->addItemButtonGroupSetings(button, 1, "button");
    dialog->open();
}

void CCBScenePvpRealTimeMatching::goStartBattleScene()
{
    PvpSetupManager* setup = session();
    if (isCondition()) {
        PvpRealTimeMessage::send(PvpRealTimeMessage::createOptionMatchingAttackerOk(m_rivalUserId));
    }
    if (m_successDialog && m_successDialog->isOpen()) {
        m_successDialog->close();
    }
    pvpstart::openVersusIntro(*this, setup);
}

void CCBScenePvpRealTimeMatching::pressedDialogButtonName(const std::string& name)
{
    playSE("se_00001");
    if (name == "http_pvp_errdig_ok" || name == "http_errdig_ok" || name == "pvp_conn_err_ok") {
        ActivityIndicator::stopAnimating();
        closeConnectionErrorDialog();
        finishSocket();
        setSceneOut(kMatchingMenuFile);
    } else if (name == "http_conn_wait_cancel") {
        if (m_requestInFlight) {
            KvHttpClient::sharedKvHttpClient()->cancelRequestsOfTarget(this);
            m_requestInFlight = false;
        }
        closeConnectionDialogWithBtn();
        finishSocket();
        setSceneOut(kMatchingMenuFile);
    } else if (name == "pvp_condition_match" || name == "pvp_join_match") {
        pressedBack(nullptr);
    } else if (name == "matching_ok") {
        m_successShown = false;
        goStartBattleScene();
    } else if (name == "matching_ng_ok") {
        m_failureAcknowledged = true;
        if (_ccbCaption) {
            _ccbCaption->setBackEnabled(true);
        }
        closeConnectionDialogWithBtn();
        finishSocket();
        setSceneOut(kOfflineConfirmFile);
    }
}

// ---- Per frame ----

void CCBScenePvpRealTimeMatching::update(float)
{
    ConnectionStateManager* connection = ConnectionStateManager::getinstance();
    if (connection->pingTimeoutControl()) {
        pvpErrorDialogHandle(0, ConnectionStateManager::kErrorConnection, 0);
        m_waiting = false;
        m_successShown = false;
    } else if (connection->socketCloseWithErr()) {
        m_successShown = false;
        const int code = connection->getNodeErrCode();
        pvpErrorDialogHandle(code != 0 ? code : ConnectionStateManager::kErrorConnection, 0, 0);
    }
    if (m_successShown && ConnectionStateManager::elapsedSince(m_successTime) > kSuccessStartMs) {
        m_successShown = false;
        goStartBattleScene();
        return;
    }
    if (!m_waiting) {
        return;
    }
    const float waited = ConnectionStateManager::elapsedSince(m_waitStart);
    if (waited > kWaitLimitMs) {
        m_waiting = false;
        closeConnectionDialogWithBtn();
        finishSocket();
        openFailureDialog_();
        return;
    }
    const float nextAt = static_cast<float>(m_matchInterval) * static_cast<float>(m_searchCount + 1) * 1000.f;
    if (!isCondition() && waited > nextAt && m_searchCount + 1 < static_cast<int>(m_ranges.size())) {
        ++m_searchCount;
        register_();
    }
}

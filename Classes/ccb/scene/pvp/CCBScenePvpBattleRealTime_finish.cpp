// The end of a PvP battle: the finish request of the battle kind and its reply, the check
// log, the result staging, the touch that closes it and the next scene.

#include <algorithm>

#include "battle/BattleCharacter.h"
#include "battle/PvpBattleRealTimeManager.h"
#include "battle/pvp/PvpActionInfoManager.h"
#include "battle/pvp/PvpCSLogManager.h"
#include "battle/pvp/PvpEndlessBattleInfoManager.h"
#include "battle/pvp/PvpRankLeagueInfoManager.h"
#include "battle/pvp/PvpRetryManager.h"
#include "battle/pvp/PvpRewardManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/CCBSceneBattleNodes.h"
#include "ccb/scene/pvp/CCBScenePvpBattleRealTime.h"
#include "ccb/scene/pvp/PvpRealTimeMessage.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsPvpEffectLose.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/KvCommon.h"
#include "data/ConnectionStateManager.h"
#include "data/KvHttpClient.h"
#include "data/KvHttpResponseData.h"
#include "data/KvSaveDataManager.h"
#include "engine/base/CCLog.h"
#include "engine/engine.h"
#include "map/PlayingDungeonManager.h"
#include "sprite/CCSpriteQuestIcon.h"

using namespace engine;

namespace {

const char* const kFinishApi = "pvp/battle/finishBattle";
const char* const kFinishEndlessApi = "pvp/battle/finishBattleEndless";
const char* const kFinishRealTimeApi = "pvp/battle/finishBattleRealTime";
const char* const kCSLogApi = "pvp/battle/write_pvp_cs_log";
const char* const kRetryButton = "http_connection_retry_buttion_ok";
const char* const kBattleStartScene = "pvp/CCBScenePvpBattleStart.ccbi";
const char* const kTopMenuScene = "pvp/CCBScenePvpTrialMenu.ccbi";
const char* const kRewardScene = "pvp/CCBScenePvpCampainReward.ccbi";
const char* const kEndlessDetailScene = "pvp/CCBScenePvpEndlessDetailMenu.ccbi";
const float kSceneFade = 0.5f;
const float kMusicFade = 0.2f;
const float kEffectCheck = 0.1f;
constexpr int kEndlessKind = 9;
constexpr int kWinStaging = 12;
constexpr int kLossStaging = 8;
constexpr int kLeaving = 13;

PvpSetupManager* session() { return PvpSetupManager::createInstance(); }

int turnNo() { return BattleManager::sharedBattleManager()->getTurnNo(); }

bool isKindWithRequest(int kind) { return kind >= 1 && kind <= 11; }

// The endless event has no stage left: it is cleared and its last boss lies past its maximum.
bool isEndlessEventFinished(PvpEndlessBattleInfoManager* endless)
{
    pvpendlessbattledata::endlesseventdata* event = endless ? endless->getSelectedEventData() : nullptr;
    if (!event || !endless->isAlreadyClear) {
        return false;
    }
    const int interval = event->rewards.empty() ? 0 : event->rewards.begin()->first;
    return event->info.maxBattleCount < endless->startBattleNum + interval;
}

void deleteResumeFile() { PvpRetryManager::createInstance()->deleteBattleDataFromLocalStrage(); }

} // namespace

// ---- Finish requests ----

void CCBScenePvpBattleRealTime::execBattleFinishConnection_()
{
    if (m_realTime) {
        sendNodeBattleFinish_();
    } else {
        sendPHPBattleFinish_();
    }
}

void CCBScenePvpBattleRealTime::sendNodeBattleFinish_()
{
    // A send that fails is left to the ping watch.
    picojson::object message = PvpRealTimeMessage::createBattleResult(session()->getBattleResult());
    GameWebSocket::sharedManager()->connectSendWithObj(message, "battleResult");
}

void CCBScenePvpBattleRealTime::finishRealTimeBattle()
{
    closePvpConnectionDialog();
    const int style = session()->getBattleStyle();
    if (style != 3 && style != 4) {
        ConnectionStateManager::getinstance()->finishSocketProcess();
    }
    if (PvpCSLogManager* log = PvpCSLogManager::getInstance()) {
        log->addCSLogList();
    }
    sendPHPBattleFinish_();
}

void CCBScenePvpBattleRealTime::sendFinishBattle() { sendPHPBattleFinish_(); }

bool CCBScenePvpBattleRealTime::sendPHPBattleFinish_()
{
    PvpSetupManager* setup = session();
    const int kind = setup->battleKind;
    if (!isKindWithRequest(kind)) {
        return false;
    }
    const int result = setup->getBattleResult();
    const bool roundOver = setup->getIsRoundOver();
    picojson::object body;
    if (setup->isRealTimeBattle()) {
        setup->createBattleDataForFinishBattleRealTime(body, result, roundOver);
        if (PvpCSLogManager* log = PvpCSLogManager::getInstance()) {
            log->createCSLogJsonObject(body);
            body["round"] = picojson::value(static_cast<double>(turnNo()));
        }
        httpRequest(kFinishRealTimeApi, &body, this,
                    callfuncND_selector(CCBScenePvpBattleRealTime::onHttpRequestFinishBattle));
        return true;
    }
    setup->createBattleDataForFinishBattle(body, result == 1, roundOver, turnNo());
    if (kind != kEndlessKind) {
        httpRequest(kFinishApi, &body, this, callfuncND_selector(CCBScenePvpBattleRealTime::onHttpRequestFinishBattle));
        return true;
    }
    clearCompleteAddConditionFlag_();
    if (PvpEndlessBattleInfoManager* endless = PvpEndlessBattleInfoManager::getInstance()) {
        endless->saveTemporaryMonsterData(body, m_party);
    }
    httpRequest(kFinishEndlessApi, &body, this,
                callfuncND_selector(CCBScenePvpBattleRealTime::onHttpRequestFinishBattleEndless));
    return true;
}

bool CCBScenePvpBattleRealTime::finishReplyFailed_(KvHttpResponseData& reply, const char* textKey)
{
    if (isResponseError(&reply)) {
        playSE("se_00013");
        openErrorDialog(CCLocalizedString(textKey, ""), reply.getIntegerObject("result_code"),
                        getResponseConnectErrorType(&reply));
        return true;
    }
    return checkResponsePvpError(&reply);
}

void CCBScenePvpBattleRealTime::onHttpRequestFinishBattle(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (finishReplyFailed_(reply, "CCBSCENEPVPBATTLEREALTIME_7952_0_135")) {
        return;
    }
    PvpSetupManager* setup = session();
    PvpRetryManager::createInstance()->deleteBattleDataFromLocalStrage();
    if (PvpRewardManager* rewards = PvpRewardManager::getInstance()) {
        rewards->setRewardListFromResponse(reply, false);
    }
    if (PvpRankLeagueInfoManager* league = PvpRankLeagueInfoManager::getInstance()) {
        if (setup->battleKind == 6) {
            league->setTurn(turnNo());
            league->setLeagueBattleResultInfo(reply);
            checkNewChallenger_(reply);
        } else if (setup->battleKind == 7) {
            league->setRankupBattleResultInfo(reply);
        } else if (setup->battleKind == 8) {
            league->setChallengerBattleResultInfo(reply);
            league->challengerWonFlag = setup->getBattleResult() == 1;
        }
    }
    if (m_realTime) {
        if (PvpCSLogManager* log = PvpCSLogManager::getInstance()) {
            log->clearAll();
        }
        displayBattleResult_(setup->getBattleResult());
        return;
    }
    sendWholeCSLog_();
}

void CCBScenePvpBattleRealTime::checkNewChallenger_(KvHttpResponseData& reply)
{
    PvpRankLeagueInfoManager* league = PvpRankLeagueInfoManager::getInstance();
    league->newChallengerFlag = reply.getIntegerObject("challenger_flg");
    PvpSetupManager* setup = PvpSetupManager::getInstance();
    if (league->newChallengerFlag == 0 || !setup) {
        return;
    }
    setup->setStartBattleInfo(reply);
    PvpRetryManager::createInstance()->writeNewChallengerBattleData(setup, PvpEndlessBattleInfoManager::getInstance(),
                                                                    league, PvpRewardManager::getInstance());
}

void CCBScenePvpBattleRealTime::sendWholeCSLog_()
{
    picojson::object body;
    if (PvpCSLogManager* log = PvpCSLogManager::getInstance()) {
        log->addCSLogList();
        log->keepRound(log->nextRound(std::max(1, turnNo() - (session()->getIsRoundOver() ? 1 : 0))));
        log->createAllRoundCSLogJsonObject(body);
        log->clearAll();
    }
    httpRequest(kCSLogApi, &body, this, callfuncND_selector(CCBScenePvpBattleRealTime::onHttpRequestCSLog_));
}

void CCBScenePvpBattleRealTime::onHttpRequestCSLog_(CCNode*, void*)
{
    displayBattleResult_(session()->getBattleResult() == 1 ? 1 : 2);
}

void CCBScenePvpBattleRealTime::onHttpRequestFinishBattleEndless(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (finishReplyFailed_(reply, "CCBSCENEPVPBATTLEREALTIME_8030_0_135")) {
        return;
    }
    PvpSetupManager* setup = session();
    deleteResumeFile();
    PvpRewardManager* rewards = PvpRewardManager::getInstance();
    if (rewards) {
        rewards->setRewardListFromResponse(reply, false);
    }
    PvpEndlessBattleInfoManager* endless = PvpEndlessBattleInfoManager::getInstance();
    bool next = false;
    if (endless) {
        next = endless->isNextEndlessBattle(reply);
        if (next) {
            clearFriendCondition_();
            clearCompleteAddConditionFlag_();
            endless->saveTemporaryMonsterData(m_party);
        } else {
            endless->saveTemporaryPersonalAI(m_party);
        }
    }
    const bool won = setup->getBattleResult() == 1;
    if (won && next) {
        const int defeatedLeader = setup->defenderTeam.members[0].serialid;
        setup->setStartBattleInfo(reply);
        clearFriendCondition_();
        PvpRetryManager::createInstance()->writeStartEndlessBattleDataPvp(
            m_party, defeatedLeader, setup, endless, PvpRankLeagueInfoManager::getInstance(), rewards);
    } else if (won && endless) {
        pvpendlessbattledata::endlesseventdata* event = endless->getSelectedEventData();
        if (event && event->winChain != event->info.maxBattleCount) {
            PvpRetryManager::createInstance()->writeContinueEndlessBattleDataPvp(
                m_party, setup, endless, PvpRankLeagueInfoManager::getInstance(), rewards);
        }
    }
    displayBattleResult_(won ? 1 : 2);
}

void CCBScenePvpBattleRealTime::clearCompleteAddConditionFlag_()
{
    for (int i = 0; i < kMemberSlots; ++i) {
        if (BattleCharacter* c = party(i)) {
            c->setCompleteAddConditionForProperty(false);
        }
    }
}

void CCBScenePvpBattleRealTime::clearFriendCondition_()
{
    for (int i = 0; i < kMemberSlots; ++i) {
        if (BattleCharacter* c = party(i)) {
            c->clearConditionList();
        }
    }
}

// ---- The error dialog with retry ----

void CCBScenePvpBattleRealTime::openErrorDialog(const std::string& text, int code, int type)
{
    KvHttpClient::sharedKvHttpClient()->clearAllRequestQueue();
    DialogObj* dialog = newBaseDialog(m_errorDialog);
    dialog->setZOrder(2147483647);
    dialog->addItemTitleString(CCLocalizedString("CCBSCENEPVPBATTLEREALTIME_9296_00_135", ""), "title");
    dialog->addItemString(text, "info_1");
    dialog->addItemString(createErrorDialogCode(code, type), "info_2");
    dialog->addItemString(createErrorDialogID(), "info_3");
    DialogCustomBtnSeting ok[] = {{"OK", kRetryButton, "interface/dialog/CCBDialogBtnStrongObj.ccbi"}};
    dialog->addItemButtonGroupSetings(ok, 1, "button");
    dialog->open();
}

void CCBScenePvpBattleRealTime::closeErrorDialog_() { dropDialog(m_errorDialog); }

// ---- Staging ----

void CCBScenePvpBattleRealTime::displayBattleResult_(int result)
{
    if (result == 1) {
        battleWinEventComplete(false);
    } else if (result == 0) {
        battleDrawEventComplete();
    } else {
        battleLoseEventComplete();
    }
}

void CCBScenePvpBattleRealTime::battleDrawEventComplete() { battleLoseEventComplete(); }

void CCBScenePvpBattleRealTime::battleLoseEventComplete()
{
    m_speedDouble = false;
    CCDirector::sharedDirector()->getScheduler()->setTimeScale(1.0f);
    CriManager::sharedCriManager()->playADXME("me_0002", true, kMusicFade);
    startJingleWait_("me_0002");
    if (auto* effect = as<PvpEffectPart>(kEffectLose)) {
        effect->setVisible(true);
        effect->sceneIn();
    }
    schedule(schedule_selector(CCBScenePvpBattleRealTime::waitFinishEffect), kEffectCheck);
    battle_nodes::show(member(kTacticsChangeLabel), true);
    battle_nodes::show(member(kTacticsCommand), false);
    battle_nodes::show(member(kTacticsOff), false);
    setEnabledCommandButton(false, false);
    for (int i = 0; i < kMemberSlots; ++i) {
        if (BattleCharacter* c = party(i); c && c->getIcon()) {
            c->getIcon()->masked(true);
        }
    }
    m_inputState = kLossStaging;
}

// ---- The closing touch and the next scene ----

bool CCBScenePvpBattleRealTime::battleEndTouchEnded_()
{
    if (m_battleEndTouch) {
        PlayingDungeonManager::sharedPlayingDungeonManager()->setBattleFinish(true);
        CCDirector::sharedDirector()->popScene();
        return true;
    }
    if (m_inputState == kLeaving) {
        return true;
    }
    if (m_inputState != kWinStaging && m_inputState != kLossStaging) {
        return false;
    }
    if (m_jingleState != 2 || !m_effectsDone) {
        return true;
    }
    playSE("se_00001");
    m_inputState = kLeaving;
    PlayingDungeonManager::sharedPlayingDungeonManager()->setBattleFinish(true);
    const int style = session()->getBattleStyle();
    if (style == 3 || style == 4) {
        createReBattleDialog();
        return true;
    }
    goNextScene();
    return true;
}

void CCBScenePvpBattleRealTime::writeStartEndlessData_()
{
    PvpRetryManager::createInstance()->writeStartEndlessBattleDataPvp(
        m_party, 0, PvpSetupManager::getInstance(), PvpEndlessBattleInfoManager::getInstance(),
        PvpRankLeagueInfoManager::getInstance(), PvpRewardManager::getInstance());
    CriManager::sharedCriManager()->stopADXBGM(kMusicFade);
}

void CCBScenePvpBattleRealTime::goNextScene()
{
    PvpCSLogManager::deleteInstance();
    PvpActionInfoManager::deleteInstance();
    PvpSetupManager* setup = session();
    const int kind = setup->battleKind;
    const bool won = setup->getBattleResult() == 1;
    PvpRetryManager* retry = PvpRetryManager::getInstance();
    PvpEndlessBattleInfoManager* endless = PvpEndlessBattleInfoManager::getInstance();
    PvpRewardManager* rewards = PvpRewardManager::getInstance();
    const char* next = nullptr;
    bool white = false;
    bool dropSession = false;
    if (kind == kEndlessKind && retry && retry->oldEnemyLeaderKindId != 0) {
        retry->oldEnemyLeaderKindId = 0;
        writeStartEndlessData_();
        next = kBattleStartScene;
        white = true;
    } else if (kind == 7) {
        next = "pvp/CCBScenePvpBattleResultPromoteIn.ccbi";
    } else if (kind == 6 || kind == 8) {
        next = "pvp/CCBScenePvpRankLeagueBattleResult.ccbi";
    } else if (kind == kEndlessKind && endless && endless->isNextBattle) {
        writeStartEndlessData_();
        next = kBattleStartScene;
        white = true;
    } else if (kind == kEndlessKind && !won) {
        next = kEndlessDetailScene;
        dropSession = true;
    } else if (kind == kEndlessKind && isEndlessEventFinished(endless)) {
        std::vector<pvpendlessbattledata::endlesseventdata> enabled;
        endless->getEnableEndlessEventList(enabled, KvCommon::getServerClock());
        if (enabled.empty()) {
            next = kTopMenuScene;
        } else if (enabled.size() == 1) {
            endless->selectedCampaignId = endless->eventList.empty() ? 0 : endless->eventList.front().campaignId;
            next = kEndlessDetailScene;
        } else {
            next = "pvp/CCBScenePvpEndlessBattleMenu.ccbi";
        }
        dropSession = true;
        deleteResumeFile();
    } else if (kind == kEndlessKind || (rewards && !rewards->rewardList.empty())) {
        next = kRewardScene;
    } else if (!setup->isRealTimeBattle()) {
        next = "pvp/CCBScenePvpFreeBattleMenu.ccbi";
        dropSession = true;
    } else if (kind == 10 || kind == 11) {
        next = "pvp/CCBScenePvpRealTimeBattleMenu.ccbi";
    } else {
        PvpRewardManager::deleteInstance();
        next = kTopMenuScene;
    }
    if (dropSession) {
        PvpSetupManager::deleteInstance();
    }
    CCBSceneManager* scenes = CCBSceneManager::sharedCCBSceneManager();
    CCScene* scene = scenes->createScene(scenes->getSceneFilePath(next), nullptr, CCBool::create(true));
    if (!scene) {
        CCLog("next scene %s not built", next);
        return;
    }
    CCDirector::sharedDirector()->replaceScene(white ? CCTransitionFade::create(kSceneFade, scene, ccWHITE)
                                                     : CCTransitionFade::create(kSceneFade, scene));
}

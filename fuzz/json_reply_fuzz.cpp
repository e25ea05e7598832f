// Fuzz target for server replies: the body through KvHttpResponseData and its getters, the
// helper list as the helper selection applies it, the PvP state's readers (parties, rival lists,
// history, battle start and record, event layouts, rewards, the rank league, endless runs, guide
// lines, the rival's action records and the matching list), and the reply into engine dictionaries as
// the socket and scene code read it.

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "battle/pvp/PvpActionInfoManager.h"
#include "battle/pvp/PvpEndlessBattleInfoManager.h"
#include "battle/pvp/PvpMessageManager.h"
#include "battle/pvp/PvpRankLeagueInfoManager.h"
#include "battle/pvp/PvpReplayInfoManager.h"
#include "battle/pvp/PvpRewardManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/scene/CCBSceneQuestFriendsHelp.h"
#include "data/JsonUtil.h"
#include "data/KvHttpResponseData.h"
#include "data/SavePvpTeamData.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCAutoreleasePool.h"
#include "engine/base/CCDictionary.h"

namespace {

// The PvP state as the PvP menus read their replies.
void readPvpState(const KvHttpResponseData& reply)
{
    const picojson::object& root = reply.getRoot().get<picojson::object>();
    PvpSetupManager* setup = PvpSetupManager::createInstance();
    setup->setPlayerTeamArrayData(root);
    setup->setCampaignLayoutList(reply);
    setup->setChallengeLayoutList(reply);
    setup->setRankingLayoutList(reply);
    setup->setUserInfoData(reply);
    setup->setPlayerTeamArrayData(reply);
    setup->setFriendListData(reply);
    setup->setFreeListData(reply);
    setup->setDailyBattleListData(reply);
    setup->setLeagueBattleListData(reply);
    setup->setRealTimeBattleListData(reply);
    setup->setEnemyListData(root);
    setup->setHistoryListData(reply);
    setup->setConfirmBattleInfo(reply);
    setup->setRivalTeamData(reply);
    setup->setRivalTeamDataB(reply);
    setup->setStartBattleInfo(reply);
    setup->setRecordBattleInfo(reply);
    engine::CCArray* rows = engine::CCArray::create();
    setup->convertToDictionaryFromFriendList(rows);
    setup->convertToDictionaryFromEnemyList(rows);
    setup->convertToDictionaryFromHistory(rows);
    PvpSetupManager::deleteInstance();

    PvpEndlessBattleInfoManager* endless = PvpEndlessBattleInfoManager::createInstance();
    endless->setEndlessInfo(reply);
    endless->isNextEndlessBattle(reply);
    endless->loadTemporaryMonsterData(reply);
    PvpEndlessBattleInfoManager::deleteInstance();

    PvpMessageManager::createInstance()->parseFraxelMessage(root);
    PvpMessageManager::deleteInstance();

    PvpRewardManager* rewards = PvpRewardManager::createInstance();
    rewards->setRewardListFromResponse(reply, true);
    rewards->sortRewardList();
    rewards->parseRewardsData(root);
    PvpRewardManager::deleteInstance();

    PvpRankLeagueInfoManager* league = PvpRankLeagueInfoManager::createInstance();
    league->setRankLeagueInfo(reply);
    league->setTicketCount(reply);
    league->setLeagueBattleResultInfo(reply);
    league->setChallengerBattleResultInfo(reply);
    league->setRankupBattleResultInfo(reply);
    league->updateCampaignData(reply);
    league->getLeaguePointProgressRate();
    league->getNextRankLeaguePoint();
    PvpRankLeagueInfoManager::deleteInstance();

    // A recorded battle, as the replay reads it.
    PvpReplayInfoManager* replay = PvpReplayInfoManager::createInstance();
    replay->getBattleLogInfo(reply, SavePvpTeamData(), SavePvpTeamData());
    for (int round = 0; round <= 6; ++round) {
        const int position = replay->getReplayRealTimeRoundLogIndex(round);
        replay->getRepalyPartyActionInfo(position);
        replay->isExistUser(round, true);
        replay->isExistUser(round, false);
    }
    PvpReplayInfoManager::deleteInstance();

    // The rival's records of a round, as the real-time channel hands them over.
    const auto found = root.find("pvp_actioninfo_list");
    if (found != root.end() && found->second.is<picojson::array>()) {
        PvpActionInfoManager* actions = PvpActionInfoManager::createInstance();
        for (const bool attacker : {false, true}) {
            actions->setIsAttackerSide(attacker);
            actions->mergePartyActionInfo(found->second.get<picojson::array>());
        }
        PvpActionInfoManager::deleteInstance();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::quietLog();
    engine::CCHttpResponse* response = fuzz::succeededResponse(data, size);
    {
        KvHttpResponseData reply(response);
        reply.getResultCode();
        reply.getSid();
        reply.getIntegerObject("resource");
        reply.getDoubleObject("servertime");
        reply.getTimeObject("servertime");
        reply.getStringObject("message");
        reply.getBoolObject("flag");
        picojson::array list;
        reply.getArrayObject(list, "list");
        picojson::object object;
        reply.getObject(object, "savedata");
        if (reply.isValid() && reply.getRoot().is<picojson::object>()) {
            // The helper list as the helper selection applies it.
            CCBSceneQuestFriendsHelp::applyListReply(reply.getRoot().get<picojson::object>());
            readPvpState(reply);
        }
        if (reply.isValid()) {
            // What parsed writes out again and parses back.
            picojson::value again;
            fuzz::check(JsonUtil::parse(JsonUtil::serialize(reply.getRoot()), again));
        }
    }
    response->release();

    engine::CCDictionary* dict = engine::CCDictionary::create();
    JsonUtil::getinstance()->json2dict(dict, fuzz::text(data, size));
    JsonUtil::getinstance()->dict2json(dict);
    engine::CCAutoreleasePool::drainDefault();
    return 0;
}

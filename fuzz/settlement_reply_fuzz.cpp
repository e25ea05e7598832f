// Fuzz target for the readers of what a quest, a battle or a draw hands the player: the dungeon
// settlement and the quest result's header record, the PvP campaign rewards and reward tables,
// the prize box contents and its draw, the draw results of the gacha and the login bonus. The
// save afterwards holds no map without its key, and no count or header total the client
// computes is out of range.

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "battle/pvp/PvpGachaManager.h"
#include "battle/pvp/PvpRewardManager.h"
#include "ccb/scene/CCBSceneQuestResult.h"
#include "ccb/scene/top/CCBSceneLoginBonus.h"
#include "common/JsonRead.h"
#include "data/DailyBattleResultInfo.h"
#include "data/DungeonClearInfo.h"
#include "data/GachaResultData.h"
#include "data/KvHttpResponseData.h"
#include "data/KvSaveDataManager.h"
#include "engine/base/CCAutoreleasePool.h"
#include "engine/platform/CCFileUtils.h"

namespace {

const char* const kSave = R"({"player": {"usrId": 1, "tutorial": 100, "rank": 7, "exp": 900, "coin": 5000,
  "stone": 10, "fstone": 20, "friendPt": 300, "friendMax": 20, "stamina": 20, "staminaMax": 24},
  "questInfo": {"quest": 10010101, "area": 1, "team": 0},
  "team": {"0000": {"leader": 0, "member1": -1, "member2": -1, "member3": -1, "member4": -1}}})";

void readSettlement(KvHttpResponseData& reply)
{
    if (!DungeonClearInfo::saveByServerData(&reply)) {
        return;
    }
    auto* result = new CCBSceneQuestResult();
    const SavePlayerData& header = result->getHeaderRecord();
    fuzz::check(header.coin >= 0 && header.stone >= 0 && header.fstone >= 0 && header.exp >= 0);
    result->release();
}

void readPvp(KvHttpResponseData& reply, const picojson::object& root)
{
    PvpRewardManager* rewards = PvpRewardManager::createInstance();
    rewards->setRewardListFromResponse(reply, true);
    for (const auto& reward : rewards->rewardList) {
        fuzz::check(reward.kind > 0);
    }
    rewards->parseRewardsData(JsonRead::object(root, "rewards"));
    PvpGachaManager* box = PvpGachaManager::createInstance();
    box->parseGachaRewardData(JsonRead::object(root, "gacha_content"));
    fuzz::check(box->getContentLeftNum() >= 0 && box->getContentMaxNum() >= 0);
    box->setResultReardDataList(root);
    PvpGachaManager::deleteInstance();
    PvpRewardManager::deleteInstance();
}

void readDraws(KvHttpResponseData& reply, const picojson::object& root)
{
    GachaResultData::clear();
    GachaResultData::parseMapData(GachaResultData::mapDataList, JsonRead::object(root, "magicmap"));
    GachaResultData::parseCharacterData(GachaResultData::characterDataList, JsonRead::object(root, "monster"));
    GachaResultData::parseItemData(GachaResultData::itemDataList, JsonRead::object(root, "item"));
    GachaResultData::parseBoxItemData(GachaResultData::boxItemDataList, JsonRead::object(root, "info_item"));
    ExtraQuestData none;
    fuzz::check(!KvSaveDataManager::sharedSaveDataManager()->getExtraQuestData(0, &none));
    GachaResultData::clear();
    DailyBattleResultInfo::saveByServerData(&reply);
    DailyBattleResultInfo::clear();
    CCBSceneLoginBonus::parseLoginBonusData(JsonRead::object(root, "loginbonus"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::quietLog();
    engine::CCFileUtils::sharedFileUtils()->setWritablePath(fuzz::scratchFolder());
    fuzz::clearScratch();
    fuzz::check(KvSaveDataManager::sharedSaveDataManager()->loadSaveDataFromJsonString(kSave));
    engine::CCHttpResponse* response = fuzz::succeededResponse(data, size);
    {
        KvHttpResponseData reply(response);
        if (reply.isValid() && reply.getRoot().is<picojson::object>()) {
            const picojson::object& root = reply.getRoot().get<picojson::object>();
            readSettlement(reply);
            readPvp(reply, root);
            readDraws(reply, root);
        }
    }
    response->release();
    engine::CCAutoreleasePool::drainDefault();
    return 0;
}

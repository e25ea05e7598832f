// Quest settlement and quest opening, tutorial guides and the remembered quest selection.

#include <gtest/gtest.h>

#include <climits>

#include "battle/BattleManager.h"
#include "data/DungeonClearInfo.h"
#include "data/KvHttpResponseData.h"
#include "data/MissionManager.h"
#include "data/QuorvathAddCharacter.h"
#include "data/StateManager.h"
#include "data/TutorialManager.h"
#include "engine/base/CCArray.h"
#include "engine/network/CCHttpRequest.h"
#include "engine/network/CCHttpResponse.h"
#include "support/GameDataTest.h"

namespace {

using testing_support::GameDataTest;

// A server reply around a JSON text.
class Reply {
public:
    explicit Reply(const std::string& json) : m_request(new engine::CCHttpRequest()), m_response(m_request)
    {
        std::vector<char> body(json.begin(), json.end());
        m_response.setResponseData(&body);
        m_response.setSucceed(true);
        data = KvHttpResponseData(&m_response);
    }
    ~Reply() { m_request->release(); }
    KvHttpResponseData data;

private:
    engine::CCHttpRequest* m_request;
    engine::CCHttpResponse m_response;
};

const char* const kQuests =
    ", \"scenario\": {\"quest_data\": {"
    "\"10010101\": {\"id\": 10010101, \"area_id\": 1, \"open_quest_id\": 10010201},"
    "\"10010201\": {\"id\": 10010201, \"area_id\": 1, \"open_quest_id\": 10020101},"
    "\"10010301\": {\"id\": 10010301, \"area_id\": 1, \"open_quest_id\": 0},"
    "\"10020101\": {\"id\": 10020101, \"area_id\": 2, \"open_quest_id\": 0},"
    "\"44010101\": {\"id\": 44010101, \"area_id\": 401}, \"44010201\": {\"id\": 44010201, \"area_id\": 401},"
    "\"44020101\": {\"id\": 44020101, \"area_id\": 402}, \"99999999\": {\"id\": 99999999, \"area_id\": 1}},"
    " \"area_data\": {\"1\": {\"id\": 1, \"world_id\": 1}, \"2\": {\"id\": 2, \"world_id\": 1},"
    " \"401\": {\"id\": 401, \"world_id\": 4}, \"402\": {\"id\": 402, \"world_id\": 4}}}";

class SettlementTest : public GameDataTest {
protected:
    void SetUp() override
    {
        loadMonsters(testing_support::slimeJson(), kQuests);
        loadSave("{\"player\": {\"usrId\": 1, \"tutorial\": 100, \"rank\": 1, \"coin\": 9999990, \"stone\": 3,"
                 " \"friendPt\": 9998}, \"quests\": {}, \"areas\": {}, \"questInfo\": {\"quest\": 10010101,"
                 " \"area\": 1, \"team\": 0}, \"team\": {\"0000\": {\"leader\": 0, \"member1\": -1,"
                 " \"member2\": -1, \"member3\": -1, \"member4\": -1}}}");
        savemonsterdata m;
        m.serialid = 100000001;
        m.lv = 3;
        m.skill[0] = 5;
        save()->setMonsterDataFromInventoryId(0, &m);
        StateManager::StateAreaQuestInfos.clear();
    }
    int questState(int id)
    {
        SaveQuestData q;
        return save()->getQuestData(id, &q) ? q.state : -1;
    }
    int areaState(int id)
    {
        SaveAreaData a;
        return save()->getAreaData(id, &a) ? a.state : -1;
    }
};

TEST_F(SettlementTest, OpeningQuestsAndCompletingAnArea)
{
    EXPECT_FALSE(DungeonClearInfo::openNextQuest(10010102, 1));  // read as 10010101
    EXPECT_EQ(questState(10010101), 2);
    EXPECT_EQ(questState(10010201), 0);  // the next quest of the same area
    EXPECT_EQ(questState(10020101), -1);

    SaveQuestData q;
    q.state = 2;
    save()->setQuestData(10010301, &q);
    EXPECT_TRUE(DungeonClearInfo::openNextQuest(10010201, 1));  // the last uncleared quest
    EXPECT_EQ(areaState(1), 2);
    EXPECT_EQ(areaState(2), 0);
    EXPECT_EQ(questState(10020101), 9);  // another area: opened, not yet seen

    EXPECT_FALSE(DungeonClearInfo::openNextQuest(10010201, 1));  // already cleared: nothing
    EXPECT_EQ(questState(10020101), 9);
}

TEST_F(SettlementTest, FixedUnlocksAndTheSpecialAreas)
{
    DungeonClearInfo::openNextQuest(10010301, 1);
    EXPECT_EQ(areaState(401), 9);
    for (int id : {44010101, 44010201, 44010301}) {
        EXPECT_EQ(questState(id), 9) << id;
    }
    // Area 401 complete: area 402 opens with the given state and its quests are new.
    SaveQuestData cleared;
    cleared.state = 2;
    save()->setQuestData(44010101, &cleared);
    save()->setQuestData(44010201, &cleared);
    EXPECT_EQ(DungeonClearInfo::openNextQuestEx(44010201, 0, 9), 1);
    EXPECT_EQ(areaState(402), 9);
    EXPECT_EQ(questState(44020101), 9);
    EXPECT_EQ(DungeonClearInfo::openNextQuestEx(55550101, 0, 9), 0);
}

const char* const kFinish =
    "{\"result_code\": 1, \"dungeon_result\": {\"area_id\": 1, \"quest_id\": 10010101, \"drop_gold\": 40,"
    " \"first_clear_flag\": 1, \"tipsDisp\": true, %ESCAPED%"
    " \"player\": {\"before_exp\": 100, \"after_exp\": 160, \"before_rank\": 1, \"after_rank\": 2, \"stamina\": 7,"
    " \"staminaMax\": 20, \"before_fcoin\": 1, \"after_fcoin\": 4, \"coin\": 9, \"after_gold\": 500,"
    " \"before_friendPt\": 10, \"after_friendPt\": 15, \"friendMax\": 30},"
    " \"help\": {\"usrId\": 77, \"friendFlag\": 1, \"friend_nm\": \"Ann\", \"friend_lv\": 12},"
    " \"party\": {\"member0\": {\"key_id\": 0, \"after_lv\": 9, \"after_exp\": 900, \"favorite\": 1, \"mpPlus\": 2,"
    " \"before_lv\": 3, \"after_skill_ids\": [5, 7], \"before_skill_ids\": [5]}, \"member1\": {\"key_id\": -1}},"
    " \"add_monster\": {\"0003\": {\"serialid\": 100000001, \"lv\": 5, \"exp\": 50, \"gettime\": 1700000000,"
    " \"skill_ids\": [101, 102], \"hpPlus\": 1}}, \"mission\": [11, 12]}}";

std::string finishReply(const std::string& escaped)
{
    std::string text = kFinish;
    text.replace(text.find("%ESCAPED%"), 9, escaped);
    return text;
}

TEST_F(SettlementTest, ServerSettlementWritesThePartyNewMonstersAndMissions)
{
    MissionParam param;
    param.firstQuestId = 10010101;
    MissionManager::sharedMissionManager()->setParam(param);
    Reply reply(finishReply(""));
    EXPECT_TRUE(DungeonClearInfo::saveByServerData(&reply.data));
    EXPECT_EQ(DungeonClearInfo::getExp, 60);
    EXPECT_EQ(DungeonClearInfo::getFStone, 3);
    EXPECT_TRUE(DungeonClearInfo::isFirstAreaComplete);
    EXPECT_TRUE(DungeonClearInfo::tipsDisp);
    EXPECT_FALSE(DungeonClearInfo::escaped);
    EXPECT_EQ(DungeonClearInfo::friendName, "Ann");
    EXPECT_EQ(DungeonClearInfo::nextRank, 2);
    SavePlayerData player;
    save()->getPlayerData(&player);
    EXPECT_EQ(player.coin, 500);
    EXPECT_EQ(player.rank, 2);
    EXPECT_EQ(player.fstone, 4);

    savemonsterdata m;
    ASSERT_TRUE(save()->getMonsterDataFromInventoryId(0, &m, false));
    EXPECT_EQ(m.lv, 9);
    EXPECT_TRUE(m.favorite);
    EXPECT_EQ((std::vector<int>{m.skill[0], m.skill[1]}), (std::vector<int>{5, 7}));
    EXPECT_EQ((std::vector<unsigned>{m.skill_state[0], m.skill_state[1]}), (std::vector<unsigned>{0, 2}));

    ASSERT_EQ(DungeonClearInfo::getCharacterData->count(), 1u);
    auto* added = static_cast<QuorvathAddCharacter*>(DungeonClearInfo::getCharacterData->objectAtIndex(0));
    EXPECT_EQ(added->getInventryID(), 3);
    EXPECT_EQ(added->getSerialId(), "100000001");
    EXPECT_TRUE(added->getGetNew());
    EXPECT_EQ(added->getSkill_ids()->count(), 2u);
    savemonsterdata fresh;
    ASSERT_TRUE(save()->getMonsterDataFromInventoryId(3, &fresh, false));
    EXPECT_TRUE(fresh.getnew);
    SaveMonsterLibraryData library;
    ASSERT_TRUE(save()->getMonsterLibraryData("100000001", &library));
    EXPECT_EQ(library.state, 2);

    EXPECT_EQ(DungeonClearInfo::clearMissionIds, "11,12");
    SaveQuestData quest;
    save()->getQuestData(10010101, &quest);
    EXPECT_EQ(quest.missionState, "11,12");
    EXPECT_EQ(quest.state, 2);
    ASSERT_NE(StateManager::findByWorldAreaid(1, 1), nullptr);  // world = quest id / 10,000,000
    EXPECT_EQ(StateManager::findByWorldAreaid(1, 1)->questIndex, 0);
}

TEST_F(SettlementTest, AReplyWithoutItsResultOrPlayerBlockIsRefusedAndTheSaveKept)
{
    loadSave("{\"player\": {\"usrId\": 1, \"tutorial\": 100, \"rank\": 7, \"coin\": 5000, \"stamina\": 20,"
             " \"staminaMax\": 24, \"stone\": 10, \"fstone\": 20, \"friendMax\": 20, \"exp\": 900}}");
    for (const char* text : {"{\"result_code\": 1}", "{\"result_code\": 1, \"dungeon_result\": 3}",
                             "{\"result_code\": 1, \"dungeon_result\": {\"area_id\": 1, \"drop_gold\": 5}}",
                             "{\"result_code\": 1, \"dungeon_result\": {\"player\": [1]}}"}) {
        Reply reply(text);
        EXPECT_FALSE(DungeonClearInfo::saveByServerData(&reply.data)) << text;
        SavePlayerData player;
        save()->getPlayerData(&player);
        EXPECT_EQ((std::vector<int>{player.rank, player.coin, player.stamina, player.staminaMax, player.stone,
                                    player.fstone, player.friendMax, player.exp}),
                  (std::vector<int>{7, 5000, 20, 24, 10, 20, 20, 900}))
            << text;
    }
}

TEST_F(SettlementTest, ValuesTheReplyDoesNotCarryKeepTheirSavedValues)
{
    loadSave("{\"player\": {\"usrId\": 1, \"tutorial\": 100, \"rank\": 7, \"coin\": 5000, \"stamina\": 20,"
             " \"staminaMax\": 24, \"stone\": 10, \"fstone\": 20, \"friendMax\": 20, \"friendPt\": 300,"
             " \"exp\": 900}, \"questInfo\": {\"quest\": 10010101, \"area\": 1, \"team\": 0}}");
    savemonsterdata m;
    m.serialid = 100000001;
    m.lv = 12;
    m.exp = 480;
    m.hpPlus = 3;
    m.favorite = true;
    save()->setMonsterDataFromInventoryId(0, &m);
    Reply reply("{\"result_code\": 1, \"dungeon_result\": {\"area_id\": 1, \"quest_id\": 10010101,"
                " \"player\": {\"after_gold\": 5100}, \"party\": {\"member0\": {\"key_id\": 0}}}}");
    ASSERT_TRUE(DungeonClearInfo::saveByServerData(&reply.data));
    SavePlayerData player;
    save()->getPlayerData(&player);
    EXPECT_EQ((std::vector<int>{player.rank, player.coin, player.stamina, player.staminaMax, player.stone,
                                player.fstone, player.friendMax, player.friendPt, player.exp}),
              (std::vector<int>{7, 5100, 20, 24, 10, 20, 20, 300, 900}));
    EXPECT_EQ(DungeonClearInfo::getExp, 0);
    EXPECT_EQ(DungeonClearInfo::getFStone, 0);
    EXPECT_EQ(DungeonClearInfo::nowRank, 7);
    EXPECT_EQ(DungeonClearInfo::nextRank, 7);
    EXPECT_EQ(DungeonClearInfo::nextStamina, 20);
    savemonsterdata back;
    ASSERT_TRUE(save()->getMonsterDataFromInventoryId(0, &back, false));
    EXPECT_EQ((std::vector<int>{back.lv, back.exp, back.hpPlus}), (std::vector<int>{12, 480, 3}));
    EXPECT_TRUE(back.favorite);
}

TEST_F(SettlementTest, DifferencesOfServerNumbersStayInTheIntRange)
{
    Reply reply("{\"result_code\": 1, \"dungeon_result\": {\"player\": {\"after_fcoin\": 99999999999,"
                " \"before_fcoin\": -5, \"before_exp\": -3000000000, \"after_exp\": 3000000000,"
                " \"before_friendPt\": 2147483647, \"after_friendPt\": -2147483648}}}");
    ASSERT_TRUE(DungeonClearInfo::saveByServerData(&reply.data));
    EXPECT_EQ(DungeonClearInfo::getFStone, INT_MAX);
    EXPECT_EQ(DungeonClearInfo::getExp, INT_MAX);
    EXPECT_EQ(DungeonClearInfo::getFriendPt, INT_MIN);
}

TEST_F(SettlementTest, EscapedRunOpensNothingAndAMonsterObjectWithSerialIdAddsNothing)
{
    std::string text = finishReply("\"escaped\": 1,");
    const std::string key = "{\"0003\"";
    text.replace(text.find(key), key.size(), "{\"serialid\": 1, \"0003\"");
    Reply reply(text);
    DungeonClearInfo::saveByServerData(&reply.data);
    EXPECT_TRUE(DungeonClearInfo::escaped);
    EXPECT_EQ(questState(10010101), -1);
    EXPECT_EQ(DungeonClearInfo::clearMissionIds, "");
    EXPECT_EQ(DungeonClearInfo::getCharacterData->count(), 0u);
    savemonsterdata m;
    EXPECT_FALSE(save()->getMonsterDataFromInventoryId(3, &m, false));
}

TEST_F(SettlementTest, LocalSettlementFromTheBattleTotals)
{
    BattleManager* battle = BattleManager::sharedBattleManager();
    battle->reset();
    battle->setTotalGetGold(40);
    battle->setTotalGetExp(0);
    battle->setSupportFriendID(55);
    battle->createFellowIconStartUp(100000001, 4);
    battle->createFellowIconStartUp(100000001, 6);
    DungeonClearInfo::escaped = false;
    DungeonClearInfo::clear();
    DungeonClearInfo::saveLocalOnly();
    EXPECT_EQ(DungeonClearInfo::totalCoin, 9999999);  // capped
    EXPECT_EQ(DungeonClearInfo::getFriendPt, 5);      // not a friend
    EXPECT_EQ(DungeonClearInfo::totalFriendPt, 10000);
    ASSERT_EQ(DungeonClearInfo::getCharacterData->count(), 2u);
    auto* first = static_cast<QuorvathAddCharacter*>(DungeonClearInfo::getCharacterData->objectAtIndex(0));
    auto* second = static_cast<QuorvathAddCharacter*>(DungeonClearInfo::getCharacterData->objectAtIndex(1));
    EXPECT_TRUE(first->getGetNew());
    EXPECT_FALSE(second->getGetNew());  // a repeat of the kind
    EXPECT_EQ(save()->getMonsterDataNum(), 3);
    EXPECT_EQ(questState(10010101), 2);
    savemonsterdata leader;
    save()->getMonsterDataFromInventoryId(0, &leader, false);
    EXPECT_EQ(leader.before_lv, leader.lv);
    EXPECT_EQ(leader.result, 1);  // no HP left
}

TEST_F(SettlementTest, TutorialInitialisersFollowTheSaveFlags)
{
    TutorialManager* t = TutorialManager::sharedTutorialManager();
    t->setFirstGachaStep(7);
    t->setFirstTransmigrationStep(0);
    loadSave("{\"player\": {\"first_transmigration\": 1, \"first_gacha_state\": 100, \"first_pvp\": 20,"
             " \"first_stepup\": 0, \"first_powerup\": 0}}");
    t->setFirstPVPStep(3);
    t->initFirstTutorial();
    EXPECT_EQ(t->getFirstTransmigrationStep(), -1);
    EXPECT_EQ(t->getFirstGachaStep(), 7);
    EXPECT_EQ(t->getFirstPVPStep(), 3);
    EXPECT_EQ(t->getFirstStepupStep(), 0);
    loadSave("{\"player\": {\"first_transmigration\": 0, \"first_gacha_state\": 2}}");
    t->initFirstTutorial();
    EXPECT_EQ(t->getFirstTransmigrationStep(), 0);
    EXPECT_EQ(t->getFirstGachaStep(), 2);
}

class StateManagerTest : public ::testing::Test {
protected:
    ~StateManagerTest() override
    {
        StateManager::StateAreaQuestInfos.clear();
        StateManager::scroll_stateSaveFlag = false;
    }
};

TEST_F(StateManagerTest, RecordsAndScrollPositions)
{
    StateManager::StateAreaQuestInfos.clear();
    auto* a = new StateAreaAndQuest();
    a->worldId = 2;
    a->areaId = 5;
    a->questId = 111;
    StateManager::AddStateAreaQuestInfos(a);
    auto* other = new StateAreaAndQuest();
    other->areaId = 6;
    StateManager::AddStateAreaQuestInfos(other);
    auto* b = new StateAreaAndQuest();
    b->worldId = 2;
    b->areaId = 5;
    b->questId = 222;
    StateManager::AddStateAreaQuestInfos(b);
    ASSERT_EQ(StateManager::StateAreaQuestInfos.size(), 2u);
    EXPECT_EQ(StateManager::StateAreaQuestInfos.back().get(), b);

    StateAreaAndQuest update = *b;
    update.questId = 999;
    update.areaIndex = 4;
    update.directAccess = true;
    StateManager::AddStateQuestInfos(update);
    EXPECT_EQ(b->questId, 222);
    EXPECT_EQ(b->areaIndex, 4);
    EXPECT_EQ(StateManager::findForDirectAccess(), b);

    StateManager::scroll_stateSaveFlag = false;
    StateManager::scroll_stateContentOffset = engine::CCPoint(0, -100);
    StateManager::pre_scroll_stateContentSize = 500;
    EXPECT_EQ(StateManager::adjustScrollPosition(800), 800);
    EXPECT_EQ(StateManager::scroll_stateContentOffset.y, -100);
    StateManager::scroll_stateSaveFlag = true;
    StateManager::adjustScrollPosition(800);
    EXPECT_EQ(StateManager::scroll_stateContentOffset.y, -400);
    EXPECT_EQ(StateManager::init_StateContenOffset(800, 300).y, -500);
}

} // namespace

#include <gtest/gtest.h>

#include <string>

#include "common/QuorvathCommon.h"
#include "data/KvSaveDataManager.h"
#include "data/MonsterParameter.h"
#include "support/GameDataTest.h"

namespace {

using testing_support::GameDataTest;
using testing_support::readTextFile;
using testing_support::sourceDir;

// The save data the local game server answers "load" with, over its master data.
class SaveFixtureTest : public GameDataTest {
protected:
    SaveFixtureTest()
    {
        loadMaster(readTextFile(sourceDir() + "/server/fixtures/master.json"));
        loadSave(readTextFile(sourceDir() + "/server/fixtures/savedata.json"));
    }
};

TEST_F(SaveFixtureTest, PlayerAndBoxes)
{
    SavePlayerData p;
    ASSERT_TRUE(save()->getPlayerData(&p));
    EXPECT_EQ(p.usrId, 10001);
    EXPECT_EQ(p.friend_count, 3);
    EXPECT_EQ(save()->getMonsterDataNum(), 5);
    EXPECT_EQ(save()->getEmptyMonsterInventoryId(), 0);
    savemonsterdata m;
    ASSERT_TRUE(save()->getMonsterDataFromInventoryId(1, &m, false));
    EXPECT_EQ(m.max_hp, 300);  // as the server stored it
    ASSERT_TRUE(save()->getMonsterDataFromInventoryId(1, &m));
    EXPECT_EQ(m.max_hp, 591);  // rebuilt at level 8
    EXPECT_EQ(m.property[0], -1);
    ASSERT_TRUE(save()->getMonsterDataFromInventoryId(3, &m, false));  // no stored stats: rebuilt anyway
    EXPECT_EQ(m.name, "Wave");
    EXPECT_EQ(m.max_hp, 455);
    EXPECT_EQ(m.skill[0], 102050001);
    EXPECT_EQ(m.skill[1], 0);
    EXPECT_EQ(m.property[0], 1);
    EXPECT_EQ(save()->getInventoryTotalNum(), 3);
    EXPECT_EQ(save()->getEmptyItemInventoryId(), 1);
    EXPECT_TRUE(save()->hasMonsterLibByNo(2));
    EXPECT_FALSE(save()->hasMonsterLibByNo(3));  // state 1 only
}

TEST_F(SaveFixtureTest, ProgressPartiesAndFriends)
{
    EXPECT_TRUE(QuorvathCommon::isReleaseShopMenuQuest(10010101));
    SaveQuestData q;
    ASSERT_TRUE(save()->getQuestData(10101, &q));
    EXPECT_EQ(q.missionState, "2,3");
    SaveQuestInfoData info;
    ASSERT_TRUE(save()->getQuestInfoData(&info));
    EXPECT_EQ(info.selectFriend, 20002);
    EXPECT_TRUE(info.isFirstQuestComplete);
    EXPECT_EQ(save()->getExtraQuestDataNumBySerialId(1), 1);

    SavePartyData party;
    ASSERT_TRUE(save()->getPartyData(&party));
    EXPECT_EQ(party.hp, 591 + 120 + 455 + 1000 + 600 + 20);  // five: two at their maximum level, one with 20 HP added
    EXPECT_EQ(save()->computeSupporterLevelMax(&party), 17);  // ceil((8 + 1 + 15 + 40 + 20) / 5)
    SavePvpTeamData pvp;
    ASSERT_TRUE(save()->getPvpTeamData("0000", &pvp));
    EXPECT_EQ(pvp.memberAI[0], 2);

    SaveFriendData f;
    ASSERT_TRUE(save()->getFriendData("20002", &f));
    EXPECT_EQ(f.name, "Mira");
    EXPECT_EQ(f.leader.name, "Tidy");
    EXPECT_EQ(f.leader.max_hp, 448);
    EXPECT_TRUE(f.leader.favorite);
    EXPECT_FALSE(f.leader.getnew);
    ASSERT_TRUE(save()->getFriendData("20003", &f));
    EXPECT_EQ(f.leader.name, "Rock Golem");
    EXPECT_TRUE(f.leader.getnew);
    EXPECT_EQ(f.leader.skill[0], 101010001);
    ASSERT_TRUE(save()->getRaidFriendData("20004", 1, &f));
    EXPECT_EQ(f.boxStorageMax, 120);
    EXPECT_EQ(f.leader.lv, 35);
    ASSERT_TRUE(save()->getRaidFriendDataAvg(20004, "20004", 1, &f));
    EXPECT_EQ(f.leader.lv, 17);  // held to the party's average
    EXPECT_EQ(f.leader.max_hp, 986);
    picojson::object friends;
    ASSERT_TRUE(save()->getFriendList(friends));
    EXPECT_EQ(friends.size(), 2u);
}

TEST_F(SaveFixtureTest, ParametersOfOwnedMonsters)
{
    MonsterParameter m;
    ASSERT_TRUE(m.getMonsterParameterFromInventoryId(6));
    EXPECT_EQ(m.getNo(), 1);
    EXPECT_EQ(m.getMaxLevel(), 20);
    EXPECT_EQ(m.getHpPlus(), 20);
    EXPECT_TRUE(m.getFavorite());
    EXPECT_TRUE(m.getGetNew());
}

} // namespace

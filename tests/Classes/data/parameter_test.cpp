#include <gtest/gtest.h>

#include <string>

#include "ccb/scene/friend/CCBSceneFriendsList.h"
#include "data/CharacterParameter.h"
#include "data/FriendHelpList.h"
#include "data/FriendList.h"
#include "data/MonsterParameter.h"
#include "data/TeamParameter.h"
#include "engine/base/CCValue.h"
#include "support/GameDataTest.h"

namespace {

using testing_support::GameDataTest;
using testing_support::slimeJson;

class ParameterTest : public GameDataTest {
protected:
    ParameterTest() { loadMonsters(slimeJson()); }
    ~ParameterTest() override
    {
        FriendList::p_friendlist.clear();
        FriendHelpList::guestList.clear();
        CCBSceneFriendsList::m_GuestList.clear();
    }
};

TEST_F(ParameterTest, InitialValues)
{
    MonsterParameter m;
    EXPECT_EQ(m.getSkill1(), 7);
    EXPECT_EQ(m.getSkill4(), 7);
    EXPECT_TRUE(m.getIsFriends());
    EXPECT_TRUE(m.getIsBoss());
    EXPECT_TRUE(m.getFavorite());
    EXPECT_EQ(static_cast<int>(m.getAttackKind()), 2);
    EXPECT_EQ(m.getName(), nullptr);
    CharacterParameter c;
    EXPECT_EQ(c.getCharType1(), -1);
    EXPECT_EQ(c.getCharType2(), -1);
    EXPECT_FALSE(c.getFavorite());
    TeamParameter t;
    EXPECT_EQ(t.getLeaderParameter(), nullptr);
    EXPECT_EQ(t.getAtkGun(), 0);
}

TEST_F(ParameterTest, AKindAtALevelWithItsReleasedSkills)
{
    MonsterParameter m;
    m.setHpPlus(9);
    m.setNowHP(33);
    ASSERT_TRUE(m.getMonsterParameterFromSerialId(100000001, 10));
    EXPECT_EQ(m.getInventoryId(), -1);
    EXPECT_STREQ(m.getName()->getCString(), "Slime");
    EXPECT_EQ(m.getNo(), 7);
    EXPECT_EQ(m.getRairty(), 2);
    EXPECT_EQ(m.getMaxLevel(), 50);
    EXPECT_EQ(m.getBaseExp(), 100);
    EXPECT_EQ(m.getNextExp(), 58);  // levels 10 to 11 at grow type 1.0
    EXPECT_EQ(m.getMaxHP(), 45);
    EXPECT_EQ(m.getSpeed(), 80);
    EXPECT_EQ(m.getMType(), 4);
    EXPECT_EQ(m.getSkill1(), 101);
    EXPECT_EQ(m.getSkill2(), 102);  // released at 10: present at 10
    EXPECT_EQ(m.getSkill3(), 0);    // master id 0
    EXPECT_EQ(m.getSkill4(), 0);    // released at 30
    EXPECT_FALSE(m.getFavorite());
    EXPECT_EQ(m.getHpPlus(), 9);    // not a builder's property: kept
    EXPECT_EQ(m.getNowHP(), 33);
    ASSERT_TRUE(m.getMonsterParameterFromSerialId(100000001, 9));
    EXPECT_EQ(m.getSkill2(), 0);

    MonsterParameter one;
    ASSERT_TRUE(one.getMonsterParameterFromSerialId(100000001));
    EXPECT_EQ(one.getLevel(), 1);
    EXPECT_EQ(one.getExp(), 0);
    EXPECT_EQ(one.getNextExp(), 1);  // the first level's span: 1 - 0
    EXPECT_EQ(one.getSkill2(), 0);

    MonsterParameter stepped;
    ASSERT_TRUE(stepped.getMonsterParameterFromSerialId(100000001, 50, 2));
    EXPECT_EQ(stepped.getStep(), 2);
    EXPECT_EQ(stepped.getSkill1(), 7);  // skills as they were
    MonsterParameter raised;
    ASSERT_TRUE(raised.getMonsterParameterFromSerialId(100000001, 50, 1, 2, 3, 4, 5));
    EXPECT_EQ(raised.getMaxHP(), 201);
    EXPECT_EQ(raised.getMaxMP(), 52);
    EXPECT_EQ(raised.getAttack(), 103);
    EXPECT_EQ(raised.getDefense(), 124);
    EXPECT_EQ(raised.getSpeed(), 85);
    EXPECT_EQ(raised.getIntelli(), 99);  // intelligence takes no addend
}

TEST_F(ParameterTest, AnOwnedMonster)
{
    loadSave(R"({"monster": {"0008": {"serialid": 100000001, "lv": 25, "exp": 1000, "step": 1, "hpPlus": 4,
                 "intPlus": 2, "nick_name": "", "favorite": 1, "gettime": 77, "skill1": 5, "skill4": 8}}})");
    MonsterParameter m;
    ASSERT_TRUE(m.getMonsterParameterFromInventoryId(8));
    EXPECT_EQ(m.getInventoryId(), 8);
    EXPECT_EQ(m.getSerialID(), 100000001);
    EXPECT_STREQ(m.getName()->getCString(), "Slime");
    EXPECT_EQ(m.getLevel(), 25);
    EXPECT_EQ(m.getStep(), 1);
    EXPECT_EQ(m.getMaxHP(), 107);
    EXPECT_EQ(m.getNowHP(), 107);
    EXPECT_EQ(m.getHpPlus(), 4);
    EXPECT_EQ(m.getNextExp(), 2675 - 1000);  // the level's total minus the monster's exp
    EXPECT_EQ(m.getMType(), 4);
    EXPECT_TRUE(m.getFavorite());
    EXPECT_EQ(m.getGetTime(), 77);
    EXPECT_EQ(m.getSkill1(), 5);
    EXPECT_EQ(m.getSkill4(), 8);

    savemonsterdata record;
    ASSERT_TRUE(KvSaveDataManager::sharedSaveDataManager()->getMonsterDataFromInventoryId(8, &record));
    MonsterParameter fromRecord;
    ASSERT_TRUE(fromRecord.getMonsterParameterFromSaveData(record));
    EXPECT_EQ(fromRecord.getInventoryId(), -1);
    EXPECT_EQ(fromRecord.getMaxHP(), 107);

    // A nicknamed monster: a new name object holding the nickname at every call.
    record.nick_name = "Bob";
    ASSERT_TRUE(fromRecord.getMonsterParameterFromSaveData(record));
    engine::CCString* first = fromRecord.getName();
    EXPECT_STREQ(first->getCString(), "Bob");
    EXPECT_NE(fromRecord.getName(), first);

    // No such monster: false and nothing changed.
    EXPECT_FALSE(m.getMonsterParameterFromInventoryId(9));
    EXPECT_EQ(m.getInventoryId(), 8);
}

TEST_F(ParameterTest, AFriendsLeaderFromTheFirstListThatHasTheUser)
{
    auto guest = [](int userId, int lv, int maxHp) {
        GuestUserData g;
        g.userId = userId;
        g.leader.serialid = 100000001;
        g.leader.lv = lv;
        g.leader.max_hp = maxHp;
        g.leader.hpPlus = 3;
        g.leader.atk = 40;
        g.leader.nick_name = "Buddy";
        g.leader.skill[0] = 55;
        return g;
    };
    FriendList::p_friendlist = {guest(7, 30, 300), guest(8, 31, 310)};
    FriendHelpList::guestList = {guest(7, 20, 200)};
    CCBSceneFriendsList::m_GuestList = {guest(9, 10, 100)};
    MonsterParameter m;
    m.setNowHP(4);
    ASSERT_TRUE(m.getMonsterParameterFromFriendId(7));
    EXPECT_EQ(m.getLevel(), 20);  // the helper list comes before the friend list
    EXPECT_EQ(m.getMaxHP(), 203);  // stored stats plus the plus value, no curve
    EXPECT_EQ(m.getAttack(), 40);
    EXPECT_EQ(m.getNowHP(), 4);   // not set
    EXPECT_EQ(m.getExp(), 0);
    EXPECT_EQ(m.getNextExp(), 1480 - 1292);  // levels 20 to 21
    EXPECT_EQ(m.getSkill1(), 55);
    EXPECT_STREQ(m.getName()->getCString(), "Buddy");
    EXPECT_EQ(m.getInventoryId(), -1);
    ASSERT_TRUE(m.getMonsterParameterFromFriendId(9));
    EXPECT_EQ(m.getLevel(), 10);
    ASSERT_TRUE(m.getMonsterParameterFromFriendId(8));
    EXPECT_EQ(m.getLevel(), 31);
    ASSERT_TRUE(m.getMonsterParameterFromFriendId(1));  // nobody: nothing changes
    EXPECT_EQ(m.getLevel(), 31);
}

TEST_F(ParameterTest, NicknamesAndTheNameObject)
{
    MonsterParameter m;
    engine::CCString* name = engine::CCString::create("Given");
    m.setName(name);
    EXPECT_EQ(m.getName(), name);
    EXPECT_EQ(name->retainCount(), 2u);  // the pool's and the parameter's
    m.setNickName("Bob");
    engine::CCString* a = m.getName();
    engine::CCString* b = m.getName();
    EXPECT_STREQ(a->getCString(), "Bob");
    EXPECT_NE(a, b);  // a new object each time
    m.setName(nullptr);
    EXPECT_EQ(name->retainCount(), 1u);
}

TEST_F(ParameterTest, TeamTotals)
{
    loadSave(R"({"player": {"usrId": 1, "totalCost": 40}, "character": {"0001": {"serialid": "CH1"}}})");
    SaveTeamData team;
    team.leader = 1;
    TeamParameter t;
    t.calcTeamParameter(&team);
    EXPECT_EQ(t.getTotalUserCost(), 40);
    ASSERT_NE(t.getLeaderParameter(), nullptr);
    EXPECT_EQ(t.getLeaderParameter()->getInventoryId(), 1);
    EXPECT_EQ(t.getMemberParameter1(), nullptr);  // -1 places are not built
    EXPECT_EQ(t.getTotalCost(), 0);               // the views read nothing
    EXPECT_EQ(t.calcTeamCost(&team), 0);

    TeamParameter sums;
    struct Case {
        int region, atk;
    };
    const Case views[] = {{0x21, 100}, {0x40, 55}, {0x0, 70}, {0x14, 10}, {0x300, 20}};
    for (const Case& c : views) {
        CharacterParameter v;
        v.setRegion(c.region);
        v.setAtk(c.atk);
        v.setHp(3);
        v.setHeal(2);
        v.setCost(4);
        sums.addParameter(&v);
    }
    sums.addParameter(nullptr);
    EXPECT_EQ(sums.getAtkGi(), 100 + 30);  // primary Gi, secondary Gi at 30%
    EXPECT_EQ(sums.getAtkGo(), 5);         // secondary alone: 10%
    EXPECT_EQ(sums.getAtkSyoku(), 10);     // the lowest primary bit wins
    EXPECT_EQ(sums.getAtkKan(), 2);        // 0x100 before 0x200
    EXPECT_EQ(sums.getAtkGun(), 0);
    EXPECT_EQ(sums.getTotalHp(), 15);
    EXPECT_EQ(sums.getHeal(), 10);
    EXPECT_EQ(sums.getTotalCost(), 20);

    TeamParameter guest;
    SaveCharacterData guestRecord;
    guest.calcTeamParameterWithGuest(&team, guestRecord);
    ASSERT_NE(guest.getGuestParameter(), nullptr);
}

TEST_F(ParameterTest, CharacterViewsReadTheLevelAndTheKindsCostOnly)
{
    loadMaster("{\"character\": {\"character_data\": {\"CH1\": {\"cost\": 7}}}}");
    CharacterParameter c;
    c.setHp(12);
    SaveCharacterData record;
    record.serialid = "CH1";
    record.lv = 30;
    EXPECT_TRUE(c.getCharacterParameterFromSaveData(record));
    EXPECT_TRUE(c.getCharacterParameterFromSerialId("CH1"));
    EXPECT_EQ(c.getLv(), 30);
    EXPECT_EQ(c.getCost(), 7);
    EXPECT_EQ(c.getHp(), 12);
    EXPECT_FALSE(c.getCharacterParameterFromInventoryId(3));
    EXPECT_EQ(c.getInventoryId(), 0);
}

} // namespace

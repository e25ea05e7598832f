// The raid resume file "R101.bin": read back field by field in the order it is written.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleCharacter.h"
#include "battle/BattleManager.h"
#include "battle/RandomGenerator.h"
#include "common/Crypt.h"
#include "data/CaravanQuestBattleCheerList.h"
#include "data/CaravanQuestDataList.h"
#include "data/RaidGlobal.h"
#include "data/ReadWriteBytes.h"
#include "data/ReadWriteBytesXOR.h"
#include "engine/base/CCArray.h"
#include "map/PlayingDungeonManager.h"
#include "support/GameDataTest.h"

namespace {

// Player 10001 in quest 50101 of area 9501 (event 7's raid battle area); owned monsters 1
// ("Flame Pup", level 8) and 2; raid friend 20004 in support slot 1 lends "Tess's" leader.
const char* const kSave = R"({
  "player": {"usrId": 10001, "tutorial": 100, "teamSlot": 0},
  "questInfo": {"area": 9501, "quest": 50101, "team": 2, "selectFriend": 20004, "selectFriendType": 1,
                "extraInventryId": -1},
  "monster": {
    "0001": {"serialid": 100000001, "lv": 8, "name": "Flame Pup", "now_hp": 300, "max_hp": 300, "atk": 96,
             "skill1": 11, "favorite": 1, "getnew": 0, "property1": 4, "nick_name": "Pup"},
    "0002": {"serialid": 100000002, "lv": 1, "name": "Wave", "favorite": 0, "getnew": 1}},
  "raid_friend_1": {"20004": {"usrId": 20004, "name": "Tess", "leader": {"serialid": 100000001, "lv": 35,
                    "favorite": 1, "nick_name": "", "friendType": 2}}}})";

const char* const kMaster = R"({"scenario": {"events/caravan_quest_schedule": {
    "1": {"event_id": 7, "area_id": 501, "raid_battle_area_id": 9501}}}})";

// Reads the payload back in order.
struct Reader {
    explicit Reader(const std::string& payload) : bytes(payload), cursor(bytes) {}
    int i() { return ReadWriteBytesXOR::GetIntPtrBE(&cursor); }
    bool b() { return ReadWriteBytesXOR::GetBoolPtrBE(&cursor); }
    std::string s() { return ReadWriteBytesXOR::GetStringPtrBE(&cursor); }
    std::vector<int> ints(int n)
    {
        std::vector<int> out;
        for (int k = 0; k < n; ++k) {
            out.push_back(i());
        }
        return out;
    }
    // A party member's monster fields: 10 ints, [inventory id], 5 ints, 6 properties,
    // resistance, serial id, size, 4 skills, 5 ints; then name and nick name.
    struct Monster {
        int serialid, lv, inventoryId, property1, skill1, atk;
        std::string name, nick;
    };
    Monster monster(bool withInventoryId)
    {
        Monster m{};
        std::vector<int> head = ints(10);
        m.atk = head[2];
        m.inventoryId = withInventoryId ? i() : -1;
        m.lv = ints(5)[0];
        m.property1 = ints(6)[0];
        m.serialid = ints(3)[1];
        m.skill1 = ints(4)[0];
        ints(5);
        m.name = s();
        m.nick = s();
        return m;
    }
    std::string bytes;
    ReadCursor cursor;
};

std::string sha1(const std::string& text)
{
    char out[41];
    Crypt().getSHA1(text.c_str(), out);
    return out;
}

BattleCharacter* combatant(int inventoryId, bool helper = false)
{
    BattleCharacter* c = BattleCharacter::create();
    savemonsterdata m;
    m.inventoryId = inventoryId;
    m.isHelper = helper;
    m.now_hp = 100 + inventoryId;
    m.now_mp = 10 + inventoryId;
    c->setParam(m);
    c->setActionIndex(70 + inventoryId);
    c->setTention(50 + inventoryId);
    c->setActionCorrectSpeed(30 + inventoryId);
    c->setSeedForProperty(900 + inventoryId);
    return c;
}

engine::CCArray* listOf(std::initializer_list<BattleCharacter*> members)
{
    engine::CCArray* a = engine::CCArray::create();
    for (BattleCharacter* c : members) {
        a->addObject(c);
    }
    return a;
}

class RaidResumeTest : public testing_support::GameDataTest {
protected:
    RaidResumeTest()
    {
        loadMaster(kMaster);
        loadSave(kSave);
        PlayingDungeonManager::sharedPlayingDungeonManager()->reset();
        PlayingDungeonManager::sharedPlayingDungeonManager()->setSessionKey("session-1");
        picojson::object saveJson;
        saveJson["floor"] = picojson::value(int64_t{2});
        PlayingDungeonManager::sharedPlayingDungeonManager()->setDungeonSaveJson(saveJson);
        RandomGenerator::setSeed(4242);
        BattleManager::sharedBattleManager()->reset();
        BattleManager::sharedBattleManager()->setEscapeRate(35);
        RaidGlobal::pInstance()->setEventID(0);
        CaravanQuestData quest;
        quest.eventId = 7;
        quest.tension = 3;
        quest.flag8 = 1;
        CaravanQuestRaidData boss;
        boss.bossType = 2;
        boss.endTime = 1767229200;
        quest.raidDataList.push_back(boss);
        CaravanQuestDataList::caravanQuestList = {quest};
        CaravanQuestBattleCheerList::cheerList = {{"Go!", 5}};
    }
    ~RaidResumeTest() override
    {
        CaravanQuestDataList::caravanQuestList.clear();
        CaravanQuestBattleCheerList::cheerList.clear();
        RaidGlobal::pInstance()->setEventID(0);
        PlayingDungeonManager::sharedPlayingDungeonManager()->reset();
        BattleManager::sharedBattleManager()->reset();
    }

    Reader written()
    {
        std::string payload;
        EXPECT_EQ(ReadWriteBytes::readFrameFile("R101.bin", payload), ReadWriteBytes::kRead);
        return Reader(payload);
    }
    // Fields 1 to 12 for the party of own monster 1 and raid friend 20004 (and own monster 2
    // from the back list when given).
    void expectHeadAndParty(Reader& r, bool withBack)
    {
        EXPECT_EQ(r.i(), 10001);
        EXPECT_EQ(r.i(), 50101);
        EXPECT_EQ(r.s(), sha1("session-1"));
        EXPECT_EQ(r.s(), R"({"floor":2})");
        EXPECT_EQ(r.ints(6), (std::vector<int>{9501, 50101, 20004, 1, 2, -1}));
        EXPECT_EQ(r.i(), withBack ? 3 : 2);

        EXPECT_EQ(r.i(), 0);  // own form
        EXPECT_EQ(r.i(), 1);
        Reader::Monster own = r.monster(false);
        EXPECT_EQ(own.serialid, 100000001);
        EXPECT_EQ(own.lv, 8);
        EXPECT_EQ(own.atk, 96);  // stored stats, not rebuilt
        EXPECT_EQ(own.skill1, 11);
        EXPECT_EQ(own.property1, 4);
        EXPECT_EQ(own.name, "Flame Pup");
        EXPECT_EQ(own.nick, "Pup");
        EXPECT_EQ(r.i(), 1);  // favourite
        EXPECT_EQ(r.i(), 0);  // new

        EXPECT_EQ(r.i(), 1);  // friend form
        EXPECT_EQ(r.i(), 20004);
        EXPECT_EQ(r.i(), 1);
        Reader::Monster lent = r.monster(true);
        EXPECT_EQ(lent.serialid, 100000001);
        EXPECT_EQ(lent.lv, 35);
        EXPECT_EQ(r.i(), 2);  // friend type

        if (withBack) {
            EXPECT_EQ(r.i(), 0);
            EXPECT_EQ(r.i(), 2);
            EXPECT_EQ(r.monster(false).serialid, 100000002);
            EXPECT_EQ(r.ints(2), (std::vector<int>{0, 1}));
        }
    }
    // Fields 20 to 26.
    void expectCaravanQuest(Reader& r)
    {
        EXPECT_EQ(r.ints(7), (std::vector<int>{7, 0, 0, 0, 3, 0, 0}));
        EXPECT_EQ(r.i(), 1);
        EXPECT_EQ(r.i(), 0);
        EXPECT_EQ(r.i(), 1);
        EXPECT_EQ(r.ints(5), (std::vector<int>{2, 0, 0, 0, 1767229200}));
        EXPECT_EQ(r.i(), 1);
        EXPECT_EQ(r.s(), "Go!");
        EXPECT_EQ(r.i(), 5);
    }
};

} // namespace

TEST_F(RaidResumeTest, WithoutABattleOnlyThePartyAndTheCaravanStateAreWritten)
{
    BattleCharacter* helper = combatant(0, true);
    helper->setViewerId(20004);
    helper->setSupportIndex(1);
    engine::CCArray* friends = listOf({combatant(1), helper});
    ASSERT_TRUE(save()->setRaidDataFromLocalStrage(friends, nullptr, listOf({}), 4, 1, nullptr));

    Reader r = written();
    expectHeadAndParty(r, false);
    EXPECT_FALSE(r.b());  // no battle: fields 14, 17, 19 and 27 left out
    EXPECT_FALSE(r.b());  // battle finished
    EXPECT_EQ(r.i(), 4242);
    EXPECT_EQ(r.i(), 0);  // support points
    expectCaravanQuest(r);
    EXPECT_FALSE(r.cursor.failed);
    EXPECT_EQ(r.cursor.remaining(), 0u);
    EXPECT_EQ(RaidGlobal::pInstance()->getEventID(), 7);  // from the quest info's area
}

TEST_F(RaidResumeTest, ABattleWritesEveryCombatantsTurnState)
{
    BattleCharacter* leader = combatant(1);
    leader->setIsLeader(true);
    CHARACTER_CONDITION poison;
    for (int k = 0; k < 8; ++k) {
        poison.value[k] = k + 1;
    }
    leader->setConditionList({poison});
    leader->setUsedSkillList({901, 902});
    BattleCharacter* helper = combatant(0, true);
    helper->setViewerId(20004);
    helper->setSupportIndex(1);
    helper->setDoDefense(true);
    BattleCharacter* reserve = combatant(2);
    BattleCharacter* enemy = combatant(-1);
    enemy->setAllEnemyIndex(3);
    enemy->setAlreadyEscaped(true);
    enemy->setAttackDamageValue(77);
    enemy->setCompleteAddConditionForProperty(true);
    engine::CCArray* friends = listOf({leader, helper});
    engine::CCArray* enemies = listOf({enemy});
    ASSERT_TRUE(save()->setRaidDataFromLocalStrage(friends, enemies, listOf({leader, helper, enemy}), 6, 2,
                                                   listOf({reserve})));

    Reader r = written();
    expectHeadAndParty(r, true);
    EXPECT_TRUE(r.b());
    EXPECT_EQ(r.ints(2), (std::vector<int>{6, 2}));
    EXPECT_EQ(r.i(), 3);
    // Leader: action index, inventory id, not a helper, HP, MP, one condition (words 1, 4, 2),
    // two used skills, not from the back list, tension, leader.
    EXPECT_EQ(r.ints(2), (std::vector<int>{71, 1}));
    EXPECT_FALSE(r.b());
    EXPECT_EQ(r.ints(9), (std::vector<int>{101, 11, 1, 1, 4, 2, 2, 901, 902}));
    EXPECT_FALSE(r.b());
    EXPECT_EQ(r.i(), 51);
    EXPECT_TRUE(r.b());
    // The borrowed leader names its friend.
    EXPECT_EQ(r.ints(2), (std::vector<int>{70, 0}));
    EXPECT_TRUE(r.b());
    EXPECT_EQ(r.ints(6), (std::vector<int>{20004, 1, 100, 10, 0, 0}));
    EXPECT_FALSE(r.b());
    EXPECT_EQ(r.i(), 50);
    EXPECT_FALSE(r.b());
    // The reserve comes from the back list.
    EXPECT_EQ(r.ints(2), (std::vector<int>{72, 2}));
    EXPECT_FALSE(r.b());
    EXPECT_EQ(r.ints(4), (std::vector<int>{102, 12, 0, 0}));
    EXPECT_TRUE(r.b());
    EXPECT_EQ(r.i(), 52);
    EXPECT_FALSE(r.b());
    // The enemy.
    EXPECT_EQ(r.i(), 1);
    EXPECT_EQ(r.ints(2), (std::vector<int>{69, 3}));
    EXPECT_TRUE(r.b());
    EXPECT_EQ(r.ints(5), (std::vector<int>{99, 9, 0, 0, 77}));
    // The combo tracker's five fields, the late condition words (6, 5, 8), the escape rate.
    EXPECT_EQ(r.ints(4), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_FALSE(r.b());
    EXPECT_EQ(r.ints(3), (std::vector<int>{6, 5, 8}));
    EXPECT_EQ(r.i(), 35);

    EXPECT_FALSE(r.b());
    EXPECT_EQ(r.i(), 4242);
    EXPECT_EQ(r.ints(4), (std::vector<int>{31, 30, 32, 29}));  // action speeds: party, then enemy
    EXPECT_EQ(r.i(), 0);
    EXPECT_EQ(r.b(), false);
    EXPECT_EQ(r.b(), true);
    EXPECT_EQ(r.b(), false);
    EXPECT_EQ(r.b(), false);
    EXPECT_EQ(r.ints(4), (std::vector<int>{51, 50, 52, 0}));  // tensions, then 0 per enemy
    expectCaravanQuest(r);
    // Enemies, then friends, then the back list.
    EXPECT_TRUE(r.b());
    EXPECT_EQ(r.i(), 899);
    for (int seed : {901, 900, 902}) {
        EXPECT_FALSE(r.b());
        EXPECT_EQ(r.i(), seed);
    }
    EXPECT_FALSE(r.cursor.failed);
    EXPECT_EQ(r.cursor.remaining(), 0u);
}

TEST_F(RaidResumeTest, NothingIsWrittenBeforeTheTutorialEnds)
{
    loadSave(R"({"player": {"usrId": 10001, "tutorial": 40}})");
    EXPECT_FALSE(save()->setRaidDataFromLocalStrage(listOf({}), nullptr, nullptr, 0, 0, nullptr));
    EXPECT_FALSE(KvCommon::isFileExist("R101.bin"));
}

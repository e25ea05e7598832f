#include <gtest/gtest.h>

#include <string>

#include "data/KvSaveDataManager.h"
#include "support/GameDataTest.h"

namespace {

using testing_support::GameDataTest;
using testing_support::slimeJson;

class SaveRecordsTest : public GameDataTest {
protected:
    SaveRecordsTest() { loadMonsters(slimeJson() + ", " + slimeJson(100000009, "Bat")); }

    double num(const picojson::object& e, const char* key)
    {
        return e.count(key) && e.at(key).is<double>() ? e.at(key).get<double>() : -12345;
    }
};

TEST_F(SaveRecordsTest, PlayerOnAnUnloadedTree)
{
    SavePlayerData player;
    player.usrId = 9;
    player.speed = 4;
    player.teamSlot = 2;
    EXPECT_FALSE(save()->getPlayerData(&player));
    EXPECT_EQ(player.usrId, -1);
    EXPECT_EQ(player.speed, 1);
    EXPECT_EQ(player.teamSlot, 2);  // not reset
}

TEST_F(SaveRecordsTest, PlayerKeysReadAndWritten)
{
    loadSave(R"({"player": {"usrId": 77, "name": "Ann", "stone": 12.9, "fstone": -3, "speed": 2,
                 "first_get_map_key": 1, "age_group": 2, "friend_count": 4, "boxStorageMax": 300,
                 "rank": "high"}})");
    SavePlayerData p;
    ASSERT_TRUE(save()->getPlayerData(&p));
    EXPECT_EQ(p.usrId, 77);
    EXPECT_EQ(p.name, "Ann");
    EXPECT_EQ(p.stone, 12);  // truncated
    EXPECT_EQ(p.fstone, -3);
    EXPECT_EQ(p.speed, 2);
    EXPECT_EQ(p.first_get_map_key, 1);
    EXPECT_EQ(p.age_group, 2);
    EXPECT_EQ(p.boxStorageMax, 0);  // only raid friends read it
    EXPECT_EQ(p.rank, 0);           // not a number
    save()->setPlayerData(&p);
    picojson::object s = section("player");
    EXPECT_EQ(s.size(), 34u);  // 22 fields and the twelve first-time flags
    EXPECT_EQ(s.count("friend_count"), 0u);
    EXPECT_EQ(s.count("boxStorageMax"), 0u);
    EXPECT_EQ(num(s, "first_get_map_key"), 1);
}

TEST_F(SaveRecordsTest, AMonsterReadThatRecomputesRewritesTheEntry)
{
    loadSave(R"({"monster": {"0012": {"serialid": 100000001, "lv": 25, "hpPlus": 5, "atkPlus": 2,
                 "nick_name": " \t", "skill1": 1, "skill2": 2, "skill3": 3, "skill4": 4, "stale": 1,
                 "favorite": 1, "getnew": 2, "skill_state2": 3}}})");
    savemonsterdata m;
    ASSERT_TRUE(save()->getMonsterDataFromInventoryId(12, &m));
    EXPECT_EQ(m.inventoryId, 12);
    EXPECT_EQ(m.max_hp, 103 + 5);  // roundf(10 + 190 x 24 / 49) + plus
    EXPECT_EQ(m.now_hp, m.max_hp);
    EXPECT_EQ(m.atk, 54 + 2);
    EXPECT_EQ(m.spd, 80);          // growth 0
    EXPECT_EQ(m.name, "Slime");    // a blank nickname falls back to the kind's name
    EXPECT_EQ(m.nick_name, "");
    EXPECT_EQ(m.monsterType, 4);
    EXPECT_EQ(m.type, 1);
    EXPECT_EQ(m.atk_kind, 2);
    EXPECT_EQ(m.size, 3);
    EXPECT_EQ(m.resistance_id, 7);
    EXPECT_FLOAT_EQ(m.escape_ratio, 0.25f);
    EXPECT_EQ(m.skill[3], 4);
    EXPECT_EQ(m.skill_state[1], 3u);
    EXPECT_TRUE(m.favorite);
    EXPECT_FALSE(m.getnew);  // only 1 is true
    EXPECT_EQ(m.next_skill, -1);
    // Properties below their release level read -1.
    const int properties[6] = {11, 12, 13, -1, -1, 16};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(m.property[k], properties[k]) << k;
    }
    // The entry now holds the rebuilt monster, and only the keys the setter writes.
    picojson::object e = entryOf("monster", "0012");
    EXPECT_EQ(num(e, "max_hp"), 108);
    EXPECT_EQ(num(e, "type"), 1);
    EXPECT_EQ(num(e, "property4"), -1);
    EXPECT_EQ(e.count("stale"), 0u);
    EXPECT_EQ(e.count("skill_ids"), 0u);
    EXPECT_EQ(e.at("name").get<std::string>(), "Slime");
    EXPECT_EQ(e.size(), 52u);
}

TEST_F(SaveRecordsTest, StoredValuesAreReadWhenNotRecomputing)
{
    loadSave(R"({"monster": {"0001": {"serialid": 100000001, "lv": 25, "max_hp": 999, "now_hp": 5, "atk": 77,
                 "int": 12, "name": "Stored", "nick_name": "  Bob", "type": 3, "property2": 8, "size": 9,
                 "skill_ids": [21, 22], "skill1": 1, "next_skill": 6}}})");
    savemonsterdata m;
    ASSERT_TRUE(save()->getMonsterDataFromInventoryId(1, &m, false));
    EXPECT_EQ(m.max_hp, 999);
    EXPECT_EQ(m.now_hp, 5);
    EXPECT_EQ(m.atk, 77);
    EXPECT_EQ(m.intelli, 12);
    EXPECT_EQ(m.name, "Stored");
    EXPECT_EQ(m.nick_name, "Bob");
    EXPECT_EQ(m.property[1], 8);
    EXPECT_EQ(m.size, 9);
    EXPECT_EQ(m.type, 1);         // the kind's type, refreshed on every read
    EXPECT_EQ(m.monsterType, 4);  // the kind's monster type
    EXPECT_EQ(m.skill[0], 21);    // "skill_ids" wins over "skill1"
    EXPECT_EQ(m.skill[1], 22);
    EXPECT_EQ(m.skill[2], 0);     // a short list: no skill
    EXPECT_EQ(m.next_skill, 6);
    EXPECT_EQ(num(entryOf("monster", "0001"), "max_hp"), 999);  // not rewritten
    // Recomputing uses the nickname as the name.
    ASSERT_TRUE(save()->getMonsterDataFromInventoryId(1, &m));
    EXPECT_EQ(m.name, "Bob");
    EXPECT_EQ(m.max_hp, 103);
    // An entry without "max_hp" is rebuilt even when not asked to.
    loadSave(R"({"monster": {"0002": {"serialid": 100000001, "lv": 1}}})");
    ASSERT_TRUE(save()->getMonsterDataFromInventoryId(2, &m, false));
    EXPECT_EQ(m.max_hp, 10);
    EXPECT_EQ(num(entryOf("monster", "0002"), "max_hp"), 10);
}

TEST_F(SaveRecordsTest, AMonsterOfAnUnknownKind)
{
    loadSave(R"({"monster": {"0000": {"serialid": 5, "lv": 3, "hpPlus": 4, "nick_name": "X"}}})");
    savemonsterdata m;
    ASSERT_TRUE(save()->getMonsterDataFromInventoryId(0, &m));
    EXPECT_EQ(m.max_hp, 4);  // master values of 0 and the plus value
    EXPECT_EQ(m.name, "X");
    EXPECT_FALSE(save()->getMonsterDataFromInventoryId(1, &m));
    EXPECT_EQ(m.inventoryId, 0);
    EXPECT_EQ(m.lv, 1);
    EXPECT_EQ(save()->getSerialIdFromInventoryId(0), 5);
    EXPECT_EQ(save()->getSerialIdFromInventoryId(1), 0);
    EXPECT_TRUE(save()->removeMonsterDataFromInventoryId(0));
    EXPECT_FALSE(save()->removeMonsterDataFromInventoryId(0));
}

TEST_F(SaveRecordsTest, CopiesAndMailSkills)
{
    savemonsterdata src;
    src.serialid = 100000001;
    src.lv = 12;
    src.name = "Name";
    src.nick_name = "Nick";
    src.getnew = true;
    src.now_hp = 9;
    src.skill[2] = 5;
    savemonsterdata dst;
    dst.now_hp = 1;
    save()->copyMonsterData(&dst, &src);
    EXPECT_EQ(dst.lv, 12);
    EXPECT_EQ(dst.skill[2], 5);
    EXPECT_EQ(dst.now_hp, 1);     // not copied
    EXPECT_FALSE(dst.getnew);     // not copied
    EXPECT_EQ(dst.name, "");
    save()->copyPvpMonsterData(&dst, &src);
    EXPECT_EQ(dst.name, "Nick");
    src.nick_name.clear();
    save()->copyPvpMonsterData(&dst, &src);
    EXPECT_EQ(dst.name, "Name");

    save()->CalcMonsterSkillForMail(&src);  // released at 1, 10, (none), 30
    EXPECT_EQ(src.skill[0], 101);
    EXPECT_EQ(src.skill[1], 102);
    EXPECT_EQ(src.skill[2], 0);
    EXPECT_EQ(src.skill[3], 0);
}

TEST_F(SaveRecordsTest, CharactersAndItems)
{
    loadSave(R"({"character": {"0000": {"serialid": "CH1", "lv": 3, "getnew": 1, "favorite": 1, "hpPlus": 2},
                               "0003": {"serialid": "CH2", "getnew": 1}},
                 "item": {"0001": {"serialid": "IT1", "getnew": 1}}})");
    SaveCharacterData c;
    ASSERT_TRUE(save()->getCharacterDataFromInventoryId(0, &c));
    EXPECT_EQ(c.serialid, "CH1");
    EXPECT_TRUE(c.favorite);
    EXPECT_FALSE(save()->getCharacterData("0001", &c));
    EXPECT_EQ(c.serialid, "null");
    EXPECT_EQ(save()->getInventoryTotalNum(), 3);
    save()->clearNewFlagCharacterData();
    save()->clearNewFlagItemData();
    ASSERT_TRUE(save()->getCharacterData("0003", &c));
    EXPECT_FALSE(c.getnew);
    SaveItemData i;
    ASSERT_TRUE(save()->getItemDataFromInventoryId(1, &i));
    EXPECT_FALSE(i.getnew);
    EXPECT_EQ(entryOf("character", "0000").size(), 11u);

    SaveCharacterData copy;
    copy.getnew = true;
    save()->getCharacterData("0000", &c);
    save()->copyCharacterData(&copy, &c);
    EXPECT_EQ(copy.serialid, "CH1");
    EXPECT_EQ(copy.hpPlus, 2);
    EXPECT_TRUE(copy.getnew);  // not copied
    SaveItemData itemCopy;
    save()->copyItemData(&itemCopy, &i);
    EXPECT_EQ(itemCopy.serialid, "IT1");
}

TEST_F(SaveRecordsTest, LibrariesAndTheCatalogueNumber)
{
    loadSave(R"({"monsterLibrary": {"100000001": {"state": 1}}, "itemLibrary": {}})");
    EXPECT_FALSE(save()->hasMonsterLibByNo(7));  // only state 2 counts
    SaveMonsterLibraryData registered;
    registered.state = 2;
    save()->setMonsterLibraryData("100000009", &registered);
    EXPECT_TRUE(save()->hasMonsterLibByNo(7));   // Bat has catalogue number 7 too
    EXPECT_FALSE(save()->hasMonsterLibByNo(8));
    // Monster and character entries share one section.
    SaveCharacterLibraryData c;
    EXPECT_TRUE(save()->getCharacterLibraryData("100000009", &c));
    EXPECT_EQ(c.state, 2);
    EXPECT_EQ(save()->getCharacterLibraryDataNum(), 2);
    EXPECT_TRUE(save()->removeCharacterLibraryData("100000001"));
    EXPECT_EQ(save()->getMonsterLibraryDataNum(), 1);
    SaveItemLibraryData item;
    item.state = 2;
    EXPECT_FALSE(save()->getItemLibraryData("IT1", &item));
    EXPECT_EQ(item.state, 0);
    save()->setItemLibraryData("IT1", &registered);
    EXPECT_TRUE(save()->isContainsKeyFromItemLibrary("IT1"));
    EXPECT_EQ(save()->getItemLibraryDataNum(), 1);
}

} // namespace

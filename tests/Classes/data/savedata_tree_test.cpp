#include <gtest/gtest.h>

#include <string>

#include "data/KvSaveDataManager.h"
#include "support/GameDataTest.h"
#include "support/HostileJson.h"

namespace {

using testing_support::GameDataTest;
using testing_support::readTextFile;

using SaveTreeTest = GameDataTest;

TEST_F(SaveTreeTest, ALoadReplacesTheWholeTree)
{
    EXPECT_FALSE(save()->isLoaded());
    loadSave(R"({"player": {"usrId": 5, "name": "Ann"}, "item": {"0000": {"serialid": "IT1"}}})");
    EXPECT_TRUE(save()->isLoaded());
    EXPECT_EQ(save()->getItemDataNum(), 1);
    loadSave(R"({"player": {"usrId": 6}})");
    EXPECT_EQ(save()->getItemDataNum(), 0);  // the section is gone
    EXPECT_FALSE(save()->isContainsKeyFromItem("0000"));
    SavePlayerData player;
    ASSERT_TRUE(save()->getPlayerData(&player));
    EXPECT_EQ(player.usrId, 6);
    EXPECT_EQ(player.name, "");
}

TEST_F(SaveTreeTest, ATextThatDoesNotParseKeepsThePreviousTree)
{
    loadSave(R"({"player": {"usrId": 5}})");
    const std::string bad[] = {"{\"player\": ", "", "{} trailing", "[1,]", "\xff",
                               testing_support::nestedObjects(testing_support::kFarTooDeep),
                               R"({"player": {"usrId": 1e400}})"};
    for (const std::string& text : bad) {
        EXPECT_FALSE(save()->loadSaveDataFromJsonString(text.c_str())) << text.substr(0, 40);
    }
    EXPECT_FALSE(save()->loadSaveData("{\"a\":1}", 3));  // the length counts, not the NUL
    SavePlayerData player;
    ASSERT_TRUE(save()->getPlayerData(&player));
    EXPECT_EQ(player.usrId, 5);
    EXPECT_TRUE(save()->loadSaveData("{}  \n", 5));
}

// The loaded player's stamina stands for the live points until they are set; after that a load
// (the save re-read after a purchase) leaves the recovering points alone.
TEST_F(SaveTreeTest, TheFirstLoadWithStaminaSetsTheLiveStamina)
{
    EXPECT_EQ(save()->getStamina(), 0);
    loadSave(R"({"player": {"usrId": 5}})");  // no stamina: nothing to take
    EXPECT_EQ(save()->getStamina(), 0);
    loadSave(R"({"player": {"usrId": 5, "stamina": 30, "staminaMax": 20}})");
    EXPECT_EQ(save()->getStamina(), 20);  // held to the maximum
    loadSave(R"({"player": {"usrId": 5, "stamina": 4, "staminaMax": 20}})");
    EXPECT_EQ(save()->getStamina(), 20);
    save()->setStamina(7);
    loadSave(R"({"player": {"usrId": 5, "stamina": 2, "staminaMax": 20}})");
    EXPECT_EQ(save()->getStamina(), 7);
}

TEST_F(SaveTreeTest, NoTextLoadsTheTemplateAndWritesTheTreeFile)
{
    res.write("data/savedata_format.plist", R"({"player": {"usrId": -1, "speed": 1}, "monster": {}})");
    EXPECT_TRUE(save()->loadSaveData(nullptr, 0));
    EXPECT_TRUE(save()->isLoaded());
    EXPECT_EQ(readTextFile(host.writable().file("savedata.bin")), R"({"monster":{},"player":{"speed":1,"usrId":-1}})");
    // A malformed template is not reported: the tree stays and the load still succeeds.
    res.write("data/savedata_format.plist", "not json");
    EXPECT_TRUE(save()->loadSaveData(nullptr, 0));
    EXPECT_EQ(save()->getMonsterDataNum(), 0);
    EXPECT_EQ(readTextFile(host.writable().file("savedata.bin")), R"({"monster":{},"player":{"speed":1,"usrId":-1}})");
}

TEST_F(SaveTreeTest, SerializeStoresNothing)
{
    loadSave(R"({"player": {"usrId": 5}})");
    EXPECT_EQ(save()->serialize(), "");
    EXPECT_TRUE(readTextFile(host.writable().file("savedata.bin")).empty());
    EXPECT_TRUE(save()->loadSaveDataFromFile());
    EXPECT_EQ(save()->serializeDebug(), R"({"player":{"usrId":5}})");
}

TEST_F(SaveTreeTest, SettersReplaceEntriesWholesale)
{
    loadSave(R"({"item": {"0004": {"serialid": "IT9", "favorite": 1, "extra": "kept?"}},
                 "player": {"usrId": 3, "friend_count": 12, "rank": 4}})");
    SaveItemData item;
    ASSERT_TRUE(save()->getItemData("0004", &item));
    EXPECT_TRUE(item.favorite);
    save()->setItemData("0004", &item);
    picojson::object entry = entryOf("item", "0004");
    EXPECT_EQ(entry.count("extra"), 0u);
    EXPECT_EQ(entry.size(), 4u);  // serialid, favorite, getnew, gettime

    SavePlayerData player;
    ASSERT_TRUE(save()->getPlayerData(&player));
    EXPECT_EQ(player.friend_count, 12);
    save()->setPlayerData(&player);
    EXPECT_EQ(section("player").count("friend_count"), 0u);
    ASSERT_TRUE(save()->getPlayerData(&player));
    EXPECT_EQ(player.friend_count, 0);
    EXPECT_EQ(player.rank, 4);
}

TEST_F(SaveTreeTest, FreeIdSearches)
{
    loadSave(R"({"monster": {}, "item": {"0001": {}}, "character": {"0000": {}, "0002": {}}, "magicmap": {"0": {}, "1": {}, "3": {}}})");
    EXPECT_EQ(save()->getEmptyMonsterInventoryId(), 0);
    EXPECT_EQ(save()->getEmptyCharacterInventoryId(), 1);
    int ids[3] = {-9, -9, -9};
    save()->getEmptyItemInventoryIds(ids, 3);
    EXPECT_EQ(ids[0], 0);
    EXPECT_EQ(ids[1], 2);
    EXPECT_EQ(ids[2], 3);
    save()->getEmptyCharacterInventoryIds(ids, 2);
    EXPECT_EQ(ids[0], 1);
    EXPECT_EQ(ids[1], 3);
    EXPECT_EQ(save()->getEmptyExtraQuestInventoryId(), 2);
    // "%04d" keys only count in their own form: "1" is not "0001".
    loadSave(R"({"monster": {"1": {}}})");
    EXPECT_EQ(save()->getEmptyMonsterInventoryId(), 0);
    int added = -1;
    savemonsterdata m;
    EXPECT_TRUE(save()->addMonsterData(&m, &added));
    EXPECT_EQ(added, 0);
    EXPECT_TRUE(save()->addMonsterData(&m, &added));
    EXPECT_EQ(added, 1);
    EXPECT_EQ(save()->getMonsterDataNum(), 3);
}

TEST_F(SaveTreeTest, MissingSectionsReadAsEmpty)
{
    // Nothing loaded: getters answer "not found", counts 0, lists empty.
    SaveItemData item;
    EXPECT_FALSE(save()->getItemData("0000", &item));
    EXPECT_EQ(save()->getMonsterDataNum(), 0);
    picojson::object list;
    list["x"] = picojson::value(1.0);
    EXPECT_TRUE(save()->getMonsterDataList(list));
    EXPECT_TRUE(list.empty());
    EXPECT_FALSE(save()->getFriendList(list));
    SaveQuestInfoData info;
    EXPECT_FALSE(save()->getQuestInfoData(&info));
    EXPECT_FALSE(save()->removeItemData("0000"));
    EXPECT_EQ(save()->getPuseMessage(), "");
    // A tree that is not an object, or sections of another kind, count as missing.
    loadSave(R"([1, 2])");
    EXPECT_EQ(save()->getItemDataNum(), 0);
    loadSave(R"({"item": [1], "monster": {"0000": 5}})");
    EXPECT_EQ(save()->getItemDataNum(), 0);
    savemonsterdata m;
    EXPECT_TRUE(save()->getMonsterData("0000", &m, false));  // present, without keys
    EXPECT_EQ(m.serialid, 0);
    // A setter creates the section it writes.
    save()->setItemData("0007", &item);
    EXPECT_TRUE(save()->isContainsKeyFromItem("0007"));
}

} // namespace

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MasterDataTest.h"
#include "data/MasterCoinCostData.h"
#include "data/MasterDirectData.h"
#include "data/MasterDirectSetData.h"
#include "data/MasterEnemySkillData.h"
#include "data/MasterItemData.h"
#include "data/MasterLocationData.h"
#include "data/MasterMetaData.h"
#include "data/MasterProductData.h"
#include "data/MasterSkillData.h"
#include "data/MasterTransmigrationData.h"
#include "engine/base/CCLog.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/support/JsonParse.h"
#include "master_data_document.h"
#include "support/HostileJson.h"
#include "support/PicojsonReference.h"

namespace {

using testing_support::masterTable;
using testing_support::MasterDataTest;
using testing_support::TempDir;

class MasterTreeTest : public MasterDataTest {
protected:
    ~MasterTreeTest() override { engine::CCFileUtils::purgeFileUtils(); }
};

TEST_F(MasterTreeTest, ALaterLoadReplacesEveryTable)
{
    load(R"({"character": {"item_data": {"IT1": {"name": "Potion"}}},
             "scenario": {"location_data": {"LC1": {"name": "Greenvale"}}}})");
    MasterItemData item;
    ASSERT_TRUE(master()->getItemData("IT1", &item));
    EXPECT_EQ(item.name, "Potion");

    load(masterTable("character", "item_data", R"({"IT2": {"name": "Ether"}})"));
    EXPECT_FALSE(master()->getItemData("IT1", &item));
    EXPECT_TRUE(master()->getItemData("IT2", &item));
    EXPECT_EQ(item.name, "Ether");
    MasterLocationData location;
    EXPECT_FALSE(master()->getLocationData("LC1", &location));
}

TEST_F(MasterTreeTest, TextThatIsNotOneJsonDocumentLeavesAnEmptyTree)
{
    const std::string broken[] = {
        R"({"character": {"item_data": {"IT1": {"name": "Potion"}}})",    // cut short
        R"({"character": {}} trailing)",                                  // more than one value
        "",
        testing_support::nestedObjects(testing_support::kFarTooDeep),     // once a stack overflow
        R"({"character": {"item_data": {"IT1": {"price": 1e400}}}})",     // once an uncaught throw
    };
    for (const std::string& text : broken) {
        load(masterTable("character", "item_data", R"({"IT1": {"name": "Potion"}})"));
        std::string copy = text;
        EXPECT_FALSE(master()->loadMasterData(reinterpret_cast<const unsigned char*>(copy.data()), copy.size())) << text.substr(0, 40);
        MasterItemData item;
        EXPECT_FALSE(master()->getItemData("IT1", &item)) << text.substr(0, 40);
    }
    std::string spaced = masterTable("character", "item_data", R"({"IT1": {"name": "Potion"}})") + " \n";
    EXPECT_TRUE(master()->loadMasterData(reinterpret_cast<const unsigned char*>(spaced.data()), spaced.size()));
    EXPECT_FALSE(master()->loadMasterData(nullptr, 10));
    master()->loadMasterDataFromJsonString(nullptr);
    MasterItemData item;
    EXPECT_FALSE(master()->getItemData("IT1", &item));
}

TEST_F(MasterTreeTest, TheJsonStringAndTheMasterFileLoadTheSameWay)
{
    master()->loadMasterDataFromJsonString(masterTable("character", "item_data", R"({"IT1": {"price": 50}})").c_str());
    MasterItemData item;
    ASSERT_TRUE(master()->getItemData("IT1", &item));
    EXPECT_EQ(item.price, 50);

    TempDir resources;
    resources.write("data/master.json", masterTable("character", "item_data", R"({"IT9": {"price": 9}})"));
    engine::CCFileUtils::sharedFileUtils()->setResourceRoot(resources.path());
    master()->loadMasterDataFromFile();
    EXPECT_FALSE(master()->getItemData("IT1", &item));
    ASSERT_TRUE(master()->getItemData("IT9", &item));
    EXPECT_EQ(item.price, 9);
}

// The full-size document, from the file as the load reads it and from the text: the tree
// picojson's own parser builds.
TEST(MasterDocumentTree, TheGeneratedDocumentReadsAsPicojsonReadsIt)
{
    MasterDocumentIds ids;
    const std::string text = makeMasterDocument(ids);
    ASSERT_GT(text.size(), 10u << 20);
    picojson::value expected;
    std::string error;
    ASSERT_TRUE(testing_support::referenceParse(text, expected, error)) << error;

    TempDir dir;
    dir.write("master.json", text);
    picojson::value fromFile;
    ASSERT_TRUE(engine::parseJsonFile(dir.file("master.json"), fromFile, &error)) << error;
    EXPECT_EQ(testing_support::treeDifference(fromFile, expected), "");
    picojson::value fromText;
    ASSERT_TRUE(engine::parseJson(text, fromText, &error)) << error;
    EXPECT_EQ(testing_support::treeDifference(fromText, expected), "");
}

TEST_F(MasterTreeTest, ADiscardedManagerComesBackEmpty)
{
    loadFixture();
    MasterMetaData meta;
    ASSERT_TRUE(master()->getMetaData(&meta));
    EXPECT_EQ(meta.version, "1.4.2");
    EXPECT_EQ(meta.build, "20140301");
    EXPECT_EQ(meta.update, "2014/03/01 04:00:00");

    discard();
    MasterMetaData fresh;
    EXPECT_FALSE(master()->getMetaData(&fresh));
    EXPECT_EQ(fresh.version, "");
    EXPECT_EQ(master(), KvMasterDataManager::m_SharedMasterDataManager);
}

TEST_F(MasterTreeTest, IntegerIdsAreFoundByTheirUnpaddedDecimalText)
{
    load(masterTable("character", "transmigration_data",
                     R"({"07": {"name": "padded"}, "7": {"name": "plain"}, "-3": {"name": "negative"}})"));
    MasterTransmigrationData data;
    ASSERT_TRUE(master()->getTransmigrationData(7, &data));
    EXPECT_EQ(data.name, "plain");
    ASSERT_TRUE(master()->getTransmigrationData(-3, &data));
    EXPECT_EQ(data.name, "negative");
    EXPECT_FALSE(master()->getTransmigrationData(70, &data));
}

TEST_F(MasterTreeTest, WalksFollowTheKeyTextOrder)
{
    load(masterTable("scenario", "special_area_data", R"({"2": {}, "10": {}, "1": {}, "B": {}, "a": {}})"));
    std::vector<std::string> ids = {"kept"};
    master()->getSpecialAreaIds(ids);
    EXPECT_EQ(ids, (std::vector<std::string>{"kept", "1", "10", "2", "B", "a"}));
}

TEST_F(MasterTreeTest, MissingIdsShowTheLookupsMessageBoxExceptForNull)
{
    loadFixture();
    MasterCoinCostData cost;
    cost.cost = 77;
    EXPECT_FALSE(master()->getCoinCostData(12, &cost));
    EXPECT_EQ(cost.cost, 77);
    MasterDirectSetData set;
    MasterDirectData direct;
    MasterLocationData location;
    MasterEnemySkillData skill;
    MasterProductData product;
    const struct {
        const char* title;
        bool (*lookup)(KvMasterDataManager*, const char*);
    } cases[] = {
        {"getDirectSetData", [](KvMasterDataManager* m, const char* id) { MasterDirectSetData d; return m->getDirectSetData(id, &d); }},
        {"getDirectData", [](KvMasterDataManager* m, const char* id) { MasterDirectData d; return m->getDirectData(id, &d); }},
        {"getLocationData", [](KvMasterDataManager* m, const char* id) { MasterLocationData d; return m->getLocationData(id, &d); }},
        {"getQuestEnemySkillData", [](KvMasterDataManager* m, const char* id) { MasterEnemySkillData d; return m->getEnemySkillData(id, &d); }},
        // Store products share the staging title.
        {"getDirectSetData", [](KvMasterDataManager* m, const char* id) { MasterProductData d; return m->getProductData(id, &d); }},
    };
    std::vector<engine::MessageBoxRecord> boxes = engine::recordedMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "not found id : 12");
    EXPECT_EQ(boxes[0].title, "getCoinCostData");
    for (const auto& c : cases) {
        engine::clearRecordedMessageBoxes();
        EXPECT_FALSE(c.lookup(master(), "XX9999"));
        boxes = engine::recordedMessageBoxes();
        ASSERT_EQ(boxes.size(), 1u) << c.title;
        EXPECT_EQ(boxes[0].text, "not found id : XX9999");
        EXPECT_EQ(boxes[0].title, c.title);

        engine::clearRecordedMessageBoxes();
        EXPECT_FALSE(c.lookup(master(), "null"));
        EXPECT_FALSE(c.lookup(master(), nullptr));
        EXPECT_TRUE(engine::recordedMessageBoxes().empty()) << c.title;
    }
    EXPECT_TRUE(master()->getDirectSetData("DS0001", &set));
    EXPECT_EQ(set.direct_id_2, "DD0002");
    EXPECT_TRUE(master()->getDirectData("DD0002", &direct));
    EXPECT_EQ(direct.factor_2, 5);
    EXPECT_TRUE(master()->getLocationData("LC0002", &location));
    EXPECT_EQ(location.name, "Old Capital");
    EXPECT_TRUE(master()->getEnemySkillData("ES0001", &skill));
    EXPECT_EQ(skill.magnification_1, 110);
    EXPECT_TRUE(engine::recordedMessageBoxes().empty());
}

TEST_F(MasterTreeTest, OddsTableCopiesDefaultToTheCoinTable)
{
    loadFixture();
    picojson::object plain;
    picojson::object unnamed;
    picojson::object named;
    EXPECT_TRUE(master()->getCoinGachaOddsDatas(plain));
    EXPECT_TRUE(master()->getCoinGachaOddsDatas("", unnamed));
    EXPECT_TRUE(master()->getCoinGachaOddsDatas("coin_gacha_odds_data_event", named));
    EXPECT_EQ(plain.size(), 2u);
    EXPECT_EQ(picojson::value(unnamed).serialize(), picojson::value(plain).serialize());
    ASSERT_EQ(named.size(), 1u);
    EXPECT_EQ(named["1"].get("card_name").to_str(), "Flame Pup (Shiny)");

    named["x"] = picojson::value(1.0);
    EXPECT_FALSE(master()->getCoinGachaOddsDatas("no_such_table", named));
    EXPECT_TRUE(named.empty());
}

TEST_F(MasterTreeTest, NodesOfAnotherKindReadAsNotFoundOrZero)
{
    load(R"({"character": {"item_data": {"IT1": 5, "IT2": {"name": 7, "price": "50", "no": 2.9, "rarity": -2.9,
                                                     "direct": 1e300}},
                           "skill_data": [1, 2]},
             "scenario": "not a category", "user": {"coin_cost_data": {"1": null}}})");
    MasterItemData item;
    item.name = "before";
    EXPECT_FALSE(master()->getItemData("IT1", &item));
    EXPECT_EQ(item.name, "before");
    ASSERT_TRUE(master()->getItemData("IT2", &item));
    EXPECT_EQ(item.name, "");       // a number where text belongs
    EXPECT_EQ(item.price, 0);       // text where a number belongs
    EXPECT_EQ(item.no, 2);          // truncated toward zero
    EXPECT_EQ(item.rarity, -2);
    EXPECT_EQ(item.direct, 2147483647);  // held to 32 bits
    MasterSkillData skill;
    EXPECT_FALSE(master()->getSkillData(1, &skill));
    EXPECT_TRUE(master()->getQuestDatas().empty());
    MasterCoinCostData cost;
    EXPECT_FALSE(master()->getCoinCostData(1, &cost));

    load("[1, 2, 3]");
    EXPECT_FALSE(master()->getItemData("IT2", &item));
    MasterMetaData meta;
    EXPECT_FALSE(master()->getMetaData(&meta));
}

} // namespace

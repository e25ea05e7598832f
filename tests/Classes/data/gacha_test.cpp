// Gacha results and the gacha layout with its artwork-package downloads.

#include <gtest/gtest.h>

#include "HttpClientTest.h"
#include "battle/pvp/PvpGachaManager.h"
#include "data/GachaLayoutDataManager.h"
#include "data/GachaResultData.h"
#include "data/KvSaveDataManager.h"
#include "support/FakeHttp.h"

namespace {

using testing_support::HttpClientTest;
using testing_support::ScopedFakeHttp;

struct LayoutReports : GachaLayoutDataDelegate {
    void downloadAssetsAllCompleted() override { events.push_back("done"); }
    void httpResponseError(engine::CCHttpResponse*) override { events.push_back("http"); }
    void fileSystemError() override { events.push_back("file"); }
    std::vector<std::string> events;
};

picojson::object parseObject(const std::string& json)
{
    picojson::value v;
    EXPECT_TRUE(picojson::parse(v, json).empty()) << json;
    return v.get<picojson::object>();
}

std::string element(const std::string& id, const std::string& package)
{
    return "{\"config\": {\"gacha_id\": \"" + id + "\", \"dl_name\": \"" + package +
           "\", \"next_valid_time\": \"1700000000\", \"left_free_times\": 2, \"button_type\": 2, \"step1_gem\": 5},"
           " \"thumbnail\": [{\"position\": 1, \"serialid\": \"100000001\"}]}";
}

class GachaTest : public HttpClientTest {
protected:
    ~GachaTest() override
    {
        GachaLayoutDataManager::purgeSharedGachaLayoutManager();
        KvHttpClient::purgeSharedKvHttpClient();
        delete KvSaveDataManager::m_SharedSaveDataManager;
        KvSaveDataManager::m_SharedSaveDataManager = nullptr;
    }
    GachaLayoutDataManager* layout() { return GachaLayoutDataManager::sharedGachaLayoutManager(); }
    void touch(const std::string& package) { host.writable().write(package + ".zip", "zip"); }
};

TEST_F(GachaTest, LayoutGroupsAndFreeDrawEntries)
{
    KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().gachaMap["g4"] = "kept";
    layout()->parseGachaLayoutData(parseObject("{\"a\": {\"1\": " + element("g1", "p1") + ", \"2\": " +
                                               element("g2", "p2") + ", \"3\": " + element("g3", "p3") +
                                               "}, \"b\": {\"3\": " + element("g6", "p6") + ", \"1\": " +
                                               element("g4", "p4") + ", \"2\": " + element("g5", "p5") + "}}"));
    std::vector<GachaLayoutElementData>* second = layout()->getGachaLayoutElementList(1);
    ASSERT_NE(second, nullptr);
    std::vector<std::string> ids;
    for (const GachaLayoutElementData& e : *second) {
        ids.push_back(e.gacha_id);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"g4", "g5", "g6"}));
    EXPECT_EQ((*second)[0].step1_gem, 5);
    EXPECT_EQ((*second)[0].thumbnail.size(), 1u);
    const auto& free = KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().gachaMap;
    EXPECT_EQ(free.at("g1"), "1700000000+2");
    EXPECT_EQ(free.at("g4"), "kept");
    layout()->clear();
    EXPECT_EQ(layout()->getGachaLayoutElementList(0), nullptr);
}

TEST_F(GachaTest, PackagesDownloadOneAfterAnotherWithDelegateReports)
{
    ScopedFakeHttp http;
    LayoutReports reports;
    layout()->setDelegate(&reports);
    layout()->parseGachaLayoutData(parseObject("{\"a\": {\"1\": " + element("g1", "p1") + ", \"2\": " +
                                               element("g2", "p2") + ", \"3\": " + element("g3", "../evil") + "}}"));
    touch("p1");
    EXPECT_TRUE(layout()->checkVersion());
    http->answerOnce("tool/resource", engine::FakeHttpAnswer::failure());
    layout()->startDownload();
    ASSERT_EQ(layout()->getDownloadQueue().size(), 1u);  // p2 only: the refused name never queues
    for (int i = 0; i < 5; ++i) {
        http.deliver();
    }
    EXPECT_EQ(reports.events, std::vector<std::string>{"http"});
    EXPECT_EQ(layout()->getDownloadQueue().size(), 1u);  // the failed package stays first

    http->answer("tool/resource", engine::FakeHttpAnswer::respond("PK-package-bytes"));
    layout()->download();
    for (int i = 0; i < 5; ++i) {
        http.deliver();
    }
    EXPECT_EQ(reports.events, (std::vector<std::string>{"http", "done"}));
    EXPECT_TRUE(layout()->getDownloadQueue().empty());
    EXPECT_FALSE(layout()->checkVersion());
    EXPECT_TRUE(KvCommon::isFileExist("p2.zip"));
    EXPECT_FALSE(KvCommon::isFileExist("../evil.zip"));

    reports.events.clear();
    layout()->startDownload();  // everything present: completed at once
    EXPECT_EQ(reports.events, std::vector<std::string>{"done"});
    layout()->setDelegate(nullptr);
}

TEST_F(GachaTest, DrawStateKeepsNothingOfAnEarlierDraw)
{
    GachaResultData::characterDataList.push_back(GachaCharacterData());
    GachaResultData::stage = 4;
    GachaResultData::initGachaState(1, 10, 2);
    EXPECT_TRUE(GachaResultData::characterDataList.empty());
    EXPECT_EQ(GachaResultData::count, 10);
    EXPECT_EQ(GachaResultData::stage, 2);
    GachaResultData::parseCharacterData(GachaResultData::characterDataList,
                                        parseObject("{\"12\": {\"serialid\": 100000001, \"lv\": 1}}"));
    GachaResultData::parseLibraryData(parseObject("{\"100000001\": {\"state\": 2}, \"5\": {\"state\": 1}}"), true);
    ASSERT_EQ(GachaResultData::characterDataList.size(), 1u);
    EXPECT_EQ(GachaResultData::characterDataList[0].inventoryId, 12);
    EXPECT_EQ(GachaResultData::characterDataList[0].libraryState, 2);
    SaveMonsterLibraryData library;
    EXPECT_TRUE(KvSaveDataManager::sharedSaveDataManager()->getMonsterLibraryData("100000001", &library));
    EXPECT_FALSE(KvSaveDataManager::sharedSaveDataManager()->getMonsterLibraryData("5", &library));
    GachaResultData::clear();
    EXPECT_EQ(GachaResultData::type, -1);
}

TEST_F(GachaTest, ADrawnMapWithoutItsKeyIsNeitherShownNorSaved)
{
    std::vector<GachaMapData> maps;
    GachaResultData::parseMapData(maps, parseObject(R"({"1": {"serialid": 501, "rarity": 3},
        "2": {"serialid": 502, "mapkeyid": "7"}, "3": {"serialid": 503, "mapkeyid": 0},
        "4": 5, "5": {"serialid": 505, "mapkeyid": 12, "rarity": 2}})"));
    ASSERT_EQ(maps.size(), 1u);
    EXPECT_EQ(maps[0].serialid, 505);
    ExtraQuestData stored;
    EXPECT_FALSE(KvSaveDataManager::sharedSaveDataManager()->getExtraQuestData(0, &stored)) << "no map 0";
    ASSERT_TRUE(KvSaveDataManager::sharedSaveDataManager()->getExtraQuestData(12, &stored));
    EXPECT_EQ(stored.serialid, 505);

    // The box draw's maps follow the same rule.
    PvpGachaManager* box = PvpGachaManager::createInstance();
    box->setResultReardDataList(parseObject(R"({"rewards": {"0": {"type": 7, "id": 506}},
        "magic_map": [3, null, {}, {"serialid": 506, "mapkeyid": "8"}, {"serialid": 506, "getnew": 1, "mapkeyid": 14}]})"));
    EXPECT_FALSE(KvSaveDataManager::sharedSaveDataManager()->getExtraQuestData(0, &stored)) << "no map 0";
    EXPECT_FALSE(KvSaveDataManager::sharedSaveDataManager()->getExtraQuestData(8, &stored));
    ASSERT_TRUE(KvSaveDataManager::sharedSaveDataManager()->getExtraQuestData(14, &stored));
    EXPECT_EQ(stored.serialid, 506);
    EXPECT_EQ(box->getResultRewardData().at(0).getnew, 1);
    box->setResultReardDataList(picojson::object());
    PvpGachaManager::deleteInstance();
}

} // namespace

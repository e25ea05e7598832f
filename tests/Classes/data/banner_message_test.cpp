#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/BannerManager.h"
#include "data/MessageManager.h"
#include "engine/base/CCValue.h"
#include "support/GameDataTest.h"

namespace {

using testing_support::GameDataTest;

class BannerTest : public GameDataTest {
protected:
    BannerTest()
    {
        // World 1 story area 101, world 2 special area 201 (Saturday and Sunday only), world 3 area 301.
        loadMaster(R"({"scenario": {
            "quest_data": {"10101": {"area_id": 101}, "20101": {"area_id": 201}, "30101": {"area_id": 301}},
            "area_data": {"101": {"world_id": 1}, "201": {"world_id": 2, "open_condition": 0, "open_value": 8},
                          "301": {"world_id": 3}}}})");
    }
    ~BannerTest() override { BannerManager::m_banners.clear(); }

    void setBanners(const std::string& json)
    {
        picojson::value v;
        ASSERT_TRUE(picojson::parse(v, json).empty());
        BannerManager::sharedBannerManager()->init(v.get<picojson::array>());
    }
    std::vector<int> shownAt(int64_t now)
    {
        std::vector<BannerData> out;
        BannerManager::sharedBannerManager()->get(now, out);
        std::vector<int> ids;
        for (const BannerData& b : out) {
            ids.push_back(b.banner_id);
        }
        return ids;
    }
};

TEST_F(BannerTest, ChosenByTime)
{
    setBanners(R"([{"banner_id": 1, "start_time": 100, "end_time": 200, "image_file": "a.png", "destination": ":shop"},
                   {"banner_id": 2, "start_time": 150, "end_time": 4102444800},
                   {"banner_id": 3, "start_time": 300, "end_time": 200}])");
    EXPECT_EQ(shownAt(99), (std::vector<int>{}));
    EXPECT_EQ(shownAt(100), (std::vector<int>{1}));      // the start time is shown
    EXPECT_EQ(shownAt(199), (std::vector<int>{1, 2}));
    EXPECT_EQ(shownAt(200), (std::vector<int>{2}));      // the end time is not
    EXPECT_EQ(shownAt(4102444799LL), (std::vector<int>{2}));
    std::vector<BannerData> all;
    BannerManager::sharedBannerManager()->get(all);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].image_file, "a.png");
    EXPECT_EQ(all[1].end_time, 4102444800LL);
    setBanners("[]");
    EXPECT_EQ(shownAt(150), (std::vector<int>{}));
}

TEST_F(BannerTest, QuestBannersByWorld)
{
    setBanners(R"([{"banner_id": 1, "end_time": 9e9, "needs_quest_opened": 1, "destination": ":quest@10101"},
                   {"banner_id": 2, "end_time": 9e9, "needs_quest_opened": 1, "destination": ":quest@20101@x"},
                   {"banner_id": 3, "end_time": 9e9, "needs_quest_opened": 1, "destination": ":quest@30101"},
                   {"banner_id": 4, "end_time": 9e9, "needs_quest_opened": 1, "destination": ":quest"},
                   {"banner_id": 5, "end_time": 9e9, "needs_quest_opened": 0, "destination": ":quest@10101"},
                   {"banner_id": 6, "end_time": 9e9, "needs_quest_opened": 1, "destination": ":shop@10101"}])");
    // The server clock decides which special areas are open: 2026-01-03 is a Saturday.
    KvCommon::setServerClock(1767398400 + 12 * 3600);
    const int64_t now = 1000;
    EXPECT_EQ(shownAt(now), (std::vector<int>{2, 3, 4, 5, 6}));  // world 1 needs the quest saved
    loadSave(R"({"quests": {"10101": {"state": 1}}})");
    EXPECT_EQ(shownAt(now), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    KvCommon::setServerClock(1767225600 + 12 * 3600);  // a Thursday: area 201 is closed
    EXPECT_EQ(shownAt(now), (std::vector<int>{1, 3, 4, 5, 6}));
}

TEST_F(BannerTest, LookupByIdAndSplit)
{
    setBanners(R"([{"banner_id": 4, "image_file": "first"}, {"banner_id": 4, "image_file": "second"}])");
    BannerData b;
    b.image_file = "untouched";
    BannerManager::sharedBannerManager()->get(9, b);
    EXPECT_EQ(b.image_file, "untouched");
    BannerManager::sharedBannerManager()->get(4, b);
    EXPECT_EQ(b.image_file, "second");  // the last of that id
    EXPECT_EQ(BannerManager::split("a@b", "@"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(BannerManager::split("a@", "@"), (std::vector<std::string>{"a", ""}));
    EXPECT_EQ(BannerManager::split("abc", "@"), (std::vector<std::string>{"abc"}));
    EXPECT_EQ(BannerManager::split("", "@"), (std::vector<std::string>{""}));
}

using MessageTest = GameDataTest;

std::string plist(const std::string& entries)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + entries + "</dict></plist>";
}

TEST_F(MessageTest, TablesOfTheLanguageFolder)
{
    res.write("data-en/MessageLabel.plist", plist("<key>L1</key><string>two\\nlines</string>"));
    res.write("data-th/MessageLabel.plist", plist("<key>L1</key><string>thai</string>"));
    res.write("data/StoryMessage.plist", plist("<key>S1</key><string>story</string>"));
    res.write("data-en/ErrorMessageByNode.plist",
              plist("<key>501</key><string>maintenance</string><key>3000</key><string>old app</string>"
                    "<key>500</key><string>never read</string>"));
    res.write("data-en/ErrorMessagePvpRequest.plist", plist("<key>2</key><string>busy</string>"));
    writeStrings("\"MESSAGEMANAGER_163_0\" = \"Something went wrong.\";\n");
    MessageManager messages;
    EXPECT_STREQ(messages.getMessageLabelValue("L1")->getCString(), "two\nlines");
    EXPECT_EQ(messages.getMessageLabelValue("L2"), nullptr);
    EXPECT_EQ(messages.getTopGuideValue("L1"), nullptr);  // no such table
    EXPECT_STREQ(messages.getStoryValue("S1")->getCString(), "story");
    EXPECT_STREQ(messages.getErrorMessageByNode(501)->getCString(), "maintenance");
    EXPECT_STREQ(messages.getErrorMessageByNode(3000)->getCString(), "old app");
    EXPECT_STREQ(messages.getErrorMessageByNode(500)->getCString(), "Something went wrong.");
    EXPECT_STREQ(messages.getErrorMessageByNode(508)->getCString(), "Something went wrong.");
    EXPECT_EQ(messages.getErrorMessageByNode(82), nullptr);  // in the code list, not in the table
    EXPECT_STREQ(messages.getErrorMessagePvpRequestByReson(2)->getCString(), "busy");
    DungeonClearInfo::setCurrentLanguage(1);
    EXPECT_STREQ(messages.getMessageLabelValue("L1")->getCString(), "thai");
}


TEST_F(MessageTest, EachTableIsReadOnceUntilItsFileChanges)
{
    res.write("data-en/MessageLabel.plist", plist("<key>L1</key><string>one</string><key>L2</key><string>two</string>"));
    const unsigned long before = MessageManager::tableReads();
    for (int i = 0; i < 3; ++i) {
        MessageManager messages;
        EXPECT_STREQ(messages.getMessageLabelValue("L1")->getCString(), "one");
        EXPECT_STREQ(messages.getMessageLabelValue("L2")->getCString(), "two");
        EXPECT_EQ(messages.getMessageLabelValue("L3"), nullptr);
    }
    EXPECT_EQ(MessageManager::tableReads() - before, 1u);

    res.write("data-en/MessageLabel.plist", plist("<key>L1</key><string>changed</string>"));
    MessageManager messages;
    EXPECT_STREQ(messages.getMessageLabelValue("L1")->getCString(), "changed");
    EXPECT_EQ(messages.getMessageLabelValue("L2"), nullptr);
    EXPECT_EQ(MessageManager::tableReads() - before, 2u);
    DungeonClearInfo::setCurrentLanguage(1);
    EXPECT_EQ(messages.getMessageLabelValue("L1"), nullptr) << "another language's table";
}

// The PvP error dialog shows these codes' texts from the pack's table: none may be missing.
TEST_F(MessageTest, SamplePackHasEveryNodeErrorText)
{
    engine::CCFileUtils::sharedFileUtils()->setSearchPaths({testing_support::packDir() + "/Published-iOS-EN/"});
    MessageManager messages;
    for (int code : {82, 501, 502, 503, 504, 505, 506, 507, 3000}) {
        SCOPED_TRACE(code);
        engine::CCString* text = messages.getErrorMessageByNode(code);
        ASSERT_NE(text, nullptr);
        EXPECT_STRNE(text->getCString(), "");
    }
}

} // namespace

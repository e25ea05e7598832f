#include <gtest/gtest.h>

#include <set>
#include <string>

#include "CommonTest.h"
#include "common/KvRandom.h"
#include "common/TipsData.h"
#include "data/DungeonClearInfo.h"
#include "engine/platform/CCFileUtils.h"
#include "support/HostileJson.h"

namespace {

using testing_support::CommonTest;
using testing_support::TempDir;
using testing_support::TestSettings;

// The tips file as shipped: the JSON text XORed with the key byte of its length.
std::string scrambled(const std::string& json, int offset, int replacement)
{
    auto key = static_cast<unsigned char>((static_cast<long>(json.size()) - offset) & 0xff);
    if (key == 0) {
        key = static_cast<unsigned char>(replacement);
    }
    std::string out = json;
    for (char& c : out) {
        c = static_cast<char>(c ^ key);
    }
    return out;
}

const char* const kTwoTitles = R"({"tips": {
    "0000": {"title": "Battle", "subitem": {
        "0000": {"subtitle": "Attack", "description": "Tap an enemy."},
        "0001": {"subtitle": "Skills", "description": "Skills cost MP."}}},
    "0001": {"title": "Quests", "subitem": {
        "0000": {"subtitle": "Stamina", "description": "Quests use stamina."}}},
    "0003": {"title": "Unreachable after the gap"}}})";

class TipsDataTest : public CommonTest {
protected:
    TipsDataTest() { engine::CCFileUtils::sharedFileUtils()->setResourceRoot(resources.path()); }
    ~TipsDataTest() override
    {
        TipsData::releaseTipsData();
        DungeonClearInfo::setCurrentLanguage(0);
    }
    void writeTips(const std::string& folder, const std::string& json)
    {
        resources.write(folder + "/tips_data.plist",
                        scrambled(json, TestSettings::kTipsOffset, TestSettings::kTipsReplacement));
    }
    TempDir resources;
};

TEST_F(TipsDataTest, TheScrambledFileReadsIntoTitlesAndEntries)
{
    writeTips("data-en", kTwoTitles);
    EXPECT_EQ(TipsData::getInstance(), nullptr);
    TipsData* tips = TipsData::createTipsData();
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(TipsData::createTipsData(), tips);
    EXPECT_EQ(TipsData::getInstance(), tips);

    EXPECT_EQ(tips->getTitleMax(), 2);
    EXPECT_EQ(static_cast<const TipsData*>(tips)->getTitleMax(), 2);
    std::string title;
    EXPECT_TRUE(tips->getTitle(1, title));
    EXPECT_EQ(title, "Quests");
    title = "kept";
    EXPECT_FALSE(tips->getTitle(2, title));
    EXPECT_EQ(title, "kept");
    EXPECT_EQ(tips->getSubTitleMax(0), 2);
    EXPECT_EQ(tips->getSubTitleMax(5), 0);
    std::string sub;
    std::string desc;
    EXPECT_TRUE(tips->getSubTitle(0, 1, sub, desc));
    EXPECT_EQ(sub, "Skills");
    EXPECT_EQ(desc, "Skills cost MP.");
    EXPECT_FALSE(tips->getSubTitle(1, 1, sub, desc));
    EXPECT_TRUE(tips->getDataValue().contains("tips"));

    TipsData::releaseTipsData();
    EXPECT_EQ(TipsData::getInstance(), nullptr);
}

TEST_F(TipsDataTest, TheKeyByteFollowsTheLengthAndTheReplacementStandsForZero)
{
    // Padded so that (length - offset) has a zero low byte.
    std::string json = R"({"tips": {"0000": {"title": "Zero key"}}})";
    json += std::string(256 + TestSettings::kTipsOffset - json.size(), ' ');
    ASSERT_EQ((json.size() - TestSettings::kTipsOffset) & 0xff, 0u);
    writeTips("data-en", json);
    std::string title;
    EXPECT_TRUE(TipsData::createTipsData()->getTitle(0, title));
    EXPECT_EQ(title, "Zero key");
}

TEST_F(TipsDataTest, TheLanguagesDataFolderIsRead)
{
    writeTips("data-en", R"({"tips": {"0000": {"title": "English"}}})");
    writeTips("data-vn", R"({"tips": {"0000": {"title": "Vietnamese"}}})");
    DungeonClearInfo::setCurrentLanguage(2);
    std::string title;
    EXPECT_TRUE(TipsData::createTipsData()->getTitle(0, title));
    EXPECT_EQ(title, "Vietnamese");
}

TEST_F(TipsDataTest, AMissingOrBrokenFileGivesNoTips)
{
    TipsData* tips = TipsData::createTipsData();
    EXPECT_EQ(tips->getTitleMax(), 0);
    std::string title;
    EXPECT_FALSE(tips->getTitle(0, title));

    // A parse error keeps what was loaded before.
    std::string good = R"({"tips": {"0000": {"title": "A"}}})";
    ASSERT_TRUE(tips->loadTipsData(reinterpret_cast<unsigned char*>(&good[0]), good.size()));
    for (std::string bad : {std::string(R"({"tips": {"0000": )"), std::string(R"({"tips": {"0000": {"n": 1e400}}})"),
                            testing_support::nestedObjects(testing_support::kFarTooDeep)}) {
        EXPECT_FALSE(tips->loadTipsData(reinterpret_cast<unsigned char*>(&bad[0]), bad.size())) << bad.substr(0, 40);
        EXPECT_EQ(static_cast<const TipsData*>(tips)->getTitleMax(), 1);
        EXPECT_TRUE(tips->getTitle(0, title));
    }
}

TEST_F(TipsDataTest, ARandomEntryIsDrawnOnlyWhenThereIsOne)
{
    TipsData tips;
    const struct {
        const char* what;
        std::string json;
        bool found;
        int draws;
    } cases[] = {
        {"one title with one entry",
         R"({"tips": {"0000": {"title": "T", "subitem": {"0000": {"subtitle": "S", "description": "D"}}}}})", true, 2},
        {"no titles", R"({"tips": {}})", false, 0},
        {"a title without entries", R"({"tips": {"0000": {"title": "T"}}})", false, 1},
    };
    for (const auto& c : cases) {
        std::string json = c.json;
        ASSERT_TRUE(tips.loadTipsData(reinterpret_cast<unsigned char*>(&json[0]), json.size())) << c.what;
        std::string sub = "old sub";
        std::string desc = "old desc";
        KvRandom::setSeed(1000);
        EXPECT_EQ(tips.getRandSelectSubTitle(sub, desc), c.found) << c.what;
        EXPECT_EQ(sub, c.found ? "S" : "old sub") << c.what;
        EXPECT_EQ(desc, c.found ? "D" : "old desc") << c.what;
        int after = KvRandom::getSeed();
        KvRandom::setSeed(1000);
        for (int i = 0; i < c.draws; ++i) {
            KvRandom::next();
        }
        EXPECT_EQ(after, KvRandom::getSeed()) << c.what << ": draws made";
    }
}

TEST_F(TipsDataTest, RandomEntriesCoverEveryTitleAndEntry)
{
    TipsData tips;
    std::string json = kTwoTitles;
    ASSERT_TRUE(tips.loadTipsData(reinterpret_cast<unsigned char*>(&json[0]), json.size()));
    std::set<std::string> seen;
    KvRandom::setSeed(5);
    for (int i = 0; i < 200; ++i) {
        std::string sub;
        std::string desc;
        ASSERT_TRUE(tips.getRandSelectSubTitle(sub, desc));
        seen.insert(sub);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Attack", "Skills", "Stamina"}));
}

} // namespace

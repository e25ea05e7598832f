// The PvP guide's labelled lines.

#include <gtest/gtest.h>

#include <picojson.h>

#include "battle/pvp/PvpMessageManager.h"

namespace {

class PvpGuide : public ::testing::Test {
protected:
    PvpGuide()
    {
        picojson::value v;
        // Keys "10" and "2" sort as text: "10" comes first.
        EXPECT_EQ(picojson::parse(v, R"({
            "2": {"key": "hello", "value": "second", "sp_num": 0},
            "10": {"key": "hello", "value": "one\\ntwo\\nthree", "sp_num": 1},
            "11": {"key": "real", "value": "a\nb"}})"),
                  "");
        messages = v.get<picojson::object>();
        guide = PvpMessageManager::createInstance();
        guide->parseFraxelMessage(messages);
    }
    ~PvpGuide() override { PvpMessageManager::deleteInstance(); }

    picojson::object messages;
    PvpMessageManager* guide = nullptr;
};

TEST_F(PvpGuide, LabelsFindTheFirstLineInKeyOrder)
{
    ASSERT_EQ(PvpMessageManager::getFraxelMessageList().size(), 3u);
    EXPECT_EQ(PvpMessageManager::getFraxelMessageList()[0].id, 10);
    EXPECT_EQ(guide->getFraxelMessageLabelValue("hello"), "one\ntwo\nthree");
    EXPECT_EQ(guide->isNeedPlayerNameForFraxelMessage("hello"), 1);
    EXPECT_EQ(guide->getFraxelMessageLabelValue("real"), "a\nb");
    EXPECT_TRUE(guide->isExistFraxelMessageLabelValue("real"));

    EXPECT_FALSE(guide->isExistFraxelMessageLabelValue("nope"));
    EXPECT_EQ(guide->getFraxelMessageLabelValue("nope"), "");
    EXPECT_EQ(guide->isNeedPlayerNameForFraxelMessage("nope"), 0);
}

TEST_F(PvpGuide, TheListOutlivesTheInstanceUntilANewOne)
{
    PvpMessageManager::deleteInstance();
    EXPECT_EQ(PvpMessageManager::getInstance(), nullptr);
    EXPECT_EQ(PvpMessageManager::getFraxelMessageList().size(), 3u);
    guide = PvpMessageManager::createInstance();
    EXPECT_TRUE(PvpMessageManager::getFraxelMessageList().empty());
    // A second parse replaces the lines.
    guide->parseFraxelMessage(messages);
    guide->parseFraxelMessage(messages);
    EXPECT_EQ(PvpMessageManager::getFraxelMessageList().size(), 3u);
}

} // namespace

// The real-time battle reward parts: slots stamped up to the campaign's processing count, the
// completion mark, files with fewer slots, and nothing at all without the reward state.

#include <gtest/gtest.h>

#include "Classes/ccb/WidgetTest.h"
#include "battle/pvp/PvpRewardManager.h"
#include "ccb/sceneparts/CCBScenePartsPvpRealTimeBattleBonusReward.h"
#include "ccb/sceneparts/CCBScenePartsPvpRealTimeBattleReward.h"
#include "ccb/sceneparts/CCBScenePartsPvpRealTimeFirstBattleReward.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/sprites/CCSprite.h"
#include "engine/textures/CCTexture2D.h"
#include "support/TestImages.h"
#include "support/TestLog.h"
#include "support/TestPaths.h"

namespace ccb_test {
namespace {

using namespace engine;

constexpr int kRewardRootTag = 100;
constexpr int kCompRootTag = 200;
constexpr unsigned int kStampWidth = 21;
constexpr unsigned int kUnreachedWidth = 33;

class RealTimeRewardTest : public WidgetTest {
protected:
    RealTimeRewardTest()
    {
        writeStrings("\"CCBSCENEPARTSPVPREALTIMEBATTLEREWARD_65_00_135\" = \"Win\";\n"
                     "\"CCBSCENEPARTSPVPREALTIMEBATTLEREWARD_85_00_135\" = \"All wins\";\n"
                     "\"CCBSCENEPARTSPVPREALTIMEFIRSTBATTLEREWARD_66_00_135\" = \"Meet\";\n"
                     "\"CCBSCENEPARTSPVPREALTIMEFIRSTBATTLEREWARD_86_00_135\" = \"All met\";\n"
                     "\"CCBSCENEPARTSPVPREALTIMEBATTLEBONUSREWARD_58_00_135\" = \"Bonus\";\n");
        res.write("images/layout/icon_reward_stamp.png", testing_support::pngBytes(kStampWidth, 20));
        res.write("images/layout/icon_reward_1.png", testing_support::pngBytes(kUnreachedWidth, 20));
    }
    ~RealTimeRewardTest() override { PvpRewardManager::deleteInstance(); }

    // A part whose file has the slot row (slots tagged 0 to slots - 1) and the completion root.
    template <class Part> Part* readPart(const char* cls, int slots, bool withRewardRoot = true)
    {
        return readWidget<Part>(cls, [slots, withRewardRoot](SceneFileWriter& f) {
            if (withRewardRoot) {
                SceneNode row = SceneNode("CCNode")
                                    .member(kSceneTargetDocumentRoot, "_RewardRoot")
                                    .set("tag", SceneValue::integer(kRewardRootTag));
                for (int tag = 0; tag < slots; ++tag) {
                    row.add(SceneNode("CCNode").set("tag", SceneValue::integer(tag)));
                }
                f.root().add(row);
            }
            f.root().add(SceneNode("CCNode")
                             .member(kSceneTargetDocumentRoot, "_CompRoot")
                             .set("tag", SceneValue::integer(kCompRootTag)));
            f.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_CompText"));
        });
    }
    // What a slot or the completion root shows: "stamp", the unreached text, or "" for nothing.
    static std::string shown(CCNode* holder)
    {
        if (!holder || holder->getChildrenCount() == 0) {
            return "";
        }
        auto* picture = dynamic_cast<CCSprite*>(static_cast<CCNode*>(holder->getChildren()->objectAtIndex(0)));
        if (!picture || !picture->getTexture()) {
            return "?";
        }
        const float width = picture->getTexture()->getContentSize().width;
        if (width == kStampWidth && holder->getChildrenCount() == 1) {
            return "stamp";
        }
        if (width != kUnreachedWidth || holder->getChildrenCount() != 2) {
            return "?";
        }
        auto* label = dynamic_cast<CCLabelBMFont*>(static_cast<CCNode*>(holder->getChildren()->objectAtIndex(1)));
        if (!label || label->getPosition() != CCPoint(0, -18)) {
            return "?";
        }
        return label->getString();
    }
    static std::vector<std::string> slots(CCNode* part)
    {
        std::vector<std::string> out;
        CCNode* row = part->getChildByTag(kRewardRootTag);
        for (unsigned int i = 0; row && i < row->getChildrenCount(); ++i) {
            out.push_back(shown(static_cast<CCNode*>(row->getChildren()->objectAtIndex(i))));
        }
        return out;
    }
    static std::string completion(CCNode* part) { return shown(part->getChildByTag(kCompRootTag)); }
    static std::vector<std::string> row(int stamped, int slotCount, const std::string& text)
    {
        std::vector<std::string> out(slotCount, text);
        for (int i = 0; i < stamped && i < slotCount; ++i) {
            out[i] = "stamp";
        }
        return out;
    }
};

TEST_F(RealTimeRewardTest, SlotsAreStampedUpToTheProcessingCount)
{
    struct Case {
        const char* what;
        int count;
        int slots;
        int stamped;
    };
    const Case cases[] = {
        {"nothing reached", 0, 10, 0},
        {"three reached", 3, 10, 3},
        {"all ten", 10, 10, 10},
        {"more than ten", 14, 10, 10},
        {"a file with four slots", 6, 4, 4},
        {"four slots, two reached", 2, 4, 2},
    };
    for (const Case& c : cases) {
        PvpRewardManager::deleteInstance();
        PvpRewardManager::createInstance()->addRewardProcessingMap(1, c.count);
        auto* part = readPart<CCBScenePartsPvpRealTimeBattleReward>("CCBScenePartsPvpRealTimeBattleReward", c.slots);
        ASSERT_NE(part, nullptr) << c.what;
        EXPECT_EQ(slots(part), row(c.stamped, c.slots, "Win")) << c.what;
        EXPECT_EQ(completion(part), "All wins") << c.what;
    }
}

TEST_F(RealTimeRewardTest, EachPartShowsItsOwnCampaignAndItsCompletion)
{
    PvpRewardManager* rewards = PvpRewardManager::createInstance();
    rewards->addRewardProcessingMap(1, 2);
    rewards->addRewardProcessingMap(2, 5);
    rewards->addRewardProcessingMap(3, 9);
    rewards->addRewardCompleteList(2);
    rewards->addRewardCompleteList(3);

    auto* battle = readPart<CCBScenePartsPvpRealTimeBattleReward>("CCBScenePartsPvpRealTimeBattleReward", 10);
    EXPECT_EQ(slots(battle), row(2, 10, "Win"));
    EXPECT_EQ(completion(battle), "All wins");

    auto* first =
        readPart<CCBScenePartsPvpRealTimeFirstBattleReward>("CCBScenePartsPvpRealTimeFirstBattleReward", 10);
    EXPECT_EQ(slots(first), row(5, 10, "Meet"));
    EXPECT_EQ(completion(first), "stamp");

    auto* bonus = readPart<CCBScenePartsPvpRealTimeBattleBonusReward>("CCBScenePartsPvpRealTimeBattleBonusReward",
                                                                       0, false);
    EXPECT_EQ(completion(bonus), "stamp");
    rewards->completeList.clear();
    auto* open = readPart<CCBScenePartsPvpRealTimeBattleBonusReward>("CCBScenePartsPvpRealTimeBattleBonusReward",
                                                                      0, false);
    EXPECT_EQ(completion(open), "Bonus");
}

TEST_F(RealTimeRewardTest, WithoutTheRewardStateNothingIsAdded)
{
    auto* battle = readPart<CCBScenePartsPvpRealTimeBattleReward>("CCBScenePartsPvpRealTimeBattleReward", 10);
    EXPECT_EQ(slots(battle), std::vector<std::string>(10, ""));
    EXPECT_EQ(completion(battle), "");
    auto* bonus = readPart<CCBScenePartsPvpRealTimeBattleBonusReward>("CCBScenePartsPvpRealTimeBattleBonusReward",
                                                                       0, false);
    EXPECT_EQ(completion(bonus), "");
}

TEST_F(RealTimeRewardTest, AMemberOfTheWrongKindIsLoggedWithThePartsOwnSource)
{
    testing_support::ScopedLogCapture log;
    auto* part = readWidget<CCBScenePartsPvpRealTimeFirstBattleReward>(
        "CCBScenePartsPvpRealTimeFirstBattleReward", [](SceneFileWriter& f) {
            f.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_CompText"));
        });
    ASSERT_NE(part, nullptr);
    EXPECT_TRUE(log.contains("CCBScenePartsPvpRealTimeFirstBattleReward.cpp function:onAssignCCBMemberVariable",
                             LogLevel::Error));
}

TEST_F(RealTimeRewardTest, TheSamplePacksPartsFillTheirSlotsAndMarks)
{
    // The test's marks come before the pack's own pictures of the same names.
    CCFileUtils::sharedFileUtils()->setSearchPaths({res.path(), testing_support::packDir() + "/Published-iOS-EN/"});
    PvpRewardManager* rewards = PvpRewardManager::createInstance();
    rewards->addRewardProcessingMap(1, 4);
    rewards->addRewardProcessingMap(2, 10);
    rewards->addRewardCompleteList(2);
    auto read = [&](const char* file) {
        CCNode* part = CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(file);
        if (part) {
            scene->addChild(part);
        }
        return part;
    };
    auto* battle = dynamic_cast<CCBScenePartsPvpRealTimeBattleReward*>(read(CCBScenePartsPvpRealTimeBattleReward::kFile));
    ASSERT_NE(battle, nullptr);
    CCNode* row = nullptr;
    for (unsigned int i = 0; i < battle->getChildrenCount() && !row; ++i) {
        auto* child = static_cast<CCNode*>(battle->getChildren()->objectAtIndex(i));
        row = child->getChildrenCount() == 10 ? child : nullptr;
    }
    ASSERT_NE(row, nullptr);
    for (int tag = 0; tag < 10; ++tag) {
        EXPECT_EQ(shown(row->getChildByTag(tag)), tag < 4 ? "stamp" : "Win") << tag;
    }
    auto* first = dynamic_cast<CCBScenePartsPvpRealTimeFirstBattleReward*>(
        read(CCBScenePartsPvpRealTimeFirstBattleReward::kFile));
    ASSERT_NE(first, nullptr);
    EXPECT_NE(dynamic_cast<CCBScenePartsPvpRealTimeBattleBonusReward*>(
                  read(CCBScenePartsPvpRealTimeBattleBonusReward::kFile)),
              nullptr);
}

} // namespace
} // namespace ccb_test

// The quest menu row: faces, campaign text steps, digit numbers, the lock and the ticket texts.

#include <gtest/gtest.h>

#include "Classes/ccb/QuestMenuTest.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

namespace ccb_test {
namespace {

TEST_F(QuestMenuTest, FacesFollowTheSelectionAndTheTimelinesSetTheAnimatingFlag)
{
    CCBScenePartsQuestMenu* row = readRow();
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->isAnimation()) << "the default timeline runs on entry";
    host.advance(0.3f);
    EXPECT_FALSE(row->isAnimation());
    row->setSelect(true);
    EXPECT_TRUE(row->_ccbLargeNode->isVisible());
    EXPECT_FALSE(row->_ccbSmallNode->isVisible());
    row->setSelect(false);
    EXPECT_FALSE(row->_ccbLargeNode->isVisible());
    EXPECT_TRUE(row->_ccbSmallNode->isVisible());
    row->runAnimationMenuOut();
    EXPECT_TRUE(row->isAnimation());
    host.advance(0.3f);
    EXPECT_FALSE(row->isAnimation());

    row->setMenuText("Forest");
    EXPECT_STREQ(dynamic_cast<CCLabelProtocol*>(tagged(row, 1))->getString(), "Forest");
    auto* smallName = dynamic_cast<CCLabelProtocol*>(row->_ccbSmallNode->getChildren()->objectAtIndex(1));
    EXPECT_STREQ(smallName->getString(), "Forest");
    row->setBaseTexture("button_dial_2", "button_dial_1");
    EXPECT_EQ(dynamic_cast<CCSprite*>(tagged(row, 0))->getContentSize().width, 200.f);
    EXPECT_EQ(dynamic_cast<CCSprite*>(row->_ccbSmallNode->getChildren()->objectAtIndex(0))->getContentSize().width,
              100.f);
}

TEST_F(QuestMenuTest, CampaignTextStepsTenWholePointsRightEachCall)
{
    CCBScenePartsQuestMenu* row = readRow();
    ASSERT_NE(row, nullptr);
    row->setCampaignText("x2 EXP");
    row->setCampaignText("x2 EXP");
    EXPECT_FLOAT_EQ(tagged(row, 4)->getPositionX(), 23.f) << "3.7 cut to 3, then 10 twice";
    EXPECT_TRUE(tagged(row, 4)->isVisible());
}

TEST_F(QuestMenuTest, NumbersAreDrawnInDigitPicturesAndMoveTheName)
{
    const struct {
        bool questRow;
        int area, quest;
        std::vector<float> widths;  // of the holder's sprites, left to right
        float holderShift;
    } cases[] = {
        {true, 3, 12, {13, 7, 11, 12}, 0},
        {true, -1, 12, {11, 12}, 0},
        {true, 4, -1, {14}, 0},
        {false, 10, -1, {11, 10}, -5},
        {false, 0, -1, {}, 0},
        {true, -1, -1, {}, 0},
        {false, -1, 5, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.area) + "/" + std::to_string(c.quest));
        CCBScenePartsQuestMenu* row = readRow();
        ASSERT_NE(row, nullptr);
        row->setNoText(c.questRow, c.area, c.quest);
        CCNode* holder = tagged(row, 14);
        ASSERT_EQ(holder->getChildrenCount(), c.widths.size());
        float x = 0;
        for (size_t i = 0; i < c.widths.size(); ++i) {
            auto* digit = dynamic_cast<CCSprite*>(holder->getChildren()->objectAtIndex(i));
            EXPECT_EQ(digit->getContentSize().width, c.widths[i]);
            EXPECT_EQ(digit->getPositionX(), x);
            EXPECT_EQ(digit->getAnchorPoint().x, 0.f);
            x += c.widths[i];
        }
        EXPECT_FLOAT_EQ(tagged(row, 1)->getPositionX(), kNameX + x);
        EXPECT_FLOAT_EQ(holder->getPositionX(), kHolderX + c.holderShift);
        row->removeFromParent();
    }
}

TEST_F(QuestMenuTest, LockShiftsTheNameWhileShownAndAFaceWithoutLockIgnoresIt)
{
    CCBScenePartsQuestMenu* row = readRow();
    ASSERT_NE(row, nullptr);
    row->setMenuLockTicketQuest(true);
    EXPECT_FALSE(tagged(row, 15)->isVisible());
    EXPECT_FLOAT_EQ(tagged(row, 1)->getPositionX(), kNameX);
    row->setMenuLockTicketQuest(false);
    EXPECT_TRUE(tagged(row, 15)->isVisible());
    EXPECT_FLOAT_EQ(tagged(row, 1)->getPositionX(), kNameX + 32);
    EXPECT_EQ(tagged(row, 3)->getZOrder(), tagged(row, 15)->getZOrder() + 1) << "the clear mark above the lock";
    row->setMenuLockTicketQuest(true);
    EXPECT_FALSE(tagged(row, 15)->isVisible());
    EXPECT_FLOAT_EQ(tagged(row, 1)->getPositionX(), kNameX);

    CCBScenePartsQuestMenu* bare = readRow(false);
    ASSERT_NE(bare, nullptr);
    const int clearZ = tagged(bare, 3)->getZOrder();
    bare->setMenuLockTicketQuest(false);
    EXPECT_FLOAT_EQ(tagged(bare, 1)->getPositionX(), kNameX);
    EXPECT_EQ(tagged(bare, 3)->getZOrder(), clearZ);
}

TEST_F(QuestMenuTest, TicketTextsColourTheNameAndTheOpenTextKeepsTheLabelHidden)
{
    CCBScenePartsQuestMenu* row = readRow();
    ASSERT_NE(row, nullptr);
    row->setMenuTextTicketQuest();
    EXPECT_EQ(dynamic_cast<CCRGBAProtocol*>(tagged(row, 1))->getColor(), ccc3(166, 166, 166));
    EXPECT_EQ(dynamic_cast<CCRGBAProtocol*>(tagged(row, 5))->getColor(), ccc3(166, 166, 166));
    row->setMenuTextTicketQuestOpen("3 hours left");
    EXPECT_EQ(dynamic_cast<CCRGBAProtocol*>(tagged(row, 1))->getColor(), ccc3(255, 255, 255));
    EXPECT_STREQ(dynamic_cast<CCLabelProtocol*>(tagged(row, 4))->getString(), "3 hours left");
    EXPECT_FALSE(tagged(row, 4)->isVisible());

    row->setTwoMissionTexture("button_dial_1_l", "button_dial_1_s");
    EXPECT_TRUE(tagged(row, 9)->isVisible());
    EXPECT_EQ(dynamic_cast<CCSprite*>(tagged(row, 10))->getContentSize().width, 100.f);
    row->clearMissionIcon();
    for (int tag = 9; tag <= 13; ++tag) {
        EXPECT_FALSE(tagged(row, tag)->isVisible());
    }
}

} // namespace
} // namespace ccb_test

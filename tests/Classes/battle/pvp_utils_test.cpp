// PvP labels: texts, the recoloured digits and round text, and the endless cross-fade.

#include <gtest/gtest.h>

#include "battle/pvp/PvpUtils.h"
#include "common/CCLocalizedString.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScene.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"
#include "support/GameDataTest.h"

using namespace engine;

namespace {

const ccColor3B kWhite{255, 255, 255};
const ccColor3B kYellow{255, 255, 0};
const ccColor3B kBlue{55, 187, 255};

class PvpUtilsTest : public testing_support::GameDataTest {
protected:
    PvpUtilsTest()
    {
        writeStrings("\"PVPUTILS_56_0_135\" = \"No.%d\";\n"
                     "\"PVPUTILS_53_0_135\" = \"Unranked\";\n"
                     "\"PVPUTILS_70_0_135\" = \"%d:%dW%dL\";\n"
                     "\"PVPUTILS_84_0_135\" = \"Round:\";\n"
                     "\"LANGUAGEFONT_S\" = \"font_s.fnt\";\n");
        setClearFlag(true);
    }
    static std::vector<ccColor3B> colours(CCLabelBMFont* label)
    {
        std::vector<ccColor3B> out;
        for (unsigned int i = 0; i < label->getCharacterCount(); ++i) {
            out.push_back(label->getCharacterSprite(i)->getColor());
        }
        return out;
    }
};

TEST_F(PvpUtilsTest, RankingLabelShowsThePlaceOnlyAboveZeroAndIsAddedToItsParent)
{
    CCNode* parent = CCNode::create();
    CCLabelBMFont* third = PvpUtils::addRankingLabel(parent, 3, "unused");
    EXPECT_STREQ(third->getString(), "No.3");
    EXPECT_STREQ(third->getFntFile(), "font_s.fnt");
    EXPECT_EQ(third->getParent(), parent);
    EXPECT_STREQ(PvpUtils::addRankingLabel(nullptr, 0, "")->getString(), "Unranked");
    EXPECT_STREQ(PvpUtils::addRankingLabel(nullptr, -4, "")->getString(), "Unranked");
}

TEST_F(PvpUtilsTest, ResultLabelColoursWinsAfterTheTotalAndLossesAfterTheWins)
{
    // "6:3W3L": the total's digit stays white although the wins digit also reads 6 elsewhere.
    CCLabelBMFont* label = PvpUtils::addResultLabel(nullptr, 3, 3, "f.fnt");
    EXPECT_STREQ(label->getString(), "6:3W3L");
    EXPECT_EQ(colours(label), (std::vector<ccColor3B>{kWhite, kWhite, kYellow, kWhite, kBlue, kWhite}));

    // Wins equal to the total: the search for the wins starts after the total's first digit.
    CCLabelBMFont* allWins = PvpUtils::addResultLabel(nullptr, 12, 0, "f.fnt");
    EXPECT_STREQ(allWins->getString(), "12:12W0L");
    EXPECT_EQ(colours(allWins), (std::vector<ccColor3B>{kWhite, kWhite, kWhite, kYellow, kYellow, kWhite, kBlue,
                                                         kWhite}));
}

// A font name looked up in the string table names the label's font after the text's own lookup.
TEST_F(PvpUtilsTest, ALookedUpFontNameOutlivesTheTextsLookup)
{
    EXPECT_STREQ(PvpUtils::addResultLabel(nullptr, 3, 1, CCLocalizedString("LANGUAGEFONT_S", nullptr))->getFntFile(),
                 "font_s.fnt");
    EXPECT_STREQ(PvpUtils::addRoundLabel(nullptr, "5", CCLocalizedString("LANGUAGEFONT_S", nullptr))->getFntFile(),
                 "font_s.fnt");
}

TEST_F(PvpUtilsTest, RoundLabelColoursFromTheCharacterBeforeTheRoundTextAndNothingWhenEmpty)
{
    CCLabelBMFont* label = PvpUtils::addRoundLabel(nullptr, "5", "f.fnt");
    EXPECT_STREQ(label->getString(), "Round:5");
    EXPECT_EQ(colours(label), (std::vector<ccColor3B>{kWhite, kWhite, kWhite, kWhite, kWhite, kYellow, kYellow}));
    CCLabelBMFont* empty = PvpUtils::addRoundLabel(nullptr, "", "f.fnt");
    EXPECT_STREQ(empty->getString(), "Round: -- ");
    for (const ccColor3B& c : colours(empty)) {
        EXPECT_EQ(c, kWhite);
    }
}

TEST_F(PvpUtilsTest, CrossfadeStopsRunningActionsAndAlternatesForever)
{
    host.runScene(CCScene::create());
    CCNode* root = CCNode::create();
    CCDirector::sharedDirector()->getRunningScene()->addChild(root);
    CCSprite* a = CCSprite::create();
    CCSprite* b = CCSprite::create();
    root->addChild(a);
    root->addChild(b);
    a->runAction(CCMoveBy::create(10.f, CCPoint(100, 0)));
    a->setOpacity(0);
    PvpUtils::crossfade(a, b, 0.25f, 1.f, 0.25f, 1.f);
    host.advance(0.3f);
    EXPECT_EQ(a->getOpacity(), 255);
    EXPECT_EQ(b->getOpacity(), 0);
    EXPECT_FLOAT_EQ(a->getPositionX(), 0.f);
    for (int cycle = 0; cycle < 3; ++cycle) {
        host.advance(1.25f);  // a faded out, b in
        EXPECT_EQ(a->getOpacity(), 0) << cycle;
        EXPECT_EQ(b->getOpacity(), 255) << cycle;
        host.advance(1.25f);
        EXPECT_EQ(a->getOpacity(), 255) << cycle;
        EXPECT_EQ(b->getOpacity(), 0) << cycle;
    }
}

TEST(PvpUtilsDigits, DigitCount)
{
    const std::pair<int, int> cases[] = {{0, 1}, {9, 1}, {10, 2}, {-5, 1}, {12345, 5}};
    for (const auto& [n, digits] : cases) {
        EXPECT_EQ(PvpUtils::getDigitCount(n), digits) << n;
    }
}

TEST(PvpUtilsRankIcon, TheRankIsClampedToOneAndTheTopRank)
{
    const std::pair<int, const char*> cases[] = {{3, "images/layout/icon_arenarank_03.png"},
                                                 {7, "images/layout/icon_arenarank_05.png"},
                                                 {0, "images/layout/icon_arenarank_01.png"},
                                                 {-2, "images/layout/icon_arenarank_01.png"}};
    for (const auto& [rank, path] : cases) {
        EXPECT_EQ(PvpUtils::getPvpIconRankPath(rank, 5), path) << rank;
    }
    EXPECT_EQ(PvpUtils::getPvpIconRankPath(10, 12), "images/layout/icon_arenarank_010.png");
}

} // namespace

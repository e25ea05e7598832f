// The league result panel: its row layouts, the count that starts once the mark has come in,
// the next-league line, finishing at once, the button handed on to the result scene, and the
// ranking battle pop-up.

#include <gtest/gtest.h>

#include <algorithm>

#include "Classes/ccb/WidgetTest.h"
#include "battle/pvp/PvpRankLeagueInfoManager.h"
#include "ccb/scene/pvp/CCBScenePvpRankLeagueBattleResult.h"
#include "ccb/sceneparts/CCBScenePartsPvpRankLeagueBattleResult.h"
#include "ccb/sceneparts/CCBScenePartsPvpRankingBattleResult.h"
#include "ccb/sceneparts/CCBScenePartsPvpResultdetailLose.h"
#include "ccb/sceneparts/CCBScenePartsPvpResultdetailWin.h"
#include "common/CCLocalizedString.h"
#include "engine/extensions/CCControl.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/sprites/CCSprite.h"
#include "support/TestImages.h"
#include "support/TestPaths.h"
#include "support/TestPress.h"

namespace ccb_test {
namespace {

using namespace engine;

// Tags the test file gives the panel's nodes, to find them again.
enum Tag {
    kUserPoints = 9001,  // above the tags of a label's letters
    kGetPoints,
    kNextPoints,
    kGetLabel,
    kNextLabel,
    kChainLabel,
    kCampaignLabel,
    kCampaignRoot,
    kChainRoot,
    kPointPos,
    kGauge,
    kButton,
    kSlot011 = 11011,
    kSlot021 = 11021,
    kSlot022 = 11022,
    kSlot031 = 11031,
    kSlot032 = 11032,
    kSlot033 = 11033,
};

const char* const kWinFile = "interface/sceneparts/pvp/CCBScenePartsPvpResultdetailWin.ccbi";
const char* const kLoseFile = "interface/sceneparts/pvp/CCBScenePartsPvpResultdetailLose.ccbi";

CCNode* findTag(CCNode* root, int tag)
{
    if (!root) {
        return nullptr;
    }
    if (root->getTag() == tag) {
        return root;
    }
    CCArray* children = root->getChildren();
    for (unsigned int i = 0; children && i < children->count(); ++i) {
        if (CCNode* found = findTag(static_cast<CCNode*>(children->objectAtIndex(i)), tag)) {
            return found;
        }
    }
    return nullptr;
}

// The first node of that class under root, depth first.
template <class T> T* findFirst(CCNode* root)
{
    if (T* found = dynamic_cast<T*>(root)) {
        return found;
    }
    CCArray* children = root ? root->getChildren() : nullptr;
    for (unsigned int i = 0; children && i < children->count(); ++i) {
        if (T* found = findFirst<T>(static_cast<CCNode*>(children->objectAtIndex(i)))) {
            return found;
        }
    }
    return nullptr;
}

// A result scene that only counts what its panel hands on.
class RecordingResultScene : public CCBScenePvpRankLeagueBattleResult {
public:
    void pressed(CCObject*, CCControlEvent) override { ++presses; }
    int presses = 0;
};

class LeagueResultTest : public WidgetTest {
protected:
    LeagueResultTest()
    {
        writeStrings("\"CCBSCENEPARTSPVPRANKLEAGUEBATTLERESULT_282_0_135\" = \"No change\";\n"
                     "\"CCBSCENEPARTSPVPRANKLEAGUEBATTLERESULT_301_0_135\" = \"Challenger chain %d\";\n"
                     "\"CCBSCENEPARTSPVPRANKLEAGUEBATTLERESULT_304_0_135\" = \"Chain %d\";\n"
                     "\"CCBSCENEPARTSPVPRANKLEAGUEBATTLERESULT_311_0_135\" = \"Chain campaign\";\n"
                     "\"CCBSCENEPARTSPVPRANKLEAGUEBATTLERESULT_327_0_135\" = \"Challenger beaten\";\n"
                     "\"CCBSCENEPARTSPVPRANKLEAGUEBATTLERESULT_339_0_135\" = \"Challenger campaign\";\n"
                     "\"CCBSCENEPARTSPVPRANKLEAGUEBATTLERESULT_361_0_135\" = \"Campaign\";\n"
                     "\"CCBSCENEPARTSPVPRANKLEAGUEBATTLERESULT_540_0_135\" = \"Top league\";\n"
                     "\"CCBSCENEPARTSPVPRANKLEAGUEBATTLERESULT_546_0_135\" = \"Rank-up battle\";\n"
                     "\"CCBSCENEPARTSPVPRANKINGBATTLERESULT_60_0_135\" = \"Turns %d\";\n"
                     "\"CCBSCENEPARTSPVPRANKINGBATTLERESULT_81_00_135\" = \"Ranking\\nnote\";\n"
                     "\"PVPUTILS_70_0_135\" = \"%d: %dW %dL\";\n");
        auto markIn = [](SceneFileWriter& f) { f.addSequence("SceneIn", 0.5f); };
        writeSceneFile(kWinFile, "CCBScenePartsPvpResultdetailWin", markIn);
        writeSceneFile(kLoseFile, "CCBScenePartsPvpResultdetailLose", markIn);
        res.write("images/layout/base_popup.png", testing_support::pngBytes(40, 40));
        res.write("images/layout/title_result_2.png", testing_support::pngBytes(100, 20));
        league = PvpRankLeagueInfoManager::createInstance();
        league->rankupBorderList = {0, 100, 300, 600};
        league->maxPvpRank = 3;
        league->pvpRank = 2;
    }
    ~LeagueResultTest() override { PvpRankLeagueInfoManager::deleteInstance(); }

    CCBScenePartsPvpRankLeagueBattleResult* readPanel(bool withMarks = true)
    {
        return readWidget<CCBScenePartsPvpRankLeagueBattleResult>(
            "CCBScenePartsPvpRankLeagueBattleResult", [withMarks](SceneFileWriter& f) {
                auto node = [](const char* cls, const char* name, int tag) {
                    return SceneNode(cls).member(kSceneTargetDocumentRoot, name).set("tag", SceneValue::integer(tag));
                };
                SceneNode points = node("CCNode", "_GetLeaguePointPos", kPointPos)
                                       .set("position", SceneValue::position(30, 7));
                SceneNode captionHolder = SceneNode("CCNode").set("position", SceneValue::position(-40, 0));
                captionHolder.add(node("CCLabelBMFont", "_GetLeagueLabel", kGetLabel)
                                      .set("anchorPoint", SceneValue::point(0, 0.5f)));
                points.add(captionHolder).add(node("CCLabelBMFont", "_GetLeaguePoint", kGetPoints));
                f.root().add(points);
                f.root().add(node("CCNode", "_ChainRoot", kChainRoot)
                                 .add(node("CCLabelBMFont", "WinChainLabel", kChainLabel)
                                          .set("visible", SceneValue::check(false))));
                f.root().add(node("CCNode", "_CampaignRoot", kCampaignRoot)
                                 .add(node("CCLabelBMFont", "_CampaignLabel", kCampaignLabel)));
                f.root().add(node("CCLabelBMFont", "_UserLeaguePoint", kUserPoints));
                f.root().add(node("CCLabelBMFont", "_NextLeagueLabel", kNextLabel));
                f.root().add(node("CCLabelBMFont", "_NextLeaguePoint", kNextPoints));
                f.root().add(node("CCNode", "_spriteNode", 0));
                f.root().add(node("CCScale9Sprite", "_ccbSpriteLeaguePointGaugeBase", 0));
                f.root().add(node("CCScale9Sprite", "_ccbSpriteLeaguePointGauge", kGauge));
                for (const auto& slot : {std::make_pair("_Position_011", kSlot011), {"_Position_021", kSlot021},
                                         {"_Position_022", kSlot022}, {"_Position_031", kSlot031},
                                         {"_Position_032", kSlot032}, {"_Position_033", kSlot033}}) {
                    f.root().add(node("CCNode", slot.first, slot.second));
                }
                if (withMarks) {
                    f.root().add(node("CCBFile", "_ccbWin", 0).set("ccbFile", SceneValue::ccbFile(kWinFile)));
                    f.root().add(node("CCBFile", "_ccbLose", 0).set("ccbFile", SceneValue::ccbFile(kLoseFile)));
                }
                f.root().add(SceneNode("CCControlButton")
                                 .set("tag", SceneValue::integer(kButton))
                                 .set("position", SceneValue::position(160, 100))
                                 .set("preferedSize", SceneValue::size(80, 30))
                                 .set("ccControl", SceneValue::blockCCControl("pressed;", kSceneTargetDocumentRoot,
                                                                              CCControlEventTouchUpInside)));
            });
    }
    void setResult(int oldPoints, int newPoints)
    {
        league->oldLeaguePoint = oldPoints;
        league->newLeaguePoint = newPoints;
    }
    template <class T = CCLabelBMFont> T* node(CCNode* panel, int tag) { return dynamic_cast<T*>(findTag(panel, tag)); }
    std::string text(CCNode* panel, int tag)
    {
        CCLabelBMFont* label = node(panel, tag);
        return label ? label->getString() : "<none>";
    }
    static std::string rgb(const ccColor3B& c)
    {
        return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
    }
    // Ticks until the mark has finished coming in.
    template <class Mark> void waitForMark(Mark* mark)
    {
        for (int frame = 0; frame < 120 && !mark->m_isFinished; ++frame) {
            host.tick();
        }
        ASSERT_TRUE(mark->m_isFinished);
    }
    int count(const std::string& cue) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), cue)); }

    PvpRankLeagueInfoManager* league = nullptr;
};

TEST_F(LeagueResultTest, RowsFollowTheChainTheCampaignAndAWonChallengerBattle)
{
    struct Case {
        const char* what;
        int chain;
        bool pointsChange, campaign, challengerWon;
        const char* chainLine;  // null: hidden
        const char* campaignLine;
        int chainSlot, campaignSlot, pointSlot;  // 0: hidden
    };
    const Case cases[] = {
        {"chain with campaign", 3, true, true, false, "Chain 3", "Chain campaign", kSlot031, kSlot032, kSlot033},
        {"challenger's chain", 3, true, true, true, "Challenger chain 3", "Chain campaign", kSlot031, kSlot032,
         kSlot033},
        {"chain alone", 3, true, false, false, "Chain 3", "from file", kSlot021, 0, kSlot022},
        {"challenger with campaign", 1, true, true, true, "Challenger beaten", "Challenger campaign", kSlot031,
         kSlot032, kSlot033},
        {"challenger, points unchanged", 5, false, true, true, "Challenger beaten", "from file", kSlot021, 0,
         kSlot022},
        {"campaign alone", 1, true, true, false, nullptr, "Campaign", 0, kSlot021, kSlot022},
        {"a chain of one", 1, true, false, false, nullptr, "from file", 0, 0, kSlot011},
        {"unchanged points hide the chain", 4, false, true, false, nullptr, "from file", 0, 0, kSlot011},
    };
    for (const Case& c : cases) {
        auto* panel = readPanel();
        ASSERT_NE(panel, nullptr);
        node(panel, kCampaignLabel)->setString("from file");
        league->winChain = c.chain;
        league->existLpCampaign = c.campaign ? 1 : 0;
        league->challengerWonFlag = c.challengerWon;
        setResult(150, c.pointsChange ? 170 : 150);
        panel->initialize(league, true);

        CCLabelBMFont* chain = node(panel, kChainLabel);
        EXPECT_EQ(chain->isVisible(), c.chainLine != nullptr) << c.what;
        if (c.chainLine) {
            EXPECT_EQ(chain->getString(), std::string(c.chainLine)) << c.what;
        }
        EXPECT_EQ(text(panel, kCampaignLabel), c.campaignLine) << c.what;
        const std::pair<int, int> blocks[] = {{kChainRoot, c.chainSlot}, {kCampaignRoot, c.campaignSlot},
                                              {kPointPos, c.pointSlot}};
        for (const auto& [block, slot] : blocks) {
            CCNode* n = node<CCNode>(panel, block);
            if (slot == 0) {
                EXPECT_FALSE(n->isVisible()) << c.what << ": block " << block;
            } else {
                EXPECT_TRUE(n->isVisible()) << c.what << ": block " << block;
                EXPECT_EQ(n->getParent()->getTag(), slot) << c.what << ": block " << block;
            }
        }
        EXPECT_EQ(node<CCNode>(panel, kPointPos)->getPosition(), CCPoint(30, 7)) << c.what << ": keeps its place";
        EXPECT_FALSE(league->challengerWonFlag) << c.what << ": cleared by every panel";
    }
}

TEST_F(LeagueResultTest, AGainCountsUpOnceTheWinMarkIsInAndEndsOnItsTargets)
{
    auto* panel = readPanel();
    setResult(100, 160);
    panel->initialize(league, true);
    auto* win = findFirst<CCBScenePartsPvpResultdetailWin>(panel);
    auto* lose = findFirst<CCBScenePartsPvpResultdetailLose>(panel);
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(win->isVisible());
    EXPECT_FALSE(lose->isVisible());
    EXPECT_EQ(text(panel, kUserPoints), "100");
    EXPECT_EQ(text(panel, kGetPoints), "60");
    EXPECT_EQ(rgb(node(panel, kGetPoints)->getColor()), "255,255,0");
    EXPECT_EQ(text(panel, kNextPoints), "200");
    EXPECT_FLOAT_EQ(node(panel, kNextPoints)->getPositionX(), 90.f);

    host.tick(20);
    EXPECT_EQ(text(panel, kUserPoints), "100") << "nothing counts before the mark has come in";
    waitForMark(win);
    host.tick(5);
    const int shown = std::stoi(text(panel, kUserPoints));
    EXPECT_GT(shown, 100);
    EXPECT_LT(shown, 160);
    EXPECT_EQ(std::stoi(text(panel, kGetPoints)), static_cast<int>(160 - panel->getShownPoints()));
    EXPECT_GT(node<CCNode>(panel, kGauge)->getScaleX(), 0.f);
    EXPECT_FALSE(panel->isDone());
    EXPECT_EQ(count("se_00001"), 0);

    host.tick(120);
    EXPECT_TRUE(panel->isDone());
    EXPECT_EQ(count("se_00001"), 1);
    EXPECT_EQ(text(panel, kUserPoints), "160");
    EXPECT_EQ(text(panel, kGetPoints), "0");
    EXPECT_EQ(rgb(node(panel, kGetPoints)->getColor()), "255,255,255");
    EXPECT_EQ(text(panel, kNextPoints), "140");
    EXPECT_NEAR(node<CCNode>(panel, kGauge)->getScaleX(), 60.f / 200.f * 19.8f, 1e-4);
    host.tick(10);
    EXPECT_EQ(count("se_00001"), 1) << "done stays done";
}

TEST_F(LeagueResultTest, ALossCountsDownInLightBlueAndTheGaugeGoesBack)
{
    auto* panel = readPanel();
    setResult(200, 150);
    panel->initialize(league, false);
    auto* lose = findFirst<CCBScenePartsPvpResultdetailLose>(panel);
    EXPECT_TRUE(lose->isVisible());
    EXPECT_FALSE(findFirst<CCBScenePartsPvpResultdetailWin>(panel)->isVisible());
    const float start = node<CCNode>(panel, kGauge)->getScaleX();
    EXPECT_NEAR(start, 0.5f * 19.8f, 1e-4);
    waitForMark(lose);
    host.tick(3);
    EXPECT_LT(std::stoi(text(panel, kGetPoints)), 0);
    EXPECT_GT(std::stoi(text(panel, kGetPoints)), -50);
    EXPECT_EQ(rgb(node(panel, kGetPoints)->getColor()), "55,187,255");
    EXPECT_LT(std::stoi(text(panel, kUserPoints)), 200);
    EXPECT_LT(node<CCNode>(panel, kGauge)->getScaleX(), start);
}

TEST_F(LeagueResultTest, EqualPointsShowTheNoChangeTextAndEndOnTheFirstFrameAfterTheMark)
{
    auto* panel = readPanel();
    setResult(150, 150);
    panel->initialize(league, true);
    CCLabelBMFont* caption = node(panel, kGetLabel);
    EXPECT_EQ(std::string(caption->getString()), "No change");
    EXPECT_EQ(caption->getAnchorPoint(), CCPoint(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(caption->getParent()->getPositionX(), 0.f);
    EXPECT_FALSE(node(panel, kGetPoints)->isVisible());

    auto* win = findFirst<CCBScenePartsPvpResultdetailWin>(panel);
    while (!win->m_isFinished) {
        EXPECT_FALSE(panel->isDone());
        host.tick();
    }
    host.tick();
    EXPECT_TRUE(panel->isDone());
    EXPECT_EQ(count("se_00001"), 1);
}

TEST_F(LeagueResultTest, NextLeagueLineShowsTheTopLeagueThePointsNeededOrTheRankUp)
{
    struct Case {
        const char* what;
        int rank;
        bool top;
        int points;
        const char* caption;
        bool pointsShown;
        const char* needed;
    };
    const Case cases[] = {
        {"points needed", 2, false, 250, "from file", true, "50"},
        {"top league", 3, true, 700, "Top league", false, ""},
        {"nothing left below the top", 2, false, 300, "Rank-up battle", false, ""},
    };
    for (const Case& c : cases) {
        auto* panel = readPanel();
        node(panel, kNextLabel)->setString("from file");
        league->pvpRank = c.rank;
        league->isMaxPvpRank = c.top;
        setResult(c.points, c.points);
        panel->initialize(league, true);
        EXPECT_EQ(text(panel, kNextLabel), c.caption) << c.what;
        EXPECT_EQ(node(panel, kNextPoints)->isVisible(), c.pointsShown) << c.what;
        if (c.pointsShown) {
            EXPECT_EQ(text(panel, kNextPoints), c.needed) << c.what;
        }
    }
}

TEST_F(LeagueResultTest, FinishingAtOnceTakesTheTargetsAndWithoutMarksCountingStartsAtOnce)
{
    auto* panel = readPanel(false);
    setResult(100, 280);
    panel->initialize(league, true);
    host.tick(2);
    EXPECT_GT(panel->getShownPoints(), 100.f) << "no mark to wait for";
    ASSERT_TRUE(panel->isCounting());
    panel->finishCount();
    EXPECT_FALSE(panel->isCounting());
    EXPECT_TRUE(panel->isDone());
    EXPECT_EQ(count("se_00001"), 1);
    EXPECT_EQ(text(panel, kUserPoints), "280");
    EXPECT_EQ(text(panel, kNextPoints), "20");
    EXPECT_NEAR(panel->getShownGauge(), 180.f / 200.f * 19.8f, 1e-4);
}

TEST_F(LeagueResultTest, TheButtonReachesTheResultSceneOnceAndOnlyWhileTouchIsOn)
{
    auto* panel = readPanel();
    auto* owner = new RecordingResultScene();
    panel->setOwner(owner);
    setResult(100, 120);
    panel->initialize(league, true);
    CCNode* button = node<CCNode>(panel, kButton);
    testing_support::press(button);
    EXPECT_EQ(owner->presses, 0) << "the panel's touch is off";
    panel->setTouchEnabled(true);
    testing_support::press(button);
    EXPECT_EQ(owner->presses, 1);
    EXPECT_FALSE(panel->isTouchEnabled());
    testing_support::press(button);
    EXPECT_EQ(owner->presses, 1);

    panel->setOwner(nullptr);
    panel->setTouchEnabled(true);
    testing_support::press(button);
    EXPECT_FALSE(panel->isTouchEnabled()) << "without an owner the press only turns touch off";
    owner->release();
}

TEST_F(LeagueResultTest, RankingPopUpHeightFollowsItsLinesAndTheTurnDigitsAreYellowFromTheirFirstPlace)
{
    const float line = CCLabelBMFont::create("x", "")->getContentSize().height;
    struct Case {
        const char* what;
        const char* turnText;
        int turns;
        unsigned int firstYellow;
    };
    const Case cases[] = {
        {"after the caption", "Turns %d", 12, 6},
        {"the digits also stand earlier", "Top 1 in %d", 1, 4},
        {"no number in the text", "Turns", 7, 0},
    };
    for (const Case& c : cases) {
        writeStrings(std::string("\"CCBSCENEPARTSPVPRANKINGBATTLERESULT_60_0_135\" = \"") + c.turnText +
                     "\";\n\"CCBSCENEPARTSPVPRANKINGBATTLERESULT_81_00_135\" = \"Ranking\\nnote\";\n"
                     "\"PVPUTILS_70_0_135\" = \"%d: %dW %dL\";\n");
        setClearFlag(true);
        auto* pop = CCBScenePartsPvpRankingBattleResult::create();
        scene->addChild(pop);
        const float height = pop->make(3, 2, c.turns);
        // Result and turn lines of one line each, a two-line note, with the gaps.
        EXPECT_FLOAT_EQ(height, 40.f + line + 5.f + line + 15.f + 2 * line + 5.f) << c.what;
        auto* frame = dynamic_cast<CCScale9Sprite*>(static_cast<CCNode*>(pop->getChildren()->objectAtIndex(0)));
        ASSERT_NE(frame, nullptr) << c.what;
        EXPECT_EQ(frame->getContentSize(), CCSize(308, height)) << c.what;
        EXPECT_EQ(frame->getAnchorPoint(), CCPoint(0.5f, 1.f)) << c.what;
        CCLabelBMFont* turnLine = nullptr;
        for (unsigned int i = 0; i < pop->getChildrenCount(); ++i) {
            auto* label = dynamic_cast<CCLabelBMFont*>(static_cast<CCNode*>(pop->getChildren()->objectAtIndex(i)));
            if (label && label->getPositionY() == -40.f - line - 5.f) {
                turnLine = label;
            }
        }
        ASSERT_NE(turnLine, nullptr) << c.what;
        for (unsigned int i = 0; i < turnLine->getCharacterCount(); ++i) {
            EXPECT_EQ(rgb(turnLine->getCharacterSprite(i)->getColor()), i >= c.firstYellow ? "255,255,0" : "255,255,255")
                << c.what << ": character " << i;
        }
    }
}

TEST_F(LeagueResultTest, TheSamplePacksPanelCountsAfterItsMarkAndHandsItsButtonOn)
{
    CCFileUtils::sharedFileUtils()->setSearchPaths({testing_support::packDir() + "/Published-iOS-EN/", res.path()});
    auto* panel = dynamic_cast<CCBScenePartsPvpRankLeagueBattleResult*>(CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(
        "interface/sceneparts/pvp/CCBScenePartsPvpRankLeagueBattleResult.ccbi"));
    ASSERT_NE(panel, nullptr);
    panel->setPosition(CCPoint(160, 240));
    scene->addChild(panel);
    auto* owner = new RecordingResultScene();
    panel->setOwner(owner);
    panel->setTouchEnabled(true);
    setResult(100, 130);
    panel->initialize(league, false);
    host.tick(10);
    EXPECT_FLOAT_EQ(panel->getShownPoints(), 100.f) << "the lose mark is still coming in";
    host.advance(3.f);
    EXPECT_TRUE(panel->isDone());
    EXPECT_FLOAT_EQ(panel->getShownPoints(), 130.f);
    auto* button = findFirst<CCControlButton>(panel);
    ASSERT_NE(button, nullptr);
    testing_support::press(button);
    EXPECT_EQ(owner->presses, 1);
    owner->release();
}

} // namespace
} // namespace ccb_test

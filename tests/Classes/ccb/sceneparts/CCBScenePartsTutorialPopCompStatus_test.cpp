// The tutorial comparison pop-up: the candidate alone without a current monster, arrows on
// rises and falls only, the level-max text, the party lesson's disabled bottom button and
// cursor, and presses held back while disabled though timeline ends still arrive.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/PopTest.h"
#include "ccb/sceneparts/CCBScenePartsTutorialPopCompStatus.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"

using namespace engine;

namespace ccb_test {
namespace {

using Pop = CCBScenePartsTutorialPopCompStatus;

enum Tag { kSrcColumn = 1000, kDstColumn, kDstFrame, kTop, kMiddle, kBottom, kArrows = 2000 };
const char* const kRows[] = {"Lv", "Hp", "Mp", "Atk", "Def", "Spd"};

struct Recorder : CCBScenePartsTutorialPopCompStatusDelegate {
    void completedPopStatusAnimationSequenceNamed(const char* name) override { calls.push_back(std::string("end ") + name); }
    void pressedButtonTop(CCObject*, CCControlEvent) override { calls.push_back("top"); }
    void pressedButtonMiddle(CCObject*, CCControlEvent) override { calls.push_back("middle"); }
    void pressedButtonBottom(CCObject*, CCControlEvent) override { calls.push_back("bottom"); }
    std::vector<std::string> calls;
};

std::string kindRow(int id, int maxAttack)
{
    std::string row = testing_support::slimeJson(id);
    row.replace(row.find("\"max_attack\": 100"), 17, "\"max_attack\": " + std::to_string(maxAttack));
    return row;
}

std::vector<SceneNode> popNodes()
{
    std::vector<SceneNode> nodes;
    SceneNode src = tagged(SceneNode("CCNode"), kSrcColumn);
    SceneNode dst = tagged(SceneNode("CCNode"), kDstColumn);
    for (const char* row : {"Lv", "LvMax", "Hp", "Mp", "Atk", "Def", "Spd"}) {
        src.add(popLabel(("_ccbLabelSrc" + std::string(row)).c_str()));
        dst.add(popLabel(("_ccbLabelDst" + std::string(row)).c_str()));
    }
    nodes.push_back(src);
    nodes.push_back(dst);
    for (int row = 0; row < Pop::kRows; ++row) {
        nodes.push_back(tagged(popNode(("_ccbSprite" + std::string(kRows[row]) + "Up").c_str(), "CCSprite"), kArrows + row * 2));
        nodes.push_back(tagged(popNode(("_ccbSprite" + std::string(kRows[row]) + "Dw").c_str(), "CCSprite"), kArrows + row * 2 + 1));
    }
    nodes.push_back(tagged(popNode("_ccbSpriteDstFrame", "CCSprite"), kDstFrame));
    nodes.push_back(popNode("_ccbNodeThumbnailSrcPos"));
    nodes.push_back(popNode("_ccbNodeThumbnailDstPos"));
    nodes.push_back(tagged(popButton("_ccbButtonTop", "pressedButtonTop:", 40), kTop));
    nodes.push_back(tagged(popButton("_ccbButtonMiddle", "pressedButtonMiddle:", 120), kMiddle));
    nodes.push_back(tagged(popButton("_ccbButtonBottom", "pressedButtonBottom:", 200), kBottom));
    nodes.push_back(popNode("_ccbTutorialArrowNode"));
    return nodes;
}

class TutorialPopCompStatusTest : public PopTest {
protected:
    TutorialPopCompStatusTest()
    {
        loadMaster("{\"character\": {\"monster_data\": {" + kindRow(100000001, 100) + ", " + kindRow(100000002, 150) +
                   "}, \"skill_data\": {}}}");
        writeMessageLabels("<key>MESSAGE_LEVEL_MAX</key><string>MAX</string>");
    }
    // Owned monsters 1 to 4: kind 1 at 10, kind 2 at 10, kind 1 at 20, kind 2 at its maximum.
    void ownFour(int tutorial = 100)
    {
        loadSave("{\"player\": {\"tutorial\": " + std::to_string(tutorial) +
                 "}, \"monster\": {\"0001\": {\"serialid\": 100000001, \"lv\": 10},"
                 " \"0002\": {\"serialid\": 100000002, \"lv\": 10}, \"0003\": {\"serialid\": 100000001, \"lv\": 20},"
                 " \"0004\": {\"serialid\": 100000002, \"lv\": 50}}}");
    }
    Pop* read()
    {
        Pop* pop = readPop<Pop>("CCBScenePartsTutorialPopCompStatus", popNodes());
        if (pop) {
            pop->setDelegate(&recorder);
        }
        return pop;
    }
    static std::vector<std::string> shownArrows(CCNode* pop)
    {
        std::vector<std::string> shown;
        for (int row = 0; row < Pop::kRows; ++row) {
            for (int down = 0; down < 2; ++down) {
                if (byTag(pop, kArrows + row * 2 + down)->isVisible()) {
                    shown.push_back(std::string(kRows[row]) + (down ? "Dw" : "Up"));
                }
            }
        }
        return shown;
    }
    Recorder recorder;
};

TEST_F(TutorialPopCompStatusTest, WithoutACurrentMonsterOnlyTheCandidateShowsAtX41WithNoArrow)
{
    ownFour();
    Pop* pop = read();
    ASSERT_NE(pop, nullptr);
    pop->setParameter(2, -1);
    EXPECT_FALSE(byTag(pop, kSrcColumn)->isVisible());
    EXPECT_TRUE(byTag(pop, kDstColumn)->isVisible());
    EXPECT_FLOAT_EQ(byTag(pop, kDstColumn)->getPositionX(), 41.f);
    EXPECT_FLOAT_EQ(byTag(pop, kDstFrame)->getPositionX(), 165.f);
    EXPECT_TRUE(shownArrows(pop).empty());
    EXPECT_EQ(textOf(pop->getLabel(true, Pop::kRowLv)), "10");
}

TEST_F(TutorialPopCompStatusTest, ArrowsShowRisesAndFallsAndEqualValuesShowNone)
{
    const struct {
        int candidate, current;
        std::vector<std::string> arrows;
    } cases[] = {
        {1, 1, {}},
        {2, 1, {"AtkUp"}},
        {1, 2, {"AtkDw"}},
        {3, 1, {"LvUp", "HpUp", "MpUp", "AtkUp", "DefUp"}},  // the kind's speed does not grow
        {1, 3, {"LvDw", "HpDw", "MpDw", "AtkDw", "DefDw"}},
    };
    ownFour();
    Pop* pop = read();
    ASSERT_NE(pop, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.candidate) + " for " + std::to_string(c.current));
        pop->setParameter(c.candidate, c.current);
        EXPECT_EQ(shownArrows(pop), c.arrows);
    }
}

TEST_F(TutorialPopCompStatusTest, ACandidateAtItsMaximumLevelShowsTheLevelMaxText)
{
    ownFour();
    Pop* pop = read();
    ASSERT_NE(pop, nullptr);
    pop->setParameter(4, 1);
    EXPECT_TRUE(pop->getLevelMaxLabel(true)->isVisible());
    EXPECT_EQ(textOf(pop->getLevelMaxLabel(true)), "MAX");
    EXPECT_FALSE(pop->getLabel(true, Pop::kRowLv)->isVisible());
    EXPECT_FALSE(pop->getLevelMaxLabel(false)->isVisible());
    EXPECT_EQ(textOf(pop->getLabel(false, Pop::kRowLv)), "10");
}

TEST_F(TutorialPopCompStatusTest, AtThePartyLessonTheBottomButtonIsOffAndTheCursorSitsOnTheTop)
{
    writeWidget("CCBTutorialNavigateCursor", [](SceneFileWriter& file) { file.root().add(popNode("_cursorFrame")); });
    unsigned topChildren[2] = {};
    for (int i : {0, 1}) {
        const int step = i == 0 ? 30 : 100;
        ownFour(step);
        Pop* pop = read();
        ASSERT_NE(pop, nullptr);
        EXPECT_EQ(pop->getButtonBottom()->isEnabled(), step != 30) << step;
        topChildren[i] = byTag(pop, kTop)->getChildrenCount();
    }
    EXPECT_EQ(topChildren[0], topChildren[1] + 1) << "the cursor on the top button at the lesson only";
}

TEST_F(TutorialPopCompStatusTest, WhileDisabledPressesReachNoListenerButTimelineEndsDo)
{
    ownFour();
    Pop* pop = read();
    ASSERT_NE(pop, nullptr);
    testing_support::press(byTag(pop, kTop));
    testing_support::press(byTag(pop, kMiddle));  // reported, then the pop-up turns itself off
    EXPECT_FALSE(pop->isEnabled());
    for (int tag : {kTop, kMiddle, kBottom}) {
        testing_support::press(byTag(pop, tag));
    }
    runTimeline(pop, "ScenePopOut");
    EXPECT_EQ(recorder.calls, std::vector<std::string>({"top", "middle", "end ScenePopOut"}));
}

} // namespace
} // namespace ccb_test

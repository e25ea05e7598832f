// The monster and helper pop-ups: presses gated by the enabled flag while timeline ends are
// not, the middle button that disables, the level-maximum text, the picture replaced on each
// fill, a member of the wrong kind, the tutorial finger and the spaced user id.

#include <gtest/gtest.h>

#include <climits>

#include "Classes/ccb/PopTest.h"
#include "ccb/sceneparts/CCBScenePartsPopHelpStatus.h"
#include "ccb/sceneparts/CCBScenePartsPopStatus.h"
#include "data/MonsterParameter.h"
#include "engine/labels/CCLabelTTF.h"
#include "support/TestLog.h"

using namespace engine;

namespace ccb_test {
namespace {

enum Tag { kName = 1000, kLv, kLvMax, kHp, kAtk, kHolder, kTop, kMiddle, kBottom, kArrow, kUserName, kUserId, kDef };

template <class Delegate>
struct Recorder : Delegate {
    void completedPopStatusAnimationSequenceNamed(const char* name) override { calls.push_back(std::string("end ") + name); }
    void pressedButtonTop(CCObject*, CCControlEvent) override { calls.push_back("top"); }
    void pressedButtonMiddle(CCObject*, CCControlEvent) override { calls.push_back("middle"); }
    void pressedButtonBottom(CCObject*, CCControlEvent) override { calls.push_back("bottom"); }
    std::vector<std::string> calls;
};

std::vector<SceneNode> statusNodes(const char* hpClass = "CCLabelBMFont")
{
    return {tagged(popLabel("_ccbLabelName"), kName),
            tagged(popLabel("_ccbLabelLv"), kLv),
            tagged(popLabel("_ccbLabelLvMax"), kLvMax),
            tagged(popLabel("_ccbLabelHp", hpClass), kHp),
            tagged(popLabel("_ccbLabelAtk"), kAtk),
            tagged(popNode("_ccbNodeThumbnailPos"), kHolder),
            popLabel("_ccbLabelButtonTop"),
            tagged(popButton("_ccbButtonTop", "pressedButtonTop:", 40), kTop),
            tagged(popButton("_ccbButtonMiddle", "pressedButtonMiddle:", 120), kMiddle),
            tagged(popButton("_ccbButtonBottom", "pressedButtonBottom:", 200), kBottom),
            tagged(popNode("_ccbTutorialArrowNode"), kArrow)};
}

class PopStatusTest : public PopTest {
protected:
    PopStatusTest()
    {
        loadMonsters(testing_support::slimeJson());
        writePicture("images/icon/monster/MS_000000001_M.png");
        writeMessageLabels("<key>MESSAGE_LEVEL_MAX</key><string>MAX</string>");
    }
    CCBScenePartsPopStatus* readStatus(const char* hpClass = "CCLabelBMFont")
    {
        auto* pop = readPop<CCBScenePartsPopStatus>("CCBScenePartsPopStatus", statusNodes(hpClass));
        if (pop) {
            pop->setDelegate(&recorder);
        }
        return pop;
    }
    Recorder<CCBScenePartsPopStatusDelegate> recorder;
};

TEST_F(PopStatusTest, PressesNeedTheEnabledFlagButTimelineEndsDoNot)
{
    CCBScenePartsPopStatus* pop = readStatus();
    ASSERT_NE(pop, nullptr);
    pop->setEnabled(false);
    testing_support::press(byTag(pop, kTop));
    testing_support::press(byTag(pop, kBottom));
    runTimeline(pop, "ScenePopIn");
    EXPECT_EQ(recorder.calls, std::vector<std::string>({"end ScenePopIn"}));

    pop->setEnabled(true);
    testing_support::press(byTag(pop, kTop));
    testing_support::press(byTag(pop, kBottom));
    EXPECT_EQ(recorder.calls, std::vector<std::string>({"end ScenePopIn", "top", "bottom"}));
    EXPECT_TRUE(pop->isEnabled());
}

TEST_F(PopStatusTest, TheMiddleButtonForwardsOnlyWhenEnabledAndAlwaysDisables)
{
    for (bool enabled : {false, true}) {
        SCOPED_TRACE(enabled);
        recorder.calls.clear();
        CCBScenePartsPopStatus* pop = readStatus();
        ASSERT_NE(pop, nullptr);
        pop->setEnabled(enabled);
        testing_support::press(byTag(pop, kMiddle));
        EXPECT_EQ(recorder.calls.size(), enabled ? 1u : 0u);
        EXPECT_FALSE(pop->isEnabled());
        pop->removeFromParentAndCleanup(true);
    }
}

TEST_F(PopStatusTest, TheLevelMaximumShowsItsTextAndTheNextFillReplacesThePicture)
{
    loadSave("{\"monster\": {\"0001\": {\"serialid\": 100000001, \"lv\": 50}, "
             "\"0002\": {\"serialid\": 100000001, \"lv\": 49}}}");
    CCBScenePartsPopStatus* pop = readStatus();
    ASSERT_NE(pop, nullptr);
    pop->setParameter(1, 0);
    EXPECT_TRUE(byTag(pop, kLvMax)->isVisible());
    EXPECT_FALSE(byTag(pop, kLv)->isVisible());
    EXPECT_EQ(textOf(byTag(pop, kLvMax)), "MAX");
    EXPECT_EQ(textOf(byTag(pop, kName)), "Slime");

    pop->setParameter(2, 0);
    EXPECT_FALSE(byTag(pop, kLvMax)->isVisible());
    EXPECT_TRUE(byTag(pop, kLv)->isVisible());
    EXPECT_EQ(textOf(byTag(pop, kLv)), "49");
    CCNode* holder = byTag(pop, kHolder);
    ASSERT_EQ(holder->getChildrenCount(), 1u);
    EXPECT_NE(holder->getChildByTag(0), nullptr);

    MonsterParameter parameter;
    parameter.getMonsterParameterFromSerialId(100000001, 12);
    pop->setParameter(&parameter, "someone", "123");
    EXPECT_EQ(holder->getChildrenCount(), 1u);
    EXPECT_EQ(textOf(byTag(pop, kLv)), "12");
}

TEST_F(PopStatusTest, AMemberOfTheWrongKindIsLoggedAndLeftOut)
{
    loadSave("{\"monster\": {\"0001\": {\"serialid\": 100000001, \"lv\": 3}}}");
    testing_support::ScopedLogCapture log;
    CCBScenePartsPopStatus* pop = readStatus("CCSprite");
    ASSERT_NE(pop, nullptr);
    EXPECT_TRUE(log.contains("function:onAssignCCBMemberVariable", LogLevel::Error));
    pop->setParameter(1, 0);
    MonsterParameter expected;
    expected.getMonsterParameterFromInventoryId(1);
    EXPECT_EQ(textOf(byTag(pop, kLv)), "3");
    EXPECT_EQ(textOf(byTag(pop, kAtk)), std::to_string(expected.getAttack()));
}

TEST_F(PopStatusTest, TutorialModeLeavesOnlyTheTopButtonWithTheFinger)
{
    SceneFileWriter finger("CCNode");
    std::vector<unsigned char> bytes = finger.bytes();
    res.write("interface/obj/CCBTutorialFingerArrowObj.ccbi", std::string(bytes.begin(), bytes.end()));
    CCBScenePartsPopStatus* pop = readStatus();
    ASSERT_NE(pop, nullptr);
    auto* middle = dynamic_cast<CCControlButton*>(byTag(pop, kMiddle));
    auto* bottom = dynamic_cast<CCControlButton*>(byTag(pop, kBottom));
    CCNode* arrow = byTag(pop, kArrow);
    arrow->setVisible(false);

    pop->setTutorialMode(true);
    EXPECT_FALSE(middle->isEnabled());
    EXPECT_FALSE(bottom->isEnabled());
    EXPECT_TRUE(dynamic_cast<CCControlButton*>(byTag(pop, kTop))->isEnabled());
    EXPECT_TRUE(arrow->isVisible());
    EXPECT_EQ(arrow->getZOrder(), INT_MAX);
    EXPECT_NE(arrow->getChildByTag(CCBScenePartsPopStatus::kTutorialFingerTag), nullptr);

    pop->setTutorialMode(false);
    EXPECT_TRUE(middle->isEnabled());
    EXPECT_TRUE(bottom->isEnabled());
    EXPECT_FALSE(arrow->isVisible());
}

TEST_F(PopStatusTest, TheHelperPopUpSpacesTheUserIdInGroupsOfThree)
{
    auto* pop = readPop<CCBScenePartsPopHelpStatus>(
        "CCBScenePartsPopHelpStatus",
        {tagged(popLabel("_ccbLabelUserName", "CCLabelTTF"), kUserName), popLabel("_ccbLabelUserName2", "CCLabelTTF"),
         tagged(popLabel("_ccbLabelUserId"), kUserId), tagged(popLabel("_ccbLabelName"), kName),
         tagged(popLabel("_ccbLabelLv"), kLv), tagged(popLabel("_ccbLabelDef"), kDef),
         tagged(popNode("_ccbNodeThumbnailPos"), kHolder),
         tagged(popButton("_ccbButtonMiddle", "pressedButtonMiddle:", 120), kMiddle)});
    ASSERT_NE(pop, nullptr);
    Recorder<CCBScenePartsPopHelpStatusDelegate> helper;
    pop->setDelegate(&helper);
    MonsterParameter parameter;
    parameter.getMonsterParameterFromSerialId(100000001, 20);
    pop->setParameter(&parameter, "Mika", "1234567");
    pop->setParameter(&parameter, "Mika", "1234567");
    EXPECT_EQ(textOf(byTag(pop, kUserId)), "1 234 567");
    EXPECT_STREQ(dynamic_cast<CCLabelTTF*>(byTag(pop, kUserName))->getString(), "Mika");
    EXPECT_EQ(textOf(byTag(pop, kLv)), "20");
    EXPECT_EQ(textOf(byTag(pop, kDef)), std::to_string(parameter.getDefense()));
    EXPECT_EQ(byTag(pop, kHolder)->getChildrenCount(), 1u);

    testing_support::press(byTag(pop, kMiddle));
    testing_support::press(byTag(pop, kMiddle));
    EXPECT_EQ(helper.calls, std::vector<std::string>({"middle"}));
}

} // namespace
} // namespace ccb_test

// Touch areas and small parts: the touch layer's claims, the swallowing sprite, the pointing
// hand's timelines, the recommendation panel and the options panel.

#include <gtest/gtest.h>

#include "Classes/ccb/WidgetTest.h"
#include "ccb/sceneparts/CCBScenePartsFirstRecommend.h"
#include "ccb/sceneparts/CCBScenePartsOptionNode.h"
#include "ccb/sceneparts/CCBScenePartsTouchLeading.h"
#include "ccb/sceneparts/CCBScenePartsTouchThroughSprite.h"
#include "ccb/sceneparts/TouchLayer.h"
#include "data/KvSaveDataManager.h"
#include "support/TestPress.h"

using namespace engine;

namespace ccb_test {
namespace {

class TouchLog : public TouchLayerDelegate {
public:
    void touchLayerBegin(CCPoint) override { calls.push_back("begin"); }
    void touchLayerMove(CCPoint) override { calls.push_back("move"); }
    void touchLayerMoveOut(CCPoint) override { calls.push_back("out"); }
    void touchLayerEnd(CCPoint) override { calls.push_back("end"); }
    std::vector<std::string> calls;
};

TEST_F(WidgetTest, ATouchLayerReportsOnlyTheTouchesThatBeganInsideIt)
{
    TouchLog log;
    auto* area = TouchLayer::create();
    area->ignoreAnchorPointForPosition(false);
    area->setAnchorPoint(CCPoint(0.5f, 0.5f));
    area->setContentSize(CCSize(100, 40));
    area->setPosition(CCPoint(160, 300));
    area->setDelegate(&log);
    scene->addChild(area);

    TouchInput::began(1, CCPoint(20, 300));
    TouchInput::moved(1, CCPoint(160, 300));
    TouchInput::ended(1, CCPoint(160, 300));
    EXPECT_TRUE(log.calls.empty()) << "begun outside";

    TouchInput::began(1, CCPoint(160, 300));
    TouchInput::moved(1, CCPoint(170, 305));
    TouchInput::moved(1, CCPoint(250, 305));
    TouchInput::ended(1, CCPoint(250, 305));
    EXPECT_EQ(log.calls, (std::vector<std::string>{"begin", "move", "out", "end"}));
}

TEST_F(WidgetTest, TheTouchThroughSpriteSwallowsWhatLandsOnIt)
{
    testing_support::TouchCatcher below(10);
    auto* sprite = CCBScenePartsTouchThroughSprite::create();
    sprite->setContentSize(CCSize(50, 50));
    sprite->setPosition(CCPoint(100, 300));
    scene->addChild(sprite);
    host.tap(CCPoint(100, 300));
    EXPECT_EQ(below.claims(), 0);
    host.tap(CCPoint(200, 300));
    EXPECT_EQ(below.claims(), 1);
}

TEST_F(WidgetTest, TheHandKeepsARunningTimelineAndSwitchesToAnother)
{
    auto* hand = readWidget<CCBScenePartsTouchLeading>("CCBScenePartsTouchLeading", [](SceneFileWriter& file) {
        file.addSequence("UpDown", 1.f);
        file.addSequence("LeftRight", 1.f);
        file.addSequence("DownUpRelease", 1.f);
    });
    ASSERT_NE(hand, nullptr);
    ASSERT_NE(hand->getAnimationManager(), nullptr);
    hand->hide();
    EXPECT_FALSE(hand->isVisible());
    hand->runLeftRightAnimation();
    EXPECT_TRUE(hand->isVisible());
    host.advance(0.6f);
    hand->runLeftRightAnimation();
    host.advance(0.5f);
    EXPECT_EQ(hand->getAnimationManager()->getLastCompletedSequenceName(), "LeftRight") << "not restarted";

    hand->runUpDownAnimation();
    hand->runLeftRightAnimation();
    EXPECT_STREQ(hand->getAnimationManager()->getRunningSequenceName(), "LeftRight");
}

TEST_F(WidgetTest, TheRecommendationShowsOneCharacterByKind)
{
    auto* panel = readWidget<CCBScenePartsFirstRecommend>("CCBScenePartsFirstRecommend", [](SceneFileWriter& file) {
        for (const char* member : {"_ccbSpriteCharaGi", "_ccbSpriteCharaGo", "_ccbSpriteCharaSyoku"}) {
            file.root().add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, member));
        }
    });
    auto shown = [panel] {
        std::vector<bool> out;
        for (unsigned int i = 0; i < 3; ++i) {
            out.push_back(static_cast<CCNode*>(panel->getChildren()->objectAtIndex(i))->isVisible());
        }
        return out;
    };
    struct Case {
        int kind;
        std::vector<bool> shown;
    } cases[] = {{1, {false, true, false}}, {3, {true, false, false}}, {-1, {false, false, true}},
                 {4, {false, false, true}}, {0, {true, false, false}}};
    for (const Case& c : cases) {
        panel->refresh(c.kind);
        EXPECT_EQ(shown(), c.shown) << c.kind;
    }
}

class OptionClosed : public OptionNodeDelegate {
public:
    void closeOption(OptionNode* node) override { closed = node; }
    OptionNode* closed = nullptr;
};

TEST_F(WidgetTest, TheOptionsPanelWritesEachChoiceAndTellsItsDelegateWhenItCloses)
{
    OptionClosed delegate;
    auto* panel = CCBScenePartsOptionNode::create();
    panel->setDelegate(&delegate);
    scene->addChild(panel);
    EXPECT_EQ(panel->getDialogSize(), CCSize());
    panel->openOptionDialog(false, false, 0);
    settle();
    ASSERT_NE(panel->getDialog(), nullptr);
    EXPECT_GT(panel->getDialogSize().height, 0.f);
    EXPECT_EQ(buttonNames(panel->getDialog()),
              (std::vector<std::string>{"se_on", "se_off", "arrange_normal", "arrange_list", "option_back"}));

    pressButton(panel->getDialog(), "se_off");
    pressButton(panel->getDialog(), "arrange_list");
    SaveOptionData stored;
    ASSERT_EQ(save()->getOptionDataFromLocalStrage(&stored), 0);
    EXPECT_EQ(stored.seSwitch, 0);
    EXPECT_EQ(stored.listArrangement, 1);

    pressButton(panel->getDialog(), "option_back");
    EXPECT_EQ(delegate.closed, panel);
    EXPECT_EQ(panel->getDialog(), nullptr);
    EXPECT_EQ(panel->getDialogPosition(), CCPoint());
}

} // namespace
} // namespace ccb_test

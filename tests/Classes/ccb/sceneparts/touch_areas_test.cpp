// Touch areas and small parts: the touch layer's claims, the swallowing sprite, the pointing
// hand's timelines, the recommendation panel and the options panel.

#include <gtest/gtest.h>

#include "Classes/ccb/WidgetTest.h"
#include "ccb/sceneparts/CCBScenePartsFirstRecommend.h"
#include "ccb/sceneparts/CCBScenePartsOptionNode.h"
#include "ccb/sceneparts/CCBScenePartsTouchLeading.h"
#include "ccb/sceneparts/CCBScenePartsTouchThroughSprite.h"
#include "ccb/dialog/DialogItemCheckBox.h"
#include "ccb/dialog/DialogItemSliderObj.h"
#include "ccb/dialog/DialogItemToggleBox.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/sceneparts/TouchLayer.h"
#include "data/KvSaveDataManager.h"
#include "engine/core/CCTouchInput.h"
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

    EXPECT_EQ(panel->getDialog()->getObjFromitemId("toggle1"), nullptr) << "toggles only with the second flag";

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

TEST_F(WidgetTest, TheOptionsPanelWritesItsSlidersCheckBoxAndTogglesAtOnce)
{
    SaveOptionData& option = save()->getSaveOptionData();
    option.bgmVolume = 80;
    option.seVolume = 30;
    option.battleFlag3 = true;
    option.optionFlag1 = true;
    auto* panel = CCBScenePartsOptionNode::create();
    scene->addChild(panel);
    panel->setPosition(CCPoint(160, 240));
    panel->openOptionDialog(false, true, 2);
    settle();
    DialogObj* dialog = panel->getDialog();
    auto* bgm = dynamic_cast<DialogItemSliderObj*>(dialog->getObjFromitemId("bgm_volume"));
    auto* se = dynamic_cast<DialogItemSliderObj*>(dialog->getObjFromitemId("se_volume"));
    auto* confirm = dynamic_cast<DialogItemCheckBox*>(dialog->getObjFromitemId("option_item6"));
    auto* toggle1 = dynamic_cast<DialogItemToggleBox*>(dialog->getObjFromitemId("toggle1"));
    auto* toggle2 = dynamic_cast<DialogItemToggleBox*>(dialog->getObjFromitemId("toggle2"));
    ASSERT_TRUE(bgm && se && confirm && toggle1 && toggle2);
    EXPECT_EQ(bgm->getValue(), 80);
    EXPECT_EQ(se->getValue(), 30);
    EXPECT_TRUE(confirm->getCheck());
    EXPECT_TRUE(toggle1->getCheck());
    EXPECT_FALSE(toggle2->getCheck());

    // Drag the music slider to the track's left quarter.
    const float left = bgm->getContentSize().width / 2 - DialogItemSliderObj::kTrackWidth;
    const CCPoint quarter = bgm->convertToWorldSpace(CCPoint(left + DialogItemSliderObj::kTrackWidth / 4, 0));
    TouchInput::began(1, quarter);
    TouchInput::ended(1, quarter);
    ASSERT_NE(confirm->getBox(), nullptr);
    testing_support::press(confirm->getBox()->getButtonObj());
    testing_support::press(toggle2->getBox()->getButtonObj());

    SaveOptionData stored;
    ASSERT_EQ(save()->getOptionDataFromLocalStrage(&stored), 0);
    EXPECT_EQ(stored.bgmVolume, 25);
    EXPECT_EQ(stored.seVolume, 30);
    EXPECT_FALSE(stored.battleFlag3);
    EXPECT_FALSE(stored.optionFlag1);
    EXPECT_FALSE(toggle1->getCheck());

    // The battle form: no list arrangement and no toggles.
    panel->closeOptionDialog(false);
    panel->openOptionDialogPvp(false, true, 0);
    settle();
    EXPECT_EQ(buttonNames(panel->getDialog()), (std::vector<std::string>{"se_on", "se_off", "option_back"}));
    EXPECT_EQ(panel->getDialog()->getObjFromitemId("toggle1"), nullptr);
    auto* pvpBgm = dynamic_cast<DialogItemSliderObj*>(panel->getDialog()->getObjFromitemId("bgm_volume"));
    ASSERT_NE(pvpBgm, nullptr);
    EXPECT_EQ(pvpBgm->getValue(), 25);
    EXPECT_NE(panel->getDialog()->getObjFromitemId("option_item6"), nullptr);
}

} // namespace
} // namespace ccb_test

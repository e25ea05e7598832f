// The dialog's widgets: check and toggle boxes with their item delegates, the condition
// picker's bounds, the sort group's mark, button rows by name and picture rows.

#include <gtest/gtest.h>

#include "Classes/ccb/SceneTest.h"
#include "ccb/dialog/DialogIconImgGroupObj.h"
#include "ccb/dialog/DialogItemButtonGroupObj.h"
#include "ccb/dialog/DialogItemCheckBox.h"
#include "ccb/dialog/DialogItemCondition.h"
#include "ccb/dialog/DialogItemOptionToggleGroupObj.h"
#include "ccb/dialog/DialogItemSliderObj.h"
#include "ccb/dialog/DialogItemSortGroupObj.h"
#include "ccb/dialog/DialogItemToggleBox.h"
#include "ccb/scenebase/SceneServices.h"
#include "engine/core/CCTouchInput.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "support/TestPress.h"

namespace ccb_test {
namespace {

using namespace engine;

// Records the boxes pressed, with the item that holds each.
class BoxListener : public DialogItemCheckBoxDelegate, public DialogItemToggleBoxDelegate {
public:
    void pressedDialogCheckBox(CCObject* box) override { checks.push_back(static_cast<CCNode*>(box)->getParent()); }
    void pressedDialogToggleBox(CCObject* box) override { toggles.push_back(static_cast<CCNode*>(box)->getParent()); }
    std::vector<CCNode*> checks;
    std::vector<CCNode*> toggles;
};

class DialogWidgetTest : public SceneTest {
protected:
    void SetUp() override
    {
        writeScene("CCBScenePvpCondition.ccbi");
        scene = runScene("CCBScenePvpCondition.ccbi");
        dialog = DialogObj::dialogWithFrameNode(scene, 1);
        dialog->setDelegate(scene);
        dialog->setPosition(CCPoint(160, 240));
        scene->addChild(dialog);
    }
    void openDialog()
    {
        dialog->open();
        settle();
    }

    TestScene* scene = nullptr;
    DialogObj* dialog = nullptr;
    BoxListener listener;
};

TEST_F(DialogWidgetTest, ACheckBoxFlipsAndTellsItsDelegateWithTheBoxWhoseParentIsTheItem)
{
    DialogItemCheckBox* item = dialog->addItemCheckBoxSetings("Rank match", "group_2", "group_2", false);
    item->setDelegate(&listener);
    openDialog();
    ASSERT_NE(item->getBox(), nullptr);
    testing_support::press(item->getBox()->getButtonObj());
    EXPECT_TRUE(item->getCheck());
    testing_support::press(item->getBox()->getButtonObj());
    EXPECT_FALSE(item->getCheck());
    EXPECT_EQ(listener.checks, (std::vector<CCNode*>{item, item}));
}

TEST_F(DialogWidgetTest, ToggleBoxesOfOneGroupAreExclusive)
{
    DialogItemToggleBox* a = dialog->addItemToggleBoxSetingsPading("30 s", "toggle1", 10, "time", true);
    DialogItemToggleBox* b = dialog->addItemToggleBoxSetingsPading("60 s", "toggle2", 10, "time", false);
    DialogItemToggleBox* other = dialog->addItemToggleBoxSetingsPading("Lv", "toggle3", 10, "level", true);
    for (DialogItemToggleBox* box : {a, b, other}) {
        box->setDelegate(&listener);
    }
    openDialog();
    testing_support::press(b->getBox()->getButtonObj());
    EXPECT_FALSE(a->getCheck());
    EXPECT_TRUE(b->getCheck());
    EXPECT_TRUE(other->getCheck()) << "another group is left alone";
    testing_support::press(b->getBox()->getButtonObj());
    EXPECT_TRUE(b->getCheck()) << "a pressed box stays on";
    EXPECT_EQ(listener.toggles, (std::vector<CCNode*>{b, b}));
    EXPECT_FLOAT_EQ(b->getBox()->getPositionX(), 10) << "the box sits after the padding";
    EXPECT_FLOAT_EQ(b->getItemContentRect().getMinX(), b->getPositionX()) << "a switch stands from its left edge";
    EXPECT_FLOAT_EQ(b->getPositionY() - a->getPositionY(), -(38.5f + b->getInsetTop() + b->getInsetBottom()))
        << "a toggle's line is 38.5 points high";
}

class SliderListener : public DialogObjDelegate {
public:
    void changeSlider() override { ++changes; }
    int changes = 0;
};

TEST_F(DialogWidgetTest, ASliderFollowsADragThatBeganOnItsTrackAndReportsEachChange)
{
    SliderListener sliders;
    dialog->setDelegate(&sliders);
    DialogItemSliderObj* slider = dialog->addItemSlider("Music", "bgm_volume", 140);
    EXPECT_EQ(slider->getValue(), 100) << "clamped";
    openDialog();
    const float right = slider->getContentSize().width / 2;
    const float left = right - DialogItemSliderObj::kTrackWidth;
    auto at = [&](float x, float y = 0.f) { return slider->convertToWorldSpace(CCPoint(x, y)); };

    TouchInput::began(1, at(left - 40));
    TouchInput::moved(1, at(left + DialogItemSliderObj::kTrackWidth / 2));
    TouchInput::ended(1, at(left + DialogItemSliderObj::kTrackWidth / 2));
    EXPECT_EQ(slider->getValue(), 100) << "a touch that began off the track is not followed";
    EXPECT_EQ(sliders.changes, 0);

    TouchInput::began(1, at(left + DialogItemSliderObj::kTrackWidth / 4));
    EXPECT_EQ(slider->getValue(), 25);
    TouchInput::moved(1, at(left + DialogItemSliderObj::kTrackWidth / 2, 60));
    EXPECT_EQ(slider->getValue(), 50) << "the finger may leave the track once the drag has begun";
    TouchInput::moved(1, at(left - 30));
    TouchInput::moved(1, at(left - 60));
    EXPECT_EQ(slider->getValue(), 0);
    TouchInput::ended(1, at(left - 60));
    EXPECT_EQ(sliders.changes, 3) << "a move that leaves the value unchanged is not reported";
    dialog->setDelegate(scene);
}

TEST_F(DialogWidgetTest, TheConditionPickerStepsWithinItsBounds)
{
    DialogItemCondition* timer = dialog->addItemCondition("timer");
    DialogItemCondition* level = dialog->addItemCondition("level");
    openDialog();
    ASSERT_NE(timer->getConditionObj(), nullptr);
    timer->setMyType(kDialogConditionTimer);
    level->setMyType(kDialogConditionLevel);
    CCBDialogConditionObj* t = timer->getConditionObj();
    EXPECT_EQ(t->getCcbTextVal(), "30");
    EXPECT_FALSE(t->getLeftArrow()->isEnabled());
    for (int i = 0; i < 3; ++i) {
        t->pressedRight(nullptr, 0);
    }
    EXPECT_EQ(SceneServices::getTimerCounter(), 90);
    EXPECT_FALSE(t->getRightArrow()->isEnabled());
    t->pressedLeft(nullptr, 0);
    EXPECT_EQ(t->getCcbTextVal(), "60");
    t->setCcbTextVal("Time limit: 60 s");
    t->pressedLeft(nullptr, 0);
    EXPECT_EQ(t->getCcbTextVal(), "Time limit: 30 s") << "the words around the time stay";

    CCBDialogConditionObj* l = level->getConditionObj();
    l->pressedRight(nullptr, 0);
    EXPECT_EQ(SceneServices::getLevelSyncVal(), 10) << "the level steps only once its selection is on";
    level->setLevelArrow();
    EXPECT_EQ(l->getCcbTextVal(), "Lv10");
    for (int i = 0; i < 9; ++i) {
        l->pressedRight(nullptr, 0);
    }
    EXPECT_EQ(SceneServices::getLevelSyncVal(), 80);
    EXPECT_EQ(l->getCcbTextVal(), "Lv80");
    level->disbaleAllArrow();
    EXPECT_EQ(l->getCcbTextVal(), "");
    EXPECT_FALSE(l->getLeftArrow()->isEnabled());
    EXPECT_FALSE(l->getRightArrow()->isEnabled());
}

TEST_F(DialogWidgetTest, TheSortGroupColoursTheChosenButton)
{
    DialogBtnSeting buttons[] = {{"A", "dialog_sort_a"}, {"B", "dialog_sort_b"}, {"C", "dialog_sort_c"},
                                 {"D", "dialog_sort_d"}};
    DialogItemSortGroupObj* group = dialog->addItemSortButtonGroupSetings(buttons, 4, 1, "button");
    const ccColor3B white{255, 255, 255};
    auto colours = [&] {
        std::vector<bool> chosen;
        for (CCBDialogBtnObj* b : group->getButtons()) {
            chosen.push_back(b->getStringColor() != white);
        }
        return chosen;
    };
    EXPECT_EQ(colours(), (std::vector<bool>{false, true, false, false}));
    group->setSelect(3);
    EXPECT_EQ(colours(), (std::vector<bool>{false, false, false, true}));
    EXPECT_LT(group->getButtons()[3]->getPositionY(), group->getButtons()[0]->getPositionY())
        << "three to a row";
}

TEST_F(DialogWidgetTest, ButtonRowsAreReachedByName)
{
    DialogCustomBtnSeting buttons[] = {{"OK", "ok", "interface/dialog/CCBDialogBtnStrongObj.ccbi"},
                                       {"OK", "ok", "interface/dialog/CCBDialogBtnObj.ccbi"},
                                       {"X", "missing", "interface/dialog/CCBDialogBtnNoSuchLook.ccbi"}};
    CCBDialogBtnObj* last = nullptr;
    DialogItemButtonGroupObj* group = dialog->addItemButtonGroupSetings(buttons, 3, "button", &last);
    ASSERT_EQ(group->getButtons().size(), 2u) << "a look that cannot be read is left out";
    EXPECT_EQ(last, group->getButtons()[1]);
    group->setEnableButtonName("ok", false);
    group->setColorButtonName("ok", ccColor3B{255, 0, 0});
    for (CCBDialogBtnObj* button : group->getButtons()) {
        EXPECT_TRUE(button->isDisenable());
        EXPECT_FALSE(button->getButtonObj()->isEnabled());
        EXPECT_EQ(button->getStringColor(), (ccColor3B{255, 0, 0}));
    }
}

// A row of buttons given their size draws each button on its own cell, not beside it.
TEST_F(DialogWidgetTest, SizedButtonsLieOnTheirCells)
{
    DialogCustomBtnSeting buttons[] = {{"A", "a", "interface/dialog/CCBDialogBtnStrongObj.ccbi"},
                                       {"B", "b", "interface/dialog/CCBDialogBtnObj.ccbi"}};
    DialogItemButtonGroupObj* group = dialog->addItemButtonGroupSetingsWithSize(buttons, 2, "button", CCSize(140, 35));
    openDialog();
    const auto onScreen = [](CCNode* node) {
        const CCSize& size = node->getContentSize();
        return CCRectApplyAffineTransform(CCRect(0, 0, size.width, size.height), node->nodeToWorldTransform());
    };
    ASSERT_EQ(group->getButtons().size(), 2u);
    for (CCBDialogBtnObj* button : group->getButtons()) {
        const CCRect cell = onScreen(button);
        const CCRect drawn = onScreen(button->getButtonObj());
        EXPECT_FLOAT_EQ(drawn.getMinX(), cell.getMinX()) << button->getName();
        EXPECT_FLOAT_EQ(drawn.getMinY(), cell.getMinY()) << button->getName();
        EXPECT_FLOAT_EQ(drawn.size.width, 140.f) << button->getName();
    }
}

TEST_F(DialogWidgetTest, MonsterIconsStandInRowsOfFiveInTheirOrder)
{
    std::vector<CCSpriteMonsterIcon*> icons;
    for (int i = 0; i < 7; ++i) {
        CCSpriteMonsterIcon* icon = CCSpriteMonsterIcon::create();
        icon->setContentSize(CCSize(40, 40));
        icons.push_back(icon);
    }
    DialogIconImgGroupObj* group = dialog->addMonsterSprites(icons, "thumbnail");
    ASSERT_EQ(group->getNodes().size(), 7u);
    EXPECT_EQ(group->getNodes()[0], icons[0]);
    EXPECT_FLOAT_EQ(group->getNodes()[4]->getPositionY(), group->getNodes()[0]->getPositionY());
    EXPECT_LT(group->getNodes()[5]->getPositionY(), group->getNodes()[4]->getPositionY());
    EXPECT_LT(group->getNodes()[0]->getPositionX(), group->getNodes()[1]->getPositionX());
    EXPECT_FLOAT_EQ(group->getItemContentSize().width, 5 * 40 + 4 * 4);
    EXPECT_EQ(dialog->addIconSpriteWithPoint("images/menu/icon_menu_52.png", CCPoint(-85, 0)), nullptr)
        << "a picture that cannot be loaded adds nothing";
}

TEST_F(DialogWidgetTest, AnOptionRowPlacesItsTitleAfterItsOffset)
{
    DialogItemOptionToggleGroupObj* row = dialog->addItemOptionToggleGroupSetings_2_NoLine("Level sync", "group_1", 25);
    DialogItemOptionToggleGroupObj* lined = dialog->addItemOptionToggleGroupSetings_2("Timer", "group_2", 15);
    EXPECT_FALSE(row->isLineVisible());
    EXPECT_TRUE(lined->isLineVisible());
    const CCSize size = row->getItemContentSize();
    EXPECT_FLOAT_EQ(size.width, 288) << "the group's line spans the dialog";
    EXPECT_FLOAT_EQ(row->getLabelObj()->getPositionX() - row->getLabelObj()->getContentSize().width / 2,
                    -size.width / 2 + 25);
    EXPECT_EQ(row->getDialogAlignment(), kDialogItemAlignLeft);
}

} // namespace
} // namespace ccb_test

// The caption bar: icon and board by caption id, the world-change types, the sort key's
// name, the buttons setEnabled leaves alone, and the one target of the callbacks.

#include <gtest/gtest.h>

#include "Classes/ccb/WidgetTest.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"
#include "engine/textures/CCTexture2D.h"
#include "support/TestImages.h"

using namespace engine;

namespace ccb_test {
namespace {

class Owner : public CCLayer {
public:
    CREATE_FUNC(Owner);
    void back(CCObject*) { presses.push_back("back"); }
    void world(CCObject*) { presses.push_back("world"); }
    std::vector<std::string> presses;
};

// The bar's parts in the order its file lists them.
enum Part { kBoard, kIcon, kSortSection, kResetSection, kWorld, kSortText, kBack, kParty, kMission };

class CaptionTest : public WidgetTest {
protected:
    CaptionTest()
    {
        for (const char* picture :
             {"images/menu/icon_menu_115.png", "images/menu/icon_menu_05.png", "images/menu/icon_menu_69.png",
              "images/layout/base_board_1.png", "images/layout/base_board_2.png"}) {
            res.write(picture, testing_support::pngBytes(8, 8));
        }
        caption = readWidget<CCBScenePartsCaption>("CCBScenePartsCaption", [](SceneFileWriter& file) {
            const std::pair<const char*, const char*> parts[] = {
                {"CCSprite", "_ccbBoard"},          {"CCSprite", "_ccbIcon"},
                {"CCNode", "_ccbSortSection"},      {"CCNode", "_ccbResetSection"},
                {"CCNode", "_ccbWorldChangeNode"},  {"CCLabelBMFont", "_ccbSortText"},
                {"CCControlButton", "_ccbBackButton"}, {"CCControlButton", "_ccbPartyButton"},
                {"CCControlButton", "_ccbMissionButton"},
            };
            for (const auto& part : parts) {
                SceneNode node(part.first);
                node.member(kSceneTargetDocumentRoot, part.second);
                if (std::string(part.second) == "_ccbWorldChangeNode") {
                    node.add(SceneNode("CCControlButton").set("tag", SceneValue::integer(0)));
                    for (int tag = 1; tag <= 4; ++tag) {
                        node.add(SceneNode("CCNode").set("tag", SceneValue::integer(tag)));
                    }
                }
                file.root().add(node);
            }
        });
        owner = Owner::create();
        scene->addChild(owner);
    }
    template <class T = CCNode>
    T* part(Part p) const
    {
        return dynamic_cast<T*>(caption->getChildren()->objectAtIndex(p));
    }
    std::string picture(Part p) const
    {
        CCTexture2D* texture = part<CCSprite>(p)->getTexture();
        const std::string path = texture ? texture->getPath() : "";
        return path.substr(path.find_last_of('/') + 1);
    }

    CCBScenePartsCaption* caption = nullptr;
    Owner* owner = nullptr;
};

TEST_F(CaptionTest, TheCaptionIdPicksTheIconAndTheBoard)
{
    ASSERT_NE(caption, nullptr);
    struct Case {
        int id;
        const char* icon;
        const char* board;
    } cases[] = {{115, "icon_menu_115.png", "base_board_1.png"},
                 {5, "icon_menu_05.png", "base_board_2.png"},
                 {35, "icon_menu_69.png", "base_board_1.png"}};
    for (const Case& c : cases) {
        caption->setCaptionIcon(c.id);
        EXPECT_EQ(picture(kIcon), c.icon) << c.id;
        EXPECT_EQ(picture(kBoard), c.board) << c.id;
    }
}

TEST_F(CaptionTest, WorldTypeMinusOneHidesSortResetAndTheHolderOnBoardOne)
{
    caption->setCaptionIcon(5);
    caption->setWorldButtonType(2);
    EXPECT_TRUE(part(kWorld)->isVisible());
    EXPECT_TRUE(part(kWorld)->getChildByTag(0)->isVisible());
    EXPECT_FALSE(part(kWorld)->getChildByTag(3)->isVisible());
    caption->setWorldButtonType(-1);
    EXPECT_FALSE(part(kWorld)->isVisible());
    EXPECT_FALSE(part(kSortSection)->isVisible());
    EXPECT_FALSE(part(kResetSection)->isVisible());
    EXPECT_EQ(picture(kBoard), "base_board_1.png");
}

TEST_F(CaptionTest, TheSortLabelNamesKnownKeysOfKnownKinds)
{
    auto* label = part<CCLabelBMFont>(kSortText);
    caption->setToggleImage(0, 7);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(std::string(label->getString()), "HP");
    caption->setToggleImage(1, 7);
    EXPECT_TRUE(label->isVisible()) << "a known kind with an unknown key";
    EXPECT_EQ(std::string(label->getString()), "HP") << "keeps its old text";
    caption->setToggleImage(9, 0);
    EXPECT_FALSE(label->isVisible());
    caption->setToggleImage(5, 13);
    EXPECT_EQ(std::string(label->getString()), "CCBSCENEPARTSCAPTION_132_0");
}

TEST_F(CaptionTest, SetEnabledLeavesThePartyButtonUsable)
{
    caption->setEnabled(false);
    EXPECT_FALSE(part<CCControlButton>(kBack)->isEnabled());
    EXPECT_FALSE(part<CCControlButton>(kMission)->isEnabled());
    EXPECT_FALSE(dynamic_cast<CCControlButton*>(part(kWorld)->getChildByTag(0))->isEnabled());
    EXPECT_TRUE(part<CCControlButton>(kParty)->isEnabled());
    caption->setTouchEnabled(false);
    EXPECT_FALSE(part<CCControlButton>(kBack)->isTouchEnabled());
    EXPECT_TRUE(part<CCControlButton>(kParty)->isTouchEnabled());
    caption->setPartyTouchEnabled(false);
    EXPECT_FALSE(part<CCControlButton>(kParty)->isTouchEnabled());
}

TEST_F(CaptionTest, PressesGoToTheFirstTargetAndAnEmptyBackSlotKeepsTheKeypad)
{
    EXPECT_EQ(part<CCControlButton>(kBack)->getTouchPriority(), -130);
    owner->setKeypadEnabled(true);
    caption->setCallbackFunc(owner, nullptr, nullptr, nullptr);
    caption->pressedBack(nullptr, 0);
    EXPECT_TRUE(owner->isKeypadEnabled());
    EXPECT_TRUE(owner->presses.empty());

    Owner* other = Owner::create();
    scene->addChild(other);
    caption->setWorldChangeCallback(other, menu_selector(Owner::world));
    caption->pressedWorldChange(nullptr, 0);
    EXPECT_EQ(owner->presses, std::vector<std::string>{"world"}) << "the second target is ignored";
    EXPECT_TRUE(other->presses.empty());

    caption->setCallbackFunc(owner, menu_selector(Owner::back), nullptr, nullptr);
    caption->pressedBack(nullptr, 0);
    EXPECT_FALSE(owner->isKeypadEnabled());
    EXPECT_EQ(owner->presses.back(), "back");
    caption->pressedSort(nullptr, 0);
    EXPECT_EQ(owner->presses.size(), 2u) << "an empty slot does nothing";
}

} // namespace
} // namespace ccb_test

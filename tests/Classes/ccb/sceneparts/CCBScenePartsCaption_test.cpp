// The caption bar: icon and board by caption id, the world-change types, the sort key's
// name, the buttons setEnabled leaves alone, and the one target of the callbacks.

#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <string>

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

// Every caption id with its own icon or board: id, icon number, board.
TEST_F(CaptionTest, EachNamedCaptionIdHasItsIconAndBoard)
{
    const struct {
        int id;
        int icon;
        int board;
    } cases[] = {{1, 1, 1}, {2, 2, 2}, {3, 3, 2}, {4, 4, 2}, {5, 5, 2}, {11, 11, 2}, {13, 13, 2}, {17, 17, 2}, {29, 29, 2}, {31, 31, 2}, {32, 32, 2}, {35, 69, 1}, {37, 37, 2}, {39, 37, 2}, {40, 33, 2}, {41, 3, 1}, {42, 3, 1}, {43, 2, 1}, {44, 2, 1}, {45, 32, 2}, {46, 32, 1}, {47, 33, 1}, {48, 1, 1}, {49, 29, 1}, {50, 29, 1}, {51, 10, 2}, {52, 10, 2}, {53, 1, 2}, {54, 11, 1}, {55, 2, 1}, {56, 37, 1}, {57, 3, 1}, {59, 37, 1}, {60, 39, 1}, {61, 40, 2}, {62, 40, 2}, {63, 40, 2}, {64, 39, 1}, {65, 51, 1}, {66, 48, 1}, {67, 41, 1}, {68, 1, 1}, {69, 1, 1}, {70, 41, 1}, {71, 1, 1}, {72, 46, 1}, {73, 41, 1}, {74, 43, 1}, {75, 41, 1}, {76, 46, 1}, {77, 42, 1}, {78, 49, 1}, {79, 45, 1}, {80, 46, 1}, {81, 41, 1}, {82, 45, 1}, {83, 45, 1}, {84, 46, 2}, {85, 47, 1}, {86, 47, 1}, {87, 42, 1}, {88, 42, 1}, {89, 48, 1}, {90, 44, 1}, {91, 56, 1}, {92, 54, 1}, {93, 46, 1}, {94, 72, 1}, {95, 59, 1}, {96, 71, 1}, {97, 50, 1}, {98, 50, 2}, {99, 54, 1}, {100, 55, 1}, {101, 57, 1}, {102, 58, 1}, {104, 54, 1}, {105, 32, 1}, {106, 61, 1}, {107, 61, 2}, {108, 68, 1}, {109, 65, 1}, {110, 66, 2}, {111, 67, 2}, {112, 4, 2}, {113, 62, 1}, {114, 70, 1}, {116, 60, 1}, {117, 61, 1}, {118, 62, 1}, {119, 63, 1}, {120, 65, 1}};
    ASSERT_EQ(std::size(cases), 92u);
    for (const auto& c : cases) {
        char icon[64];
        std::snprintf(icon, sizeof icon, "icon_menu_%02d.png", c.icon);
        res.write(std::string("images/menu/") + icon, testing_support::pngBytes(8, 8));
        caption->setCaptionIcon(c.id);
        EXPECT_EQ(picture(kIcon), icon) << c.id;
        EXPECT_EQ(picture(kBoard), "base_board_" + std::to_string(c.board) + ".png") << c.id;
    }
}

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

TEST_F(CaptionTest, WorldTypeMinusOneTakesBoardOneAlsoWithoutAWorldHolder)
{
    CCBScenePartsCaption* bare = CCBScenePartsCaption::create();
    CCSprite* board = CCSprite::create();
    bare->addChild(board);
    ASSERT_TRUE(bare->onAssignCCBMemberVariable(bare, "_ccbBoard", board));
    bare->setCaptionIcon(5);
    ASSERT_NE(board->getTexture(), nullptr);
    ASSERT_NE(board->getTexture()->getPath().find("base_board_2.png"), std::string::npos);
    bare->setWorldButtonType(-1);
    EXPECT_NE(board->getTexture()->getPath().find("base_board_1.png"), std::string::npos);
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

#include <gtest/gtest.h>

#include <vector>

#include "support/TestHost.h"
#include "support/TestImages.h"
#include "support/TestPress.h"

using namespace engine;
using testing_support::TempDir;
using testing_support::TestHost;

namespace {

struct Target : CCObject {
    void pressedStart(CCObject* sender) { senders.push_back(sender); }
    void pressedDisableMe(CCObject* sender) { static_cast<CCMenuItem*>(sender)->setEnabled(false); ++disabled; }
    std::vector<CCObject*> senders;
    int disabled = 0;
};

// The footer: claims its band (0, 0)-(320, 80) at -1 and swallows.
struct Footer : CCLayer {
    bool ccTouchBegan(CCTouch* t, CCEvent*) override
    {
        bool mine = t->getLocation().y <= 80;
        claims += mine ? 1 : 0;
        return mine;
    }
    int claims = 0;
};

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CCFileUtils::sharedFileUtils()->setSearchPaths({res.path()});
        res.write("images/button.png", testing_support::pngBytes(80, 40));
        res.write("images/button_on.png", testing_support::pngBytes(80, 40));
        res.write("images/button_off.png", testing_support::pngBytes(80, 40));

        CCScene* scene = CCScene::create();
        footer = new Footer();
        footer->init();
        footer->autorelease();
        footer->setTouchMode(kCCTouchesOneByOne);
        footer->setTouchPriority(-1);
        footer->setTouchEnabled(true);
        scene->addChild(footer);

        item = CCMenuItemImage::create("images/button.png", "images/button_on.png", "images/button_off.png",
                                       &target, menu_selector(Target::pressedStart));
        item->setPosition(CCPoint(100, 40));  // spans (60, 20)-(140, 60)
        menu = CCMenu::create(item, nullptr);
        menu->setPosition(CCPoint(0, 0));
        footer->addChild(menu);
        host.runScene(scene);
    }

    TestHost host;
    TempDir res;
    Target target;
    Footer* footer = nullptr;
    CCMenu* menu = nullptr;
    CCMenuItemImage* item = nullptr;
};

} // namespace

TEST_F(MenuTest, TheMenuIsServedBeforeASwallowingFooterAndSwallowsWhatItClaims)
{
    EXPECT_EQ(host.director()->getTouchDispatcher()->priorityOf(menu), kCCMenuHandlerPriority);
    testing_support::press(item);
    EXPECT_EQ(target.senders, std::vector<CCObject*>{item}) << "called with the item as sender";
    EXPECT_EQ(footer->claims, 0) << "the footer never saw the touch";

    host.tap(CCPoint(200, 40));  // in the band, beside the item
    EXPECT_EQ(footer->claims, 1);
    EXPECT_EQ(target.senders.size(), 1u);

    EXPECT_EQ(testing_support::findMenuItem(host.director()->getRunningScene(), menu_selector(Target::pressedStart)),
              item);
}

TEST_F(MenuTest, SelectedWhileHeldAndActivatedOnlyWhenReleasedInside)
{
    CCNode* normal = item->getNormalImage();
    CCNode* selected = item->getSelectedImage();
    EXPECT_EQ(item->getContentSize(), CCSize(80, 40));
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(selected->isVisible());

    TouchInput::began(1, CCPoint(100, 40));
    EXPECT_TRUE(item->isSelected());
    EXPECT_FALSE(normal->isVisible());
    EXPECT_TRUE(selected->isVisible());
    TouchInput::moved(1, CCPoint(200, 40));
    EXPECT_FALSE(item->isSelected()) << "moving off the item shows it released";
    EXPECT_TRUE(normal->isVisible());
    TouchInput::moved(1, CCPoint(110, 45));
    EXPECT_TRUE(item->isSelected());
    TouchInput::ended(1, CCPoint(110, 45));
    EXPECT_FALSE(item->isSelected());
    EXPECT_EQ(target.senders.size(), 1u);

    TouchInput::began(1, CCPoint(100, 40));
    TouchInput::moved(1, CCPoint(200, 40));
    TouchInput::ended(1, CCPoint(200, 40));
    TouchInput::began(1, CCPoint(100, 40));
    TouchInput::ended(1, CCPoint(250, 300));  // lifted elsewhere without a move
    EXPECT_EQ(target.senders.size(), 1u) << "a release outside does nothing";
    EXPECT_EQ(footer->claims, 0);
}

TEST_F(MenuTest, DisabledHiddenAndSwitchedOffItemsOrMenusTakeNoTouch)
{
    item->setEnabled(false);
    EXPECT_TRUE(item->getDisabledImage()->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    testing_support::press(item);
    item->setEnabled(true);
    EXPECT_TRUE(item->getNormalImage()->isVisible());

    item->setVisible(false);
    testing_support::press(item);
    item->setVisible(true);

    menu->setEnabled(false);
    testing_support::press(item);
    menu->setEnabled(true);

    footer->setVisible(false);  // a hidden parent hides the menu; the footer still claims
    testing_support::press(item);
    footer->setVisible(true);

    menu->setTouchEnabled(false);
    testing_support::press(item);
    EXPECT_TRUE(target.senders.empty());
    EXPECT_EQ(footer->claims, 5);
    menu->setTouchEnabled(true);
    testing_support::press(item);
    EXPECT_EQ(target.senders.size(), 1u);
}

TEST_F(MenuTest, AnItemCanDisableItselfWhenPressedAndFramesCanBeSwapped)
{
    item->setTarget(&target, menu_selector(Target::pressedDisableMe));
    testing_support::press(item);
    testing_support::press(item);
    EXPECT_EQ(target.disabled, 1);
    EXPECT_FALSE(item->isEnabled());

    CCSpriteFrame* frame = CCSpriteFrame::create("images/button.png", CCRect(0, 0, 50, 30));
    ASSERT_NE(frame, nullptr);
    item->setNormalSpriteFrame(frame);
    EXPECT_EQ(item->getContentSize(), CCSize(50, 30));
    EXPECT_EQ(item->getNormalImage()->getParent(), item);
}

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "support/TestHost.h"
#include "support/TestPress.h"

using namespace engine;
using testing_support::TestHost;

namespace {

struct Handler : CCObject {
    void pressed(CCObject* sender, unsigned int event) { calls.emplace_back(static_cast<CCNode*>(sender), event); }
    std::vector<unsigned int> events() const
    {
        std::vector<unsigned int> out;
        for (const auto& c : calls) out.push_back(c.second);
        return out;
    }
    std::vector<std::pair<CCNode*, unsigned int>> calls;
};

class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        scene = CCScene::create();
        button = CCControlButton::create("OK", "Helvetica", 12);
        button->setPreferredSize(CCSize(103, 35));
        button->setPosition(CCPoint(160, 240));  // spans (108.5, 222.5)-(211.5, 257.5)
        button->setTag(2);
        button->addTargetWithActionForControlEvents(&handler, cccontrol_selector(Handler::pressed),
                                                    CCControlEventTouchDown | CCControlEventTouchUpInside |
                                                        CCControlEventTouchUpOutside | CCControlEventTouchDragExit |
                                                        CCControlEventTouchDragEnter);
        scene->addChild(button);
        host.runScene(scene);
    }

    TestHost host;
    Handler handler;
    CCScene* scene = nullptr;
    CCControlButton* button = nullptr;
};

} // namespace

TEST_F(ButtonTest, APressReportsTouchDownThenTouchUpInsideWithTheSender)
{
    EXPECT_EQ(CCControlEventTouchDown, 1);
    EXPECT_EQ(CCControlEventTouchUpInside, 32);
    EXPECT_EQ(button->getContentSize(), CCSize(103, 35));
    testing_support::press(button);
    ASSERT_EQ(handler.calls.size(), 2u);
    EXPECT_EQ(handler.calls[0], std::make_pair(static_cast<CCNode*>(button), 1u));
    EXPECT_EQ(handler.calls[1], std::make_pair(static_cast<CCNode*>(button), 32u));
    EXPECT_EQ(handler.calls[1].first->getTag(), 2) << "handlers pick their behaviour by the sender's tag";

    button->removeTargetWithActionForControlEvents(&handler, cccontrol_selector(Handler::pressed),
                                                   CCControlEventTouchDown);
    testing_support::press(button);
    EXPECT_EQ(handler.events(), (std::vector<unsigned int>{1, 32, 32}));
}

TEST_F(ButtonTest, HighlightedWhileHeldInsideAndUpInsideOnlyWhenReleasedInside)
{
    TouchInput::began(1, CCPoint(160, 240));
    EXPECT_TRUE(button->isHighlighted());
    EXPECT_TRUE(button->isPushed());
    TouchInput::moved(1, CCPoint(300, 240));
    EXPECT_FALSE(button->isHighlighted()) << "dragged outside";
    TouchInput::moved(1, CCPoint(200, 250));
    EXPECT_TRUE(button->isHighlighted()) << "back inside";
    TouchInput::moved(1, CCPoint(300, 240));
    TouchInput::ended(1, CCPoint(300, 240));
    EXPECT_FALSE(button->isHighlighted());
    EXPECT_FALSE(button->isPushed());
    EXPECT_EQ(handler.events(),
              (std::vector<unsigned int>{CCControlEventTouchDown, CCControlEventTouchDragExit,
                                         CCControlEventTouchDragEnter, CCControlEventTouchDragExit,
                                         CCControlEventTouchUpOutside}));

    handler.calls.clear();
    TouchInput::began(1, CCPoint(160, 240));
    TouchInput::ended(1, CCPoint(10, 10));  // lifted elsewhere without a move
    EXPECT_EQ(handler.events(), (std::vector<unsigned int>{CCControlEventTouchDown, CCControlEventTouchUpOutside}));

    handler.calls.clear();
    TouchInput::began(1, CCPoint(160, 240));
    button->setEnabled(false);
    TouchInput::ended(1, CCPoint(160, 240));
    EXPECT_EQ(handler.events(), std::vector<unsigned int>{CCControlEventTouchDown})
        << "a button disabled while held does not fire on release";
}

TEST_F(ButtonTest, ZoomsWhileHeldWhenZoomOnTouchDownIsOn)
{
    EXPECT_TRUE(button->getZoomOnTouchDown());
    TouchInput::began(1, CCPoint(160, 240));
    host.advance(0.1f);
    EXPECT_FLOAT_EQ(button->getScale(), 1.1f);
    TouchInput::ended(1, CCPoint(160, 240));
    host.advance(0.1f);
    EXPECT_FLOAT_EQ(button->getScale(), 1.f);

    button->setZoomOnTouchDown(false);
    TouchInput::began(1, CCPoint(160, 240));
    host.advance(0.1f);
    EXPECT_FLOAT_EQ(button->getScale(), 1.f);
    TouchInput::ended(1, CCPoint(160, 240));
}

TEST_F(ButtonTest, TitleAndBackgroundFollowTheStateAndFallBackToNormal)
{
    CCScale9Sprite* highlighted = CCScale9Sprite::create();
    CCScale9Sprite* disabled = CCScale9Sprite::create();
    CCScale9Sprite* selected = CCScale9Sprite::create();
    CCScale9Sprite* normal = button->getBackgroundSpriteForState(CCControlStateNormal);
    button->setBackgroundSpriteForState(highlighted, CCControlStateHighlighted);
    button->setBackgroundSpriteForState(disabled, CCControlStateDisabled);
    button->setBackgroundSpriteForState(selected, CCControlStateSelected);
    button->setTitleForState(CCString::create("Wait"), CCControlStateDisabled);
    button->setTitleColorForState(ccc3(255, 0, 0), CCControlStateHighlighted);
    button->setTitleTTFForState("Arial", CCControlStateHighlighted);
    button->setTitleTTFSizeForState(15, CCControlStateHighlighted);
    button->setLabelAnchorPoint(CCPoint(0, 0.5f));
    auto* label = dynamic_cast<CCLabelTTF*>(button->getTitleLabel());
    ASSERT_NE(label, nullptr);

    struct Case {
        const char* what;
        CCScale9Sprite* background;
        const char* title;
        ccColor3B color;
        const char* font;
        float size;
    };
    auto check = [&](const Case& c) {
        EXPECT_EQ(button->getBackgroundSprite(), c.background) << c.what;
        EXPECT_TRUE(c.background->isVisible()) << c.what;
        for (CCScale9Sprite* s : {normal, highlighted, disabled, selected}) {
            if (s != c.background) {
                EXPECT_FALSE(s->isVisible()) << c.what;
            }
        }
        EXPECT_STREQ(label->getString(), c.title) << c.what;
        EXPECT_EQ(label->getColor(), c.color) << c.what;
        EXPECT_STREQ(label->getFontName(), c.font) << c.what;
        EXPECT_FLOAT_EQ(label->getFontSize(), c.size) << c.what;
        EXPECT_EQ(label->getAnchorPoint(), CCPoint(0, 0.5f)) << c.what;
        EXPECT_EQ(c.background->getContentSize(), CCSize(103, 35)) << c.what;
    };
    check({"normal", normal, "OK", ccWHITE, "Helvetica", 12});
    TouchInput::began(1, CCPoint(160, 240));
    check({"held", highlighted, "OK", ccc3(255, 0, 0), "Arial", 15});
    TouchInput::ended(1, CCPoint(160, 240));
    button->setSelected(true);
    EXPECT_EQ(button->getState(), static_cast<CCControlState>(CCControlStateSelected));
    check({"selected", selected, "OK", ccWHITE, "Helvetica", 12});
    button->setEnabled(false);
    check({"disabled", disabled, "Wait", ccWHITE, "Helvetica", 12});
    EXPECT_STREQ(button->getTitleForState(CCControlStateHighlighted)->getCString(), "OK");
}

// Callers may key values by any state number: more states than the four standard ones each
// keep their own, a state set again replaces its value, and a state without one falls back.
TEST_F(ButtonTest, EveryStateKeyKeepsItsOwnValuesPastTheFourStandardOnes)
{
    const CCControlState keys[] = {CCControlStateHighlighted, CCControlStateDisabled, CCControlStateSelected, 16, 32, 3};
    std::vector<CCScale9Sprite*> backgrounds;
    for (CCControlState key : keys) {
        button->setTitleForState(CCString::create("T" + std::to_string(key)), key);
        button->setTitleColorForState(ccc3(static_cast<GLubyte>(key), 0, 0), key);
        button->setTitleTTFSizeForState(static_cast<float>(key), key);
        backgrounds.push_back(CCScale9Sprite::create());
        button->setBackgroundSpriteForState(backgrounds.back(), key);
    }
    CCScale9Sprite* replaced = backgrounds.back();
    backgrounds.back() = CCScale9Sprite::create();
    button->setBackgroundSpriteForState(backgrounds.back(), 3);
    button->setTitleForState(CCString::create("again"), 32);

    for (size_t n = 0; n < std::size(keys); ++n) {
        const CCControlState key = keys[n];
        EXPECT_STREQ(button->getTitleForState(key)->getCString(), key == 32 ? "again" : ("T" + std::to_string(key)).c_str())
            << key;
        EXPECT_EQ(button->getTitleColorForState(key), ccc3(static_cast<GLubyte>(key), 0, 0)) << key;
        EXPECT_FLOAT_EQ(button->getTitleTTFSizeForState(key), static_cast<float>(key)) << key;
        EXPECT_EQ(button->getBackgroundSpriteForState(key), backgrounds[n]) << key;
        EXPECT_EQ(backgrounds[n]->getParent(), button) << key;
    }
    EXPECT_EQ(replaced->getParent(), nullptr) << "a replaced background leaves the button";
    EXPECT_STREQ(button->getTitleForState(64)->getCString(), "OK");
    EXPECT_EQ(button->getTitleColorForState(64), ccWHITE);
    EXPECT_STREQ(button->getTitleTTFForState(64), "Helvetica");
}

TEST_F(ButtonTest, OnlyAnEnabledVisibleTouchableButtonClaimsAndItSwallowsAtItsPriority)
{
    testing_support::TouchCatcher below(10);
    EXPECT_EQ(button->getTouchPriority(), 1);

    testing_support::press(button);
    EXPECT_EQ(below.claims(), 0) << "a claimed touch is swallowed";
    button->setEnabled(false);
    testing_support::press(button);
    button->setEnabled(true);
    button->setVisible(false);
    testing_support::press(button);
    button->setVisible(true);
    button->setTouchEnabled(false);
    testing_support::press(button);
    button->setTouchEnabled(true);
    EXPECT_EQ(below.claims(), 3);
    EXPECT_EQ(handler.calls.size(), 2u);

    // Above a menu: -130 is served before the menu's -128.
    CCMenuItem* item = CCMenuItem::create(&handler, nullptr);
    item->setContentSize(CCSize(320, 480));
    CCMenu* menu = CCMenu::create(item, nullptr);
    scene->addChild(menu);
    button->setTouchPriority(-130);
    EXPECT_EQ(button->getTouchPriority(), -130);
    testing_support::press(button);
    EXPECT_EQ(handler.calls.size(), 4u);
    EXPECT_FALSE(item->isSelected());
    button->setTouchPriority(button->getTouchPriority() + 1);
    EXPECT_EQ(host.director()->getTouchDispatcher()->priorityOf(button), -129);
}

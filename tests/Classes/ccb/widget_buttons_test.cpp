// Menu buttons read from their scene files: captions, icons, badges, and presses that reach
// their callbacks (the monster button's only while it shows inside its list).

#include <gtest/gtest.h>

#include "Classes/ccb/WidgetTest.h"
#include "ccb/obj/CCBObjButtonMonster.h"
#include "ccb/obj/CCBObjButtonXL.h"
#include "ccb/obj/CCBObjIconBadge.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/extensions/CCScrollView.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/sprites/CCSprite.h"
#include "support/TestImages.h"
#include "support/TestPress.h"

using namespace engine;

namespace ccb_test {
namespace {

class Presses : public CCObject {
public:
    void xl(CCObject* sender, CCControlEvent) { tags.push_back(static_cast<CCNode*>(sender)->getTag()); }
    void monster(CCObject* sender) { senders.push_back(sender); }
    std::vector<int> tags;
    std::vector<CCObject*> senders;
};

class WidgetButtonTest : public WidgetTest {
protected:
    WidgetButtonTest()
    {
        writeWidget("CCBObjIconBadge", [](SceneFileWriter& file) {
            file.root().add(SceneNode("CCScale9Sprite").member(kSceneTargetDocumentRoot, "_ccbBadgeFrame"));
            file.root().add(SceneNode("CCLabelTTF").member(kSceneTargetDocumentRoot, "_ccbBadgeNumber"));
        });
    }
    // The control, caption and badge every menu button file has, plus what the test adds.
    static std::function<void(SceneFileWriter&)> buttonFile(const std::function<void(SceneNode&)>& more)
    {
        return [more](SceneFileWriter& file) {
            file.root().set("contentSize", SceneValue::size(100, 40));
            file.root().add(SceneNode("CCControlButton")
                                .member(kSceneTargetDocumentRoot, "_ccbButton")
                                .set("position", SceneValue::position(50, 20))
                                .set("preferedSize", SceneValue::size(100, 40))
                                .set("title|1", SceneValue::string("button")));
            file.root().add(SceneNode("CCLabelTTF").member(kSceneTargetDocumentRoot, "_ccbLabel"));
            file.root().add(SceneNode("CCBFile")
                                .member(kSceneTargetDocumentRoot, "_ccbMonsterCount")
                                .set("ccbFile", SceneValue::ccbFile("interface/obj/CCBObjIconBadge.ccb")));
            if (more) {
                more(file.root());
            }
        };
    }
    Presses presses;
};

TEST_F(WidgetButtonTest, TheLargeButtonForwardsPressesWithItsTagAndShowsItsIconAndCount)
{
    CCBObjButtonXL* button = readWidget<CCBObjButtonXL>("CCBObjButtonXL", buttonFile([](SceneNode& root) {
        root.add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, "_ccbIcon"));
    }));
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->getButton(), nullptr);
    button->setPosition(CCPoint(100, 100));
    button->setTag(7);
    button->setCallBackTargetAndFunc(&presses, cccontrol_selector(Presses::xl));
    testing_support::press(button->getButton());
    EXPECT_EQ(presses.tags, std::vector<int>{7});
    button->setCallBackTargetAndFunc(&presses, cccontrol_selector(Presses::xl));
    testing_support::press(button->getButton());
    EXPECT_EQ(presses.tags.size(), 2u) << "a callback set again is not doubled";
    button->setButtonEnable(false);
    testing_support::press(button->getButton());
    EXPECT_EQ(presses.tags.size(), 2u);

    button->setButtonName("Battle");
    EXPECT_STREQ(button->getLabel()->getString(), "Battle");
    res.write("images/menu/icon_pvp.png", testing_support::pngBytes(30, 120));
    ASSERT_TRUE(button->setButtonIcon("images/menu/icon_pvp.png"));
    EXPECT_FLOAT_EQ(button->getIcon()->getContentSize().width * button->getIcon()->getScaleX(), 60);
    EXPECT_FLOAT_EQ(button->getIcon()->getContentSize().height * button->getIcon()->getScaleY(), 60);
    ASSERT_NE(button->getBadge(), nullptr);
    button->setNewMonsterCount(0);
    EXPECT_FALSE(button->getBadge()->getNumber()->isVisible()) << "the badge rule: 0 hides";
    button->setNewMonsterCount(12);
    EXPECT_STREQ(button->getBadge()->getNumber()->getString(), "12");
    button->setCallBackTargetAndFunc(nullptr, nullptr);
}

TEST_F(WidgetButtonTest, TheMonsterButtonReportsOnlyWhileItShowsInsideItsList)
{
    CCBObjButtonMonster* button = readWidget<CCBObjButtonMonster>(
        "CCBObjButtonMonster", buttonFile([](SceneNode& root) {
            SceneNode icons("CCNode");
            icons.member(kSceneTargetDocumentRoot, "_ccbIcons");
            for (int i = 0; i < 3; ++i) {
                icons.add(SceneNode("CCSprite"));
            }
            root.add(icons);
        }));
    ASSERT_NE(button, nullptr);
    button->setCallBackTargetAndFunc(&presses, menu_selector(Presses::monster));
    button->setPosition(CCPoint(100, 100));
    testing_support::press(button->getButton());
    EXPECT_EQ(presses.senders, std::vector<CCObject*>{button}) << "outside any list: always";

    CCScrollView* list = CCScrollView::create(CCSize(320, 200));
    list->setPosition(CCPoint(0, 100));
    scene->addChild(list);
    button->retain();
    button->removeFromParent();
    list->getContainer()->addChild(button);
    button->release();
    button->setPosition(CCPoint(100, 50));
    testing_support::press(button->getButton());
    EXPECT_EQ(presses.senders.size(), 2u) << "inside the list's visible area";
    button->setPosition(CCPoint(100, 180));
    testing_support::press(button->getButton());
    EXPECT_EQ(presses.senders.size(), 2u) << "partly scrolled out of view";

    button->setButtonIcon(1);
    CCArray* icons = button->getIcons()->getChildren();
    EXPECT_FALSE(static_cast<CCNode*>(icons->objectAtIndex(0))->isVisible());
    EXPECT_TRUE(static_cast<CCNode*>(icons->objectAtIndex(1))->isVisible());
    EXPECT_FALSE(static_cast<CCNode*>(icons->objectAtIndex(2))->isVisible());
}

} // namespace
} // namespace ccb_test

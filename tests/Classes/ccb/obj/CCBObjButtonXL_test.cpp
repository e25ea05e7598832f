// Menu buttons read from their scene files: captions, icons, badges, and presses that reach
// their callbacks (the monster button's only while it shows inside its list).

#include <gtest/gtest.h>

#include "Classes/ccb/WidgetTest.h"
#include "ccb/obj/CCBObjButtonMonster.h"
#include "ccb/obj/CCBObjButtonXL.h"
#include "ccb/obj/CCBObjIconBadge.h"
#include "ccb/sceneparts/CCBScenePartsMessageText.h"
#include "data/DungeonClearInfo.h"
#include "data/PowerupCampaignData.h"
#include "engine/labels/CCLabelBMFont.h"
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
    EXPECT_FLOAT_EQ(button->getIcon()->getContentSize().width * button->getIcon()->getScaleX(), CCBObjButtonXL::kIconSide);
    EXPECT_FLOAT_EQ(button->getIcon()->getContentSize().height * button->getIcon()->getScaleY(), CCBObjButtonXL::kIconSide);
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

// A pop-up file whose text node (tag 99) is 40 points wide.
void writePopUp(testing_support::TempDir& res, const std::string& file)
{
    SceneFileWriter popup("CCNode");
    popup.root().add(SceneNode("CCNode").set("tag", SceneValue::integer(99)).set("contentSize", SceneValue::size(40, 20)));
    std::vector<unsigned char> bytes = popup.bytes();
    res.write(file, std::string(bytes.begin(), bytes.end()));
}

// The texts of the message in the pop-up's text node, in order.
std::vector<std::string> popUpTexts(CCNode* popup)
{
    std::vector<std::string> texts;
    CCNode* holder = popup ? popup->getChildByTag(99) : nullptr;
    auto* message = holder && holder->getChildrenCount() == 1
                        ? dynamic_cast<CCBScenePartsMessageText*>(holder->getChildren()->objectAtIndex(0))
                        : nullptr;
    for (unsigned int i = 0; message && i < message->getChildrenCount(); ++i) {
        texts.push_back(static_cast<CCLabelBMFont*>(message->getChildren()->objectAtIndex(i))->getString());
    }
    return texts;
}

TEST_F(WidgetButtonTest, TheMonsterButtonShowsARunningCampaignsTimeLeftAndRewritesItEvery5Seconds)
{
    writeStrings("\"CCBSCENEMYPAGE_1002_0\" = \"left\";\n\"CCBOBJBUTTONMONSTER_168_0\" = \"Ends in\";\n"
                 "\"CCBOBJBUTTONMONSTER_196_0\" = \"Still\";\n\"KVGLOBALDATA_2009_0\" = \"min\";\n");
    writePopUp(res, "interface/sceneparts/CCBScenePartsCpPopUp01.ccbi");
    CCBObjButtonMonster* button = readWidget<CCBObjButtonMonster>("CCBObjButtonMonster", buttonFile(nullptr));
    ASSERT_NE(button, nullptr);
    const unsigned int plain = button->getButton()->getChildrenCount();
    PowerupCampaignData campaign;
    campaign.remainCount = 3;
    campaign.remainText = "days";
    campaign.popupFile = "interface/sceneparts/CCBScenePartsCpPopUp01.ccbi";
    button->setCampaignPopup(campaign);
    EXPECT_EQ(button->getCampaignPopup(), nullptr) << "not active: nothing";

    campaign.active = true;
    button->setCampaignPopup(campaign);
    button->setCampaignPopup(campaign);
    CCNode* popup = button->getCampaignPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getParent(), button->getButton());
    EXPECT_EQ(button->getButton()->getChildrenCount(), plain + 1) << "one pop-up, however often set";
    EXPECT_EQ(popup->getZOrder(), 10000);
    EXPECT_EQ(popup->getPosition(), CCPoint(100 - 14, 20));
    EXPECT_EQ(popUpTexts(popup), (std::vector<std::string>{"3", "days", " ", "left"}));
    auto* message = static_cast<CCBScenePartsMessageText*>(popup->getChildByTag(99)->getChildren()->objectAtIndex(0));
    EXPECT_EQ(message->getPosition(), CCPoint(20, 8)) << "centred 8 points above";
    EXPECT_TRUE(message->isVisible());
    auto* amount = static_cast<CCLabelBMFont*>(message->getChildren()->objectAtIndex(0));
    auto* unit = static_cast<CCLabelBMFont*>(message->getChildren()->objectAtIndex(1));
    EXPECT_EQ(amount->getColor(), (ccColor3B{255, 255, 0}));
    EXPECT_FLOAT_EQ(unit->getPositionX(), amount->getPositionX() + amount->getContentSize().width - 1)
        << "laid out by the message text";
    message->close();
    EXPECT_EQ(message->getChildrenCount(), 0u) << "its pieces are the message text's own";

    DungeonClearInfo::setCurrentLanguage(1);
    button->setCampaignPopup(campaign);
    EXPECT_EQ(popUpTexts(button->getCampaignPopup()), (std::vector<std::string>{"Ends in", "3", "days"}));
    host.advance(5.1f);
    EXPECT_EQ(popUpTexts(button->getCampaignPopup()), (std::vector<std::string>{"Still", "0", "min"}))
        << "rewritten from the running campaign (none now)";
}

TEST_F(WidgetButtonTest, TheLargeButtonsCampaignPopUpsTakeTurns)
{
    writePopUp(res, "interface/sceneparts/CCBScenePartsCpPopUp08.ccbi");
    writePopUp(res, "interface/sceneparts/CCBScenePartsCpPopUp09.ccbi");
    CCBObjButtonXL* button = readWidget<CCBObjButtonXL>("CCBObjButtonXL", buttonFile(nullptr));
    ASSERT_NE(button, nullptr);
    const unsigned int plain = button->getButton()->getChildrenCount();
    button->createCpPopUp({"interface/sceneparts/CCBScenePartsCpPopUp08.ccbi"}, {600});
    ASSERT_EQ(button->getCpPopUps().size(), 1u);
    host.advance(2.5f);
    EXPECT_TRUE(button->getCpPopUps()[0]->isVisible()) << "one pop-up stays";

    button->createCpPopUp({"interface/sceneparts/CCBScenePartsCpPopUp08.ccbi",
                           "interface/sceneparts/CCBScenePartsCpPopUp09.ccbi", "interface/sceneparts/missing.ccbi"},
                          {600, 1200, 5});
    const std::vector<CCNode*> popups = button->getCpPopUps();
    ASSERT_EQ(popups.size(), 2u) << "a missing file adds none; the earlier pop-up is gone";
    EXPECT_EQ(button->getCpPopUpSeconds(), (std::vector<int64_t>{600, 1200}));
    EXPECT_EQ(button->getButton()->getChildrenCount(), plain + 2);
    EXPECT_TRUE(popups[0]->isVisible());
    EXPECT_FALSE(popups[1]->isVisible());
    host.advance(CCBObjButtonXL::kCpPopUpTurnSeconds + 0.05f);
    EXPECT_FALSE(popups[0]->isVisible());
    EXPECT_TRUE(popups[1]->isVisible());
    host.advance(CCBObjButtonXL::kCpPopUpTurnSeconds);
    EXPECT_TRUE(popups[0]->isVisible());
}

TEST_F(WidgetButtonTest, TheLargeButtonShowsTheEndlessStreakItsClearedMarkTimeLeftAndGoldCost)
{
    writeStrings("\"CCBOBJBUTTONXL_153_0_135\" = \"Best %d / %d\";\n\"CCBOBJBUTTONXL_150_0_135\" = \"All %d cleared\";\n"
                 "\"CCBOBJBUTTONXL_230_0_135\" = \"%dG a battle\";\n");
    writePopUp(res, CCBObjButtonXL::kTimeLeftPopUp);
    res.write(CCBObjButtonXL::kClearMark, testing_support::pngBytes(20, 20));
    CCBObjButtonXL* button = readWidget<CCBObjButtonXL>("CCBObjButtonXL", buttonFile(nullptr));
    ASSERT_NE(button, nullptr);
    auto text = [button](int tag) {
        auto* label = dynamic_cast<CCLabelTTF*>(button->getChildByTag(tag));
        return label ? std::string(label->getString()) : "(none)";
    };
    const unsigned int plain = button->getButton()->getChildrenCount();

    button->setEndlessBattleInfo(4, 10, CCBObjButtonXL::kTimeLeftPopUpSeconds);
    EXPECT_EQ(text(CCBObjButtonXL::kEndlessTextTag), "Best 4 / 10");
    EXPECT_EQ(button->getChildByTag(CCBObjButtonXL::kClearMarkTag), nullptr);
    EXPECT_EQ(button->getButton()->getChildrenCount(), plain) << "a year or more left: no time-left pop-up";

    button->setEndlessBattleInfo(10, 10, CCBObjButtonXL::kTimeLeftPopUpSeconds - 1);
    EXPECT_EQ(text(CCBObjButtonXL::kEndlessTextTag), "All 10 cleared");
    EXPECT_NE(button->getChildByTag(CCBObjButtonXL::kClearMarkTag), nullptr);
    button->setEndlessBattleInfo(10, 10, 60);
    EXPECT_EQ(button->getButton()->getChildrenCount(), plain + 1) << "one time-left pop-up";

    button->createPvpEndlessBattlePopUp(300, false);
    auto* cost = dynamic_cast<CCLabelTTF*>(button->getChildByTag(CCBObjButtonXL::kGoldCostTag));
    ASSERT_NE(cost, nullptr);
    EXPECT_STREQ(cost->getString(), "300G a battle");
    EXPECT_EQ(cost->getPosition(), CCPoint(43, -15));
    EXPECT_EQ(cost->getColor(), (ccColor3B{255, 0, 0}));
    button->createPvpEndlessBattlePopUp(300, true);
    EXPECT_EQ(cost->getColor(), (ccColor3B{255, 255, 255}));
}

} // namespace
} // namespace ccb_test

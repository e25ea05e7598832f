// The message text box's layout, and the simple list buttons: presses inside and outside the
// window, the dial's two looks, the other-menu icons and the campaign badge.

#include <gtest/gtest.h>

#include "Classes/ccb/WidgetTest.h"
#include "ccb/sceneparts/CCBScenePartsButtonBig.h"
#include "ccb/sceneparts/CCBScenePartsButtonDial.h"
#include "ccb/sceneparts/CCBScenePartsButtonEtc.h"
#include "ccb/sceneparts/CCBScenePartsButtonInvisible.h"
#include "ccb/sceneparts/CCBScenePartsButtonMiddle.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "ccb/sceneparts/CCBScenePartsMessageText.h"
#include "common/CCLocalizedString.h"
#include "data/CampaignData.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"
#include "engine/textures/CCTexture2D.h"
#include "support/TestImages.h"

using namespace engine;

namespace ccb_test {
namespace {

std::vector<CCNode*> children(CCNode* node)
{
    std::vector<CCNode*> out;
    for (unsigned int i = 0; i < node->getChildrenCount(); ++i) {
        out.push_back(static_cast<CCNode*>(node->getChildren()->objectAtIndex(i)));
    }
    return out;
}

TEST_F(WidgetTest, MessagePiecesRunOnWithTheLastSpacingAndBreakLines)
{
    auto* box = CCBScenePartsMessageText::create();
    scene->addChild(box);
    box->append("A");
    box->append("B", 3);
    EXPECT_FLOAT_EQ(box->getContentSize().width, 20.f);
    box->setVisible(true);
    std::vector<CCNode*> shown = children(box);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_FLOAT_EQ(shown[1]->getPosition().x, shown[0]->getPosition().x + 10.f - 1.5f);
    box->setVisible(true);
    EXPECT_EQ(children(box).size(), 2u) << "shown again: the same pieces, laid out again";

    for (int breaks : {1, 2}) {
        box->close();
        EXPECT_TRUE(children(box).empty());
        EXPECT_FLOAT_EQ(box->getContentSize().width, 0.f);
        box->append("A");
        for (int i = 0; i < breaks; ++i) {
            box->newline();
        }
        box->append("B");
        box->setVisible(true);
        shown = children(box);
        ASSERT_EQ(shown.size(), 2u) << breaks << " line breaks are not shown";
        EXPECT_EQ(shown[1]->getPosition(), CCPoint(0, -20)) << breaks << " line breaks give one line";
    }
    box->append("C", 4);
    box->setVisible(true);
    EXPECT_EQ(children(box).size(), 2u) << "an unknown size appends nothing";
}

// A piece looked up in the string table keeps its text after the lookup of its font's file name.
TEST_F(WidgetTest, AMessagePieceFromTheStringTableKeepsItsTextPastItsFontsLookup)
{
    writeStrings("\"COSTS\" = \"Costs \";\n\"LANGUAGEFONT_SS\" = \"font/ss.fnt\";\n");
    setClearFlag(true);
    auto* box = CCBScenePartsMessageText::create();
    scene->addChild(box);
    box->append(CCLocalizedString("COSTS", ""), kMTFontSizeSS);
    box->setVisible(true);
    const std::vector<CCNode*> shown = children(box);
    ASSERT_EQ(shown.size(), 1u);
    auto* piece = dynamic_cast<CCLabelBMFont*>(shown[0]);
    ASSERT_NE(piece, nullptr);
    EXPECT_STREQ(piece->getString(), "Costs ");
    EXPECT_STREQ(piece->getFntFile(), "font/ss.fnt");
}

class PressLog : public CCBScenePartsListButtonDelegate {
public:
    void pressedListButton(CCBScenePartsListButton*) override { ++presses; }
    int presses = 0;
};

class ListButtonTest : public WidgetTest {
protected:
    // A row far below the window of a list, its control at its origin.
    template <class T>
    T* rowOutsideTheWindow(const std::string& cls)
    {
        T* row = readWidget<T>(cls, [](SceneFileWriter& file) {
            file.root().add(SceneNode("CCControlButton")
                                .member(kSceneTargetDocumentRoot, "_ccbButton")
                                .set("preferedSize", SceneValue::size(100, 40)));
        });
        row->removeFromParentAndCleanup(false);
        auto* list = CCBScenePartsListScrollView::create();
        list->setViewSize(CCSize(320, 200));
        list->setPosition(CCPoint(0, 100));
        scene->addChild(list);
        list->addChild(row);
        row->setPosition(CCPoint(0, -600));
        row->setDelegate(&log);
        return row;
    }
    PressLog log;
};

TEST_F(ListButtonTest, DialAndInvisibleRowsReportEveryPressAndMiddleOnlyInsideTheWindow)
{
    auto* middle = rowOutsideTheWindow<CCBScenePartsButtonMiddle>("CCBScenePartsButtonMiddle");
    middle->pressedButton(middle->getButtonObj(), 0);
    EXPECT_EQ(log.presses, 0);
    auto* invisible = rowOutsideTheWindow<CCBScenePartsButtonInvisible>("CCBScenePartsButtonInvisible");
    invisible->pressedButton(invisible->getButtonObj(), 0);
    EXPECT_EQ(log.presses, 1);
    auto* dial = rowOutsideTheWindow<CCBScenePartsButtonDial>("CCBScenePartsButtonDial");
    dial->pressedButton(nullptr, 0);
    EXPECT_EQ(log.presses, 2);
    EXPECT_EQ(dial->onResolveCCBCCControlSelector(dial, "pressedButton:"),
              cccontrol_selector(CCBScenePartsListButton::pressedButton));
    middle->setString("no caption bound");  // nothing to set
}

TEST_F(ListButtonTest, TheDialShowsOneLookAtATime)
{
    auto* dial = readWidget<CCBScenePartsButtonDial>("CCBScenePartsButtonDial", [](SceneFileWriter& file) {
        file.root().add(SceneNode("CCControlButton").member(kSceneTargetDocumentRoot, "m_ccbButtonSmall"));
        file.root().add(SceneNode("CCControlButton").member(kSceneTargetDocumentRoot, "m_ccbButtonBig"));
    });
    std::vector<CCNode*> looks = children(dial);
    dial->setSelect(false);
    EXPECT_TRUE(looks[0]->isVisible() && looks[1]->isVisible()) << "the flag already stored changes nothing";
    dial->setSelect(true);
    EXPECT_FALSE(looks[0]->isVisible());
    EXPECT_TRUE(looks[1]->isVisible());
    EXPECT_TRUE(dial->getSelect());
}

TEST_F(ListButtonTest, AnIconReplacesTheSixteenOfTheFile)
{
    res.write("images/menu/icon_menu_12.png", testing_support::pngBytes(8, 8));
    auto* row = readWidget<CCBScenePartsButtonEtc>("CCBScenePartsButtonEtc", [](SceneFileWriter& file) {
        SceneNode icons("CCNode");
        icons.member(kSceneTargetDocumentRoot, "_ccbIcons");
        for (int tag = 0; tag < 16; ++tag) {
            icons.add(SceneNode("CCNode").set("tag", SceneValue::integer(tag)));
        }
        file.root().add(icons);
    });
    CCNode* icons = children(row)[0];
    row->setButtonIcon(3);
    std::vector<CCNode*> shown;
    for (CCNode* icon : children(icons)) {
        if (icon->isVisible()) {
            shown.push_back(icon);
        }
    }
    ASSERT_EQ(shown.size(), 1u);
    const std::string path = static_cast<CCSprite*>(shown[0])->getTexture()->getPath();
    EXPECT_EQ(path.substr(path.find_last_of('/') + 1), "icon_menu_12.png");
    row->setButtonIcon(3);
    EXPECT_EQ(icons->getChildrenCount(), 18u) << "a second sprite on top of the first";
}

TEST_F(ListButtonTest, ACampaignBadgeShowsOnlyForARunningCampaignWithATaggedNode)
{
    for (bool tagged : {true, false}) {
        SceneFileWriter file("CCNode");
        file.root().add(SceneNode("CCNode").add(SceneNode("CCNode").set("tag", SceneValue::integer(tagged ? 99 : 7))));
        std::vector<unsigned char> bytes = file.bytes();
        res.write(tagged ? "interface/obj/CampaignPopup.ccbi" : "interface/obj/CampaignPopupUntagged.ccbi",
                  std::string(bytes.begin(), bytes.end()));
    }
    auto* big = readWidget<CCBScenePartsButtonBig>("CCBScenePartsButtonBig", [](SceneFileWriter& file) {
        file.root().add(SceneNode("CCControlButton")
                            .member(kSceneTargetDocumentRoot, "_ccbButton")
                            .set("preferedSize", SceneValue::size(200, 50)));
    });
    CampaignData campaign;
    campaign.popupFile = "interface/obj/CampaignPopup.ccbi";
    campaign.remainCount = 3;
    campaign.remainText = "days";
    big->setCampaignPopup(campaign);
    EXPECT_EQ(big->getCampaignPopup(), nullptr) << "not running";
    campaign.active = true;
    campaign.popupFile = "interface/obj/CampaignPopupUntagged.ccbi";
    big->setCampaignPopup(campaign);
    EXPECT_EQ(big->getCampaignPopup(), nullptr) << "nowhere to show the time";

    campaign.popupFile = "interface/obj/CampaignPopup.ccbi";
    big->setCampaignPopup(campaign);
    CCNode* popup = big->getCampaignPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getParent(), big->getButtonObj());
    EXPECT_EQ(popup->getPosition(), CCPoint(186, 25));
    CCNode* tagged = CCBScenePartsButtonBig::getChildByTagWithLoop(popup, 99);
    ASSERT_EQ(tagged->getChildrenCount(), 1u);
    auto* message = dynamic_cast<CCBScenePartsMessageText*>(tagged->getChildren()->objectAtIndex(0));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(std::string(static_cast<CCLabelBMFont*>(message->getChildren()->objectAtIndex(0))->getString()), "3");

    const size_t withBadge = children(big->getButtonObj()).size();
    host.advance(5.1f);  // no campaign of that type is running any more
    EXPECT_EQ(big->getCampaignPopup(), nullptr);
    EXPECT_EQ(children(big->getButtonObj()).size(), withBadge - 1) << "the badge goes with the campaign";
}

} // namespace
} // namespace ccb_test

// The monthly card: the confirmation naming the amount, confirming only marks the scene busy,
// cancel and back return to the shop through "SceneOutShop", and the payment outcomes.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/ccb/ShopFamilyTest.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/shop/CCBSceneShopMonthlyCard.h"
#include "ccb/scenebase/ConnectStatus.h"
#include "engine/ccb/SceneFileWriter.h"

namespace ccb_test {
namespace {

using namespace engine;

class MonthlyCardTest : public ShopFamilyTest {
protected:
    MonthlyCardTest()
    {
        writeStrings("\"DIALOGITEMTEXT_301_0\" = \"A card of %d gems\";\n\"DIALOGITEMTEXT_71_0\" = \"Timed out\";\n"
                     "\"DIALOGITEMTEXT_70_0\" = \"Interrupted\";\n");
        SceneFileWriter file("CCBSceneShopMonthlyCard");
        for (const char* timeline : {"SceneIn", "SceneOut", "SceneOutQuest", "SceneOutShop"}) {
            file.addSequence(timeline, 0.2f);
        }
        file.root().add(SceneNode("CCBScenePartsCaption").member(kSceneTargetDocumentRoot, "_ccbCaption"));
        writeFile("interface/scene/CCBSceneShopMonthlyCard.ccbi", file);
        writeScene("CCBSceneShop.ccbi");
    }
    CCBSceneShopMonthlyCard* openCard() { return show<CCBSceneShopMonthlyCard>("CCBSceneShopMonthlyCard.ccbi"); }
};

TEST_F(MonthlyCardTest, TheConfirmationNamesTheAmountAndConfirmingOnlyMarksTheSceneBusy)
{
    CCBSceneShopMonthlyCard* scene = openCard();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getDialog(), nullptr);
    EXPECT_EQ(itemText(scene->getDialog(), "info_1"), "A card of 100 gems");
    EXPECT_EQ(buttonNames(scene->getDialog()),
              std::vector<std::string>({"buttonMonthlyCardCancel", "buttonMonthlyCardConfirm"}));

    pressButton(scene->getDialog(), "buttonMonthlyCardConfirm");
    host.advance(0.5f);
    EXPECT_EQ(scene->getDialog(), nullptr);
    EXPECT_TRUE(scene->getConnectStatus()->getFlag());
    EXPECT_EQ(payCalls(), 0u) << "no purchase starts here";
    EXPECT_EQ(currentScene(), "CCBSceneShopMonthlyCard.ccbi");
}

TEST_F(MonthlyCardTest, CancelAndBackReturnToTheShopOnce)
{
    CCBSceneShopMonthlyCard* scene = openCard();
    ASSERT_NE(scene, nullptr);
    pressButton(scene->getDialog(), "buttonMonthlyCardCancel");
    scene->keyBackClicked();
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneShop.ccbi");
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "se_00003"), 1);
}

TEST_F(MonthlyCardTest, PaymentOutcomesClearTheBusyMarkAndNameTheirFailure)
{
    struct Case {
        int outcome;
        const char* text;  // null: no dialog
        bool clears;
    };
    const Case cases[] = {{3, nullptr, true}, {6, "Timed out", true}, {8, "Interrupted", true}, {5, nullptr, false}};
    for (const Case& c : cases) {
        CCBSceneShopMonthlyCard* scene = openCard();
        ASSERT_NE(scene, nullptr);
        pressButton(scene->getDialog(), "buttonMonthlyCardConfirm");
        host.advance(0.5f);
        scene->callbackFunc(c.outcome);
        EXPECT_TRUE(scene->getConnectStatus()->getFlag()) << "handled on the next frame";
        host.advance(0.1f);
        EXPECT_EQ(scene->getConnectStatus()->getFlag(), !c.clears) << c.outcome;
        if (c.text) {
            ASSERT_NE(scene->getDialog(), nullptr) << c.outcome;
            EXPECT_EQ(itemText(scene->getDialog(), "info_1"), c.text);
        } else {
            EXPECT_EQ(scene->getDialog(), nullptr) << c.outcome;
        }
    }
}

} // namespace
} // namespace ccb_test

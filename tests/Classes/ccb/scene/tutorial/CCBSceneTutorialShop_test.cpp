// The tutorial shop: the seven buttons with their tags and states, the count plates and badge,
// the hidden way back, and presses that change nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/FingerTouch.h"
#include "Classes/ccb/ShopFamilyTest.h"
#include "Classes/ccb/TutorialFooterParts.h"
#include "ccb/obj/CCBObjIconBadge.h"
#include "ccb/scene/tutorial/CCBSceneTutorialShop.h"
#include "ccb/sceneparts/CCBScenePartsButtonBig.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsTutorialFooter.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/labels/CCLabelTTF.h"

using namespace engine;

namespace ccb_test {
namespace {

class TutorialShopTest : public ShopFamilyTest {
protected:
    TutorialShopTest()
    {
        writeStrings("\"CCBSCENETUTORIALSHOP_107_0\" = \"Box %d/%d\";\n"
                     "\"CCBSCENETUTORIALSHOP_376_0\" = \"%d/%d\";\n"
                     "\"CCBSCENETUTORIALSHOP_448_0\" = \"Maps %d/%d\";\n");
        auto member = [](const char* cls, const char* name) {
            return SceneNode(cls).member(kSceneTargetDocumentRoot, name);
        };
        SceneFileWriter file("CCBSceneTutorialShop");
        for (const char* name : {"SceneIn", "SceneIdle", "SceneOut"}) {
            file.addSequence(name, 0.2f);
        }
        file.chain("SceneIn", "SceneIdle");
        file.autoplay("SceneIn");
        file.root().add(member("CCBScenePartsTutorialFooter", "_ccbFooter"));
        file.root().add(member("CCBFile", "_ccbCaption")
                            .set("ccbFile", SceneValue::ccbFile("interface/obj/TestCaption.ccb")));
        file.root().add(member("CCNode", "_ccbButtonNode"));
        file.root().add(member("CCBFile", "_ccbFukubikiCount")
                            .set("ccbFile", SceneValue::ccbFile("interface/obj/CCBObjIconBadge.ccb")));
        file.root().add(member("CCLabelBMFont", "_ccbMonsterCount"));
        file.root().add(member("CCBScenePartsCommonListView", "_ccbScrollView")
                            .set("contentSize", SceneValue::size(320, 275)));
        file.root().add(member("CCBScrollbarObj", "m_ccbScrollBar"));
        writeFile("interface/scene/CCBSceneTutorialShop.ccbi", file);
        SceneFileWriter caption("CCBScenePartsCaption");
        caption.root().add(member("CCControlButton", "_ccbBackButton"));
        writeFile("interface/obj/TestCaption.ccbi", caption);
        writeMenuButtonFiles();
        writeScene("CCBSceneTutorialMyPage.ccbi");
    }
    // A player with this many monsters and maps against the limits.
    void loadPlayer(int monsters, int boxMax, int maps, int boxMapMax)
    {
        std::string box;
        for (int id = 1; id <= monsters; ++id) {
            box += (id > 1 ? ", \"" : "\"") + std::to_string(id) + "\": {\"serialid\": 100000001, \"lv\": 1}";
        }
        std::string owned;
        for (int id = 1; id <= maps; ++id) {
            owned += (id > 1 ? ", \"" : "\"") + std::to_string(id) + "\": {\"serialid\": 1, \"count\": 1}";
        }
        loadSave("{\"player\": {\"usrId\": 10001, \"tutorial\": 100, \"boxMax\": " + std::to_string(boxMax) +
                 ", \"boxMapMax\": " + std::to_string(boxMapMax) + "}, \"monster\": {" + box +
                 "}, \"magicmap\": {" + owned + "}}");
    }
    CCBSceneTutorialShop* open()
    {
        CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
        CCScene* scene = manager->createScene(manager->getSceneFilePath("CCBSceneTutorialShop.ccbi"), "SceneIn", nullptr);
        if (!scene) {
            ADD_FAILURE() << "no scene";
            return nullptr;
        }
        auto* shop = dynamic_cast<CCBSceneTutorialShop*>(scene->getChildren()->objectAtIndex(0));
        bindTutorialFooterParts(shop->getTutorialFooter());
        host.runScene(scene);
        host.advance(0.5f);
        return shop;
    }
};

TEST_F(TutorialShopTest, SevenButtonsBottomUpWithTheirTagsAndOnlyTheDrawAndMapListEnabled)
{
    loadPlayer(3, 20, 1, 10);
    CCBSceneTutorialShop* shop = open();
    ASSERT_NE(shop, nullptr);
    const struct {
        int userTag;
        bool enabled;
    } rows[] = {{7, false}, {6, false}, {4, true}, {4, true}, {2, false}, {1, false}, {0, false}};
    ASSERT_EQ(shop->getMenuButtons().size(), 7u);
    for (int i = 0; i < 7; ++i) {
        CCBScenePartsButtonBig* button = shop->getMenuButtons()[i];
        EXPECT_EQ(button->getTag(), i);
        EXPECT_EQ(button->getUserTag(), rows[i].userTag) << i;
        EXPECT_EQ(button->getButtonObj()->isEnabled(), rows[i].enabled) << i;
        EXPECT_FLOAT_EQ(button->getPosition().x, 195.f);
        EXPECT_FLOAT_EQ(button->getPosition().y, 32.f + 64.f * i);
    }
    EXPECT_TRUE(shop->isListReady());
    ASSERT_NE(shop->getFriendGachaBadge(), nullptr);
    EXPECT_EQ(shop->getFriendGachaBadge()->getParent(), shop->getMenuButtons()[3]);
    EXPECT_EQ(shop->getFriendGachaBadge()->getPosition(), CCPoint(65.f, 16.f));
    EXPECT_STREQ(shop->getFukubikiCount()->getNumber()->getString(), "0");

    // No way out: the footer is off and the caption's back button is hidden and disabled.
    EXPECT_FALSE(shop->getTutorialFooter()->isMenuItemEnabled());
    ASSERT_NE(shop->getCaption(), nullptr);
    CCControlButton* back = nullptr;
    for (unsigned i = 0; i < shop->getCaption()->getChildrenCount() && !back; ++i) {
        back = dynamic_cast<CCControlButton*>(shop->getCaption()->getChildren()->objectAtIndex(i));
    }
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->isVisible());
    EXPECT_FALSE(back->isEnabled());
}

TEST_F(TutorialShopTest, CountPlatesShowTheCountsAsTheyAreEvenAboveTheLimits)
{
    const struct {
        int monsters, boxMax, maps, boxMapMax;
        const char *box, *plate, *mapPlate;
    } cases[] = {
        {3, 20, 1, 10, "Box 3/20", "3/20", "Maps 1/10"},
        {25, 20, 12, 10, "Box 25/20", "25/20", "Maps 12/10"},
        {0, 20, 0, 10, "Box 0/20", "0/20", "Maps 0/10"},
    };
    for (const auto& c : cases) {
        loadPlayer(c.monsters, c.boxMax, c.maps, c.boxMapMax);
        if (host.director()->getRunningScene()) {
            host.director()->end();
            host.tick();
        }
        CCBSceneTutorialShop* shop = open();
        ASSERT_NE(shop, nullptr);
        EXPECT_STREQ(shop->getMonsterCountLabel()->getString(), c.box);
        ASSERT_NE(shop->getMonsterPlate(), nullptr);
        ASSERT_NE(shop->getMapPlate(), nullptr);
        EXPECT_STREQ(shop->getMonsterPlate()->getString(), c.plate);
        EXPECT_STREQ(shop->getMapPlate()->getString(), c.mapPlate);
        EXPECT_EQ(shop->getMonsterPlate()->getParent(), shop->getMenuButtons()[4]);
        EXPECT_EQ(shop->getMapPlate()->getParent(), shop->getMenuButtons()[0]);
        EXPECT_EQ(shop->getMapPlate()->getPosition(), CCPoint(20.f, -22.f));
    }
}

TEST_F(TutorialShopTest, TouchingTheEnabledButtonsChangesNothing)
{
    loadPlayer(3, 20, 1, 10);
    CCBSceneTutorialShop* shop = open();
    ASSERT_NE(shop, nullptr);
    http->clearSent();
    for (int index : {2, 3}) {
        fingerOn(shop->getMenuButtons()[index]->getButtonObj(), 0.f);
        host.advance(0.5f);
        EXPECT_FALSE(shop->isLeaving()) << index;
        EXPECT_EQ(running<CCBSceneTutorialShop>(), shop) << index;
    }
    EXPECT_TRUE(http->sent().empty());
}

TEST_F(TutorialShopTest, TheBackHandlerLeavesOnceForTheTutorialHome)
{
    loadPlayer(3, 20, 1, 10);
    CCBSceneTutorialShop* shop = open();
    ASSERT_NE(shop, nullptr);
    shop->pressedBack(nullptr);
    shop->setSeneOut("CCBSceneLoading.ccbi");
    EXPECT_TRUE(shop->isLeaving());
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneTutorialMyPage.ccbi");
}

} // namespace
} // namespace ccb_test

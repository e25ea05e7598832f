// The gacha menu: the list or the full-box pop-up, and the record each press stores.

#include <gtest/gtest.h>

#include <picojson.h>

#include <algorithm>
#include <string>

#include "Classes/ccb/ShopFamilyTest.h"
#include "ccb/scene/gacha/CCBSceneGacha.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "common/KvCommon.h"
#include "data/GachaLayoutDataManager.h"
#include "engine/base/CCDictionary.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScene.h"
#include "support/TestImages.h"

using namespace engine;

namespace ccb_test {
namespace {

class GachaSceneTest : public ShopFamilyTest {
protected:
    GachaSceneTest()
    {
        SceneFileWriter file("CCBSceneGacha");
        for (const char* name : {"SceneIn", "SceneIdle", "SceneOut", "SceneOutQuest"}) {
            file.addSequence(name, 0.2f);
        }
        file.chain("SceneIn", "SceneIdle");
        auto member = [](const char* cls, const char* name) { return SceneNode(cls).member(kSceneTargetDocumentRoot, name); };
        file.root().add(member("CCBScenePartsFooter", "_ccbFooter"));
        file.root().add(member("CCBScenePartsCaption", "_ccbCaption"));
        file.root().add(member("CCBScenePartsListScrollView", "m_ccbScrollView")
                            .set("container", SceneValue::ccbFile("interface/sceneparts/TestGachaList.ccbi"))
                            .set("contentSize", SceneValue::size(320, 300)));
        file.root().add(member("CCBScrollbarObj", "m_ccbScrollBar"));
        file.root().add(member("CCNode", "_ccbGachaMessageWindow"));
        writeFile("interface/scene/CCBSceneGacha.ccbi", file);
        writeFile("interface/sceneparts/TestGachaList.ccbi", SceneFileWriter("CCBScenePartsListGacha"));
        for (const char* next : {"CCBSceneShop.ccbi", "CCBSceneGachaFriend.ccbi", "CCBSceneGachaRareWarrior.ccbi",
                                 "CCBSceneGachaCampaign.ccbi", "CCBSceneGachaBox.ccbi", "CCBSceneGachaDetail.ccbi",
                                 "CCBSceneGachaPercent.ccbi", "CCBSceneGachaInfo.ccbi",
                                 "CCBSceneShopExpansionMap.ccbi"}) {
            writeScene(next);
        }
    }
    ~GachaSceneTest() override
    {
        GachaLayoutDataManager::purgeSharedGachaLayoutManager();
        CC_SAFE_RELEASE_NULL(CCBSceneGacha::selectedGachaLayout);
    }
    CCBSceneGacha* open(int maps, int boxMapMax)
    {
        std::string magic;
        for (int i = 1; i <= maps; ++i) {
            magic += (i > 1 ? ", \"" : "\"") + std::to_string(i) + R"(": {"serialid": 1})";
        }
        loadSave(R"({"player": {"usrId": 10001, "boxMapMax": )" + std::to_string(boxMapMax) +
                 R"(}, "magicmap": {)" + magic + "}}");
        return show<CCBSceneGacha>("CCBSceneGacha.ccbi");
    }
    static void draw(CCBSceneGacha* scene, int type)
    {
        scene->pressedListGachaButoon(type, 50, "Ten", "g1", "1700000000", 2, 0, 0.9, 5, 10, 15, 7, 300, 30);
    }
    int count(const char* sound) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound)); }
};

TEST_F(GachaSceneTest, AFullMapBoxShowsThePopupAndOneFewerMapsTheList)
{
    CCBSceneGacha* scene = open(3, 3);
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getPopup(), nullptr);
    EXPECT_EQ(buttonNames(scene->getPopup()), (std::vector<std::string>{"_button_go_quest", "_button_send_monster",
                                                                        "_button_sell_map", "_button_increase_map"}));
    EXPECT_FALSE(scene->getPopup()->m_backLayerVisible);
    scene->pressedDialogButtonName("_button_increase_map");
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneShopExpansionMap.ccbi");

    scene = open(2, 3);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getPopup(), nullptr);
}

TEST_F(GachaSceneTest, DrawPressesStoreTheRecordAndOpenTheDrawOfTheirType)
{
    const struct {
        int type;
        const char* next;
        int drawSounds;
    } cases[] = {
        {0, "CCBSceneGachaFriend.ccbi", 1},
        {1, "CCBSceneGachaRareWarrior.ccbi", 1},
        {2, "CCBSceneGachaCampaign.ccbi", 0},
        {3, "CCBSceneGachaBox.ccbi", 1},
        {4, "CCBSceneGacha.ccbi", 0},
    };
    for (const auto& c : cases) {
        CCBSceneGacha* scene = open(0, 5);
        ASSERT_NE(scene, nullptr);
        sounds.clear();
        draw(scene, c.type);
        CCDictionary* layout = CCBSceneGacha::selectedGachaLayout;
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(layout->count(), 14u);
        EXPECT_EQ(layout->intForKey("buttonType", -1), c.type);
        EXPECT_EQ(layout->stringForKey("gachaid"), "g1");
        EXPECT_DOUBLE_EQ(layout->doubleForKey("ten_time_discount"), 0.9);
        EXPECT_EQ(layout->intForKey("box_gacha_max_item_count"), 30);
        EXPECT_EQ(count("se_00125"), c.drawSounds) << c.type;
        EXPECT_EQ(scene->isLeaving(), c.type != 4);
        host.advance(0.5f);
        EXPECT_EQ(currentScene(), c.next) << c.type;
    }
}

TEST_F(GachaSceneTest, DetailOddsAndBannerPressesStoreTheirRecords)
{
    CCBSceneGacha* scene = open(0, 5);
    ASSERT_NE(scene, nullptr);
    scene->pressedListDetail(4, 50, "b", "d", "N", "g4", "null", "", 0, 1.0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(CCBSceneGacha::selectedGachaLayout, nullptr) << "no detail page for type 4";
    EXPECT_FALSE(scene->isLeaving());

    scene->pressedListDetail(3, 50, "b", "d", "N", "g3", "null", "", 0, 1.0, 0, 0, 0, 0, 7, 300, 30);
    CCDictionary* detail = CCBSceneGacha::selectedGachaLayout;
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->count(), 18u);
    EXPECT_EQ(detail->intForKey("stage"), 1);
    EXPECT_EQ(detail->stringForKey("remainCount"), "null");
    EXPECT_EQ(detail->stringForKey("bannerFileName"), "b");
    scene->pressedListOffer("odds.html", "g9", "text");  // a second press while leaving
    EXPECT_EQ(CCBSceneGacha::selectedGachaLayout, detail);
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneGachaDetail.ccbi");

    scene = open(0, 5);
    ASSERT_NE(scene, nullptr);
    scene->pressedListOffer("odds.html", "g9", "text");
    CCDictionary* odds = CCBSceneGacha::selectedGachaLayout;
    ASSERT_NE(odds, nullptr);
    EXPECT_EQ(odds->count(), 3u);
    EXPECT_EQ(odds->stringForKey("oddsfile"), "odds.html");
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneGachaPercent.ccbi");

    scene = open(0, 5);
    ASSERT_NE(scene, nullptr);
    scene->pressedListBanner("lay7");
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneGachaInfo.ccbi");
    auto* parameter = dynamic_cast<CCDictionary*>(
        dynamic_cast<CCBSceneLayer*>(host.director()->getRunningScene()->getChildren()->objectAtIndex(0))
            ->getSceneParameter());
    ASSERT_NE(parameter, nullptr);
    EXPECT_EQ(parameter->stringForKey("layout_id"), "lay7");
}

// Real rows from the layout: the content is 200 points a row plus 100, and a row's press while
// the list runs on after a flick does nothing.
TEST_F(GachaSceneTest, FourRowsSizeTheListAndAPressWhileItMovesIsIgnored)
{
    KvCommon::setServerClock(1700000000);
    for (const char* cls : {"CCBScenePartsButtonDetail", "CCBScenePartsButtonFukubiki", "CCBScenePartsButtonPercent"}) {
        SceneFileWriter row(cls);
        row.root().add(SceneNode("CCControlButton").member(kSceneTargetDocumentRoot, "_ccbButton")
                           .set("preferedSize", SceneValue::size(60, 30)));
        row.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_ccbButtonText"));
        writeFile(std::string("interface/sceneparts/") + cls + ".ccbi", row);
    }
    std::string layout = "{";
    for (int i = 0; i < 4; ++i) {
        const std::string id = "g" + std::to_string(i);
        res.write("images/layout/b_" + id + ".png", testing_support::pngBytes(280, 100));
        layout += (i ? ", \"" : "\"") + std::to_string(i) + R"(": {"0": {"config": {"gacha_id": ")" + id +
                  R"(", "button_type": 1, "commence_date": 1699990000, "complete_date": 1800000000, "banner_name": "b_)" +
                  id + R"(", "button_name": "Row", "timer_text": "null", "cost": 50}}})";
    }
    picojson::value v;
    ASSERT_EQ(picojson::parse(v, layout + "}"), "");
    GachaLayoutDataManager::sharedGachaLayoutManager()->parseGachaLayoutData(v.get<picojson::object>());

    CCBSceneGacha* scene = open(0, 5);
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->getList()->getButtonNum(), 4);
    EXPECT_FLOAT_EQ(scene->getListView()->getContentSize().height, 4 * 200.f + 100.f);

    host.drag(CCPoint(160, 150), CCPoint(160, 330), 2);
    ASSERT_TRUE(scene->getListView()->getMoveFlag());
    draw(scene, 1);
    EXPECT_EQ(CCBSceneGacha::selectedGachaLayout, nullptr);
    EXPECT_FALSE(scene->isLeaving());
    host.advance(3.f);
    draw(scene, 1);
    EXPECT_TRUE(scene->isLeaving());
}

TEST_F(GachaSceneTest, BackLeadsToTheShop)
{
    CCBSceneGacha* scene = open(0, 5);
    ASSERT_NE(scene, nullptr);
    scene->keyBackClicked();
    EXPECT_EQ(count("se_00003"), 1);
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneShop.ccbi");
}

} // namespace
} // namespace ccb_test

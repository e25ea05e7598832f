// The home page's rotating banner: cue and rotation, the pager, flick and tap rules and the
// destinations a tap opens.

#include <gtest/gtest.h>

#include <picojson.h>

#include <string>
#include <vector>

#include "Classes/ccb/WidgetTest.h"
#include "ccb/scene/CCBSceneInformation.h"
#include "ccb/sceneparts/CCBScenePartsRotationBanner.h"
#include "data/BannerManager.h"
#include "data/SaveQuestInfoData.h"
#include "data/StateManager.h"
#include "engine/core/CCDirector.h"
#include "engine/sprites/CCSprite.h"
#include "support/TestImages.h"

using namespace engine;

namespace ccb_test {
namespace {

class Opened : public RotationBannerDelegate {
public:
    void eventBannerTouchEnded(const std::string& text) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

class RotationBannerTest : public WidgetTest {
protected:
    RotationBannerTest()
    {
        for (const char* name : {"point_on", "point_off", "flick_on", "flick_off"}) {
            res.write(std::string("images/layout/icon_") + name + ".png", testing_support::pngBytes(4, 4));
        }
        for (int id = 1; id <= 3; ++id) {
            res.write("images/banner/b" + std::to_string(id) + ".png", testing_support::pngBytes(10 * id, 20));
        }
        for (const char* guide : {"CCBArrowGuideLeft", "CCBArrowGuideRight"}) {
            std::vector<unsigned char> bytes = SceneFileWriter("CCNode").bytes();
            res.write(std::string("interface/obj/") + guide + ".ccbi", std::string(bytes.begin(), bytes.end()));
        }
        CCBSceneInformation::m_openInfoId = 0;
        StateManager::StateAreaQuestInfos.clear();
    }
    ~RotationBannerTest() override
    {
        BannerManager::m_banners.clear();
        StateManager::StateAreaQuestInfos.clear();
    }
    // Banners with ids 1.. and the destinations given, always running.
    static void setBanners(const std::vector<std::string>& destinations)
    {
        picojson::array list;
        for (size_t i = 0; i < destinations.size(); ++i) {
            picojson::object b;
            b["banner_id"] = picojson::value(static_cast<int64_t>(i + 1));
            b["start_time"] = picojson::value(int64_t{0});
            b["end_time"] = picojson::value(int64_t{4000000000});
            b["image_file"] = picojson::value("images/banner/b" + std::to_string(i + 1) + ".png");
            b["destination"] = picojson::value(destinations[i]);
            list.push_back(picojson::value(b));
        }
        BannerManager::sharedBannerManager()->init(list);
    }
    CCBScenePartsRotationBanner* readBanner()
    {
        SceneFileWriter file("CCBScenePartsRotationBanner");
        file.addSequence("BannerIn", 0.5f);
        file.addSequence("BannerIdle", 2.f);
        file.addSequence("BannerOut", 0.5f);
        file.chain("BannerIn", "BannerIdle").chain("BannerIdle", "BannerOut");
        for (const char* timeline : {"FlickLeft", "FlickRight", "RotationStopIn", "RotationStopIdle"}) {
            file.addSequence(timeline, 0.3f);
        }
        file.root().add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, "m_ccbBanner"));
        file.root().add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, "m_ccbBannerWillBeFlicked"));
        file.root().add(SceneNode("TouchLayer").member(kSceneTargetDocumentRoot, "m_ccbTouchLayer"));
        SceneNode pager("CCNode");
        pager.member(kSceneTargetDocumentRoot, "m_ccbPagingGroup");
        pager.add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "m_ccbNodePaging"));
        pager.add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, "m_ccbArrowLeft").set("position", SceneValue::position(20, 0)));
        pager.add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, "m_ccbArrowRight").set("position", SceneValue::position(300, 0)));
        file.root().add(pager);
        file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "m_ccbArrowGuideLeft"));
        file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "m_ccbArrowGuideRight"));
        std::vector<unsigned char> bytes = file.bytes();
        res.write("interface/sceneparts/CCBScenePartsRotationBanner.ccbi", std::string(bytes.begin(), bytes.end()));
        auto* banner = dynamic_cast<CCBScenePartsRotationBanner*>(
            CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile("interface/sceneparts/CCBScenePartsRotationBanner.ccbi"));
        if (banner) {
            scene->addChild(banner);
            banner->setDelegate(&opened);
        }
        return banner;
    }
    static std::string running(CCNode* node)
    {
        auto* manager = dynamic_cast<CCBAnimationManager*>(node->getUserObject());
        const char* name = manager ? manager->getRunningSequenceName() : nullptr;
        return name ? name : "";
    }
    static std::vector<std::string> dots(CCBScenePartsRotationBanner* banner)
    {
        std::vector<std::string> out;
        CCArray* children = banner->getNodePaging()->getChildren();
        for (unsigned int i = 0; children && i < children->count(); ++i) {
            const std::string path = static_cast<CCSprite*>(children->objectAtIndex(i))->getTexture()->getPath();
            out.push_back(path.find("point_on") != std::string::npos ? "on" : "off");
        }
        return out;
    }
    // A touch from (160, 50) moved by (dx, dy) and lifted.
    void touch(CCBScenePartsRotationBanner* banner, float dx, float dy)
    {
        banner->touchLayerBegin(CCPoint(160, 50));
        if (dx != 0 || dy != 0) {
            banner->touchLayerMove(CCPoint(160 + dx, 50 + dy));
        }
        banner->touchLayerEnd(CCPoint(160 + dx, 50 + dy));
    }

    Opened opened;
};

TEST_F(RotationBannerTest, ThreeBannersTurnWithTheirTimelinesAndALeftFlickLoopsToTheFirst)
{
    setBanners({":monster", ":shop", ":friend"});
    CCBScenePartsRotationBanner* banner = readBanner();
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->isAcceptingTaps());
    banner->cue();
    EXPECT_EQ(banner->getBannerCount(), 3);
    EXPECT_EQ(banner->getIndex(), 0) << "the first cue rotates from an empty load";
    EXPECT_EQ(running(banner), "BannerIn");
    EXPECT_EQ(dots(banner), (std::vector<std::string>{"on", "off", "off"}));
    EXPECT_FLOAT_EQ(banner->getNodePaging()->getChildByTag(1)->getPositionX(), 2 * 280.f / 4);
    EXPECT_FLOAT_EQ(banner->getArrowLeft()->getScaleX(), -1.f);
    host.advance(0.6f);
    EXPECT_TRUE(banner->isAcceptingTaps()) << "after \"BannerIn\"";
    host.advance(2.6f);
    EXPECT_EQ(banner->getIndex(), 1) << "\"BannerOut\" cues the next";
    host.advance(3.1f);
    EXPECT_EQ(banner->getIndex(), 2);
    EXPECT_EQ(banner->getShownBannerId(), 3);
    host.advance(0.6f);

    const float width = CCDirector::sharedDirector()->getWinSize().width;
    banner->touchLayerBegin(CCPoint(160, 50));
    EXPECT_EQ(banner->getGuideLeft()->getChildrenCount(), 1u) << "flick guides while the finger is down";
    const CCPoint up(160, 50 + 0.3f * CCDirector::sharedDirector()->getWinSize().height);
    banner->touchLayerMove(up);
    banner->touchLayerEnd(up);
    EXPECT_EQ(banner->getGuideLeft()->getChildrenCount(), 0u);
    EXPECT_EQ(banner->getIndex(), 2) << "an upward drag neither turns nor taps";
    EXPECT_TRUE(opened.texts.empty());
    touch(banner, -0.2f * width, 0);
    EXPECT_EQ(banner->getIndex(), 0) << "with loop the last goes on to the first";
    EXPECT_EQ(running(banner), "FlickLeft");
    EXPECT_TRUE(banner->isTurning());
    EXPECT_EQ(dots(banner), (std::vector<std::string>{"on", "off", "off"}));
    EXPECT_TRUE(opened.texts.empty()) << "a flick is no tap";
    host.advance(0.4f);
    EXPECT_FALSE(banner->isTurning());
    EXPECT_TRUE(banner->isAcceptingTaps());

    touch(banner, 0.2f * width, 0);
    EXPECT_EQ(banner->getIndex(), 2) << "a right flick goes back, looping";
    EXPECT_EQ(running(banner), "FlickRight");
}

TEST_F(RotationBannerTest, OneBannerStandsStillAndNoneHidesTheCarousel)
{
    setBanners({":monster"});
    CCBScenePartsRotationBanner* banner = readBanner();
    ASSERT_NE(banner, nullptr);
    banner->cue();
    EXPECT_EQ(running(banner), "RotationStopIn");
    EXPECT_FALSE(banner->getPagingGroup()->isVisible());
    host.advance(0.4f);
    touch(banner, -0.3f * CCDirector::sharedDirector()->getWinSize().width, 0);
    EXPECT_EQ(banner->getIndex(), 0);
    EXPECT_EQ(running(banner), "") << "a flick does not turn";
    EXPECT_TRUE(banner->isAcceptingTaps());

    setBanners({});
    banner->cue();
    EXPECT_FALSE(banner->getBanner()->isVisible());
    EXPECT_FALSE(banner->isAcceptingTaps());
    touch(banner, 0, 0);
    EXPECT_TRUE(opened.texts.empty()) << "taps are ignored until the next cue";
}

TEST_F(RotationBannerTest, ASmallMoveStillTaps)
{
    setBanners({":monster"});
    CCBScenePartsRotationBanner* banner = readBanner();
    ASSERT_NE(banner, nullptr);
    banner->cue();
    host.advance(0.4f);
    const CCSize window = CCDirector::sharedDirector()->getWinSize();
    // 10 points of 320 sideways (3.1 %) and 20 of 480 up (4.2 %, below 6 %).
    touch(banner, 10.f / 320 * window.width, 20.f / 480 * window.height);
    EXPECT_EQ(opened.texts, (std::vector<std::string>{"CCBSceneMonster.ccbi"}));
    EXPECT_EQ(sounds.back(), "se_00001");
    touch(banner, 0, 0.08f * window.height);
    EXPECT_EQ(opened.texts.size(), 1u) << "taps are off until a screen is opened or a timeline ends";
}

TEST_F(RotationBannerTest, DestinationsOpenTheirScreens)
{
    loadMaster(R"({"scenario": {"quest_data": {"10010301": {"area_id": 1001}, "30010201": {"area_id": 3001}},
                   "area_data": {"1001": {"world_id": 1}, "3001": {"world_id": 3}}}})");
    CCBScenePartsRotationBanner* banner = readBanner();
    ASSERT_NE(banner, nullptr);
    const struct {
        const char* destination;
        const char* opens;
        int infoId;
    } cases[] = {
        {":information@123", "CCBSceneInformation.ccbi", 123},
        {":information", "CCBSceneInformation.ccbi", 0},
        {":fukubiki@55", "CCBSceneInformation.ccbi", 55},
        {":login", "openStampOverview", 0},
        {":shop", "CCBSceneShop.ccbi", 0},
        {":quest", "CCBSceneQuest.ccbi", 0},
        {":quest@10010301", "CCBSceneQuest.ccbi", 0},
        {":nowhere", "", 0},
    };
    for (const auto& c : cases) {
        CCBSceneInformation::m_openInfoId = 7;
        opened.texts.clear();
        banner->toThe(c.destination);
        EXPECT_EQ(opened.texts.empty() ? "" : opened.texts.back(), std::string(c.opens)) << c.destination;
        if (std::string(c.opens) == "CCBSceneInformation.ccbi") {
            EXPECT_EQ(CCBSceneInformation::m_openInfoId, c.infoId) << c.destination;
        }
    }
    EXPECT_TRUE(StateManager::StateAreaQuestInfos.empty()) << "a world-1 quest not in the save is not preselected";

    banner->toThe(":quest@30010201");
    EXPECT_EQ(opened.texts.back(), "CCBSceneQuest.ccbi");
    ASSERT_EQ(StateManager::StateAreaQuestInfos.size(), 1u);
    const StateAreaAndQuest& chosen = *StateManager::StateAreaQuestInfos[0];
    EXPECT_EQ(chosen.worldId, 3);
    EXPECT_EQ(chosen.areaId, 3001);
    EXPECT_EQ(chosen.questId, 30010201);
    EXPECT_EQ(chosen.questIndex, 1);
    EXPECT_TRUE(chosen.directAccess);
    SaveQuestInfoData info;
    save()->getQuestInfoData(&info);
    EXPECT_EQ(info.quest, 30010201);
    EXPECT_EQ(info.area, 3001);

    banner->setDelegate(nullptr);
    opened.texts.clear();
    banner->toThe(":shop");
    EXPECT_TRUE(opened.texts.empty());
    banner->toThe("http://example.com/news");
    EXPECT_TRUE(banner->isAcceptingTaps()) << "a web link opens without a delegate";
}

} // namespace
} // namespace ccb_test

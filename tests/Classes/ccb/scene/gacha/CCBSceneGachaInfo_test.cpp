// The gacha information pages: wrap copies and their jumps, dots and arrows, the draw button
// by the layout's button type, and layouts with one monster or none.

#include <gtest/gtest.h>

#include <picojson.h>

#include <string>

#include "Classes/ccb/ShopFamilyTest.h"
#include "CCScrollLayer/CCScrollLayer.h"
#include "ccb/scene/gacha/CCBSceneGachaInfo.h"
#include "data/GachaLayoutDataManager.h"
#include "engine/base/CCDictionary.h"
#include "engine/extensions/CCControl.h"
#include "engine/platform/CCFileUtils.h"
#include "support/TestPaths.h"

using namespace engine;

namespace ccb_test {
namespace {

class GachaInfoTest : public ShopFamilyTest {
protected:
    GachaInfoTest()
    {
        CCFileUtils::sharedFileUtils()->setSearchPaths({res.path(), testing_support::packDir() + "/Published-iOS-EN/"});
        for (const char* next : {"CCBSceneGacha", "CCBSceneGachaFriend", "CCBSceneGachaRareWarrior"}) {
            writeScene(std::string(next) + ".ccbi");
        }
    }
    ~GachaInfoTest() override { GachaLayoutDataManager::sharedGachaLayoutManager()->clear(); }
    // One group holding an unrelated layout and "g1" with the given thumbnails.
    static void setLayout(int buttonType, int thumbnails)
    {
        std::string list;
        for (int i = 0; i < thumbnails; ++i) {
            list += (i ? ", " : "") + std::string(R"({"position": )") + std::to_string(i + 1) +
                    R"(, "serialid": "1000000)" + std::to_string(i + 1) + R"("})";
        }
        const std::string json = R"({"1": {"a": {"config": {"gacha_id": "g0", "button_type": 1},
                                            "thumbnail": [{"position": 1, "serialid": "9"}]},
                                      "b": {"config": {"gacha_id": "g1", "button_type": )" +
                                 std::to_string(buttonType) + R"(}, "thumbnail": [)" + list + "]}}}";
        picojson::value v;
        ASSERT_TRUE(picojson::parse(v, json).empty());
        GachaLayoutDataManager::sharedGachaLayoutManager()->parseGachaLayoutData(v.get<picojson::object>());
    }
    CCBSceneGachaInfo* open(const char* layoutId = "g1")
    {
        return show<CCBSceneGachaInfo>("CCBSceneGachaInfo.ccbi", "SceneIn", 0.5f,
                                       CCBSceneGachaInfo::createParameterFromLayoutId(layoutId));
    }
    static std::string dotState(CCNode* dot)
    {
        auto* timelines = dynamic_cast<CCBAnimationManager*>(dot->getUserObject());
        if (!timelines) {
            return "";
        }
        return timelines->getRunningSequenceName() ? timelines->getRunningSequenceName()
                                                   : timelines->getLastCompletedSequenceName();
    }
    static std::string dots(CCBSceneGachaInfo* scene)
    {
        std::string states;
        for (CCNode* dot : scene->getDots()) {
            states += (states.empty() ? "" : " ") + dotState(dot);
        }
        return states;
    }
    static std::string arrows(CCBSceneGachaInfo* scene)
    {
        return std::string(scene->getArrowL()->isVisible() && scene->getLeft()->isVisible() ? "L" : "-") +
               (scene->getArrowR()->isVisible() && scene->getRight()->isVisible() ? "R" : "-");
    }
};

TEST_F(GachaInfoTest, ThreeMonstersGiveFivePagesThreeDotsAndAStartOnTheFirstRealPage)
{
    setLayout(1, 3);
    CCBSceneGachaInfo* scene = open();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getPageCount(), 5);
    EXPECT_EQ(scene->getCurrentPage(), 1);
    ASSERT_NE(scene->getScrollLayer(), nullptr);
    EXPECT_EQ(scene->getScrollLayer()->getTotalScreens(), 5u);
    EXPECT_EQ(scene->getScrollLayer()->getCurrentScreen(), 1u);
    EXPECT_EQ(scene->getScrollLayer()->getTag(), CCBSceneGachaInfo::kScrollLayerTag);
    ASSERT_EQ(scene->getDots().size(), 3u);
    const float xs[] = {-22.f, -7.f, 8.f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(scene->getDots()[i]->getPositionX(), xs[i]);
        EXPECT_EQ(scene->getDots()[i]->getTag(), i);
    }
    EXPECT_EQ(dots(scene), "On Off Off");
    EXPECT_EQ(arrows(scene), "LR");
}

TEST_F(GachaInfoTest, LandingOnACopyJumpsToThePageItCopies)
{
    setLayout(1, 3);
    CCBSceneGachaInfo* scene = open();
    ASSERT_NE(scene, nullptr);
    host.drag(CCPoint(60, 250), CCPoint(260, 250));  // towards the previous page
    host.advance(0.5f);
    EXPECT_EQ(scene->getCurrentPage(), 3) << "the copy of the last page gives way to the last page";
    EXPECT_EQ(scene->getScrollLayer()->getCurrentScreen(), 3u);
    EXPECT_EQ(dots(scene), "Off Off On");
    EXPECT_EQ(arrows(scene), "LR");

    scene->pressedNextCharacter();
    scene->pressedNextCharacter();  // ignored while the pages move
    host.advance(0.5f);
    EXPECT_EQ(scene->getCurrentPage(), 1);
    EXPECT_EQ(scene->getScrollLayer()->getCurrentScreen(), 1u);
    EXPECT_EQ(dots(scene), "On Off Off");

    host.drag(CCPoint(160, 100), CCPoint(10, 100));  // below the swipe area
    host.advance(0.5f);
    EXPECT_EQ(scene->getCurrentPage(), 1);
}

TEST_F(GachaInfoTest, TheDrawButtonLeadsByButtonTypeAndCampaignAndBoxStay)
{
    const struct {
        int buttonType;
        const char* next;
    } cases[] = {
        {0, "CCBSceneGachaFriend.ccbi"},
        {1, "CCBSceneGachaRareWarrior.ccbi"},
        {9, "CCBSceneGachaRareWarrior.ccbi"},
        {2, nullptr},
        {3, nullptr},
    };
    for (const auto& c : cases) {
        setLayout(c.buttonType, 2);
        CCBSceneGachaInfo* scene = open();
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->getPageCount(), 4);
        sounds.clear();
        scene->pressedGacha();
        EXPECT_EQ(scene->isLeaving(), c.next != nullptr) << c.buttonType;
        host.advance(0.5f);
        if (c.next) {
            EXPECT_EQ(sounds, std::vector<std::string>{"se_00001"});
            EXPECT_EQ(currentScene(), c.next);
        } else {
            EXPECT_TRUE(sounds.empty());
            EXPECT_EQ(currentScene(), "CCBSceneGachaInfo.ccbi");
        }
    }
}

TEST_F(GachaInfoTest, OneMonsterIsOnePageThatNothingLeavesAndAnUnknownLayoutHasNone)
{
    setLayout(0, 1);
    CCBSceneGachaInfo* scene = open();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getPageCount(), 1);
    EXPECT_EQ(scene->getCurrentPage(), 0);
    EXPECT_EQ(scene->getScrollLayer()->getTotalScreens(), 1u);
    EXPECT_EQ(dots(scene), "On");
    EXPECT_EQ(arrows(scene), "--");
    for (const auto& swipe : {std::make_pair(60.f, 260.f), std::make_pair(260.f, 60.f)}) {
        host.drag(CCPoint(swipe.first, 250), CCPoint(swipe.second, 250));
        host.advance(0.5f);
        EXPECT_EQ(scene->getCurrentPage(), 0);
        EXPECT_EQ(scene->getScrollLayer()->getCurrentScreen(), 0u);
    }
    scene->pressedPrevCharacter();
    scene->pressedNextCharacter();
    host.advance(0.5f);
    EXPECT_EQ(scene->getCurrentPage(), 0);
    EXPECT_EQ(arrows(scene), "--");

    scene = open("missing");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getPageCount(), 0);
    EXPECT_EQ(scene->getScrollLayer(), nullptr);
    EXPECT_TRUE(scene->getDots().empty());
    EXPECT_EQ(arrows(scene), "--");
    scene->pressedNextCharacter();
    scene->pressedGacha();
    EXPECT_FALSE(scene->isLeaving());
    sounds.clear();
    scene->keyBackClicked();
    host.advance(0.5f);
    EXPECT_EQ(sounds, std::vector<std::string>{"se_00003"});
    EXPECT_EQ(currentScene(), "CCBSceneGacha.ccbi");
}

} // namespace
} // namespace ccb_test

// The gacha direction: the machine and intro by draw kind, the trigger freed by the intro's
// end, and the machine's end leading on for friend and gem draws only.

#include <gtest/gtest.h>

#include <string>

#include "Classes/ccb/ShopFamilyTest.h"
#include "ccb/scene/gacha/CCBSceneGachaDirection.h"
#include "data/GachaResultData.h"
#include "engine/platform/CCFileUtils.h"
#include "support/TestPaths.h"

using namespace engine;

namespace ccb_test {
namespace {

class GachaDirectionTest : public ShopFamilyTest {
protected:
    GachaDirectionTest()
    {
        CCFileUtils::sharedFileUtils()->setSearchPaths({res.path(), testing_support::packDir() + "/Published-iOS-EN/"});
        for (const char* next : {"CCBSceneGachaFriendResult", "CCBSceneGetWarriorDirection", "CCBSceneMyPage"}) {
            writeScene(std::string(next) + ".ccbi");
        }
    }
    ~GachaDirectionTest() override { GachaResultData::initGachaState(-1, 0, 0); }
    CCBSceneGachaDirection* open(int kind)
    {
        GachaResultData::initGachaState(kind, 1, 1);
        GachaMapData map;
        map.serialid = 15;
        GachaResultData::mapDataList.push_back(map);
        return show<CCBSceneGachaDirection>("CCBSceneGachaDirection.ccbi", "SceneIn", 0.1f);
    }
    // The intro ends, then the trigger is dragged down and the machine's action plays out.
    void pull()
    {
        host.advance(1.f);
        host.drag(CCPoint(160, 300), CCPoint(160, 200));
        host.advance(2.f);
    }
};

TEST_F(GachaDirectionTest, TheIntroFreesTheTriggerAndAGemDrawLeadsToThePresentation)
{
    CCBSceneGachaDirection* scene = open(1);
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getMachine(), nullptr);
    ASSERT_NE(scene->getIntro(), nullptr);
    EXPECT_EQ(scene->getMachine()->getStageNo(), 1);
    EXPECT_FALSE(scene->getMachine()->isTouchEnable());
    EXPECT_TRUE(scene->getIntro()->isVisible());
    host.drag(CCPoint(160, 300), CCPoint(160, 200));
    EXPECT_FALSE(scene->getMachine()->isActing()) << "no pull during the intro";
    host.advance(1.f);
    EXPECT_FALSE(scene->getIntro()->isVisible());
    EXPECT_TRUE(scene->getMachine()->isTouchEnable());
    host.drag(CCPoint(160, 300), CCPoint(160, 200));
    EXPECT_TRUE(scene->getMachine()->isActing());
    host.advance(2.f);
    EXPECT_EQ(currentScene(), "CCBSceneGetWarriorDirection.ccbi");
}

TEST_F(GachaDirectionTest, TheMachinesEndLeadsOnByDrawKindAndBoxAndCampaignStay)
{
    const struct {
        int kind;
        const char* next;
    } cases[] = {
        {0, "CCBSceneGachaFriendResult.ccbi"},
        {2, nullptr},
        {3, nullptr},
    };
    for (const auto& c : cases) {
        CCBSceneGachaDirection* scene = open(c.kind);
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(scene->getMachine(), nullptr) << c.kind;
        pull();
        if (c.next) {
            EXPECT_EQ(currentScene(), c.next);
            continue;
        }
        EXPECT_FALSE(scene->isLeaving()) << c.kind;
        EXPECT_EQ(currentScene(), "CCBSceneGachaDirection.ccbi");
        scene->pressedFooterMenu(reinterpret_cast<CCObject*>(const_cast<char*>("CCBSceneMyPage.ccbi")));
        host.advance(0.5f);
        EXPECT_EQ(currentScene(), "CCBSceneMyPage.ccbi");
    }
}

} // namespace
} // namespace ccb_test

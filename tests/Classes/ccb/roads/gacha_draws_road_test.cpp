// The friend-point, campaign and box draws against the local game server: each runs from the
// gacha menu through its requests to its result scene, and a paid box refill reopens the box.

#include <gtest/gtest.h>

#include <string>

#include "Classes/ccb/SceneServerTest.h"
#include "ccb/scene/gacha/CCBSceneGacha.h"
#include "ccb/scene/gacha/CCBSceneGachaBox.h"
#include "ccb/scene/gacha/CCBSceneGachaBoxResult.h"
#include "ccb/scene/gacha/CCBSceneGachaCampaign.h"
#include "ccb/scene/gacha/CCBSceneGachaFriend.h"
#include "ccb/scene/gacha/CCBSceneGachaFriendResult.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "common/KvSettings.h"
#include "data/GachaResultData.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePlayerData.h"
#include "engine/base/CCArray.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScene.h"
#include "platform/android/AndroidPay.h"
#include "shell/PublisherSdk.h"

using namespace engine;

namespace ccb_test {
namespace {

class GachaDrawsRoadTest : public SceneServerTest {
protected:
    void SetUp() override
    {
        SceneServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        useServerFixtures();
        AndroidPay::registerEntryPoints();
        save()->setFirstTutorialState(FIRST_TUTORIAL_GACHA_STATE, 100);
        KvSettings::set(KvSetting::PublisherAppId, int64_t{100023});
        KvSettings::set(KvSetting::PublisherItemId, int64_t{6666});
        CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
        host.runScene(manager->createScene(manager->getSceneFilePath("CCBSceneGacha.ccbi"), "SceneIn", nullptr));
        host.advance(0.5f);
    }
    static std::string current() { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
    template <class T> static T* running()
    {
        CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
        return scene && scene->getChildrenCount() > 0 ? dynamic_cast<T*>(scene->getChildren()->objectAtIndex(0))
                                                      : nullptr;
    }
    template <class T> T* reach(const char* file)
    {
        EXPECT_TRUE(waitFor([file] { return current() == file; })) << file;
        host.advance(0.5f);
        return running<T>();
    }
    std::string log() { return server.command(R"({"cmd": "log"})"); }
    SavePlayerData player()
    {
        SavePlayerData p;
        save()->getPlayerData(&p);
        return p;
    }
    // The gacha menu's row of that kind pressed.
    void pressRow(int buttonType, int cost, const char* gachaId, int boxItems = 0)
    {
        auto* menu = running<CCBSceneGacha>();
        ASSERT_NE(menu, nullptr);
        menu->pressedListGachaButoon(buttonType, cost, "Draw", gachaId, "", 0, buttonType == 2 ? 6 : 0, 1.0, 10, 20, 30,
                                     boxItems, 100, 30);
    }
    // Taps the staging through to the map result.
    void tapThroughStaging()
    {
        host.advance(1.2f);
        host.tap(CCPoint(160, 240));
        host.advance(0.2f);
        host.tap(CCPoint(160, 240));
    }
};

TEST_F(GachaDrawsRoadTest, AFriendPointDrawReachesTheMapResult)
{
    const int points = player().friendPt;
    const int maps = save()->getExtraQuestDataNum();
    pressRow(0, 200, "f1");
    auto* draw = reach<CCBSceneGachaFriend>("CCBSceneGachaFriend.ccbi");
    ASSERT_NE(draw, nullptr);
    EXPECT_EQ(draw->getDrawableCount(), points / 200);
    draw->pressedDialogButtonName("gacha_button_ok");
    ASSERT_TRUE(waitFor([] { return current() == "CCBSceneGachaFriendStage.ccbi"; }));
    tapThroughStaging();
    ASSERT_TRUE(waitFor([] { return current() == "CCBSceneGachaFriendResult.ccbi"; }));
    const std::string checked = log();
    EXPECT_EQ(checked.find("refused"), std::string::npos) << checked;
    EXPECT_NE(checked.find(R"("gacha":"friend")"), std::string::npos) << checked;
    EXPECT_EQ(player().friendPt, points - 200);
    EXPECT_EQ(save()->getExtraQuestDataNum(), maps + 1);
    EXPECT_EQ(GachaResultData::type, 0);
}

TEST_F(GachaDrawsRoadTest, ACampaignDrawReachesTheMapResult)
{
    const SavePlayerData before = player();
    pressRow(2, 5, "c1");
    auto* draw = reach<CCBSceneGachaCampaign>("CCBSceneGachaCampaign.ccbi");
    ASSERT_NE(draw, nullptr);
    draw->pressedDialogButtonName("gacha_button_ok");
    ASSERT_TRUE(waitFor([] { return current() == "CCBSceneGachaRareStage.ccbi"; }));
    tapThroughStaging();
    ASSERT_TRUE(waitFor([] { return current() == "CCBSceneGachaFriendResult.ccbi"; }));
    const std::string checked = log();
    EXPECT_EQ(checked.find("refused"), std::string::npos) << checked;
    const SavePlayerData after = player();
    EXPECT_EQ(after.stone + after.fstone, before.stone + before.fstone - 5);
}

TEST_F(GachaDrawsRoadTest, ABoxDrawReachesItsResultAndAPaidRefillReopensTheBox)
{
    pressRow(3, 1, "b1", 12);
    auto* box = reach<CCBSceneGachaBox>("CCBSceneGachaBox.ccbi");
    ASSERT_NE(box, nullptr);
    box->pressedDialogButtonName("gacha_button_ok");  // the fixture's first prize: gold
    auto* result = reach<CCBSceneGachaBoxResult>("CCBSceneGachaBoxResult.ccbi");
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(player().coin, 15200 + 1000);
    ASSERT_TRUE(waitFor([result] { return result->isInputReady(); }));
    result->pressedLeft(nullptr, CCControlEventTouchUpInside);
    box = reach<CCBSceneGachaBox>("CCBSceneGachaBox.ccbi");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getBoxItemCount(), 11);

    // The refill costs more gems than the player has: the payment first, then the refill.
    box->pressedDialogButtonName("gacha_button_reset");
    shell::PublisherSdk::firePayFinished(500);
    ASSERT_TRUE(waitFor([] { return current() == "CCBSceneGacha.ccbi"; }));
    host.advance(0.5f);
    pressRow(3, 1, "b1", 11);
    box = reach<CCBSceneGachaBox>("CCBSceneGachaBox.ccbi");
    ASSERT_NE(box, nullptr);
    box->pressedDialogButtonName("gacha_button_reset");
    box->pressedDialogButtonName("gacha_reset_confirm_button_yes");
    ASSERT_TRUE(waitFor([this] { return log().find("box_gacha_reset") != std::string::npos; }));
    ASSERT_TRUE(waitFor([&] { return running<CCBSceneGachaBox>() && running<CCBSceneGachaBox>() != box; }));
    host.advance(0.5f);
    EXPECT_EQ(running<CCBSceneGachaBox>()->getBoxItemCount(), 30);
    const std::string checked = log();
    EXPECT_EQ(checked.find("refused"), std::string::npos) << checked;
}

} // namespace
} // namespace ccb_test

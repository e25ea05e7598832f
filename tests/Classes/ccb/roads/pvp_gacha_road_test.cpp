// The prize box against the local game server: from the league top into the box, a draw of
// three through the stage to the result, the emptied box reset, and a second draw from the
// right button; the server's box and points follow, and only the prizes that do not come by
// letter reach the saved player.

#include <gtest/gtest.h>

#include "Classes/ccb/SceneServerTest.h"
#include "battle/pvp/PvpGachaManager.h"
#include "battle/pvp/PvpMessageManager.h"
#include "battle/pvp/PvpRankLeagueInfoManager.h"
#include "battle/pvp/PvpRewardManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBObjButtonXL.h"
#include "ccb/scene/pvp/CCBScenePvpDailyBattleMenu.h"
#include "ccb/scene/pvp/CCBScenePvpGachaMenu.h"
#include "ccb/scene/pvp/CCBScenePvpGachaResult.h"
#include "ccb/scene/pvp/CCBScenePvpGachaStage.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsListPvpGacha.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "ccb/sceneparts/CCBScenePartsButtonPvpFukubikiReset.h"
#include "ccb/sceneparts/CCBScenePartsPvpGachaMenuItem.h"
#include "data/SavePlayerData.h"
#include "engine/core/CCScene.h"
#include "engine/core/CCTouchInput.h"
#include "engine/extensions/CCControlButton.h"

namespace ccb_test {
namespace {

using namespace engine;

class PrizeBoxRoadTest : public SceneServerTest {
protected:
    void TearDown() override
    {
        PvpGachaManager* gacha = PvpGachaManager::createInstance();
        gacha->setResultReardDataList(picojson::object());
        gacha->initReardDataList();
        PvpSetupManager::deleteInstance();
        PvpRankLeagueInfoManager::deleteInstance();
        PvpGachaManager::deleteInstance();
        PvpRewardManager::deleteInstance();
        PvpMessageManager::deleteInstance();
        SceneServerTest::TearDown();
    }
    template <class T> static T* running()
    {
        CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
        return scene && scene->getChildrenCount() > 0
                   ? dynamic_cast<T*>(static_cast<CCNode*>(scene->getChildren()->objectAtIndex(0)))
                   : nullptr;
    }
    SavePlayerData player()
    {
        SavePlayerData p;
        save()->getPlayerData(&p);
        return p;
    }
    // A full pull of the handle once the stage takes it; true when the result scene follows.
    bool pullThrough()
    {
        if (!waitFor([] {
                auto* stage = running<CCBScenePvpGachaStage>();
                return stage && stage->getHandleState() == 1;
            })) {
            return false;
        }
        TouchInput::began(1, CCPoint(250.f, 300.f));
        host.tick();
        TouchInput::moved(1, CCPoint(250.f, 100.f));
        host.tick();
        TouchInput::ended(1, CCPoint(250.f, 100.f));
        return waitFor([] {
            auto* result = running<CCBScenePvpGachaResult>();
            return result && result->getInputState() == CCBScenePvpGachaResult::kInputReady;
        });
    }
    bool waitForDrawDialog()
    {
        return waitFor([] {
            auto* menu = running<CCBScenePvpGachaMenu>();
            return menu && menu->getDrawDialog() && menu->getDrawDialog()->getState() == DialogObj::kOpen;
        });
    }
};

TEST_F(PrizeBoxRoadTest, DrawsEmptyTheBoxWhichIsResetAndDrawnAgain)
{
    useServerFixtures();
    const SavePlayerData before = player();
    PvpSetupManager::createInstance();
    CCBSceneManager::sharedCCBSceneManager()->openScene("pvp/CCBScenePvpDailyBattleMenu.ccbi", "SceneIn", nullptr);
    ASSERT_TRUE(waitFor([] {
        auto* top = running<CCBScenePvpDailyBattleMenu>();
        return top && top->getMenuButton(CCBScenePvpDailyBattleMenu::kGachaRow);
    }));
    auto* top = running<CCBScenePvpDailyBattleMenu>();
    ASSERT_TRUE(waitFor([top] { return !top->isBusy() && top->isTouchEnabled(); }));
    top->pressedButton(top->getMenuButton(CCBScenePvpDailyBattleMenu::kGachaRow), 0);
    ASSERT_TRUE(waitFor([] {
        auto* menu = running<CCBScenePvpGachaMenu>();
        auto* list = menu ? dynamic_cast<CCBScenePartsListPvpGacha*>(menu->getListView()->getContainer()) : nullptr;
        return list && list->getRow(0) && menu->isTouchEnabled();
    }));
    EXPECT_EQ(PvpGachaManager::getInstance()->getPvpGachaPoint(), 600);
    EXPECT_EQ(PvpGachaManager::getInstance()->getContentLeftNum(), 3);

    auto* menu = running<CCBScenePvpGachaMenu>();
    auto* row = dynamic_cast<CCBScenePartsListPvpGacha*>(menu->getListView()->getContainer())->getRow(0);
    row->pressedListButton(row->getDrawButton());
    ASSERT_TRUE(waitForDrawDialog());
    menu = running<CCBScenePvpGachaMenu>();
    ASSERT_EQ(buttonNames(menu->getDrawDialog()), (std::vector<std::string>{"draw_one_yes", "draw_ten_yes"}));
    pressButton(menu->getDrawDialog(), "draw_ten_yes");
    ASSERT_TRUE(pullThrough());
    EXPECT_EQ(PvpGachaManager::getInstance()->getResultRewardData().size(), 3u);
    EXPECT_TRUE(PvpGachaManager::getInstance()->getIsEmptyBox());
    EXPECT_EQ(PvpGachaManager::getInstance()->getPvpGachaPoint(), 300);
    EXPECT_EQ(player().coin, before.coin + 500) << "the gold by letter is not added";
    EXPECT_EQ(player().friendPt, before.friendPt + 20);

    running<CCBScenePvpGachaResult>()->pressedRight(nullptr, 0);
    ASSERT_TRUE(waitFor([] {
        auto* result = running<CCBScenePvpGachaResult>();
        return result && result->getResetNotice() && result->getResetNotice()->getState() == DialogObj::kOpen;
    }));
    pressButton(running<CCBScenePvpGachaResult>()->getResetNotice(), "reset_ok");
    ASSERT_TRUE(waitForDrawDialog()) << "the reset box, straight into the draw dialog";
    EXPECT_EQ(PvpGachaManager::getInstance()->getContentLeftNum(), 3);
    pressButton(running<CCBScenePvpGachaMenu>()->getDrawDialog(), "draw_one_yes");
    ASSERT_TRUE(pullThrough());
    EXPECT_EQ(PvpGachaManager::getInstance()->getResultRewardData().size(), 1u);
    EXPECT_EQ(PvpGachaManager::getInstance()->getPvpGachaPoint(), 200);
    EXPECT_EQ(PvpGachaManager::getInstance()->getContentLeftNum(), 2);
    EXPECT_EQ(player().coin, before.coin + 1000);
    EXPECT_EQ(player().friendPt, before.friendPt + 20);
    // The server's state took the same prizes.
    const std::string state = server.command(R"({"cmd":"player","usrId":"10001"})");
    for (const std::string& kept : {"\"coin\":" + std::to_string(before.coin + 1000) + ",",
                                   "\"friendPt\":" + std::to_string(before.friendPt + 20) + ","}) {
        EXPECT_NE(state.find(kept), std::string::npos) << kept << "\n" << state;
    }

    const std::string log = server.command("{\"cmd\":\"log\"}");
    for (const char* path : {"pvp/gacha/get_summary", "pvp/gacha/execbox", "pvp/gacha/exec_box_reset"}) {
        EXPECT_NE(log.find(path), std::string::npos) << path;
    }
    EXPECT_EQ(log.find("\"refused\""), std::string::npos) << log;
}

} // namespace
} // namespace ccb_test

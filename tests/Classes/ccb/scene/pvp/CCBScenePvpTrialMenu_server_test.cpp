// The PvP top menu and the total record over the sample pack against the local game server:
// the footer's PvP tab, the three checked requests, the fixture's rows and banner, the totals
// and their reset.

#include <gtest/gtest.h>

#include "Classes/ccb/SceneServerTest.h"
#include "battle/pvp/PvpEndlessBattleInfoManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBObjButtonXL.h"
#include "ccb/scene/pvp/CCBScenePvpRecord.h"
#include "ccb/scene/pvp/CCBScenePvpTrialMenu.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsPvpCampaignMenuItem.h"
#include "ccb/sceneparts/CCBScenePartsPvpRecord.h"
#include "data/KvSaveDataManager.h"
#include "engine/core/CCScene.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"

namespace ccb_test {
namespace {

using namespace engine;

class PvpMenuServerTest : public SceneServerTest {
protected:
    void SetUp() override
    {
        SceneServerTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        useServerFixtures();
        save()->setFirstTutorialState(FIRST_TUTORIAL_PVP, 30);
        writeScene("CCBSceneTestHome.ccbi");
    }
    void TearDown() override
    {
        PvpSetupManager::deleteInstance();
        PvpEndlessBattleInfoManager::deleteInstance();
        SceneServerTest::TearDown();
    }
    template <class T>
    T* running()
    {
        CCScene* scene = host.director()->getRunningScene();
        return scene && scene->getChildrenCount() > 0
                   ? dynamic_cast<T*>(static_cast<CCNode*>(scene->getChildren()->objectAtIndex(0)))
                   : nullptr;
    }
};

TEST_F(PvpMenuServerTest, TheFooterOpensTheMenuAndTheRecordShowsThenClearsTheTotals)
{
    TestScene* home = runScene("CCBSceneTestHome.ccbi");
    ASSERT_NE(home, nullptr);
    ASSERT_NE(home->footer(), nullptr);
    home->footer()->setMenuItemEnabled(true);
    home->footer()->pressedPvp(nullptr);
    ASSERT_TRUE(waitFor([&] {
        auto* menu = running<CCBScenePvpTrialMenu>();
        return menu && (menu->isReady() || menu->isConnectionErrorDialogOpen());
    }));
    auto* menu = running<CCBScenePvpTrialMenu>();
    ASSERT_TRUE(menu->isReady()) << "every request passed the server's checks";
    std::vector<int> ids;
    for (const auto& item : menu->getMenuItems()) {
        ids.push_back(item.itemId);
    }
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 3, 4})) << "the fixture's endless event is open";
    ASSERT_NE(menu->getBannerRow(), nullptr);
    // The fixture's running ranking takes the banner before its running campaign.
    EXPECT_EQ(menu->getBannerRow()->getBannerFile(), "images/layout/banner_pvp_ranking_01.png");
    ASSERT_NE(PvpSetupManager::getInstance(), nullptr);
    EXPECT_EQ(PvpSetupManager::getInstance()->pvpEnableList, (std::vector<int>{1, 2, 6}));

    menu->pressedButton(menu->getRowButton(4)->getButton(), 0);
    const auto recordShown = [&] {
        auto* record = running<CCBScenePvpRecord>();
        return record && (record->getPanel() || record->isConnectionErrorDialogOpen());
    };
    ASSERT_TRUE(waitFor(recordShown));
    auto* record = running<CCBScenePvpRecord>();
    ASSERT_NE(record->getPanel(), nullptr);
    const auto& rows = record->getRows();
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].winCount, 16);
    EXPECT_EQ(rows[0].loseCount, 8);
    EXPECT_EQ(rows[3].winCount, 3);
    EXPECT_EQ(rows[4].winCount, 4);

    record->getPanel()->pressedReset(nullptr, 0);
    ASSERT_TRUE(waitFor([&] { return record->getConfirmDialog() && record->getConfirmDialog()->isOpen(); }));
    settle();
    pressButton(record->getConfirmDialog(), "yes");
    ASSERT_TRUE(waitFor([&] {
        auto* again = running<CCBScenePvpRecord>();
        return again && again != record && (again->getPanel() || again->isConnectionErrorDialogOpen());
    }));
    auto* again = running<CCBScenePvpRecord>();
    ASSERT_EQ(again->getRows().size(), 3u);
    for (const auto& row : again->getRows()) {
        EXPECT_EQ(row.winCount + row.loseCount, 0) << row.battleKind;
    }
}

// A player whose own fixtures hold "first_pvp" 20: the endless explanation plays, and the server
// takes the 30 that its end sends.
TEST_F(PvpMenuServerTest, APlayerPastThePvpExplanationHearsTheEndlessOne)
{
    using testing_support::readTextFile;
    using testing_support::sourceDir;
    for (const char* file : {"replies.json", "master.json", "savedata.json"}) {
        std::string text = readTextFile(sourceDir() + "/server/fixtures/" + file);
        if (std::string(file) == "savedata.json") {
            const std::string was = "\"first_pvp\": 0";
            ASSERT_NE(text.find(was), std::string::npos);
            text.replace(text.find(was), was.size(), "\"first_pvp\": 20");
            loadSave(text);
        }
        res.write("fixtures20/" + std::string(file), text);
    }
    server.stop();
    ASSERT_TRUE(server.startScript("game/server.js", {"--settings", host.writable().file("server-settings.json"),
                                                      "--fixtures", res.file("fixtures20")}));
    KvSettings::set(KvSetting::ServerDomain, server.domain());

    CCBSceneManager::sharedCCBSceneManager()->openScene(CCBScenePvpTrialMenu::kFile, nullptr, nullptr);
    ASSERT_TRUE(waitFor([&] {
        auto* menu = running<CCBScenePvpTrialMenu>();
        return menu && (menu->getNavigator() || menu->isReady() || menu->isConnectionErrorDialogOpen());
    }));
    auto* menu = running<CCBScenePvpTrialMenu>();
    ASSERT_NE(menu->getNavigator(), nullptr);
    EXPECT_EQ(menu->getNavigator()->getNowMessage(), CCBScenePvpTrialMenu::kEndlessMessage);
    for (int page = 0; page < 10 && !menu->isScheduled(schedule_selector(CCBScenePvpTrialMenu::explanationEnd));
         ++page) {
        menu->ccTouchBegan(nullptr, nullptr);
    }
    ASSERT_TRUE(waitFor([&] { return menu->isReady(); }));
    EXPECT_EQ(save()->getFirstTutorialState(FIRST_TUTORIAL_PVP), 30);
    const std::string log = server.command(R"({"cmd":"log"})");
    EXPECT_NE(log.find("\"first_pvp\":30"), std::string::npos) << log;
}

} // namespace
} // namespace ccb_test

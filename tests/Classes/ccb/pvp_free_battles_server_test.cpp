// Free battles and the history against the local game server: the free battle menu's history
// row and the league mode list the fixture's records of their kinds, result code 35 gives the
// no-record dialog, and the match condition's choice narrows the free rival list.

#include <gtest/gtest.h>

#include <string>

#include "Classes/ccb/SceneServerTest.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/scene/pvp/CCBScenePvpFreeBattleMenu.h"
#include "ccb/scene/pvp/CCBScenePvpFriendsList.h"
#include "ccb/scene/pvp/CCBScenePvpHistorySelect.h"
#include "ccb/obj/CCBObjButtonXL.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCScene.h"

namespace ccb_test {
namespace {

using namespace engine;
using History = CCBScenePvpHistorySelect;

class PvpFreeBattlesServerTest : public SceneServerTest {
protected:
    void SetUp() override
    {
        SceneServerTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        useServerFixtures();
        pvp = PvpSetupManager::createInstance();
        pvp->playerParties[0].members[0].inventoryId = 7;
    }
    void TearDown() override
    {
        PvpSetupManager::deleteInstance();
        SceneServerTest::TearDown();
    }
    template <class T>
    T* current() const
    {
        CCScene* running = host.director()->getRunningScene();
        return running && running->getChildrenCount()
                   ? dynamic_cast<T*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                   : nullptr;
    }
    static std::string shownScene() { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
    History* openHistory(int mode)
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene(History::kFile, "SceneIn", CCInteger::create(mode));
        host.tick();
        History* scene = current<History>();
        EXPECT_NE(scene, nullptr);
        if (scene) {
            EXPECT_TRUE(waitFor([&] { return scene->isListShown(); }));
        }
        return scene;
    }

    PvpSetupManager* pvp = nullptr;
};

TEST_F(PvpFreeBattlesServerTest, TheHistoryRowsListTheFixturesRecordsOfTheirKinds)
{
    CCBSceneManager::sharedCCBSceneManager()->openScene(CCBScenePvpFreeBattleMenu::kFile, "SceneIn", nullptr);
    host.tick();
    host.advance(1.5f);
    auto* menu = current<CCBScenePvpFreeBattleMenu>();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->getMenuButton(4), nullptr);
    menu->pressedButton(menu->getMenuButton(4)->getButton(), 0);
    ASSERT_TRUE(waitFor([&] { return shownScene() == History::kFile; }));
    History* scene = current<History>();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(waitFor([&] { return scene->isListShown(); }));
    EXPECT_EQ(scene->getList()->getButtonNum(), 1) << "the fixture's one free record";
    EXPECT_NE(server.command(R"({"cmd":"log"})").find("\"battle_kind_list\":[2,4,3]"), std::string::npos);

    scene = openHistory(6);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getList()->getButtonNum(), 1) << "the fixture's one league record";
    EXPECT_EQ(scene->getNoRecordDialog(), nullptr);
}

TEST_F(PvpFreeBattlesServerTest, TheQuickBattleAsksWithTheLeadersRarityAndGoesStraightToTheConfirmation)
{
    writeScene("pvp/CCBScenePvpBattleOfflinePlayerConfirm.ccbi");
    pvp->partySlot = 0;
    pvp->playerParties[0].members[0].serialid = 100000003;  // rarity 3 in the server's master data
    CCBSceneManager::sharedCCBSceneManager()->openScene(CCBScenePvpFreeBattleMenu::kFile, "SceneIn", nullptr);
    host.tick();
    host.advance(1.5f);
    auto* menu = current<CCBScenePvpFreeBattleMenu>();
    ASSERT_NE(menu, nullptr);
    menu->pressedButton(menu->getMenuButton(0)->getButton(), 0);
    ASSERT_TRUE(waitFor([&] { return shownScene() == CCBScenePvpFreeBattleMenu::kRivalList; }));
    auto* rivals = current<CCBScenePvpFriendsList>();
    ASSERT_NE(rivals, nullptr);
    ASSERT_TRUE(waitFor([&] { return rivals->isReady(); }));
    const std::string log = server.command(R"({"cmd":"log"})");
    EXPECT_NE(log.find("\"condition_info\":{"), std::string::npos) << log;
    EXPECT_NE(log.find("\"leader_rank\":3"), std::string::npos) << log;
    host.advance(1.f);
    auto* row = dynamic_cast<CCBScenePartsListButton*>(rivals->getList()->getButtonTag(0));
    ASSERT_NE(row, nullptr);
    rivals->selectFriendList(row);
    EXPECT_TRUE(waitFor([&] { return shownScene() == "pvp/CCBScenePvpBattleOfflinePlayerConfirm.ccbi"; }));
}

TEST_F(PvpFreeBattlesServerTest, ResultCode35FromTheServerGivesTheNoRecordDialog)
{
    server.command(R"({"cmd":"result","path":"pvp/battle/getRecordList","code":35})");
    CCBSceneManager::sharedCCBSceneManager()->openScene(History::kFile, "SceneIn", CCInteger::create(4));
    host.tick();
    History* scene = current<History>();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(waitFor([&] { return scene->getNoRecordDialog() != nullptr; }));
    EXPECT_FALSE(scene->isConnectionErrorDialogOpen());
    scene->pressedDialogButtonName("no_record_ok");
    EXPECT_TRUE(waitFor([&] { return shownScene() == CCBScenePvpFreeBattleMenu::kFile; }));
}

} // namespace
} // namespace ccb_test

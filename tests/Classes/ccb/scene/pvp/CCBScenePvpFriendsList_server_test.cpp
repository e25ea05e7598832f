// The rival list and the search by id against the local game server: the league rivals of the
// selected slot, the confirmation and start with the battle file, the changed leader, and the
// fixture player found by id.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "Classes/ccb/SceneServerTest.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/scene/pvp/CCBScenePvpFriendsList.h"
#include "ccb/scene/pvp/CCBScenePvpFriendsSearch.h"
#include "ccb/sceneparts/CCBScenePartsButtonPvpRival.h"
#include "ccb/sceneparts/CCBScenePartsListPvpFriendList.h"
#include "engine/core/CCScene.h"
#include "sprite/CCSpriteMonsterIcon.h"

namespace ccb_test {
namespace {

using namespace engine;

class PvpRivalsServerTest : public SceneServerTest {
protected:
    void SetUp() override
    {
        SceneServerTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        useServerFixtures();
        writeScene("pvp/CCBScenePvpBattleStart.ccbi");
        writeScene("pvp/CCBScenePvpFreeSetting.ccbi");
        pvp = PvpSetupManager::createInstance();
    }
    void TearDown() override
    {
        PvpSetupManager::deleteInstance();
        SceneServerTest::TearDown();
    }
    template <class T>
    T* open(const char* file)
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene(file, "SceneIn", nullptr);
        host.tick();
        host.advance(0.5f);
        CCScene* running = host.director()->getRunningScene();
        return running ? dynamic_cast<T*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0))) : nullptr;
    }
    static std::string shownScene() { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
    // The league list of slot 2 shown and its first rival confirmed.
    CCBScenePvpFriendsList* confirmFirstLeagueRival()
    {
        pvp->battleKind = 6;
        pvp->setSelectedSlot(2);
        auto* scene = open<CCBScenePvpFriendsList>(CCBScenePvpFriendsList::kFile);
        EXPECT_NE(scene, nullptr);
        if (!scene) {
            return nullptr;
        }
        EXPECT_TRUE(waitFor([&] { return scene->isReady(); }));
        host.advance(1.f);
        auto* row = dynamic_cast<CCBScenePartsListButton*>(scene->getList()->getButtonTag(0));
        EXPECT_NE(row, nullptr);
        if (!row) {
            return nullptr;
        }
        scene->selectFriendList(row);
        EXPECT_TRUE(waitFor([&] { return scene->getVersusDialog() && scene->getVersusDialog()->isOpen(); }));
        scene->pressedDialogButtonName("confirm_yes");
        return scene;
    }

    PvpSetupManager* pvp = nullptr;
};

TEST_F(PvpRivalsServerTest, ALeagueRivalIsConfirmedAndStarted)
{
    ASSERT_NE(confirmFirstLeagueRival(), nullptr);
    ASSERT_TRUE(waitFor([&] { return shownScene() == "pvp/CCBScenePvpBattleStart.ccbi"; }));
    EXPECT_EQ(pvp->defenderUserInfo.userId, 77);
    EXPECT_TRUE(std::ifstream(host.writable().file("P001.bin")).good());
    const std::string log = server.command(R"({"cmd":"log"})");
    EXPECT_NE(log.find("pvp/battle/confirmBattle"), std::string::npos);
    EXPECT_NE(log.find("pvp/battle/startBattle"), std::string::npos);
    EXPECT_NE(log.find("\"partyslot\":2"), std::string::npos);
}

// Every rival row of the server's league list shows its leader's icon, the leader its reply names.
TEST_F(PvpRivalsServerTest, EveryLeagueRivalRowShowsItsLeadersIcon)
{
    pvp->battleKind = 6;
    pvp->setSelectedSlot(2);
    auto* scene = open<CCBScenePvpFriendsList>(CCBScenePvpFriendsList::kFile);
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(waitFor([&] { return scene->isReady(); }));
    host.advance(1.f);
    std::vector<int> leaders;
    for (const auto& rival : pvp->rivalList) {
        if (rival.userId != 0) {
            leaders.push_back(rival.leaderSid);
        }
    }
    ASSERT_EQ(scene->getList()->getButtonNum(), static_cast<int>(leaders.size()));
    ASSERT_GT(leaders.size(), 1u);
    for (int i = 0; i < scene->getList()->getButtonNum(); ++i) {
        auto* row = dynamic_cast<CCBScenePartsButtonPvpRival*>(scene->getList()->getButtonTag(i));
        ASSERT_NE(row, nullptr) << i;
        ASSERT_NE(row->m_ccbThumbnail, nullptr) << i;
        auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(row->m_ccbThumbnail->getChildByTag(1000));
        ASSERT_NE(icon, nullptr) << "row " << i << " shows no leader";
        EXPECT_EQ(icon->getMonsterID(), leaders[static_cast<size_t>(i)]) << i;
        EXPECT_GT(icon->getContentSize().height, 0.f) << i;
    }
}

TEST_F(PvpRivalsServerTest, AChangedLeaderShowsItsDialogAndReloadsTheList)
{
    server.command(R"({"cmd":"result","path":"pvp/battle/startBattle","code":1,)"
                   R"("fields":{"changed_leader":{"def_leader_sid":3,"def_leader_lv":40}}})");
    CCBScenePvpFriendsList* scene = confirmFirstLeagueRival();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(waitFor([&] { return scene->getChangedLeaderDialog() && scene->getChangedLeaderDialog()->isOpen(); }));
    EXPECT_EQ(pvp->defenderUserInfo.leaderLevel, 40);
    scene->pressedDialogButtonName("diffconfirm_yes");
    ASSERT_TRUE(waitFor([&] { return server.command(R"({"cmd":"log"})").find("get_leaguebattle_list") !=
                                     server.command(R"({"cmd":"log"})").rfind("get_leaguebattle_list"); }));
    EXPECT_EQ(shownScene(), CCBScenePvpFriendsList::kFile);
}

TEST_F(PvpRivalsServerTest, ASearchByIdFindsTheFixturePlayer)
{
    auto* scene = open<CCBScenePvpFriendsSearch>(CCBScenePvpFriendsSearch::kFile);
    ASSERT_NE(scene, nullptr);
    scene->editBoxItemReturn("30005", "_edit_box_input_user_id");
    scene->pressedDialogButtonName("_button_search");
    ASSERT_TRUE(waitFor([&] { return scene->getFoundDialog() && scene->getFoundDialog()->isOpen(); }));
    ASSERT_EQ(pvp->rivalList.size(), 1u);
    EXPECT_EQ(pvp->rivalList[0].name, "Tam");
}

} // namespace
} // namespace ccb_test

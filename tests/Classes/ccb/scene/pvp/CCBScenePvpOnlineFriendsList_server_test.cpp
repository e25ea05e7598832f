// The online rivals list with the sample pack's scene files against the local game server and
// a scripted channel: the quick-match reply and the rival's comment come from the server's
// fixtures, and every attacker start opens a new battle with its own id and seed.

#include <gtest/gtest.h>

#include <string>

#include "Classes/ccb/SceneServerTest.h"
#include "Classes/ccb/ScriptedChannel.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/scene/pvp/CCBScenePvpOnlineFriendsList.h"
#include "ccb/sceneparts/CCBScenePartsListPvpFriendList.h"
#include "data/ConnectionStateManager.h"
#include "data/GameWebSocket.h"
#include "shell/PvpSocket.h"

namespace ccb_test {
namespace {

using namespace engine;
using shell::PvpSocket;
using Online = CCBScenePvpOnlineFriendsList;

class PvpOnlineRivalsServerTest : public SceneServerTest {
protected:
    void SetUp() override
    {
        SceneServerTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        useServerFixtures();
        PvpSocket::setOnline(false);
        pvp = PvpSetupManager::createInstance();
        pvp->setMonsterDataToTeamArray_(0, 0, 1, 0, 0);
        pvp->setSelectedSlot(0);
        pvp->battleKind = 11;
        pvp->setBattleStyle(4);
        ConnectionStateManager::getinstance()->reset();
    }
    void TearDown() override
    {
        GameWebSocket::sharedManager()->setDelegate(nullptr);
        GameWebSocket::sharedManager()->setOpen(false);
        ConnectionStateManager::getinstance()->reset();
        PvpSetupManager::deleteInstance();
        SceneServerTest::TearDown();
    }
    void receive(const std::string& json)
    {
        PvpSocket::injectMessage(json);
        PvpSocket::flush();
        host.tick();
    }

    PvpSetupManager* pvp = nullptr;
};

TEST_F(PvpOnlineRivalsServerTest, EachAttackerStartOpensANewBattleWithItsOwnSeed)
{
    CCBSceneManager::sharedCCBSceneManager()->openScene(Online::kFile, "SceneIn", nullptr);
    Online* scene = nullptr;
    ASSERT_TRUE(waitFor([&] {
        scene = running<Online>();
        return scene && !emittedOnChannel("getoptionmatchinglist").empty();
    }));
    PvpSocket::injectOpen();
    receive(R"({"uri": "battleoptioninfo", "enemyList": [{"enemyInfo": {"userId": 77, "name": "Kai", "rank": 30,
        "monsterMinLv": 10, "leader": {"lv": 10, "serialId": 1, "step": 0}},
        "battleInfo": {"waittime": 30, "battleKind": 1100, "limitLevel": 0}}]})");
    ASSERT_TRUE(waitFor([&] { return scene->getList() && scene->getList()->getButtonTag(0) && scene->isReady(); }));
    scene->setTouchEnabled(true);
    scene->selectFriendList(dynamic_cast<CCBScenePartsListButton*>(scene->getList()->getButtonTag(0)));
    scene->pressedDialogButtonName("confirm_yes");
    receive(R"({"uri": "matchedbattlecode", "isattacker": 1, "pingtimeout": 1000, "pingintervaltime": 1000,
        "battleinfo": {"waittime": 30}, "rivalinfo": {"userId": 77, "leader": {"lv": 10, "serialId": 1}}})");
    ASSERT_TRUE(waitFor([&] { return !emittedOnChannel("battlerequest").empty(); }));
    EXPECT_EQ(pvp->defenderUserInfo.comment, "Good luck");
    receive(R"({"uri": "battlerequestaccepted", "battleTag": "tag-1"})");

    int ids[2] = {0, 0};
    int seeds[2] = {0, 0};
    for (int battle = 0; battle < 2; ++battle) {
        receive(R"({"uri": "rivaldeckselected", "partyslot": 2, "enemyId": 77})");
        ASSERT_TRUE(waitFor([&] { return emittedOnChannel("sendbattleid").size() == static_cast<size_t>(battle + 1); }));
        ids[battle] = pvp->getBattleId();
        seeds[battle] = pvp->getSeed();
        EXPECT_EQ(JsonRead::num(emittedOnChannel("sendbattleid").back(), "battle_id"), ids[battle]);
    }
    EXPECT_GT(ids[0], 0);
    EXPECT_NE(ids[1], ids[0]);
    EXPECT_NE(seeds[1], seeds[0]);
    EXPECT_EQ(server.command(R"({"cmd":"log"})").find("\"refused\""), std::string::npos);
}

} // namespace
} // namespace ccb_test

// The real-time pre-battle confirmation with the sample pack's scene files against the local
// game server and a scripted channel: the rival's party leads to the confirm request, which the
// server checks and answers from its fixture, and the party dialog shows both leaders.

#include <gtest/gtest.h>

#include <string>

#include "Classes/ccb/SceneServerTest.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/pvp/CCBScenePvpBattlePlayerConfirm.h"
#include "data/ConnectionStateManager.h"
#include "data/GameWebSocket.h"
#include "engine/base/CCValue.h"
#include "engine/extensions/CCControl.h"
#include "engine/extensions/CCControlButton.h"
#include "shell/PvpSocket.h"

namespace ccb_test {
namespace {

using namespace engine;
using shell::PvpSocket;
using Confirm = CCBScenePvpBattlePlayerConfirm;

class PvpRealTimeConfirmServerTest : public SceneServerTest {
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
        pvp->setMonsterDataToTeamArray_(0, 1, 3, 1, 0);
        pvp->partySlot = 0;
        pvp->battleKind = 1;
        pvp->setBattleStyle(2);
        pvp->setBattleTag("tag-1");
        pvp->setIsAttackerSide(true);
        GameWebSocket::sharedManager()->connectOpen("127.0.0.1");
        PvpSocket::injectOpen();
        PvpSocket::flush();
        host.tick();
        ConnectionStateManager::getinstance()->socketStatOpen();
    }
    void TearDown() override
    {
        GameWebSocket::sharedManager()->setDelegate(nullptr);
        GameWebSocket::sharedManager()->setOpen(false);
        ConnectionStateManager::getinstance()->reset();
        PvpSetupManager::deleteInstance();
        for (SavePvpTeamData& party : Confirm::m_localPartyData) {
            party = SavePvpTeamData();
        }
        Confirm::m_nSlot = 0;
        SceneServerTest::TearDown();
    }

    PvpSetupManager* pvp = nullptr;
};

TEST_F(PvpRealTimeConfirmServerTest, TheRivalsPartyIsConfirmedByTheServer)
{
    CCBSceneManager::sharedCCBSceneManager()->openScene(Confirm::kFile, nullptr, CCInteger::create(10));
    Confirm* scene = nullptr;
    ASSERT_TRUE(waitFor([&] {
        scene = running<Confirm>();
        return scene && scene->getScrollLayer() && scene->isTouchEnabled();
    }));
    ASSERT_TRUE(scene->getNextButton()->isEnabled());
    scene->pressedNext(nullptr, CCControlEventTouchUpInside);
    PvpSocket::injectMessage(R"({"uri": "rivaldeckselected", "partyslot": 2, "enemyId": 77})");
    PvpSocket::flush();
    ASSERT_TRUE(waitFor([&] { return scene->getPartyDialog() && scene->getPartyDialog()->isOpen(); }));
    EXPECT_EQ(pvp->attackerUserInfo.pvpRank, 3);
    EXPECT_EQ(pvp->defenderUserInfo.pvpRank, 4);
    const std::string sent = server.command(R"({"cmd":"log"})");
    const size_t confirm = sent.find("pvp/battle/confirmBattle");
    ASSERT_NE(confirm, std::string::npos);
    EXPECT_NE(sent.find("\"def_partyslot\":2", confirm), std::string::npos) << sent;
    EXPECT_EQ(sent.find("\"refused\""), std::string::npos) << "the body passes the server's check";
}

// The rival's card the matching scenes ask for names the account the channel paired (the other
// host of a two-player run, by its login id or its save's, as its save names it); another id gets
// the fixture's card.
TEST_F(PvpRealTimeConfirmServerTest, TheRivalsCardNamesTheAccountTheChannelPaired)
{
    const struct {
        double viewer;
        const char* name;
    } cases[] = {{100000005, "Mira"}, {20002, "Mira"}, {100000001, "Rowan"}, {10001, "Rowan"}, {77, "Kai"}};
    for (const auto& c : cases) {
        picojson::object body;
        body["battle_code"] = picojson::value(12345678.0);
        body["viewer_id"] = picojson::value(c.viewer);
        const picojson::value card = post("pvp/load/getuserinfo", body);
        ASSERT_TRUE(card.is<picojson::object>()) << c.viewer;
        EXPECT_EQ(card.get("name").to_str(), c.name) << c.viewer;
        EXPECT_EQ(card.get("comment").to_str(), "Good luck") << c.viewer;
    }
}

// A real-time start names each side by its account's player, whichever side the host fights.
TEST_F(PvpRealTimeConfirmServerTest, ARealTimeStartNamesEachSideByItsAccount)
{
    picojson::object history;
    history["attacker_id"] = picojson::value(20002.0);
    history["defender_id"] = picojson::value(10001.0);
    picojson::object body;
    body["pvp_battle_history"] = picojson::value(history);
    const picojson::value start = post("pvp/battle/startBattleRealTime", body);
    ASSERT_TRUE(start.is<picojson::object>());
    EXPECT_EQ(start.get("atk_user_info").get("name").to_str(), "Mira") << start.serialize();
    EXPECT_EQ(start.get("atk_user_info").get("rank").to_str(), "20");
    EXPECT_EQ(start.get("def_user_info").get("name").to_str(), "Rowan");
    EXPECT_EQ(start.get("def_user_info").get("rank").to_str(), "12");
}

} // namespace
} // namespace ccb_test

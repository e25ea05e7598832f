// The party editor's working copy and the program-wide checks on the saved parties; a save
// through the local server and the departure scene that then shows it.

#include <gtest/gtest.h>

#include <vector>

#include "ccb/scene/CCBSceneParty.h"
#include "ccb/scene/CCBSceneQuestStart.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePartyData.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "Classes/ccb/SceneServerTest.h"
#include "battle/pvp/PvpSetupManager.h"
#include "data/SavePlayerData.h"
#include "support/GameDataTest.h"

namespace {

// Monsters 1 to 4; slot 0 holds 1 and 2, slot 1 holds 3 with an empty member place, slots 2 to
// 4 are missing.
const char* const kSave =
    R"({"monster": {"0001": {"serialid": 100000001, "lv": 1}, "0002": {"serialid": 100000001, "lv": 1},
        "0003": {"serialid": 100000001, "lv": 1}, "0004": {"serialid": 100000001, "lv": 1}},
        "team": {"0000": {"leader": 1, "member1": 2, "member2": -1, "member3": -1, "member4": -1},
                 "0001": {"leader": 3, "member1": -1, "member2": -1, "member3": -1, "member4": -1}},
        "player": {"teamSlot": 0}})";

class PartyEditTest : public testing_support::GameDataTest {
protected:
    PartyEditTest()
    {
        loadMaster("{\"character\": {\"monster_data\": {" + testing_support::slimeJson(100000001) +
                   "}, \"power_up_data\": {}}}");
        loadSave(kSave);
        CCBSceneParty::loadLocalPartyData();
        CCBSceneParty::m_nSlot = CCBSceneParty::m_nFirstSlot = 0;
        CCBSceneParty::m_bChangePartyData = false;
    }
    ~PartyEditTest() override
    {
        for (int slot = 0; slot < CCBSceneParty::kSlotCount; ++slot) {
            CCBSceneParty::setLocalPartyData(slot, SavePartyData());
        }
        CCBSceneParty::m_nSlot = CCBSceneParty::m_nFirstSlot = 0;
        CCBSceneParty::m_bChangePartyData = false;
        CCBSceneParty::m_selectCastType = CCBSceneParty::m_selectMemberId = -1;
    }
    static SavePartyData local(int slot)
    {
        SavePartyData party;
        CCBSceneParty::getLocalPartyData(slot, &party);
        return party;
    }
};

TEST_F(PartyEditTest, MembershipIsReadFromTheSavedPartiesNotTheWorkingCopy)
{
    CCBSceneParty::m_selectCastType = 1;
    CCBSceneParty::changeMember(-1);  // 2 removed but not saved
    EXPECT_EQ(local(0).member1, -1);
    EXPECT_TRUE(CCBSceneParty::checkMemberByInventoryId(2));
    EXPECT_TRUE(CCBSceneParty::checkMemberByInventoryId(3));
    EXPECT_FALSE(CCBSceneParty::checkMemberByInventoryId(4));
    // Empty places and missing slots hold -1.
    EXPECT_TRUE(CCBSceneParty::checkMemberByInventoryId(-1));

    // A saved member is refused; another is written with nothing marked.
    CCBSceneParty::m_bChangePartyData = false;
    EXPECT_TRUE(CCBSceneParty::setInventoryId2Local(3, 2, 0));
    EXPECT_EQ(local(2).leader, -1);
    EXPECT_TRUE(CCBSceneParty::setInventoryId2Local(-1, 0, 0));
    EXPECT_EQ(local(0).leader, 1);
    EXPECT_FALSE(CCBSceneParty::setInventoryId2Local(4, 2, 3));
    EXPECT_EQ(local(2).member3, 4);
    EXPECT_FALSE(CCBSceneParty::m_bChangePartyData);
}

TEST_F(PartyEditTest, SingleAndWholePartyChangesRecomputeTheTotalsWhileRemovalsDoNot)
{
    const int twoHp = local(0).hp;
    ASSERT_GT(twoHp, 0);

    // The same id again changes nothing; an out-of-range position stores nothing.
    CCBSceneParty::m_selectCastType = 0;
    CCBSceneParty::changeMember(1);
    EXPECT_FALSE(CCBSceneParty::m_bChangePartyData);
    CCBSceneParty::m_selectCastType = 5;
    CCBSceneParty::changeMember(4);
    EXPECT_FALSE(CCBSceneParty::m_bChangePartyData);

    CCBSceneParty::m_selectCastType = 2;
    CCBSceneParty::changeMember(4);
    EXPECT_TRUE(CCBSceneParty::m_bChangePartyData);
    EXPECT_EQ(local(0).member2, 4);
    EXPECT_EQ(local(0).hp, twoHp * 3 / 2);

    CCBSceneParty::resetMember(0);
    EXPECT_EQ(local(0).leader, -1);
    EXPECT_EQ(local(0).member2, -1);
    EXPECT_EQ(local(0).hp, twoHp * 3 / 2);  // not recomputed

    // Pick order fills from the leader; the rest are emptied.
    CCBSceneParty::m_bChangePartyData = false;
    CCSpriteMonsterIcon* picks[2] = {CCSpriteMonsterIcon::createWithInventoryId(4, false),
                                     CCSpriteMonsterIcon::createWithInventoryId(3, false)};
    CCBSceneParty::changeMember(std::vector<CCSpriteMonsterIcon*>(picks, picks + 2));
    EXPECT_TRUE(CCBSceneParty::m_bChangePartyData);
    EXPECT_EQ(local(0).leader, 4);
    EXPECT_EQ(local(0).member1, 3);
    EXPECT_EQ(local(0).member2, -1);
    EXPECT_EQ(local(0).hp, twoHp);
}

TEST_F(PartyEditTest, EverySlotNeedsALeaderAndASlotChangeAloneCountsAsAChange)
{
    EXPECT_FALSE(CCBSceneParty::checkSetLeader());
    for (int slot = 0; slot < CCBSceneParty::kSlotCount; ++slot) {
        SavePartyData party = local(slot);
        party.leader = slot + 1;
        CCBSceneParty::setLocalPartyData(slot, party);
    }
    EXPECT_TRUE(CCBSceneParty::checkSetLeader());
    EXPECT_FALSE(CCBSceneParty::checkOverCost());

    EXPECT_FALSE(CCBSceneParty::isChanged());
    CCBSceneParty::m_nSlot = 3;
    EXPECT_TRUE(CCBSceneParty::isChanged());
}

TEST_F(PartyEditTest, AnEmptyLeaderIsSentAsTheSavedOneAndTheSlotAsSelectParty)
{
    CCBSceneParty::m_selectCastType = 0;
    CCBSceneParty::changeMember(-1);
    CCBSceneParty::m_nSlot = 1;
    picojson::object body;
    CCBSceneParty::createPostData(body);
    EXPECT_EQ(picojson::value(body).serialize(),
              R"({"changeparty":{"0000":{"leader":1,"member1":2,"member2":-1,"member3":-1,"member4":-1},)"
              R"("0001":{"leader":3,"member1":-1,"member2":-1,"member3":-1,"member4":-1},)"
              R"("0002":{"leader":-1,"member1":-1,"member2":-1,"member3":-1,"member4":-1},)"
              R"("0003":{"leader":-1,"member1":-1,"member2":-1,"member3":-1,"member4":-1},)"
              R"("0004":{"leader":-1,"member1":-1,"member2":-1,"member3":-1,"member4":-1}},"select_party":"0001"})");
    EXPECT_EQ(local(0).leader, 1) << "the working copy keeps the replacement";
}

} // namespace

namespace ccb_test {
namespace {

class PartySaveServerTest : public SceneServerTest {
protected:
    void SetUp() override
    {
        SceneServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        loadMonsters(testing_support::slimeJson());
        KvCommon::m_userKeyData = {"10001", "00000000-0000-4000-8000-0000000000aa"};
        loadSave(R"({"player": {"usrId": 10001, "teamSlot": 0}, "monster": {"0001": {"serialid": 100000001}},
                     "team": {"0000": {"leader": 1, "member1": -1, "member2": -1, "member3": -1, "member4": -1}}})");
        writeScene("CCBSceneMonster.ccbi");
        scene = runScene("CCBSceneMonster.ccbi");
        ASSERT_NE(scene, nullptr);
        clearPvpTable();
    }
    void TearDown() override
    {
        SceneServerTest::TearDown();
        clearPvpTable();
        for (int slot = 0; slot < CCBSceneParty::kSlotCount; ++slot) {
            CCBSceneParty::setLocalPartyData(slot, SavePartyData());
        }
        CCBSceneParty::m_nSlot = CCBSceneParty::m_nFirstSlot = 0;
        CCBSceneParty::m_bChangePartyData = false;
    }
    static void clearPvpTable()
    {
        for (auto& row : PvpSetupManager::s_UsingInventoryIds) {
            for (int& id : row) {
                id = -1;
            }
        }
    }
    // Sends the working copy; the reply codes in order.
    std::vector<int> send()
    {
        scene->replyCodes.clear();
        scene->onAnswer = [](const KvHttpResponseData& reply) {
            if (reply.getResultCode() == 1) {
                CCBSceneParty::storeSaveReply(reply.getRoot().get<picojson::object>());
            }
        };
        picojson::object body;
        CCBSceneParty::createPostData(body);
        EXPECT_EQ(scene->httpRequest("box/changeparty", &body, scene, callfuncND_selector(TestScene::onReply)), 1);
        EXPECT_TRUE(waitFor([&] { return !scene->replyCodes.empty(); }));
        return scene->replyCodes;
    }
    TestScene* scene = nullptr;
};

TEST_F(PartySaveServerTest, ASavedPartyIsCheckedByTheServerAndItsReplyStoresSlotsTeamSlotAndPvpParties)
{
    // A slot without a leader is refused and nothing is stored.
    CCBSceneParty::loadLocalPartyData();
    EXPECT_NE(send(), (std::vector<int>{1}));

    for (int slot = 0; slot < CCBSceneParty::kSlotCount; ++slot) {
        SavePartyData party;
        party.leader = slot == 4 ? 6 : slot + 1;
        party.member1 = slot == 2 ? 4 : -1;
        CCBSceneParty::setLocalPartyData(slot, party);
    }
    CCBSceneParty::m_nSlot = 2;
    CCBSceneParty::m_bChangePartyData = true;
    ASSERT_EQ(send(), (std::vector<int>{1}));
    SavePartyData stored;
    save()->getPartyDataMemberFromSlotId(2, &stored);
    EXPECT_EQ(stored.leader, 3);
    EXPECT_EQ(stored.member1, 4);
    save()->getPartyDataMemberFromSlotId(4, &stored);
    EXPECT_EQ(stored.leader, 6);
    SavePlayerData player;
    save()->getPlayerData(&player);
    EXPECT_EQ(player.teamSlot, 2);
    EXPECT_FALSE(CCBSceneParty::isChanged());
    EXPECT_EQ(PvpSetupManager::s_UsingInventoryIds[0][1], 2);
    EXPECT_EQ(PvpSetupManager::getInstance(), nullptr);
    // The server's save keeps the parties and the slot the same way.
    const auto kept = [&] {
        const std::string state = server.command(R"({"cmd":"player","usrId":"10001"})");
        return state.find(R"("teamSlot":2,)") != std::string::npos &&
               state.find(R"("0002":{"leader":3,"member1":4,"member2":-1,"member3":-1,"member4":-1})") !=
                   std::string::npos &&
               state.find(R"("0004":{"leader":6,)") != std::string::npos;
    };
    EXPECT_TRUE(kept()) << server.command(R"({"cmd":"player","usrId":"10001"})");

    // A monster outside the box is refused.
    SavePartyData stranger;
    stranger.leader = 5;
    CCBSceneParty::setLocalPartyData(0, stranger);
    EXPECT_NE(send(), (std::vector<int>{1}));
    EXPECT_TRUE(kept()) << "a refused party changes nothing";

    // The departure scene then opens on the saved slot, the refusal aside, with the saved party.
    writeSceneFile("interface/scene/CCBSceneQuestStart.ccbi", "CCBSceneQuestStart", [](engine::SceneFileWriter& file) {
        file.addSequence("SceneIn", 0.2f);
        file.root().add(engine::SceneNode("CCNode").member(engine::kSceneTargetDocumentRoot, "_ccbNodePanel"));
    });
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneQuestStart.ccbi", "SceneIn", nullptr);
    host.tick();
    host.advance(0.3f);
    EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), "CCBSceneQuestStart.ccbi");
    EXPECT_EQ(CCBSceneQuestStart::m_nSlot, 2);
    EXPECT_EQ(CCBSceneQuestStart::m_localPartyData[2].leader, 3);
    EXPECT_EQ(CCBSceneQuestStart::m_localPartyData[2].member1, 4);
}

} // namespace
} // namespace ccb_test

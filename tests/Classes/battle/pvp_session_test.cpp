// The PvP session: its defaults, the party checks over the save and master data, the copy of
// saved parties into the session and the static table, the real-time kinds, the record
// list's reload clock and the condition pickers' hooks.

#include <gtest/gtest.h>

#include <string>

#include "battle/BattleCharacter.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/scenebase/SceneServices.h"
#include "common/KvCommon.h"
#include "support/GameDataTest.h"

namespace {

using testing_support::GameDataTest;

// A master row of the given kind id and catalogue number.
std::string kind(int id, int number)
{
    std::string row = testing_support::slimeJson(id);
    const std::string no = "\"no\": 7";
    row.replace(row.find(no), no.size(), "\"no\": " + std::to_string(number));
    return row;
}

class PvpSession : public GameDataTest {
protected:
    PvpSession()
    {
        clearTable();
        // Kinds 1 and 2 share catalogue number 5; kind 3 has number 6.
        loadMonsters(kind(1, 5) + "," + kind(2, 5) + "," + kind(3, 6));
        // Inventory ids 10 and 11 are kind 1, 12 is kind 2, 13 is kind 3.
        loadSave(R"({"player": {"usrId": 42, "name": "Rin", "rank": 12}, "monster": {"0010": {"serialid": 1}, "0011": {"serialid": 1}, "0012": {"serialid": 2},
                                 "0013": {"serialid": 3}}})");
        pvp = PvpSetupManager::createInstance();
    }
    ~PvpSession() override
    {
        PvpSetupManager::deleteInstance();
        clearTable();
    }
    static void clearTable()
    {
        for (auto& row : PvpSetupManager::s_UsingInventoryIds) {
            for (int& id : row) {
                id = -1;
            }
        }
    }
    // A saved party of the ids (-1 empty), member j with tactic j and unused skill 4 - j.
    static SavePvpTeamData party(std::initializer_list<int> ids)
    {
        SavePvpTeamData p;
        int j = 0;
        for (int id : ids) {
            p.members[j].inventoryId = id;
            p.setStrategy(j, j);
            p.unusedSkill[j] = 4 - j;
            ++j;
        }
        return p;
    }

    PvpSetupManager* pvp = nullptr;
};

TEST_F(PvpSession, AFreshSessionHasTheDefaults)
{
    EXPECT_EQ(pvp->battleKind, 1);
    EXPECT_EQ(pvp->getBattleStyle(), 0);
    EXPECT_EQ(pvp->getFinalRound(), 10);
    EXPECT_FLOAT_EQ(pvp->getLevelSyncVal(), 10.0f);
    EXPECT_FLOAT_EQ(pvp->getTimerCounter(), 0.0f);
    EXPECT_EQ(pvp->getMonserDerrorCode(), -1);
    EXPECT_EQ(pvp->partySlot, -1);
    EXPECT_DOUBLE_EQ(pvp->adjustHp, 100);
    EXPECT_EQ(pvp->historyKind, 1);
    EXPECT_EQ(pvp->getBattleTag(), "");
    const bool flags[] = {pvp->getIsAttackerSide(),         pvp->getIsIDSearch(),        pvp->getBlockNonFriend(),
                          pvp->getBlockDupulicateMonster(), pvp->getTwiceHPFlag(),       pvp->getNowPartyDuplicateMonster(),
                          pvp->getIsInstantly(),            pvp->getIsFirstMatch(),      pvp->getIsRetire(),
                          pvp->getIsRoundOver(),            pvp->getIsRivalRetire(),     pvp->getIsRivalAIMode(),
                          pvp->getIsRivalConnectionClose(), pvp->getRetryMaintenanceFlag()};
    for (bool flag : flags) {
        EXPECT_FALSE(flag);
    }
    EXPECT_EQ(pvp->getIsWaitMatching(), 0);
    EXPECT_EQ(pvp->battleLog.actors[9].personalAI, 5);

    pvp->setLevelSyncVal(40.0f);
    pvp->setBlockNonFriend(true);
    pvp->setLevelSyncFlag(2);
    pvp->initRules();
    EXPECT_FLOAT_EQ(pvp->getTimerCounter(), 30.0f);
    EXPECT_EQ(pvp->getLevelSyncFlag(), 0);
    EXPECT_FALSE(pvp->getBlockNonFriend());
    EXPECT_FLOAT_EQ(pvp->getLevelSyncVal(), 40.0f) << "the level-sync value is kept";

    EXPECT_EQ(PvpSetupManager::createInstance(), pvp);
    PvpSetupManager::deleteInstance();
    EXPECT_EQ(PvpSetupManager::getInstance(), nullptr);
    pvp = PvpSetupManager::createInstance();
    EXPECT_FLOAT_EQ(pvp->getTimerCounter(), 0.0f) << "a new session starts from the defaults";
}

TEST_F(PvpSession, PartyStatusCountsTheValidParties)
{
    const SavePvpTeamData valid[5] = {party({10, 13}), party({11}), party({12, 13}), party({13, -1, 10}),
                                      party({10, -1, -1, -1, 13})};
    pvp->setPlayerTeamArrayData(valid, 5, 2);
    EXPECT_EQ(pvp->checkPartyStatus(), 0);
    EXPECT_EQ(pvp->partySlot, 2);

    // Two ids of one kind, and two kinds of one catalogue number, make a party invalid.
    const SavePvpTeamData mixed[5] = {party({10, 11}), party({10, 12}), party({-1, 13}), party({13}),
                                      party({12, -1, -1, -1, 11})};
    pvp->setPlayerTeamArrayData(mixed, 5, 0);
    EXPECT_FALSE(pvp->checkPartyStatus_(0));
    EXPECT_FALSE(pvp->checkPartyStatus_(1));
    EXPECT_FALSE(pvp->checkPartyStatus_(2)) << "a party without leader";
    EXPECT_TRUE(pvp->checkPartyStatus_(3)) << "a leader alone";
    EXPECT_EQ(pvp->checkPartyStatus(), 1);

    const SavePvpTeamData empty[5];
    pvp->setPlayerTeamArrayData(empty, 5, 0);
    EXPECT_EQ(pvp->checkPartyStatus(), 2);
    EXPECT_TRUE(pvp->isAllEmptyParty());
}

TEST_F(PvpSession, SavedPartiesFillTheSessionAndTheTableUpToFive)
{
    SavePvpTeamData six[6];
    for (int i = 0; i < 6; ++i) {
        six[i] = party({10 + i % 4, -1, 13});
        six[i].members[4].inventoryId = 100 + i;
    }
    PvpSetupManager::s_UsingInventoryIds[4][4] = 77;
    pvp->setPlayerTeamArrayData(six, 6, 1);
    EXPECT_EQ(PvpSetupManager::s_UsingInventoryIds[4][4], 104);
    EXPECT_FALSE(PvpSetupManager::isPvpPartyMember(105)) << "the sixth party has no row";
    EXPECT_EQ(pvp->playerParties[1].members[0].serialid, 1) << "copied from the save data";
    EXPECT_EQ(pvp->playerParties[1].members[0].inventoryId, 11);
    EXPECT_EQ(pvp->playerParties[1].members[1].inventoryId, -1);
    EXPECT_EQ(pvp->playerParties[1].strategy(2), 2);
    EXPECT_EQ(pvp->playerParties[1].unusedSkill[2], 2);
    EXPECT_EQ(pvp->getMonsterAI(1, 3), 1);

    // A shorter copy keeps the later rows; a party above 4 is not touched.
    pvp->setPlayerTeamArrayData(six, 1, 0);
    EXPECT_EQ(PvpSetupManager::s_UsingInventoryIds[4][4], 104);
    pvp->setMonsterDataToTeamArray_(5, 0, 13, 1, 1);
    pvp->setMonsterDataToTeamArray_(0, 1, 13, 3, 1);
    EXPECT_EQ(pvp->playerParties[0].members[1].serialid, 3);
    EXPECT_EQ(pvp->playerParties[0].strategy(1), 3);
    pvp->setMonsterDataToTeamArray_(0, 1, -1, 0, 0);
    EXPECT_EQ(pvp->playerParties[0].members[1].inventoryId, -1);
    EXPECT_EQ(pvp->playerParties[0].members[1].serialid, 0);
}

TEST_F(PvpSession, ThePlayersPartyGoesToHisSideAndBecomesCombatants)
{
    const SavePvpTeamData parties[2] = {party({-1}), party({13, -1, 10})};
    pvp->setPlayerTeamArrayData(parties, 2, 1);
    pvp->setIsAttackerSide(false);
    pvp->setPlayerTeamData(1);
    EXPECT_EQ(pvp->defenderTeam.members[0].serialid, 3);
    EXPECT_EQ(pvp->attackerTeam.members[0].serialid, 0) << "the rival's team is untouched";
    EXPECT_EQ(pvp->defenderUserInfo.userId, 42);
    EXPECT_EQ(pvp->defenderUserInfo.name, "Rin");
    EXPECT_EQ(pvp->defenderUserInfo.rank, 12);
    EXPECT_FALSE(pvp->isRivalTeamInvalid());

    BattleCharacter* c = BattleCharacter::create();
    c->retain();
    EXPECT_TRUE(pvp->initializeBattleCharacter(c, 2, true, false));
    EXPECT_EQ(c->getPartyIndex(), 2);
    EXPECT_EQ(c->getParam().inventoryId, 10);
    EXPECT_EQ(c->getPersonalAI(), 2);
    EXPECT_TRUE(c->getIsFriend());
    c->setPartyIndex(4);
    EXPECT_FALSE(pvp->initializeBattleCharacter(c, 1, true, false)) << "an empty member";
    EXPECT_EQ(c->getParam().inventoryId, -1);
    EXPECT_EQ(c->getPartyIndex(), 4);
    EXPECT_FALSE(pvp->initializeBattleCharacter(c, 0, false, false)) << "no rival party loaded";
    EXPECT_FALSE(pvp->initializeBattleCharacter(c, 5, true, false));
    c->release();
}

TEST_F(PvpSession, TheStaticTableWorksWithoutASessionAndFollowsARebirth)
{
    PvpSetupManager::deleteInstance();
    PvpSetupManager::s_UsingInventoryIds[0][4] = 9;
    PvpSetupManager::s_UsingInventoryIds[3][0] = 9;
    PvpSetupManager::s_UsingInventoryIds[4][2] = 8;
    EXPECT_TRUE(PvpSetupManager::isPvpPartyMember(8));
    EXPECT_TRUE(PvpSetupManager::isPvpPartyMember(9));
    EXPECT_FALSE(PvpSetupManager::isPvpPartyMember(7));
    PvpSetupManager::updatePvpTeamDataArrayWithTransmigration(30, 9);
    EXPECT_EQ(PvpSetupManager::s_UsingInventoryIds[0][4], 30);
    EXPECT_EQ(PvpSetupManager::s_UsingInventoryIds[3][0], 30);
    EXPECT_EQ(PvpSetupManager::s_UsingInventoryIds[4][2], 8);
    EXPECT_FALSE(PvpSetupManager::isPvpPartyMember(9));
    EXPECT_EQ(PvpSetupManager::getInstance(), nullptr);
}

TEST_F(PvpSession, OnlyKindsOneTenAndElevenAreRealTime)
{
    for (int k = 0; k <= 12; ++k) {
        pvp->battleKind = k;
        EXPECT_EQ(pvp->isRealTimeBattle(), k == 1 || k == 10 || k == 11) << "kind " << k;
    }
}

TEST_F(PvpSession, TheRecordListIsDueWhenNeverFetchedOrOlderThanAnHour)
{
    KvCommon::m_serverTime = 1700000000;
    KvCommon::m_localTime = KvCommon::getUnixTime();
    EXPECT_TRUE(pvp->isCheckReloadRecordList());
    pvp->updateGetRecordTime();
    EXPECT_FALSE(pvp->isCheckReloadRecordList());
    KvCommon::m_serverTime += 3600;
    EXPECT_FALSE(pvp->isCheckReloadRecordList()) << "at 3600 s";
    KvCommon::m_serverTime += 1;
    EXPECT_TRUE(pvp->isCheckReloadRecordList()) << "at 3601 s";
}

TEST_F(PvpSession, RivalLeaderInfoComesFromTheLastMatchingRival)
{
    pvpbattledata::pvpbattleuserinfo a, b, c;
    a.userId = 4;
    a.leaderSid = 100;
    b.userId = 5;
    b.leaderSid = 200;
    c.userId = 4;
    c.leaderSid = 300;
    c.leaderLevel = 33;
    c.isCpu = 7;
    pvp->rivalList = {a, b, c};
    pvp->setRivalLeaderInfo(6);
    EXPECT_EQ(pvp->defenderUserInfo.userId, 0) << "an unknown user changes nothing";
    pvp->setRivalLeaderInfo(4);
    EXPECT_EQ(pvp->defenderUserInfo.leaderSid, 300);
    EXPECT_EQ(pvp->defenderUserInfo.leaderLevel, 33);
    EXPECT_EQ(pvp->defenderUserInfo.userId, 4);
    EXPECT_EQ(pvp->defenderUserInfo.isCpu, 1);
}

TEST_F(PvpSession, TheConditionPickerHooksStepTheSessionOrTheirOwnValues)
{
    SceneServices::reset();
    SceneServices::setTimerCounter(60);
    SceneServices::setLevelSyncVal(30);
    EXPECT_FLOAT_EQ(pvp->getTimerCounter(), 60.0f);
    EXPECT_FLOAT_EQ(pvp->getLevelSyncVal(), 30.0f);
    pvp->setTimerCounter(90.0f);
    EXPECT_EQ(SceneServices::getTimerCounter(), 90);

    PvpSetupManager::deleteInstance();
    EXPECT_EQ(SceneServices::getTimerCounter(), 30);
    EXPECT_EQ(SceneServices::getLevelSyncVal(), 10);
    SceneServices::setLevelSyncVal(50);
    EXPECT_EQ(SceneServices::getLevelSyncVal(), 50);
    SceneServices::reset();
}

}  // namespace

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/CampaignDataList.h"
#include "data/ElapsedTimePts.h"
#include "data/ForceKeyManager.h"
#include "data/MissionManager.h"
#include "engine/base/CCClock.h"
#include "support/GameDataTest.h"

namespace {

using testing_support::GameDataTest;
using testing_support::slimeJson;

class MissionTest : public GameDataTest {
protected:
    MissionTest()
    {
        loadMaster("{\"character\": {\"monster_data\": {" + slimeJson(100000001, "owl") + "}},"
                   " \"scenario\": {\"mission_group_data\": {"
                   "\"5\": {\"quest_id\": 10101, \"sort_no\": 1, \"mission_type\": 3, \"mission_reward_id\": 1},"
                   "\"2\": {\"quest_id\": 10101, \"sort_no\": 2, \"mission_type\": 7, \"mission_reward_id\": 2},"
                   "\"9\": {\"quest_id\": 10101, \"sort_no\": 3, \"mission_type\": 14, \"mission_reward_id\": 1},"
                   "\"4\": {\"quest_id\": 10102, \"sort_no\": 1, \"mission_type\": 1, \"mission_reward_id\": 1}},"
                   " \"mission_reward_data\": {"
                   "\"1\": {\"mission_reward_id\": 1, \"reward_type\": 1, \"reward_count\": 500},"
                   "\"2\": {\"mission_reward_id\": 1, \"reward_type\": 4, \"reward_id\": 100000001},"
                   "\"3\": {\"mission_reward_id\": 1, \"reward_type\": 9},"
                   "\"4\": {\"mission_reward_id\": 1, \"reward_type\": 6, \"reward_count\": 2}}}}");
        writeStrings(
            "\"MISSIONMANAGER_96_0\" = \"Clear the quest\";\n"
            "\"MISSIONMANAGER_98_0\" = \"Defeat %d monster(s)\";\n"
            "\"MISSIONMANAGER_105_0\" = \"Defeat %s\";\n"
            "\"MISSIONMANAGER_110_0\" = \"Bring %s\";\n"
            "\"MISSIONMANAGER_131_0\" = \"Use %s\";\n"
            "\"MISSIONMANAGER_115_0\" = \"fire\";\n"
            "\"MISSIONMANAGER_129_0\" = \"light\";\n"
            "\"MISSIONMANAGER_173_0\" = \"Find %s\";\n"
            "\"MISSIONMANAGER_157_0\" = \"orb\";\n"
            "\"MISSIONMANAGER_176_0\" = \"Within %d turns\";\n"
            "\"MISSIONMANAGER_202_0\" = \"Not yet\";\n"
            "\"MISSIONMANAGER_218_0\" = \"Not yet 15\";\n"
            "\"MISSIONMANAGER_259_0\" = \"Done 15\";\n"
            "\"MISSIONMANAGER_288_0\" = \"No reward\";\n"
            "\"MISSIONMANAGER_295_0\" = \"%d gold\";\n"
            "\"MISSIONMANAGER_314_0\" = \"Monster %s\";\n"
            "\"MISSIONMANAGER_324_0\" = \"%d tickets\";\n");
    }
    std::string name(int type, std::vector<int> values = {})
    {
        return MissionManager::sharedMissionManager()->getMissionName(type, values);
    }
};

TEST_F(MissionTest, NamesByType)
{
    EXPECT_EQ(name(1), "Clear the quest");
    EXPECT_EQ(name(2, {3}), "Defeat 3 monsters");
    EXPECT_EQ(name(2, {1}), "Defeat 1 monster");
    EXPECT_EQ(name(2, {0}), "Defeat 0 monsters");
    EXPECT_EQ(name(4, {100000001}), "Defeat an owl");  // the word table's article rule
    EXPECT_EQ(name(5, {100000001}), "Bring owl");
    EXPECT_EQ(name(6, {1}), "Use fire");
    EXPECT_EQ(name(6, {8}), "Use light");
    EXPECT_EQ(name(6, {9}), "Use ");
    EXPECT_EQ(name(15, {1}), "Find an orb");
    EXPECT_EQ(name(8, {12}), "Within 12 turns");
    EXPECT_EQ(name(8), "Within 0 turns");  // no values: 0
    EXPECT_EQ(name(16, {1}), "");
    EXPECT_EQ(name(0), "");
    // Other languages keep the text as it stands.
    DungeonClearInfo::setCurrentLanguage(1);
    res.write("builtin/data-en/Localized_th", "\"MISSIONMANAGER_98_0\" = \"%d monster(s)\";\n"
                                              "\"MISSIONMANAGER_105_0\" = \"%s!\";\n");
    setClearFlag(true);
    EXPECT_EQ(name(2, {3}), "3 monster(s)");
    EXPECT_EQ(name(4, {100000001}), "owl!");
}

TEST_F(MissionTest, StatesRewardsAndIcons)
{
    MissionManager* m = MissionManager::sharedMissionManager();
    EXPECT_EQ(m->getMissionStateInit(1, {}), "Not yet");
    EXPECT_EQ(m->getMissionStateInit(15, {}), "Not yet 15");
    EXPECT_EQ(m->getMissionStateComplete(15, {}), "Done 15");
    EXPECT_EQ(m->getMissionStateInit(16, {}), "");
    EXPECT_EQ(m->getMissionReward(1), "500 gold\nMonster owl\n\n2 tickets");
    EXPECT_EQ(m->getMissionReward(3), "No reward");

    loadSave(R"({"quests": {"10101": {"state": 2, "missionState": "5,9"}}})");
    EXPECT_EQ(m->getNonCompleteMission(10101), (std::vector<int>{2}));
    EXPECT_EQ(m->getNonCompleteMission(10102), (std::vector<int>{4}));
    EXPECT_EQ(m->getIconResourceName(10101, 5, true), "icon_mission_s_04");
    EXPECT_EQ(m->getIconResourceName(10101, 2, false), "icon_mission_m_blank_02");
    EXPECT_EQ(m->getIconResourceName(10101, 9, false), "icon_mission_m_03");
    EXPECT_EQ(m->getIconResourceName(10102, 4, true), "icon_mission_s_blank_01");
}

TEST_F(MissionTest, ParamsAndInit)
{
    MissionManager* m = MissionManager::sharedMissionManager();
    MissionParam p;
    p.firstQuestId = 10101;
    p.deadFlag = 1;
    m->setParam(p);
    MissionManager::m_treasureNum = 3;
    MissionManager::m_getItem.push_back(4);
    MissionParam out;
    m->getParam(out);
    EXPECT_EQ(out.firstQuestId, 10101);
    EXPECT_EQ(out.deadFlag, 1);
    m->init();
    m->getParam(out);
    EXPECT_EQ(out.firstQuestId, 0);
    EXPECT_EQ(MissionManager::m_treasureNum, 0);
    EXPECT_TRUE(MissionManager::m_getItem.empty());
}

using ElapsedTimePtsTest = GameDataTest;

TEST_F(ElapsedTimePtsTest, PointsStayWithinBounds)
{
    engine::Clock::setWallClockBase(1000 * 1000LL);
    KvCommon::setServerClock(10000);
    KvCommon::setStaminaHealClock(10000);
    ElapsedTimePts pts;
    pts.initialize(60);
    pts.setMaxPts(5);
    EXPECT_EQ(pts.chkPts(-3), 0);
    EXPECT_EQ(pts.chkPts(9), 5);
    pts.setPts(9);
    EXPECT_EQ(pts.getPts(), 5);
    EXPECT_EQ(pts.getLastModDate(), 10000);
    pts.setPts(1);
    EXPECT_EQ(pts.getFullRecvMSecLeft(), 240);
    EXPECT_EQ(pts.getFullRecvDate(), 10240);
    engine::Clock::advance(150);
    EXPECT_EQ(pts.getPts(), 3);  // 1 + 150 / 60
    EXPECT_EQ(pts.getPtsUpRemainTime(), 30);
    EXPECT_EQ(pts.getFullRecvMSecLeft(), 90);
    pts.addPts(1);
    EXPECT_EQ(pts.getPts(), 5);  // 4 stored, plus the 2 recovered: held to 5
    engine::Clock::advance(100000);
    EXPECT_EQ(pts.getPts(), 5);
    EXPECT_EQ(pts.getFullRecvMSecLeft(), 0);
    pts.setLastModDate(-1);
    EXPECT_EQ(pts.getLastModDate(), KvCommon::getStaminaHealClock());
    pts.setLastModDate(77);
    EXPECT_EQ(pts.getLastModDate(), 77);
    // Without an interval nothing recovers.
    ElapsedTimePts none;
    none.setMaxPts(5);
    EXPECT_EQ(none.getPtsForFixingPts(2), 2);
    EXPECT_EQ(none.getPtsUpRemainTime(), 0);
}

TEST_F(ElapsedTimePtsTest, ARecoveryCampaignShortensThePointInterval)
{
    engine::Clock::setWallClockBase(1000 * 1000LL);
    KvCommon::setServerClock(10000);
    KvCommon::setStaminaHealClock(10000);
    CampaignData doubleSpeed;
    doubleSpeed.type = 301;  // 2.0 while it runs
    doubleSpeed.commence_date = 9000;
    doubleSpeed.complete_date = 20000;
    CampaignDataList::campaignDataList = {doubleSpeed};
    ElapsedTimePts pts;
    pts.initialize(60);
    pts.setMaxPts(10);
    pts.setPts(0);
    EXPECT_EQ(pts.getFullRecvMSecLeft(), 300);  // 10 x 60 / 2
    engine::Clock::advance(95);
    EXPECT_EQ(pts.getPts(), 3);  // 95 / 30
    EXPECT_EQ(pts.getPtsUpRemainTime(), 25);
    CampaignDataList::campaignDataList.clear();
    EXPECT_EQ(pts.getPts(), 1);
}

using ForceKeyTest = GameDataTest;

TEST_F(ForceKeyTest, StoredVersionAgainstTheCurrentOne)
{
    ForceKeyManager keys;
    EXPECT_EQ(keys.getVersion(), "0");
    keys.setVersion("");
    keys.setVersion(nullptr);
    EXPECT_EQ(keys.getVersion(), "0");
    keys.setVersion("12");
    EXPECT_TRUE(keys.checkForceKey(0));  // no file yet: written
    std::ifstream in(host.writable().file("bfo.bin"), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, std::string("12\0", 3));
    EXPECT_TRUE(keys.checkForceKey(0));  // matches
    keys.setVersion("13");
    EXPECT_FALSE(keys.checkForceKey(0));  // differs: rewritten
    EXPECT_EQ(keys.openFile(), "13");
    EXPECT_TRUE(keys.checkForceKey(0));
    EXPECT_TRUE(keys.checkForceKey(1));   // mode 1: rewritten, true
    keys.setVersion("0");
    EXPECT_TRUE(keys.checkForceKey(0));   // "0" matches any content
    EXPECT_EQ(keys.openFile(), "13");
    keys.setVersion("99999999");
    EXPECT_TRUE(keys.checkForceKey(0));
}

} // namespace

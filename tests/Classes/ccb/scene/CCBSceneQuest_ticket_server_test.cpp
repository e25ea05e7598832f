// A ticket area opened against the local game server, which checks every signature: the
// area unlocks and the ticket count follows the server; a refusal with code 86 opens the
// connection error and leaves the dial as it was.

#include <gtest/gtest.h>

#include "Classes/ccb/SceneServerTest.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/CCBSceneQuest.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "ccb/sceneparts/CCBScenePartsQuestMenuDial.h"
#include "data/GuerrillaTicketQuestList.h"
#include "data/QuestTicketDataList.h"
#include "data/StateManager.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScene.h"
#include "engine/platform/CCFileUtils.h"
#include "support/TestPaths.h"

using namespace engine;

namespace ccb_test {
namespace {

class QuestTicketEndToEndTest : public SceneServerTest {
protected:
    void SetUp() override
    {
        SceneServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        CCBSceneQuest::s_questSelection.reset();
        StateManager::StateAreaQuestInfos.clear();
        CCBSceneLayer::setDateChanged(false);
        GuerrillaTicketQuestList::clear();
        QuestTicketDataList::clear();
        KvCommon::m_userKeyData = {"10001", "00000000-0000-4000-8000-0000000000aa"};
        const std::string pack = testing_support::packDir();
        CCFileUtils::sharedFileUtils()->setSearchPaths({pack + "/Published-iOS-EN/", pack + "/", res.path()});
        loadMaster(R"({"scenario": {"area_data": {
            "101": {"name": "Green Forest", "world_id": 1, "location_id": "LC0001"},
            "801": {"name": "Ticket Cave", "world_id": 1, "location_id": "LC0001", "open_condition": 2}},
          "quest_data": {"10101": {"name": "Forest Path", "area_id": 101, "stamina_cost": 5, "open_quest_id": -1}}},
          "user": {"goods_data": {"801": {"serialid": 801, "name": "Cave Ticket", "open_text": "The cave is open"}}}})");
        loadSave(R"({"player": {"usrId": 10001, "stamina": 20, "staminaMax": 20, "boxMax": 50},
                     "quests": {"10101": {"state": 1}}, "areas": {"101": {"state": 1}, "801": {"state": 1}}})");
        QuestTicketData ticket;
        ticket.serialid = "801";
        ticket.count = 3;
        ticket.max_count = 5;
        ticket.enabled = true;
        ticket.start_time = -1;
        ticket.end_time = -1;
        QuestTicketDataList::questTicketList.push_back(ticket);
    }
    void TearDown() override
    {
        CCBSceneQuest::s_questSelection.reset();
        StateManager::StateAreaQuestInfos.clear();
        GuerrillaTicketQuestList::clear();
        QuestTicketDataList::clear();
        SceneServerTest::TearDown();
    }
    // The quest scene idle on the ticket area with its confirmation dialog open.
    CCBSceneQuest* confirmOnTicketArea()
    {
        CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
        CCScene* built = manager->createScene(manager->getSceneFilePath(CCBSceneQuest::kFile), "SceneIn", nullptr);
        if (!built) {
            return nullptr;
        }
        host.runScene(built);
        auto* quest = dynamic_cast<CCBSceneQuest*>(built->getChildren()->objectAtIndex(0));
        if (!quest || !waitFor([&] { return quest->getState() == CCBSceneQuest::kStateAreaDialIdle; })) {
            return nullptr;
        }
        CCBScenePartsQuestMenuDial* dial = quest->getDial();
        dial->fitScrollView(quest->getScrollView(), dial->getFocusMenuIndex(1), true);
        host.advance(0.5f);
        quest->eventDialTouch(nullptr);
        settle();
        return quest->getDialog() ? quest : nullptr;
    }
};

TEST_F(QuestTicketEndToEndTest, TheServerOpensTheAreaAndCountsTheTicketDown)
{
    CCBSceneQuest* quest = confirmOnTicketArea();
    ASSERT_NE(quest, nullptr);
    ASSERT_EQ(CCBSceneQuest::s_questSelection.areaId, 801);
    pressButton(quest->getDialog(), "questTicketCheck_yes");
    ASSERT_TRUE(waitFor([&] { return quest->getDialog() != nullptr; }));
    EXPECT_EQ(buttonNames(quest->getDialog()), std::vector<std::string>{"questTicketCheck_ok"});
    EXPECT_EQ(itemText(quest->getDialog(), "info_1"), "The cave is open");
    EXPECT_TRUE(GuerrillaTicketQuestList::isGuerrillaTicketOpen("801"));
    EXPECT_EQ(QuestTicketDataList::getQuestTicketCount("801"), 2) << "the server's count";
    EXPECT_EQ(quest->getState(), CCBSceneQuest::kStateAreaDialIdle);
}

TEST_F(QuestTicketEndToEndTest, CodeEightySixOpensTheConnectionErrorAndKeepsTheDial)
{
    EXPECT_EQ(server.command(R"({"cmd":"result","path":"dungeon/openticketquest","code":86})"), "ok result");
    CCBSceneQuest* quest = confirmOnTicketArea();
    ASSERT_NE(quest, nullptr);
    pressButton(quest->getDialog(), "questTicketCheck_yes");
    ASSERT_TRUE(waitFor([&] { return quest->isConnectionErrorDialogOpen(); }));
    EXPECT_EQ(quest->getDialog(), nullptr);
    EXPECT_FALSE(GuerrillaTicketQuestList::isGuerrillaTicketOpen("801"));
    EXPECT_EQ(QuestTicketDataList::getQuestTicketCount("801"), 3);
    EXPECT_EQ(quest->getState(), CCBSceneQuest::kStateAreaDialIdle);
}

} // namespace
} // namespace ccb_test

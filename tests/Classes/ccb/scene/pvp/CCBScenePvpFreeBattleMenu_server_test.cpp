// Free battles and the history against the local game server: the free battle menu's history
// row and the league mode list the fixture's records of their kinds, result code 35 gives the
// no-record dialog, and the match condition's choice narrows the free rival list.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/SceneServerTest.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/scene/pvp/CCBScenePvpFreeBattleMenu.h"
#include "ccb/scene/pvp/CCBScenePvpFreeMatchCondition.h"
#include "ccb/scene/pvp/CCBScenePvpFriendsList.h"
#include "ccb/scene/pvp/CCBScenePvpHistorySelect.h"
#include "ccb/obj/CCBObjButtonXL.h"
#include "ccb/sceneparts/CCBScenePartsButtonPvpHistory.h"
#include "ccb/sceneparts/CCBScenePartsPopPvpFreeMatchCondition.h"
#include "ccb/sceneparts/CCBScenePartsPvpResultlistLose.h"
#include "ccb/sceneparts/CCBScenePartsPvpResultlistWin.h"
#include "sprite/CCSpriteButtonBase.h"
#include "support/ScreenReading.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCScene.h"
#include "engine/extensions/CCScrollView.h"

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
    ASSERT_EQ(scene->getList()->getButtonNum(), 2) << "the fixture's free records";

    EXPECT_NE(server.command(R"({"cmd":"log"})").find("\"battle_kind_list\":[2,4,3]"), std::string::npos);
    // Each row shows the other side of a battle the player fought (user 10001), by the keys the
    // reader takes: the player level from "_level", the PvP rank from "_rank".
    const struct {
        const char* name;
        const char* level;
    } opponents[] = {{"Pia", "Lv:22"}, {"Lio", "Lv:16"}};
    auto* list = dynamic_cast<CCScrollView*>(testing_support::reading::namedNode(scene, "m_ccbScrollView"));
    ASSERT_NE(list, nullptr);
    for (int i = 0; i < 2; ++i) {
        CCBScenePartsButtonPvpHistory* row = scene->getList()->getButtonTag(i);
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(row->m_ccbUserName->getString(), opponents[i].name) << i;
        EXPECT_STREQ(row->m_ccbUserRank->getString(), opponents[i].level) << i;
        EXPECT_TRUE(row->_ccbWin->isVisible()) << i;
        EXPECT_FALSE(row->_ccbLose->isVisible()) << i;
        // The row stands whole in the list's window, which cannot scroll two rows; its mark shows
        // the result in its place, clear of the row's time and its details button.
        const CCSize size = row->m_ccbButton->getContentSize();
        const CCRect button = CCRectApplyAffineTransform(CCRect(0, 0, size.width, size.height),
                                                         row->m_ccbButton->nodeToWorldTransform());
        EXPECT_TRUE(testing_support::reading::within(button, list->getViewRect()))
            << i << ": row at " << testing_support::reading::rectText(button);
        const CCRect drawn = testing_support::reading::drawnBounds(row->_ccbWin);
        EXPECT_GT(drawn.size.width * drawn.size.height, 0.f) << i << ": the win mark draws nothing";
        const CCRect mark = testing_support::reading::onScreen(row->_ccbWin);
        EXPECT_FALSE(testing_support::reading::overlap(mark, testing_support::reading::onScreen(row->_ccbButtonDetail)))
            << i;
        EXPECT_FALSE(testing_support::reading::overlap(mark, testing_support::reading::inkOnScreen(row->_ccbDateText)))
            << i;
    }

    scene = openHistory(6);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getList()->getButtonNum(), 2) << "the fixture's league records";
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

TEST_F(PvpFreeBattlesServerTest, TheMatchConditionsChoiceNarrowsTheServersFreeList)
{
    using PopUp = CCBScenePartsPopPvpFreeMatchCondition;
    const auto flick = [](PopUp* popUp, int tag) {
        CCSpriteButtonBase* button = CCSpriteButtonBase::create();
        button->setTag(tag);
        popUp->eventTouchEnd(button, nullptr);
    };
    // Without a session the menu loads it, with the search lists and the server's parties.
    PvpSetupManager::deleteInstance();
    CCBSceneManager::sharedCCBSceneManager()->openScene(CCBScenePvpFreeBattleMenu::kFile, "SceneIn", nullptr);
    host.tick();
    auto* menu = current<CCBScenePvpFreeBattleMenu>();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(waitFor([&] {
        pvp = PvpSetupManager::getInstance();
        return pvp && !pvp->searchMaxLevelList.empty() && menu->getMenuButton(1);
    })) << "the session's search lists";
    host.advance(1.5f);
    menu->pressedButton(menu->getMenuButton(1)->getButton(), 0);
    ASSERT_TRUE(waitFor([&] { return shownScene() == CCBScenePvpFreeBattleMenu::kMatchCondition; }));
    auto* condition = current<CCBScenePvpFreeMatchCondition>();
    ASSERT_NE(condition, nullptr);
    host.advance(1.f);
    PopUp* popUp = condition->getPopUp();
    ASSERT_NE(popUp, nullptr);
    // Levels up to 40 (no limit, 20, 40) with leaders up to 30 (no limit, 30).
    flick(popUp, PopUp::kPlayerLvRight);
    flick(popUp, PopUp::kPlayerLvRight);
    flick(popUp, PopUp::kLeaderLvRight);
    ASSERT_EQ(popUp->getMaxPlayerLv(), 40);
    ASSERT_EQ(popUp->getMaxLeaderLv(), 30);
    host.advance(0.1f);
    popUp->pressedOk(nullptr, 0);
    ASSERT_TRUE(waitFor([&] { return shownScene() == CCBScenePvpFreeMatchCondition::kRivalList; }));
    auto* rivals = current<CCBScenePvpFriendsList>();
    ASSERT_NE(rivals, nullptr);
    ASSERT_TRUE(waitFor([&] { return rivals->isReady(); }));
    const std::string log = server.command(R"({"cmd":"log"})");
    EXPECT_NE(log.find("\"max_level\":40"), std::string::npos) << log;
    EXPECT_NE(log.find("\"leader_max_level\":30"), std::string::npos) << log;
    std::vector<std::string> names;
    for (const auto& rival : pvp->rivalList) {
        names.push_back(rival.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Kai", "Lio"})) << "level 55 and leader 50 left out";
    EXPECT_EQ(rivals->getList()->getButtonNum(), 2);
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

// The free battle menu: what each row leaves in the PvP state and where it leads, the rows that
// wait for a party with a leader, the quick battle's condition from the registered party's
// leader, the kept scroll offset, the history row and the session load when none exists.

#include <gtest/gtest.h>

#include <string>

#include "Classes/ccb/PvpMenuSceneFile.h"
#include "Classes/ccb/SceneTest.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/obj/CCBObjButtonXL.h"
#include "ccb/scene/pvp/CCBScenePvpFreeBattleMenu.h"
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCScene.h"

namespace ccb_test {
namespace {

using namespace engine;
using Menu = CCBScenePvpFreeBattleMenu;

std::string rarityFour()
{
    std::string slime = testing_support::slimeJson();
    slime.replace(slime.find("\"rarity\": 2"), 11, "\"rarity\": 4");
    return slime;
}

class PvpFreeBattleMenuTest : public SceneTest {
protected:
    PvpFreeBattleMenuTest()
    {
        Menu::m_bScrollSaveFlag = false;
        writeSceneFile(CCBObjButtonXL::kFile, "CCBObjButtonXL", [](SceneFileWriter& file) {
            file.root().set("contentSize", SceneValue::size(300, 50));
            file.root().add(SceneNode("CCControlButton")
                                .member(kSceneTargetDocumentRoot, "_ccbButton")
                                .set("preferedSize", SceneValue::size(300, 50)));
            file.root().add(SceneNode("CCLabelTTF").member(kSceneTargetDocumentRoot, "_ccbLabel"));
        });
        writeSceneFile(std::string("interface/scene/") + Menu::kFile, "CCBScenePvpFreeBattleMenu",
                       [](SceneFileWriter& file) { pvpMenuSceneBase(file); });
        for (const char* next : {Menu::kRivalList, Menu::kMatchCondition, Menu::kSearch, Menu::kHistory, Menu::kBack,
                                 "CCBSceneMyPage.ccbi"}) {
            writeScene(next);
        }
        loadMonsters(rarityFour());
        loadSave(R"({"player": {"usrId": 1, "tutorial": 100, "first_pvp": 20}})");
        pvp = PvpSetupManager::createInstance();
        setLeader(2);
    }
    ~PvpFreeBattleMenuTest() override
    {
        Menu::m_bScrollSaveFlag = false;
        PvpSetupManager::deleteInstance();
    }
    // Party slot 2 is registered; a negative slot leaves every party without a leader.
    void setLeader(int slot)
    {
        for (int i = 0; i < 5; ++i) {
            pvp->playerParties[i].members[0] = savemonsterdata();
            if (i == slot) {
                pvp->playerParties[i].members[0].inventoryId = 7;
                pvp->playerParties[i].members[0].serialid = 100000001;
            }
        }
        pvp->partySlot = 2;
    }
    Menu* current() const
    {
        CCScene* running = host.director()->getRunningScene();
        return running && running->getChildrenCount()
                   ? dynamic_cast<Menu*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                   : nullptr;
    }
    Menu* open()
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene(Menu::kFile, "SceneIn", nullptr);
        host.tick();
        host.advance(1.4f);
        return current();
    }
    static void press(Menu* menu, int tag) { menu->pressedButton(menu->getMenuButton(tag)->getButton(), 0); }
    static std::string shownScene() { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
    CCObject* shownParameter() const
    {
        CCScene* running = host.director()->getRunningScene();
        auto* layer = running && running->getChildrenCount()
                          ? dynamic_cast<CCBSceneLayer*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                          : nullptr;
        return layer ? layer->getSceneParameter() : nullptr;
    }

    PvpSetupManager* pvp = nullptr;
};

TEST_F(PvpFreeBattleMenuTest, EachRowSetsItsFreeBattleAndOpensItsScene)
{
    struct Case {
        int tag;
        int style;
        int kind;
        bool instantly;
        bool idSearch;  // what the row leaves; rows that do not set it keep true
        const char* target;
    };
    const Case cases[] = {
        {0, 1, 4, true, true, Menu::kRivalList},
        {1, 1, 4, false, true, Menu::kMatchCondition},
        {2, 1, 2, false, false, Menu::kRivalList},
        {3, 1, 3, false, true, Menu::kSearch},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        pvp->setIsAttackerSide(false);
        pvp->setIsIDSearch(true);
        pvp->setIsInstantly(!c.instantly);
        pvp->battleKind = 9;
        sounds.clear();
        Menu* menu = open();
        ASSERT_NE(menu, nullptr);
        ASSERT_NE(menu->getMenuButton(c.tag), nullptr);
        EXPECT_FLOAT_EQ(menu->getMenuButton(c.tag)->getPositionY(), (5 - c.tag) * 64.f - 32.f);
        press(menu, c.tag);
        press(menu, 4);
        EXPECT_EQ(sounds, std::vector<std::string>{"se_00001"}) << "a second press while leaving is ignored";
        EXPECT_EQ(pvp->getBattleStyle(), c.style);
        EXPECT_EQ(pvp->battleKind, c.kind);
        EXPECT_TRUE(pvp->getIsAttackerSide());
        EXPECT_EQ(pvp->getIsInstantly(), c.instantly);
        EXPECT_EQ(pvp->getIsIDSearch(), c.idSearch);
        host.advance(0.3f);
        EXPECT_EQ(shownScene(), c.target);
        EXPECT_EQ(shownParameter(), nullptr);
    }
}

TEST_F(PvpFreeBattleMenuTest, TheQuickBattleTakesTheRegisteredLeadersRarityAsTheOnlyCondition)
{
    for (int& value : pvp->freeMatchCondition) {
        value = 9;
    }
    press(open(), 0);
    EXPECT_EQ(std::vector<int>(pvp->freeMatchCondition, pvp->freeMatchCondition + 7),
              (std::vector<int>{0, 0, 0, 0, 0, 0, 4}));

    // A registered party without a leader: the master record stays cleared.
    setLeader(0);
    press(open(), 0);
    EXPECT_EQ(pvp->freeMatchCondition[6], 0);
}

TEST_F(PvpFreeBattleMenuTest, WithoutALeaderTheOpponentRowsDoNothingButTheOffsetIsSaved)
{
    setLeader(-1);
    for (int tag = 0; tag < 4; ++tag) {
        SCOPED_TRACE(tag);
        Menu::m_bScrollSaveFlag = false;
        pvp->battleKind = 9;
        sounds.clear();
        Menu* menu = open();
        press(menu, tag);
        EXPECT_TRUE(sounds.empty());
        EXPECT_FALSE(menu->isBusy());
        EXPECT_EQ(pvp->battleKind, 9);
        EXPECT_TRUE(Menu::m_bScrollSaveFlag);
    }
    press(current(), 4);
    host.advance(0.3f);
    EXPECT_EQ(shownScene(), Menu::kHistory) << "the history row still works";
}

TEST_F(PvpFreeBattleMenuTest, TheHistoryRowSetsStyleElevenAndOpensTheHistoryWithFour)
{
    press(open(), 4);
    EXPECT_EQ(pvp->getBattleStyle(), 11);
    host.advance(0.3f);
    EXPECT_EQ(shownScene(), Menu::kHistory);
    auto* mode = dynamic_cast<CCInteger*>(shownParameter());
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->getValue(), 4);
}

TEST_F(PvpFreeBattleMenuTest, TheOffsetOfARowPressIsRestoredOnce)
{
    Menu* menu = open();
    const CCPoint top = menu->getListView()->getContentOffset();
    const CCPoint scrolled(0.f, top.y + 20.f);
    menu->getListView()->setContentOffset(scrolled);
    press(menu, 3);
    host.advance(0.3f);
    ASSERT_EQ(shownScene(), Menu::kSearch);

    menu = open();
    EXPECT_EQ(menu->getListView()->getContentOffset(), scrolled);
    menu->keyBackClicked();
    host.advance(0.3f);
    ASSERT_EQ(shownScene(), Menu::kBack);
    menu = open();
    EXPECT_EQ(menu->getListView()->getContentOffset(), top);
}

TEST_F(PvpFreeBattleMenuTest, AFooterPressDuringARowsOutTimelineIsIgnored)
{
    Menu* menu = open();
    press(menu, 1);
    menu->pressedFooterMenu(reinterpret_cast<CCObject*>(const_cast<char*>("CCBSceneMyPage.ccbi")));
    menu->keyBackClicked();
    host.advance(0.3f);
    EXPECT_EQ(shownScene(), Menu::kMatchCondition);
}

TEST_F(PvpFreeBattleMenuTest, WithoutASessionTheMenuLoadsItFirst)
{
    PvpSetupManager::deleteInstance();
    http->answer("pvp/load/getPvpInfo",
                 FakeHttpAnswer::respond(R"({"result_code": 1, "pvp_enable_list": [1, 4],
                     "pvp_search_param": {"max_level": [50, 10], "leader_max_level": [40], "leader_rank": [3, 1]}})"));
    http->answer("pvp/party/get_party_list",
                 FakeHttpAnswer::respond(R"({"result_code": 1, "pvp_user_info": {"partyslot": 1}})"));
    Menu* menu = open();
    ASSERT_NE(menu, nullptr);
    pvp = PvpSetupManager::getInstance();
    ASSERT_NE(pvp, nullptr);
    EXPECT_EQ(pvp->pvpEnableList, (std::vector<int>{1, 4}));
    EXPECT_EQ(pvp->searchMaxLevelList, (std::vector<int>{50, 10}));
    EXPECT_EQ(pvp->searchLeaderRankList, (std::vector<int>{3, 1}));
    EXPECT_EQ(pvp->partySlot, 1);
    EXPECT_NE(menu->getMenuButton(4), nullptr);

    // PvP maintenance stops the load with back usable.
    PvpSetupManager::deleteInstance();
    http->clearSent();
    http->answer("pvp/load/getPvpInfo", FakeHttpAnswer::respond(R"({"result_code": 1, "maintenance_flag": 1})"));
    menu = open();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getMenuButton(0), nullptr);
    for (const FakeHttpSent& sent : http->sent()) {
        EXPECT_FALSE(FakeHttpTransport::pathMatches(sent.url, "pvp/party/get_party_list"));
    }
    menu->keyBackClicked();
    host.advance(0.3f);
    EXPECT_EQ(shownScene(), Menu::kBack);
    pvp = PvpSetupManager::getInstance() ? PvpSetupManager::getInstance() : PvpSetupManager::createInstance();
}

} // namespace
} // namespace ccb_test

// The rank league battle menu: its two rows and their targets, both disabled while every PvP
// party is empty, the scroll offset kept once across a row's trip, and the base's dialogs.

#include <gtest/gtest.h>

#include "Classes/ccb/PvpMenuSceneFile.h"
#include "Classes/ccb/FingerTouch.h"
#include "Classes/ccb/SceneTest.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/obj/CCBObjButtonXL.h"
#include "ccb/scene/pvp/CCBScenePvpRankLeagueBattleMenu.h"
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"
#include "engine/extensions/CCControlButton.h"

namespace ccb_test {
namespace {

using namespace engine;

const char* const kMenu = "pvp/CCBScenePvpRankLeagueBattleMenu.ccbi";

class RankLeagueMenuTest : public SceneTest {
protected:
    RankLeagueMenuTest()
    {
        CCBScenePvpRankLeagueBattleMenu::m_bScrollSaveFlag = false;
        writeSceneFile(CCBObjButtonXL::kFile, "CCBObjButtonXL", [](SceneFileWriter& file) {
            file.root().set("contentSize", SceneValue::size(300, 50));
            file.root().add(SceneNode("CCControlButton")
                                .member(kSceneTargetDocumentRoot, "_ccbButton")
                                .set("preferedSize", SceneValue::size(300, 50)));
            file.root().add(SceneNode("CCLabelTTF").member(kSceneTargetDocumentRoot, "_ccbLabel"));
        });
        writeSceneFile(std::string("interface/scene/") + kMenu, "CCBScenePvpRankLeagueBattleMenu",
                       [](SceneFileWriter& file) { pvpMenuSceneBase(file); });
        for (const char* next : {CCBScenePvpRankLeagueBattleMenu::kLeagueTop,
                                 CCBScenePvpRankLeagueBattleMenu::kFreeBattle,
                                 CCBScenePvpRankLeagueBattleMenu::kPvpTop, "CCBSceneTop.ccbi"}) {
            writeScene(next);
        }
        loadSave("{\"player\": {\"usrId\": 1, \"tutorial\": 100}}");
        pvp = PvpSetupManager::createInstance();
        setLeaders(false);
    }
    ~RankLeagueMenuTest() override
    {
        CCBScenePvpRankLeagueBattleMenu::m_bScrollSaveFlag = false;
        PvpSetupManager::deleteInstance();
    }
    void setLeaders(bool allEmpty)
    {
        for (int i = 0; i < 5; ++i) {
            pvp->playerParties[i].members[0].inventoryId = allEmpty || i != 3 ? -1 : 7;
        }
    }
    CCBScenePvpRankLeagueBattleMenu* open()
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene(kMenu, "SceneIn", nullptr);
        host.tick();
        host.advance(1.4f);
        CCScene* running = host.director()->getRunningScene();
        return running ? dynamic_cast<CCBScenePvpRankLeagueBattleMenu*>(
                             static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                       : nullptr;
    }
    static std::string shownScene() { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
    static void press(CCBScenePvpRankLeagueBattleMenu* menu, int itemId)
    {
        menu->pressedButton(menu->getMenuButton(itemId)->getButton(), 0);
    }

    PvpSetupManager* pvp = nullptr;
};

TEST_F(RankLeagueMenuTest, RowsLeadToTheLeagueTopAndTheFreeBattlesAndBackToTheTopMenu)
{
    struct Case {
        int itemId;
        const char* target;
    };
    for (const Case& c : {Case{0, CCBScenePvpRankLeagueBattleMenu::kLeagueTop},
                          Case{1, CCBScenePvpRankLeagueBattleMenu::kFreeBattle}}) {
        sounds.clear();
        CCBScenePvpRankLeagueBattleMenu* menu = open();
        ASSERT_NE(menu, nullptr);
        CCBObjButtonXL* row = menu->getMenuButton(c.itemId);
        ASSERT_NE(row, nullptr);
        EXPECT_FLOAT_EQ(row->getPositionY(), (2 - c.itemId) * 64.f - 32.f);
        EXPECT_TRUE(row->getButton()->isEnabled());
        press(menu, c.itemId);
        press(menu, 1 - c.itemId);
        EXPECT_EQ(sounds, std::vector<std::string>{"se_00001"}) << "a second press while leaving is ignored";
        host.advance(0.3f);
        EXPECT_EQ(shownScene(), c.target);
    }
    sounds.clear();
    CCBScenePvpRankLeagueBattleMenu* menu = open();
    menu->keyBackClicked();
    host.advance(0.3f);
    EXPECT_EQ(sounds, std::vector<std::string>{"se_00003"});
    EXPECT_EQ(shownScene(), CCBScenePvpRankLeagueBattleMenu::kPvpTop);
}

// Through the touch dispatcher the list hears the finger as well as the row, whose own touch end
// comes first: a tap leaves, a drag that moved the list does not.
TEST_F(RankLeagueMenuTest, AFingerOnTheListLeavesOnATapButNotAfterADrag)
{
    for (const float drag : {30.f, 0.f}) {
        CCBScenePvpRankLeagueBattleMenu* menu = open();
        ASSERT_NE(menu, nullptr);
        fingerOn(menu->getMenuButton(0)->getButton(), drag);
        host.advance(0.3f);
        EXPECT_EQ(shownScene(), drag > 0.f ? std::string(kMenu) : std::string(CCBScenePvpRankLeagueBattleMenu::kLeagueTop))
            << drag;
    }
}

TEST_F(RankLeagueMenuTest, AllPartiesEmptyDisablesBothRowsAndNoSessionShowsNone)
{
    setLeaders(true);
    CCBScenePvpRankLeagueBattleMenu* menu = open();
    ASSERT_NE(menu, nullptr);
    for (int itemId : {0, 1}) {
        ASSERT_NE(menu->getMenuButton(itemId), nullptr);
        EXPECT_FALSE(menu->getMenuButton(itemId)->getButton()->isEnabled()) << itemId;
    }
    PvpSetupManager::deleteInstance();
    menu = open();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getMenuButton(0), nullptr);
    EXPECT_EQ(menu->getMenuButton(1), nullptr);
    pvp = PvpSetupManager::createInstance();
}

TEST_F(RankLeagueMenuTest, AnEnabledCampaignGivesTheLeagueRowItsPopUp)
{
    writeSceneFile("interface/sceneparts/CCBScenePartsCpPopUpLeague.ccbi", "CCNode", nullptr);
    PvpSetupManager::pvpcampaignlayout campaign;
    campaign.popupFile = "interface/sceneparts/CCBScenePartsCpPopUpLeague.ccbi";
    campaign.startTime = 0;
    campaign.endTime = 4102444800;
    pvp->campaignLayoutList.push_back(campaign);
    CCBScenePvpRankLeagueBattleMenu* menu = open();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getMenuButton(0)->getCpPopUps().size(), 1u);
    EXPECT_TRUE(menu->getMenuButton(1)->getCpPopUps().empty());
}

TEST_F(RankLeagueMenuTest, TheSavedOffsetIsRestoredOnceAfterAPress)
{
    CCBScenePvpRankLeagueBattleMenu* menu = open();
    ASSERT_NE(menu, nullptr);
    const CCPoint top = menu->getListView()->getContentOffset();
    const CCPoint scrolled(0.f, top.y - 40.f);
    menu->getListView()->setContentOffset(scrolled);
    press(menu, 0);
    host.advance(0.3f);
    ASSERT_EQ(shownScene(), CCBScenePvpRankLeagueBattleMenu::kLeagueTop);

    menu = open();
    EXPECT_EQ(menu->getListView()->getContentOffset(), scrolled) << "back from the row's scene";
    menu->keyBackClicked();
    host.advance(0.3f);
    menu = open();
    EXPECT_EQ(menu->getListView()->getContentOffset(), top) << "a later visit without a press";
}

TEST_F(RankLeagueMenuTest, TheBaseAnswersItsDayChangeDialog)
{
    CCBScenePvpRankLeagueBattleMenu* menu = open();
    ASSERT_NE(menu, nullptr);
    menu->openDateChanged();
    settle();
    ASSERT_TRUE(menu->isOpenDateChangedDialog());
    std::vector<DialogObj*> dialogs = openDialogs(menu);
    ASSERT_FALSE(dialogs.empty());
    pressButton(dialogs.back(), "datechanged_dialog_ok");
    host.advance(1.f);
    EXPECT_EQ(shownScene(), "CCBSceneTop.ccbi") << "answered by the base: back to the title";
}

} // namespace
} // namespace ccb_test

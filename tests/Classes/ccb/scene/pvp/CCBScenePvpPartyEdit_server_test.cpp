// The PvP party editor over the sample pack against the local game server: the parties of
// "pvp/party/get_party_list" edited (a member swapped, a tactic and an unused skill set) and
// confirmed; the server keeps them and the next party list answers them. Also the road from the
// PvP top menu's party row into the editor and back to the menu.

#include <gtest/gtest.h>

#include <string>

#include <picojson.h>

#include "Classes/ccb/SceneServerTest.h"
#include "battle/pvp/PvpEndlessBattleInfoManager.h"
#include "battle/pvp/PvpGachaManager.h"
#include "battle/pvp/PvpRankLeagueInfoManager.h"
#include "battle/pvp/PvpRewardManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBObjButtonXL.h"
#include "ccb/scene/pvp/CCBScenePvpPartyEdit.h"
#include "ccb/scene/pvp/CCBScenePvpTrialMenu.h"
#include "ccb/sceneparts/CCBScenePartsPvpPartyEditPanel.h"
#include "ccb/sceneparts/CCBScenePartsPvpTacticsChange.h"
#include "ccb/sceneparts/CCBScenePartsPvpUnUsedSkill.h"
#include "data/KvSaveDataManager.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCScene.h"
#include "sprite/CCSpritePvpSkillButton.h"

namespace ccb_test {
namespace {

using namespace engine;

class PvpPartyServerTest : public SceneServerTest {
protected:
    void SetUp() override
    {
        SceneServerTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        useServerFixtures();
        writeScene("CCBScenePvpHost.ccbi");
        PvpSetupManager::createInstance();
    }
    void TearDown() override
    {
        PvpSetupManager::deleteInstance();
        PvpEndlessBattleInfoManager::deleteInstance();
        PvpRewardManager::deleteInstance();
        PvpGachaManager::deleteInstance();
        PvpRankLeagueInfoManager::deleteInstance();
        for (int slot = 0; slot < CCBScenePvpPartyEdit::kSlotCount; ++slot) {
            CCBScenePvpPartyEdit::setLocalPartyData(slot, SavePvpTeamData());
        }
        CCBScenePvpPartyEdit::m_nPvpPartyEditSlot = CCBScenePvpPartyEdit::m_nFirstSlot = 0;
        CCBScenePvpPartyEdit::m_bChangePartyData = CCBScenePvpPartyEdit::m_bChangeStrategy =
            CCBScenePvpPartyEdit::m_bChangeUnUsedSkill = false;
        SceneServerTest::TearDown();
    }
    // "pvp/party/get_party_list" from a plain scene, read into the session; its party object.
    picojson::object loadParties()
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBScenePvpHost.ccbi", "SceneIn", nullptr);
        TestScene* requester = nullptr;
        EXPECT_TRUE(waitFor([&] { return (requester = runningScene()) != nullptr; }));
        picojson::object parties;
        if (!requester) {
            return parties;
        }
        bool answered = false;
        requester->onAnswer = [&](const KvHttpResponseData& reply) {
            session()->setUserInfoData(reply);
            session()->setPlayerTeamArrayData(reply);
            const picojson::value& root = reply.getRoot();
            if (root.is<picojson::object>() && root.get<picojson::object>().count("pvp_party_info") &&
                root.get("pvp_party_info").is<picojson::object>()) {
                parties = root.get("pvp_party_info").get<picojson::object>();
            }
            answered = true;
        };
        requester->httpRequest("pvp/party/get_party_list", nullptr, requester, callfuncND_selector(TestScene::onReply));
        EXPECT_TRUE(waitFor([&] { return answered; }));
        requester->onAnswer = nullptr;
        return parties;
    }
    CCBScenePvpPartyEdit* waitForEditor()
    {
        CCBScenePvpPartyEdit* editor = nullptr;
        EXPECT_TRUE(waitFor([&] { return (editor = running<CCBScenePvpPartyEdit>()) && editor->getScrollLayer(); }));
        return editor;
    }
    CCBScenePvpPartyEdit* openEditor()
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene(CCBScenePvpPartyEdit::kFile, "SceneIn",
                                                            CCInteger::create(CCBScenePvpPartyEdit::kFreshEdit));
        return waitForEditor();
    }
    // The top menu once its requests are answered (or its error dialog shows).
    CCBScenePvpTrialMenu* waitForMenu()
    {
        CCBScenePvpTrialMenu* menu = nullptr;
        EXPECT_TRUE(waitFor([&] {
            menu = running<CCBScenePvpTrialMenu>();
            return menu && (menu->isReady() || menu->isConnectionErrorDialogOpen());
        }));
        return menu && menu->isReady() ? menu : nullptr;
    }
    static double number(picojson::object& party, const char* key)
    {
        return party.count(key) && party[key].is<double>() ? party[key].get<double>() : -99;
    }
    // The session as it is now: the top menu the confirmation opens rebuilds it.
    static PvpSetupManager* session() { return PvpSetupManager::createInstance(); }
};

TEST_F(PvpPartyServerTest, TheEditedPartiesAreStoredAndTheNextListAnswersThem)
{
    loadParties();
    CCBScenePvpPartyEdit* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(CCBScenePvpPartyEdit::m_nPvpPartyEditSlot, 0);
    ASSERT_EQ(CCBScenePvpPartyEdit::m_localPvpPartyEditData[0].members[0].inventoryId, 1);

    // The member picker's result: monster 3 in member 1's place; the other parties get leaders.
    for (int slot = 4; slot >= 0; --slot) {
        CCBScenePvpPartyEdit::m_nPvpPartyEditSlot = slot;
        CCBScenePvpPartyEdit::m_selectCastType = slot == 0 ? 1 : 0;
        CCBScenePvpPartyEdit::changeMember(slot == 0 ? 3 : 4);
    }
    CCBScenePartsPvpPartyEditPanel* panel = editor->getPanelOfSlot(0);
    ASSERT_NE(panel, nullptr);
    editor->pressedStrategy(panel->getRowButton(1, 1));
    editor->pressedStrategyEnd(editor->getTacticsChooser()->getStrategyButtonPtr(2));
    editor->pressedUnUsedSkill(panel->getRowButton(2, 1));
    CCSpritePvpSkillButton* skill = editor->getUnUsedSkillChooser()->getSkillButton(0);
    ASSERT_NE(skill, nullptr) << "the leader's first skill";
    skill->setUnused(true);
    editor->pressedUnUsedSkillEnd(editor->getUnUsedSkillChooser());

    editor->pressedConfirmChange(nullptr, CCControlEventTouchUpInside);
    ASSERT_TRUE(editor->getConfirmDialog() && editor->getConfirmDialog()->isOpen());
    editor->pressedDialogButtonName("confirm_yes");
    ASSERT_TRUE(waitFor([&] { return !CCBScenePvpPartyEdit::m_bChangePartyData; }));
    EXPECT_EQ(session()->partySlot, 0);

    picojson::object parties = loadParties();
    ASSERT_EQ(parties.size(), 5u);
    picojson::object& first = parties["0000"].get<picojson::object>();
    EXPECT_EQ(number(first, "leader"), 1);
    EXPECT_EQ(number(first, "member1"), 3);
    EXPECT_EQ(number(first, "strategy0"), 2);
    EXPECT_EQ(number(first, "unusedskill0"), 1);
    EXPECT_EQ(number(parties["0003"].get<picojson::object>(), "leader"), 4);
    EXPECT_EQ(session()->playerParties[0].members[1].inventoryId, 3);
}

TEST_F(PvpPartyServerTest, ThePartyRowOfTheTopMenuLeadsToTheEditorAndTheConfirmedPartyBackToTheMenu)
{
    save()->setFirstTutorialState(FIRST_TUTORIAL_PVP, 30);
    CCBSceneManager::sharedCCBSceneManager()->openScene(CCBScenePvpTrialMenu::kFile, nullptr, nullptr);
    CCBScenePvpTrialMenu* menu = waitForMenu();
    ASSERT_NE(menu, nullptr) << "every request passed the server's checks";
    ASSERT_NE(menu->getRowButton(0), nullptr);
    menu->pressedButton(menu->getRowButton(0)->getButton(), 0);

    CCBScenePvpPartyEdit* editor = waitForEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(CCBScenePvpPartyEdit::m_nPvpPartyEditSlot, 0);
    ASSERT_EQ(CCBScenePvpPartyEdit::m_localPvpPartyEditData[0].members[0].inventoryId, 1)
        << "the editor holds the parties the menu loaded";
    // Monster 3 in member 1's place; the parties without a leader get one, so confirm is allowed.
    for (int slot = 4; slot >= 0; --slot) {
        CCBScenePvpPartyEdit::m_nPvpPartyEditSlot = slot;
        CCBScenePvpPartyEdit::m_selectCastType = slot == 0 ? 1 : 0;
        CCBScenePvpPartyEdit::changeMember(slot == 0 ? 3 : 4);
    }
    ASSERT_TRUE(CCBScenePvpPartyEdit::m_bChangePartyData);

    editor->pressedConfirmChange(nullptr, CCControlEventTouchUpInside);
    ASSERT_TRUE(editor->getConfirmDialog() && editor->getConfirmDialog()->isOpen());
    editor->pressedDialogButtonName("confirm_yes");

    // Once the editor has gone, a menu is the one it went back to (which may take the first's address).
    ASSERT_TRUE(waitFor([&] { return running<CCBScenePvpPartyEdit>() == nullptr; }));
    CCBScenePvpTrialMenu* back = waitForMenu();
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(CCBScenePvpPartyEdit::m_bChangePartyData);
    const std::string log = server.command(R"({"cmd":"log"})");
    EXPECT_NE(log.find("pvp/party/changeparty"), std::string::npos) << log;
    // The menu's own party list on the way back answers the stored party.
    EXPECT_EQ(session()->playerParties[0].members[1].inventoryId, 3);
    picojson::object parties = loadParties();
    ASSERT_EQ(parties.count("0000"), 1u);
    EXPECT_EQ(number(parties["0000"].get<picojson::object>(), "member1"), 3);
}

} // namespace
} // namespace ccb_test

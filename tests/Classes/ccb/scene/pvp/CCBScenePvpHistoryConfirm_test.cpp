// The history confirmation: the attacker's party on the player panel whichever side the player
// was, a member tap showing the player's own member of that slot, empty slots, decide and back,
// and the footer kept off during the tutorial.

#include <gtest/gtest.h>

#include <string>

#include "Classes/ccb/SceneTest.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/scene/CCBSceneStatus.h"
#include "data/CCSaveMonsterData.h"
#include "ccb/scene/pvp/CCBScenePvpHistoryConfirm.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsPvpPartyHistoryPanel.h"
#include "engine/base/CCDictionary.h"
#include "engine/core/CCScene.h"
#include "sprite/CCSpriteButtonBase.h"

namespace ccb_test {
namespace {

using namespace engine;
using Confirm = CCBScenePvpHistoryConfirm;

class PvpHistoryConfirmTest : public SceneTest {
protected:
    PvpHistoryConfirmTest()
    {
        writeSceneFile(std::string("interface/scene/") + Confirm::kFile, "CCBScenePvpHistoryConfirm",
                       [](SceneFileWriter& file) {
                           for (const char* name : {"SceneIn", "SceneOut", "SceneOutQuest", "SceneToStatus"}) {
                               file.addSequence(name, 0.2f);
                           }
                           file.addSequence("SceneIdle", 0.2f);
                           file.chain("SceneIn", "SceneIdle");
                           file.root().add(
                               SceneNode("CCBScenePartsFooter").member(kSceneTargetDocumentRoot, "_ccbFooter"));
                           file.root().add(
                               SceneNode("CCBScenePartsCaption").member(kSceneTargetDocumentRoot, "_ccbCaption"));
                           for (const char* panel : {"_ccb_PlayerPanel", "_ccb_OpponentPanel"}) {
                               file.root().add(SceneNode("CCBScenePartsPvpPartyHistoryPanel")
                                                   .member(kSceneTargetDocumentRoot, panel));
                           }
                       });
        for (const char* next : {Confirm::kHistory, Confirm::kVersusIntro, Confirm::kStatus}) {
            writeScene(next);
        }
        pvp = PvpSetupManager::createInstance();
        pvp->attackerUserInfo.name = "Attacker";
        pvp->defenderUserInfo.name = "Defender";
        pvp->attackerTeam.members[0].serialid = 100000001;
        pvp->attackerTeam.members[0].lv = 11;
        pvp->attackerTeam.members[1].serialid = 100000001;
        pvp->attackerTeam.members[1].lv = 12;
        pvp->defenderTeam.members[0].serialid = 100000001;
        pvp->defenderTeam.members[0].lv = 21;
        pvp->defenderTeam.members[1].serialid = 100000001;
        pvp->defenderTeam.members[1].lv = 22;
        loadMonsters(testing_support::slimeJson());
    }
    ~PvpHistoryConfirmTest() override { PvpSetupManager::deleteInstance(); }
    Confirm* open(int tutorialStep = 100)
    {
        loadSave(R"({"player": {"usrId": 1, "tutorial": )" + std::to_string(tutorialStep) + "}}");
        CCBSceneManager::sharedCCBSceneManager()->openScene(Confirm::kFile, "SceneIn", nullptr);
        host.tick();
        host.advance(0.6f);
        CCScene* running = host.director()->getRunningScene();
        return running && running->getChildrenCount()
                   ? dynamic_cast<Confirm*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                   : nullptr;
    }
    static void tap(Confirm* scene, int slot)
    {
        CCSpriteButtonBase* icon = CCSpriteButtonBase::create();
        icon->setTag(slot);
        scene->eventTouchEnd(icon, nullptr);
    }
    // The level of the member the status scene was opened with; -1 without one.
    int statusLevel() const
    {
        CCScene* running = host.director()->getRunningScene();
        auto* layer = dynamic_cast<CCBSceneLayer*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)));
        auto* parameter = layer ? dynamic_cast<CCDictionary*>(layer->getSceneParameter()) : nullptr;
        auto* data = parameter ? dynamic_cast<CCSaveMonsterData*>(parameter->objectForKey("charData")) : nullptr;
        return data ? data->getData().lv : -1;
    }
    static std::string shownScene() { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }

    PvpSetupManager* pvp = nullptr;
};

TEST_F(PvpHistoryConfirmTest, TheAttackersPartyIsOnThePlayerPanelAndATapShowsTheOwnMember)
{
    struct Case {
        bool attacker;
        int panelOwnLevel;  // the level the tapped slot 1 shows
    };
    for (const Case& c : {Case{true, 12}, Case{false, 22}}) {
        SCOPED_TRACE(c.attacker);
        pvp->setIsAttackerSide(c.attacker);
        Confirm* scene = open();
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(scene->getPlayerPanel(), nullptr);
        EXPECT_EQ(scene->getPlayerPanel()->getPlayer().name, "Attacker");
        EXPECT_TRUE(scene->getPlayerPanel()->isAttacker());
        EXPECT_EQ(scene->getPlayerPanel()->getParty().members[0].lv, 11);
        EXPECT_EQ(scene->getOpponentPanel()->getPlayer().name, "Defender");
        EXPECT_FALSE(scene->getOpponentPanel()->isAttacker());
        EXPECT_EQ(scene->getOpponentPanel()->getParty().members[0].lv, 21);

        sounds.clear();
        tap(scene, 3);
        EXPECT_TRUE(sounds.empty()) << "an empty slot does nothing";
        tap(scene, 1);
        EXPECT_EQ(sounds, std::vector<std::string>{"se_00001"});
        host.advance(0.5f);
        EXPECT_EQ(shownScene(), Confirm::kStatus);
        EXPECT_EQ(statusLevel(), c.panelOwnLevel);
    }
}

TEST_F(PvpHistoryConfirmTest, DecideOpensTheVersusIntroAndBackTheHistory)
{
    Confirm* scene = open();
    ASSERT_NE(scene, nullptr);
    scene->pressedDecide(nullptr, 0);
    tap(scene, 0);
    host.advance(0.5f);
    EXPECT_EQ(shownScene(), Confirm::kVersusIntro) << "no member view once leaving";

    scene = open();
    scene->keyBackClicked();
    host.advance(0.5f);
    EXPECT_EQ(shownScene(), Confirm::kHistory);
}

TEST_F(PvpHistoryConfirmTest, DuringTheTutorialTheFooterStaysOff)
{
    for (const int step : {99, 100}) {
        Confirm* scene = open(step);
        ASSERT_NE(scene, nullptr);
        CCBScenePartsFooter* footer = nullptr;
        for (CCObject* child : *scene->getChildren()) {
            footer = footer ? footer : dynamic_cast<CCBScenePartsFooter*>(child);
        }
        ASSERT_NE(footer, nullptr);
        EXPECT_EQ(footer->isMenuItemEnabled(), step > 99) << "after the idle timeline";
    }
}

} // namespace
} // namespace ccb_test

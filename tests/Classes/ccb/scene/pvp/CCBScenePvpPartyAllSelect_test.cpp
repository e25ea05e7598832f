// The PvP whole-box picker: the party on screen starts picked, a sixth pick is refused with
// its sound, OK hands the picks in order to the PvP editor (kept members keep their tactic and
// mask), back changes nothing, and a status trip brings the picks back in their old order.
// Leaving plays the caption's out timeline and sends nothing; the back key waits for the idle
// timeline and for requests; the list keeps its own remembered scroll position.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/ccb/SceneTest.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/scene/pvp/CCBScenePvpPartyAllSelect.h"
#include "ccb/scene/pvp/CCBScenePvpPartyEdit.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsListPartyAllSelect.h"
#include "data/KvHttpClient.h"
#include "data/StateManager.h"
#include "engine/ccb/CCBAnimationManager.h"
#include "engine/extensions/CCControlButton.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

namespace ccb_test {
namespace {

using Pick = CCBScenePvpPartyAllSelect;

class PvpWholePickerTest : public SceneTest {
protected:
    PvpWholePickerTest()
    {
        loadMonsters(testing_support::slimeJson());
        std::string monsters;
        for (int id = 1; id <= 8; ++id) {
            char row[96];
            // The eighth is new: leaving would check the new marks if the picker sent anything.
            std::snprintf(row, sizeof row, "%s\"%04d\": {\"serialid\": 100000001, \"lv\": 1, \"getnew\": %d}",
                          id > 1 ? ", " : "", id, id == 8 ? 1 : 0);
            monsters += row;
        }
        loadSave(R"({"player": {"boxMax": 40, "tutorial": 1000}, "monster": {)" + monsters + "}}");
        writeSceneFile("interface/scene/pvp/CCBScenePvpPartyAllSelect.ccbi", "CCBScenePvpPartyAllSelect",
                       [](SceneFileWriter& f) {
                           for (const char* timeline : {"SceneIn", "SceneIdle", "SceneOut", "SceneToStatus"}) {
                               f.addSequence(timeline, 0.2f);
                           }
                           f.chain("SceneIn", "SceneIdle");
                           f.root().add(SceneNode("CCBFile")
                                            .member(kSceneTargetDocumentRoot, "_ccbCaption")
                                            .set("ccbFile", SceneValue::ccbFile("interface/sceneparts/TestCaption.ccb")));
                           f.root().add(SceneNode("CCBScenePartsListPartyAllSelect")
                                            .member(kSceneTargetDocumentRoot, "_ccbScrollView")
                                            .set("position", SceneValue::position(0, 100))
                                            .set("contentSize", SceneValue::size(320, 250)));
                           for (const char* button : {"_ccbButtonOK", "_ccbButtonClear", "_ccbButtonChange"}) {
                               f.root().add(SceneNode("CCControlButton").member(kSceneTargetDocumentRoot, button));
                           }
                       });
        writeSceneFile("interface/sceneparts/TestCaption.ccbi", "CCBScenePartsCaption", [](SceneFileWriter& f) {
            for (const char* timeline : {"SceneIn", "SceneOut"}) {
                f.addSequence(timeline, 0.2f);
            }
        });
        writeScene("pvp/CCBScenePvpPartyEdit.ccbi");
        writeScene("CCBSceneStatus.ccbi");
        PvpSetupManager::createInstance()->setMonsterDataToTeamArray_(0, 0, 3, 0, 0);
        SavePvpTeamData party;
        party.members[0].inventoryId = 3;
        party.members[1].inventoryId = 1;
        party.setStrategy(1, 2);
        party.unusedSkill[1] = 4;
        CCBScenePvpPartyEdit::setLocalPartyData(0, party);
        CCBScenePvpPartyEdit::m_nPvpPartyEditSlot = 0;
        Pick::setPartyData(party);
        reset();
    }
    ~PvpWholePickerTest() override
    {
        reset();
        PvpSetupManager::deleteInstance();
        CCBScenePvpPartyEdit::setLocalPartyData(0, SavePvpTeamData());
        CCBScenePvpPartyEdit::m_bChangePartyData = false;
    }
    static void reset()
    {
        Pick::m_selectList.clear();
        Pick::m_selectInventoryIds.clear();
        Pick::m_changeMemberFlag = false;
        StateManager::scroll_stateSaveFlag = false;
        StateManager::scroll_a_stateSaveFlag = false;
    }
    Pick* open(float settle = 0.5f)
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene(Pick::kFile, "SceneIn", nullptr);
        host.tick();
        host.advance(settle);
        CCScene* running = host.director()->getRunningScene();
        Pick* scene = running && running->getChildrenCount()
                          ? dynamic_cast<Pick*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                          : nullptr;
        EXPECT_NE(scene, nullptr);
        return scene;
    }
    static CCSpriteMonsterIcon* icon(Pick* scene, int id)
    {
        return scene->getList()->getThumbnailByTag(scene->getList()->getTagByInventoryId(id));
    }
    static void tap(Pick* scene, int id)
    {
        CCSpriteMonsterIcon* cell = icon(scene, id);
        ASSERT_NE(cell, nullptr) << id;
        scene->eventTouchBegan(cell, nullptr);
        scene->eventTouchEnd(cell, nullptr);
    }
    static std::vector<int> picks()
    {
        std::vector<int> ids;
        for (CCSpriteMonsterIcon* pick : Pick::m_selectList) {
            ids.push_back(pick->getInventoryId());
        }
        return ids;
    }
    static std::vector<int> party()
    {
        SavePvpTeamData data;
        CCBScenePvpPartyEdit::getLocalPartyData(0, data);
        std::vector<int> ids;
        for (const savemonsterdata& m : data.members) {
            ids.push_back(m.inventoryId);
        }
        return ids;
    }
    std::string runningFile() const { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
};

TEST_F(PvpWholePickerTest, ASixthPickIsRefusedAndOkHandsThePicksToTheEditorInOrder)
{
    Pick* scene = open();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(picks(), (std::vector<int>{3, 1}));
    for (int id : {5, 2, 7}) {
        tap(scene, id);
    }
    sounds.clear();
    tap(scene, 8);
    EXPECT_EQ(picks(), (std::vector<int>{3, 1, 5, 2, 7})) << "five at most";
    EXPECT_EQ(sounds, (std::vector<std::string>{"se_00001"})) << "the refused tap still sounds";
    tap(scene, 3);  // the leader unpicked: 1 leads
    ASSERT_TRUE(scene->getOKButton()->isEnabled());
    scene->pressedOK(nullptr, CCControlEventTouchUpInside);
    host.advance(0.5f);
    EXPECT_EQ(runningFile(), CCBScenePvpPartyEdit::kFile);
    EXPECT_EQ(party(), (std::vector<int>{1, 5, 2, 7, -1}));
    SavePvpTeamData data;
    CCBScenePvpPartyEdit::getLocalPartyData(0, data);
    EXPECT_EQ(data.strategy(0), 2) << "the kept member brings its tactic";
    EXPECT_EQ(data.unusedSkill[0], 4);
    EXPECT_TRUE(CCBScenePvpPartyEdit::m_bChangePartyData);
    EXPECT_TRUE(Pick::m_selectList.empty());
}

TEST_F(PvpWholePickerTest, BackChangesNothingAndAStatusTripKeepsThePicksInOrder)
{
    Pick* scene = open();
    ASSERT_NE(scene, nullptr);
    tap(scene, 6);
    scene->eventLongTimeTouch(icon(scene, 2));
    host.advance(0.5f);
    EXPECT_EQ(runningFile(), "CCBSceneStatus.ccbi");
    EXPECT_TRUE(Pick::m_changeMemberFlag);

    scene = open();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(picks(), (std::vector<int>{3, 1, 6})) << "restored, not the starting party";
    scene->pressedBack(nullptr, CCControlEventTouchUpInside);
    host.advance(0.5f);
    EXPECT_EQ(runningFile(), CCBScenePvpPartyEdit::kFile);
    EXPECT_EQ(party(), (std::vector<int>{3, 1, -1, -1, -1}));
    EXPECT_FALSE(CCBScenePvpPartyEdit::m_bChangePartyData);
}

TEST_F(PvpWholePickerTest, LeavingPlaysTheCaptionOutAndSendsNothing)
{
    Pick* scene = open();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getList()->getContainer(), nullptr);
    scene->getList()->setContentOffset(CCPoint(0.f, scene->getList()->getContentOffset().y + 10.f));
    const CCPoint left = scene->getList()->getContentOffset();
    scene->pressedBack(nullptr, CCControlEventTouchUpInside);
    EXPECT_FALSE(scene->isKeypadEnabled());
    CCBScenePartsCaption* caption = scene->getCaption();
    ASSERT_NE(caption, nullptr);
    ASSERT_NE(caption->getAnimationManager(), nullptr);
    EXPECT_STREQ(caption->getAnimationManager()->getRunningSequenceName(), "SceneOut");
    host.advance(0.5f);
    EXPECT_EQ(runningFile(), CCBScenePvpPartyEdit::kFile) << "opened at once, no new-mark check first";
    EXPECT_EQ(http->lastSent("box/check_monster"), nullptr);
    EXPECT_TRUE(StateManager::scroll_a_stateSaveFlag) << "the picker's own scroll position";
    EXPECT_FALSE(StateManager::scroll_stateSaveFlag) << "the member picker's is left alone";
    EXPECT_EQ(StateManager::scroll_a_stateContentOffset.y, left.y);
}

TEST_F(PvpWholePickerTest, TheBackKeyWaitsForTheIdleTimelineAndForRequests)
{
    Pick* scene = open(0.1f);
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(scene->isKeypadEnabled()) << "off during the in timeline";
    host.advance(0.5f);
    ASSERT_TRUE(scene->isKeypadEnabled());

    KvHttpClient::sharedKvHttpClient()->setPhpRequestStat(1);
    scene->keyBackClicked();
    host.advance(0.5f);
    EXPECT_EQ(runningFile(), Pick::kFile) << "ignored while a request is in flight";
    KvHttpClient::sharedKvHttpClient()->setPhpRequestStat(0);
    scene->keyBackClicked();
    host.advance(0.5f);
    EXPECT_EQ(runningFile(), CCBScenePvpPartyEdit::kFile);
}

} // namespace
} // namespace ccb_test

// The PvP whole-box picker: the party on screen starts picked, a sixth pick is refused, OK
// hands the picks in order to the PvP editor (kept members keep their tactic and mask), back
// changes nothing, and a status trip brings the picks back in their old order.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/ccb/SceneTest.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/scene/CCBSceneManager.h"
#include "ccb/scene/pvp/CCBScenePvpPartyAllSelect.h"
#include "ccb/scene/pvp/CCBScenePvpPartyEdit.h"
#include "ccb/sceneparts/CCBScenePartsListPartyAllSelect.h"
#include "data/StateManager.h"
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
            std::snprintf(row, sizeof row, "%s\"%04d\": {\"serialid\": 100000001, \"lv\": 1}", id > 1 ? ", " : "", id);
            monsters += row;
        }
        loadSave(R"({"player": {"boxMax": 40, "tutorial": 1000}, "monster": {)" + monsters + "}}");
        writeSceneFile("interface/scene/pvp/CCBScenePvpPartyAllSelect.ccbi", "CCBScenePvpPartyAllSelect",
                       [](SceneFileWriter& f) {
                           for (const char* timeline : {"SceneIn", "SceneIdle", "SceneOut", "SceneToStatus"}) {
                               f.addSequence(timeline, 0.2f);
                           }
                           f.chain("SceneIn", "SceneIdle");
                           f.root().add(SceneNode("CCBScenePartsListPartyAllSelect")
                                            .member(kSceneTargetDocumentRoot, "_ccbScrollView")
                                            .set("position", SceneValue::position(0, 100))
                                            .set("contentSize", SceneValue::size(320, 250)));
                           for (const char* button : {"_ccbButtonOK", "_ccbButtonClear", "_ccbButtonChange"}) {
                               f.root().add(SceneNode("CCControlButton").member(kSceneTargetDocumentRoot, button));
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
    }
    Pick* open()
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene(Pick::kFile, "SceneIn", nullptr);
        host.tick();
        host.advance(0.5f);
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
    for (int id : {5, 2, 7, 8}) {
        tap(scene, id);
    }
    EXPECT_EQ(picks(), (std::vector<int>{3, 1, 5, 2, 7})) << "five at most";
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

} // namespace
} // namespace ccb_test

// The rebirth tree scene: the line shown after the first idle, a base known only by its kind,
// a line that loops back, and the pop-up that holds every other touch until it closes.

#include <gtest/gtest.h>

#include <string>

#include "Classes/ccb/SceneTest.h"
#include "ccb/scene/transmigration/CCBSceneTransmigrationTree.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsButtonTransmigration.h"
#include "data/TransmigrationTreeList.h"
#include "engine/ccb/SceneFileWriter.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "support/GameDataTest.h"
#include "support/TestImages.h"

namespace ccb_test {
namespace {

using namespace engine;
using Tree = CCBScenePartsListTransmigrationTree;

constexpr int kA = 100000001;
constexpr int kB = 100000002;
constexpr int kMaterial = 100000003;

void writeFile(const testing_support::TempDir& res, const std::string& path, SceneFileWriter& file)
{
    std::vector<unsigned char> bytes = file.bytes();
    res.write(path, std::string(bytes.begin(), bytes.end()));
}

class TransmigrationTreeSceneTest : public SceneTest {
protected:
    TransmigrationTreeSceneTest()
    {
        SceneFileWriter row("CCBScenePartsButtonTransmigration");
        for (const char* name : {"SceneIn", "SceneIdle", "SceneOut"}) {
            row.addSequence(name, 0.1f);
        }
        row.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbThumbnail"));
        for (int k = 1; k <= 5; ++k) {
            const std::string n = std::to_string(k);
            row.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, ("_ccbMaterial" + n).c_str()));
            row.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, ("_ccbCount" + n).c_str()));
        }
        writeFile(res, Tree::kRowPath, row);
        SceneFileWriter list("CCBScenePartsListTransmigrationTree");
        list.root().set("contentSize", SceneValue::size(320, 300));
        writeFile(res, "interface/sceneparts/TestTreeList.ccbi", list);
        SceneFileWriter pop("CCBScenePartsPopMonsterStatus");
        pop.addSequence("ScenePopIn", 0.1f);
        pop.addSequence("ScenePopOut", 0.1f);
        writeFile(res, "interface/sceneparts/TestPopMonster.ccbi", pop);

        SceneFileWriter file("CCBSceneTransmigrationTree");
        file.addSequence("SceneIn", 0.2f);
        file.addSequence("SceneIdle", 0.2f);
        file.chain("SceneIn", "SceneIdle");
        file.root().add(SceneNode("CCBScenePartsCaption").member(kSceneTargetDocumentRoot, "_ccbCaption"));
        file.root().add(SceneNode("CCBScenePartsListScrollView")
                            .member(kSceneTargetDocumentRoot, "_ccbScrollView")
                            .set("contentSize", SceneValue::size(320, 300))
                            .set("container", SceneValue::ccbFile("interface/sceneparts/TestTreeList.ccbi")));
        file.root().add(SceneNode("CCBScrollbarObj").member(kSceneTargetDocumentRoot, "_ccbScrollBar"));
        file.root().add(SceneNode("CCBFile")
                            .member(kSceneTargetDocumentRoot, "_ccbScenePartsPopMonsterStatus")
                            .set("ccbFile", SceneValue::ccbFile("interface/sceneparts/TestPopMonster.ccbi")));
        writeFile(res, "interface/scene/CCBSceneTransmigrationTree.ccbi", file);
        writeScene("CCBSceneLibrary.ccbi");
        res.write("images/icon/monster/MS_000000001_M.png", testing_support::pngBytes(8, 8));
    }
    ~TransmigrationTreeSceneTest() override
    {
        TransmigrationTreeList::transmigrationList.clear();
        CCBSceneTransmigrationTree::setTreeBaseId(-1, 0);
    }

    // Kinds A, B and the material; A is reborn into B with the material, and B into `next`.
    void loadLine(int next)
    {
        auto record = [](int id, int trans) {
            return "\"" + std::to_string(id) + "\": {\"name\": \"r\", \"material_01\": " + std::to_string(kMaterial) +
                   ", \"material_02\": 0, \"material_03\": 0, \"material_04\": 0, \"material_05\": 0, \"trans_id\": " +
                   std::to_string(trans) + "}";
        };
        std::string records = record(kA, kB);
        if (next != 0) {
            records += "," + record(kB, next);
        }
        loadMaster("{\"character\": {\"monster_data\": {" + testing_support::slimeJson(kA) + "," +
                   testing_support::slimeJson(kB) + "," + testing_support::slimeJson(kMaterial) +
                   "}, \"transmigration_data\": {" + records + "}}}");
    }

    CCBSceneTransmigrationTree* pushTree(int inventoryId, int serialId)
    {
        runScene("CCBSceneLibrary.ccbi");
        CCBSceneTransmigrationTree::setTreeBaseId(inventoryId, serialId);
        CCBSceneManager::sharedCCBSceneManager()->pushScene("CCBSceneTransmigrationTree.ccbi", nullptr, nullptr);
        host.tick();
        host.advance(0.6f);
        CCScene* running = host.director()->getRunningScene();
        auto* scene = running && running->getChildrenCount() > 0
                          ? dynamic_cast<CCBSceneTransmigrationTree*>(
                                static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                          : nullptr;
        EXPECT_NE(scene, nullptr);
        return scene;
    }
    static CCSpriteMonsterIcon* kindIcon(CCBSceneTransmigrationTree* scene, int row)
    {
        auto* button = dynamic_cast<CCBScenePartsButtonTransmigration*>(scene->getTreeList()->getChildByTag(row));
        return button ? dynamic_cast<CCSpriteMonsterIcon*>(button->_ccbThumbnail->getChildByTag(Tree::kIconTag))
                      : nullptr;
    }
    static std::vector<int> line()
    {
        std::vector<int> ids;
        for (const TransmigrationData& entry : TransmigrationTreeList::transmigrationList) {
            ids.push_back(entry.serialId);
        }
        return ids;
    }
};

TEST_F(TransmigrationTreeSceneTest, AMonsterWithoutARecordGivesOneRow)
{
    loadLine(0);
    loadSave("{\"monster\": {\"0001\": {\"serialid\": 100000003, \"lv\": 1}}}");
    CCBSceneTransmigrationTree* scene = pushTree(1, kMaterial);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(line(), std::vector<int>({kMaterial}));
    EXPECT_EQ(scene->getTreeList()->getButtonNum(), 1);
    EXPECT_TRUE(scene->isTouchOn());
}

TEST_F(TransmigrationTreeSceneTest, ABaseKnownOnlyByItsKindShowsItsLineWithOwnedCounts)
{
    loadLine(0);
    loadSave("{\"monsterLibrary\": {\"100000001\": {\"state\": 2}, \"100000002\": {\"state\": 2}}, \"monster\": "
             "{\"0001\": {\"serialid\": 100000003, \"lv\": 1}, \"0002\": {\"serialid\": 100000003, \"lv\": 1}}}");
    CCBSceneTransmigrationTree* scene = pushTree(-1, kA);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(line(), std::vector<int>({kA, kB}));
    ASSERT_EQ(scene->getTreeList()->getButtonNum(), 2);
    EXPECT_EQ(TransmigrationTreeList::transmigrationList[0].materials[0].count, 2);
    EXPECT_NE(kindIcon(scene, 1), nullptr);
}

TEST_F(TransmigrationTreeSceneTest, ALineThatLoopsBackStopsAtTheRepeatedKind)
{
    loadLine(kA);
    loadSave("{\"monster\": {}}");
    CCBSceneTransmigrationTree* scene = pushTree(-1, kA);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(line(), std::vector<int>({kA, kB}));
    EXPECT_EQ(scene->getTreeList()->getButtonNum(), 2);
}

TEST_F(TransmigrationTreeSceneTest, ThePopUpHoldsTheListAndTheBackKeyClosesItBeforeLeaving)
{
    loadLine(0);
    loadSave("{\"monsterLibrary\": {\"100000001\": {\"state\": 2}, \"100000002\": {\"state\": 2}}, \"monster\": {}}");
    CCBSceneTransmigrationTree* scene = pushTree(-1, kA);
    ASSERT_NE(scene, nullptr);
    CCSpriteMonsterIcon* icon = kindIcon(scene, 1);
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->getTapEnable());

    scene->getTreeList()->eventLongTimeTouch(icon);
    ASSERT_TRUE(scene->getPopUp()->isEnabled());
    EXPECT_TRUE(scene->getPopUp()->isVisible());
    EXPECT_FALSE(scene->isTouchOn());
    EXPECT_FALSE(icon->getTapEnable()) << "the list is locked while the pop-up is open";

    scene->keyBackClicked();
    host.advance(0.2f);
    EXPECT_FALSE(scene->getPopUp()->isEnabled());
    EXPECT_TRUE(scene->isTouchOn());
    EXPECT_TRUE(icon->getTapEnable());
    EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), "CCBSceneTransmigrationTree.ccbi");

    scene->keyBackClicked();
    host.tick();
    host.advance(0.2f);
    EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), "CCBSceneLibrary.ccbi");
}

} // namespace
} // namespace ccb_test

// The rebirth staging on ticked time: the material holders by count, the base's animation
// replaced by the reborn kind's, the skip, the jingle that swallows touches, the English lines
// of the dialog and the fade to the base selection.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/SceneTest.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/transmigration/CCBSceneTransmigrationStage.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "common/CriManager.h"
#include "engine/ccb/SceneFileWriter.h"
#include "shell/audio/AudioKit.h"
#include "support/GameDataTest.h"

namespace ccb_test {
namespace {

using namespace engine;

constexpr int kBase = 100000010;
constexpr int kReborn = 100000040;
constexpr int kJingleMs = 1000;
constexpr float kFanfareAt = 0.3f;
constexpr float kDialogAt = 0.5f;

std::string kindRow(int id, const char* name, int motion)
{
    std::string row = testing_support::slimeJson(id, name);
    row.replace(row.find("\"motion_id\": 1"), 14, "\"motion_id\": " + std::to_string(motion));
    return row;
}

void writeFile(testing_support::TempDir& res, const std::string& path, const SceneFileWriter& file)
{
    std::vector<unsigned char> bytes = file.bytes();
    res.write(path, std::string(bytes.begin(), bytes.end()));
}

class TransmigrationStageTest : public SceneTest {
protected:
    TransmigrationStageTest()
    {
        CriManager::resetState();
        shell::AudioKit::setAssetsFolder(assets.path());
        const std::string folder = "Published-iOS/sound/Android/";
        assets.write(folder + "quorvath.acf", "acf");
        assets.write(folder + "preinstall.acb", shell::AudioKit::formatBank({{"me_0004", 0, kJingleMs, false},
                                                                             {"bg_0021", 0, 600000, true}}));
        assets.write(folder + "preinstall.awb", "awb");
        CriManager::sharedCriManager()->initializeADX();
        writeStrings("\"CCBSCENETRANSMIGRATIONSTAGE_441_0\" = \"%s was reborn\";\n"
                     "\"CCBSCENETRANSMIGRATIONSTAGE_442_0\" = \"into %s\";\n"
                     "\"CCBSCENETRANSMIGRATIONSTAGE_443_0\" = \"Well done\";\n");
        writeScene("CCBSceneTransmigrationBaseSelect.ccbi");
        SceneFileWriter stage("CCBSceneTransmigrationStage");
        for (int n = 1; n <= 6; ++n) {
            const std::string name = "Transmigration" + std::to_string(n);
            stage.addSequence(name, 1.f);
            stage.callback(name, 0.1f, "playSound1", kSceneTargetDocumentRoot)
                .callback(name, 0.2f, "playSound2", kSceneTargetDocumentRoot)
                .callback(name, kFanfareAt, "playSoundFanfare", kSceneTargetDocumentRoot)
                .callback(name, 0.4f, "baseMonsterVisibleOff", kSceneTargetDocumentRoot)
                .callback(name, kDialogAt, "openDialog", kSceneTargetDocumentRoot);
        }
        auto node = [](const char* cls, const std::string& member) {
            return SceneNode(cls).member(kSceneTargetDocumentRoot, member);
        };
        stage.root().add(node("CCNode", "_ccbGroupNode").add(SceneNode("CCNode").set("tag", SceneValue::integer(0))));
        stage.root().add(node("CCSprite", "_ccbBase"));
        for (int i = 1; i <= 5; ++i) {
            stage.root().add(node("CCSprite", "_ccbMaterial" + std::to_string(i)));
            stage.root().add(node("CCSprite", "_ccbMaterial" + std::to_string(i) + "Effect"));
        }
        stage.root().add(node("CCLayerColor", "_ccbFilter").set("visible", SceneValue::check(false)));
        writeFile(res, "interface/scene/CCBSceneTransmigrationStage.ccbi", stage);
        // Each kind's animation is told apart by the tag of its only child.
        for (int motion : {1, 2}) {
            SceneFileWriter monster("CCNode");
            monster.addSequence("wait", 1.f);
            monster.root().add(SceneNode("CCNode").set("tag", SceneValue::integer(motion)));
            writeFile(res, "interface/monster/CCB_MS_00000000" + std::to_string(motion) + ".ccbi", monster);
        }
    }
    ~TransmigrationStageTest() override { CriManager::resetState(); }

    // The base's record with the given materials (0 = none).
    void loadRecord(const std::vector<int>& materials)
    {
        std::string record = "\"name\": \"r\", \"trans_id\": " + std::to_string(kReborn);
        for (int i = 0; i < 5; ++i) {
            record += ", \"material_0" + std::to_string(i + 1) + "\": " +
                      std::to_string(i < static_cast<int>(materials.size()) ? materials[i] : 0);
        }
        loadMaster("{\"character\": {\"monster_data\": {" + kindRow(kBase, "sprite", 1) + "," +
                   kindRow(kReborn, "golem", 2) + "," + kindRow(100000020, "pup", 3) +
                   "}, \"transmigration_data\": {\"" + std::to_string(kBase) + "\": {" + record + "}}}}");
        loadSave("{\"player\": {}, \"monster\": {}}");
    }
    CCBSceneTransmigrationStage* open()
    {
        CCBSceneTransmigrationStage::s_SerialId = kBase;
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneTransmigrationStage.ccbi", nullptr, nullptr);
        host.tick();
        CCScene* running = host.director()->getRunningScene();
        return running && running->getChildrenCount() > 0
                   ? dynamic_cast<CCBSceneTransmigrationStage*>(
                         static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                   : nullptr;
    }
    static int animationTag(CCBSceneTransmigrationStage* scene)
    {
        CCNode* animation = scene->getMonsterAnimation();
        CCNode* child = animation && animation->getChildrenCount() ? static_cast<CCNode*>(animation->getChildren()->objectAtIndex(0))
                                                                   : nullptr;
        return child ? child->getTag() : -1;
    }
    std::string currentScene() const { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }

    testing_support::TempDir assets;
};

TEST_F(TransmigrationStageTest, MaterialHoldersByCount)
{
    const std::vector<std::vector<int>> holders = {{1}, {2, 3}, {1, 2, 3}, {2, 3, 4, 5}, {1, 2, 3, 4, 5}};
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(CCBSceneTransmigrationStage::materialHolders(n), holders[n - 1]) << n;
    }
}

TEST_F(TransmigrationStageTest, TheBaseTurnsIntoTheRebornKindAndTheJingleHoldsTouchesUntilTheDialogCloses)
{
    loadRecord({100000020, 100000020});
    CCBSceneTransmigrationStage* scene = open();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(animationTag(scene), 1) << "the base's animation first";
    host.advance(kDialogAt + 0.05f);
    EXPECT_EQ(animationTag(scene), 2) << "replaced by the reborn kind's";
    EXPECT_FALSE(scene->isSkippable());
    EXPECT_EQ(scene->getSoundState(), CCBSceneTransmigrationStage::kSoundJingle);
    EXPECT_FLOAT_EQ(scene->getJingleSeconds(), (kJingleMs + 300) / 1000.f);
    ASSERT_TRUE(scene->isDialogShown());
    scene->ccTouchBegan(nullptr, nullptr);
    settle();
    EXPECT_TRUE(scene->getResultDialog()->isOpen()) << "a touch during the jingle does nothing";

    host.advance((kJingleMs + 300) / 1000.f);
    EXPECT_EQ(scene->getSoundState(), CCBSceneTransmigrationStage::kSoundIdle);
    EXPECT_EQ(itemText(scene->getResultDialog(), "text1"), "The sprite was reborn");
    EXPECT_EQ(itemText(scene->getResultDialog(), "text2"), "into the golem") << "only the first line capitalised";
    for (const char* line : {"text1", "text2", "text3"}) {
        DialogItemBaseObj* item = scene->getResultDialog()->getObjFromitemId(line);
        ASSERT_NE(item, nullptr) << line;
        EXPECT_EQ(item->getDialogAlignment(), kDialogItemAlignCenter) << line << " is not centred in the frame";
    }
    scene->ccTouchBegan(nullptr, nullptr);
    settle();
    EXPECT_FALSE(scene->getResultDialog()->isOpen());
    host.advance(0.6f);
    host.tick();
    EXPECT_EQ(currentScene(), "CCBSceneTransmigrationBaseSelect.ccbi");
}

TEST_F(TransmigrationStageTest, ATouchBeforeTheChangeSkipsToTheEndOnce)
{
    loadRecord({100000020});
    CCBSceneTransmigrationStage* scene = open();
    ASSERT_NE(scene, nullptr);
    host.advance(0.05f);
    scene->ccTouchBegan(nullptr, nullptr);
    EXPECT_FALSE(scene->isSkippable());
    EXPECT_EQ(scene->getAnimationManager()->getRunningSequenceName(), std::string("Transmigration6"));
}

} // namespace
} // namespace ccb_test

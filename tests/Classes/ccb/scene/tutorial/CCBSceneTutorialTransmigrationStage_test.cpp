// The tutorial rebirth staging, constructed from a test scene file under a loader the test
// registers: the material sprites by count, taps held during the fanfare, the one skip, the
// dialog naming both monsters and the fade to the tutorial home page.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/ccb/SceneTest.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/tutorial/CCBSceneTutorialTransmigrationStage.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "common/CriManager.h"
#include "engine/ccb/CCNodeLoaderLibrary.h"
#include "engine/ccb/SceneFileWriter.h"
#include "engine/sprites/CCSprite.h"
#include "engine/sprites/CCSpriteFrame.h"
#include "engine/sprites/CCSpriteFrameCache.h"
#include "shell/audio/AudioKit.h"
#include "support/GameDataTest.h"
#include "support/TestImages.h"
#include "sprite/IconPictures.h"

namespace ccb_test {
namespace {

using namespace engine;
using Stage = CCBSceneTutorialTransmigrationStage;

constexpr int kBase = 100000010;
constexpr int kReborn = 100000040;
constexpr int kJingleMs = 1000;
constexpr float kFanfareAt = 0.1f;
constexpr float kWait = (kJingleMs + 300) / 1000.f;
constexpr float kDialogAt = 0.5f;  // into "Transmigration6"
const int kMaterials[5] = {100000021, 100000022, 100000023, 100000024, 100000025};

void writeFile(testing_support::TempDir& res, const std::string& path, const SceneFileWriter& file)
{
    std::vector<unsigned char> bytes = file.bytes();
    res.write(path, std::string(bytes.begin(), bytes.end()));
}

class TutorialTransmigrationStageTest : public SceneTest {
protected:
    TutorialTransmigrationStageTest()
    {
        CriManager::resetState();
        shell::AudioKit::setAssetsFolder(assets.path());
        const std::string folder = "Published-iOS/sound/Android/";
        assets.write(folder + "quorvath.acf", "acf");
        assets.write(folder + "preinstall.acb", shell::AudioKit::formatBank({{"me_0004", 0, kJingleMs, false},
                                                                             {"bg_0021", 0, 600000, true}}));
        assets.write(folder + "preinstall.awb", "awb");
        CriManager::sharedCriManager()->initializeADX();
        writeStrings("\"CCBSCENETUTORIALTRANSMIGRATIONSTAGE_431_0\" = \"%s glows\";\n"
                     "\"CCBSCENETUTORIALTRANSMIGRATIONSTAGE_432_0\" = \"and is now %s\";\n"
                     "\"CCBSCENETUTORIALTRANSMIGRATIONSTAGE_433_0\" = \"Well done\";\n");
        writeScene("CCBSceneTutorialMyPage.ccbi");
        CCNodeLoaderLibrary::sharedCCNodeLoaderLibrary()->registerCCNodeLoader(
            "CCBSceneTutorialTransmigrationStage", CCBSceneTutorialTransmigrationStageLoader::loader());
        SceneFileWriter stage("CCBSceneTutorialTransmigrationStage");
        for (int n = 1; n <= 5; ++n) {
            const std::string name = "Transmigration" + std::to_string(n);
            stage.addSequence(name, 3.f);
            stage.callback(name, 0.05f, "playSound1", kSceneTargetDocumentRoot)
                .callback(name, 0.06f, "playSound2", kSceneTargetDocumentRoot)
                .callback(name, kFanfareAt, "playSoundFanfare", kSceneTargetDocumentRoot)
                .callback(name, 0.2f, "baseMonsterVisibleOff", kSceneTargetDocumentRoot);
        }
        stage.addSequence("Transmigration6", 1.f);
        stage.callback("Transmigration6", 0.1f, "baseMonsterVisibleOff", kSceneTargetDocumentRoot)
            .callback("Transmigration6", kDialogAt, "openDialog", kSceneTargetDocumentRoot);
        auto node = [](const char* cls, const std::string& member) {
            return SceneNode(cls).member(kSceneTargetDocumentRoot, member);
        };
        stage.root().add(node("CCNode", "_ccbGroupNode").add(SceneNode("CCNode").set("tag", SceneValue::integer(0))));
        stage.root().add(node("CCNode", "_ccbBase"));
        for (int i = 1; i <= 5; ++i) {
            stage.root().add(node("CCSprite", "_ccbMaterial" + std::to_string(i)));
            stage.root().add(node("CCSprite", "_ccbMaterial" + std::to_string(i) + "Effect"));
        }
        stage.root().add(node("CCLayerColor", "_ccbFilter").set("visible", SceneValue::check(false)));
        writeFile(res, "interface/scene/CCBSceneTutorialTransmigrationStage.ccbi", stage);
        // Each monster's picture is told apart by the tag of its only child.
        for (int serial : {kBase, kReborn}) {
            SceneFileWriter monster("CCNode");
            monster.root().add(SceneNode("CCNode").set("tag", SceneValue::integer(serial % 100)));
            writeFile(res, iconpictures::format("interface/monster/CCB_MS_%09d.ccbi", serial), monster);
        }
        // Each material's sheet: its picture at a width of its own.
        for (int i = 0; i < 5; ++i) {
            const std::string sheet = iconpictures::format("images/motion/MT_%09d_M", kMaterials[i]);
            res.write(sheet + ".png", testing_support::pngBytes(64, 64));
            res.write(sheet + ".plist",
                      testing_support::sheetPlist({{iconpictures::format("MT_%09d_M_36.png", kMaterials[i]),
                                                    CCRect(0, 0, 10.f + i, 10)}},
                                                  iconpictures::format("MT_%09d_M.png", kMaterials[i])));
        }
    }
    ~TutorialTransmigrationStageTest() override
    {
        CCNodeLoaderLibrary::sharedCCNodeLoaderLibrary()->unregisterCCNodeLoader("CCBSceneTutorialTransmigrationStage");
        CriManager::resetState();
        Stage::s_SerialId = -1;
    }

    void loadRecord(int materialCount)
    {
        std::string record = "\"trans_id\": " + std::to_string(kReborn);
        std::string kinds = testing_support::slimeJson(kBase, "sprite") + "," + testing_support::slimeJson(kReborn, "golem");
        for (int i = 0; i < 5; ++i) {
            record += ", \"material_0" + std::to_string(i + 1) + "\": " +
                      std::to_string(i < materialCount ? kMaterials[i] : 0);
        }
        loadMaster("{\"character\": {\"monster_data\": {" + kinds + "}, \"transmigration_data\": {\"" +
                   std::to_string(kBase) + "\": {" + record + "}}}}");
        loadSave("{\"player\": {}, \"monster\": {}}");
    }
    Stage* open(int materialCount)
    {
        loadRecord(materialCount);
        Stage::s_SerialId = kBase;
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneTutorialTransmigrationStage.ccbi", nullptr, nullptr);
        host.tick();
        CCScene* running = host.director()->getRunningScene();
        return running && running->getChildrenCount() > 0
                   ? dynamic_cast<Stage*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                   : nullptr;
    }
    static int pictureTag(Stage* scene)
    {
        CCNode* picture = scene->getMonsterPicture();
        return picture && picture->getChildrenCount() ? static_cast<CCNode*>(picture->getChildren()->objectAtIndex(0))->getTag()
                                                      : -1;
    }
    static std::string running(Stage* scene)
    {
        const char* name = scene->getAnimationManager()->getRunningSequenceName();
        return name ? name : "";
    }
    std::string currentScene() const { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }

    testing_support::TempDir assets;
};

TEST_F(TutorialTransmigrationStageTest, EachMaterialGoesOnTheSpritesChosenByTheCount)
{
    const std::vector<std::vector<int>> sprites = {{1}, {2, 3}, {1, 2, 3}, {2, 3, 4, 5}, {1, 2, 3, 4, 5}};
    for (int n = 1; n <= 5; ++n) {
        Stage* scene = open(n);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(running(scene), "Transmigration" + std::to_string(n));
        CCSpriteFrameCache* frames = CCSpriteFrameCache::sharedSpriteFrameCache();
        for (int k = 1; k <= 5; ++k) {
            const auto& used = sprites[n - 1];
            const auto at = std::find(used.begin(), used.end(), k);
            for (CCSprite* sprite : {scene->getMaterialSprite(k), scene->getMaterialEffect(k)}) {
                if (at == used.end()) {
                    for (int material : kMaterials) {
                        EXPECT_FALSE(sprite->isFrameDisplayed(frames->spriteFrameByName(
                            iconpictures::format("MT_%09d_M_36.png", material).c_str())))
                            << n << " materials, unused sprite " << k;
                    }
                    continue;
                }
                const int material = kMaterials[at - used.begin()];
                EXPECT_TRUE(sprite->isFrameDisplayed(
                    frames->spriteFrameByName(iconpictures::format("MT_%09d_M_36.png", material).c_str())))
                    << n << " materials, sprite " << k;
            }
        }
    }
}

TEST_F(TutorialTransmigrationStageTest, TapsWaitForTheFanfareThenSkipOnceAndTheDialogFadesToTheHomePage)
{
    Stage* scene = open(1);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(pictureTag(scene), kBase % 100);
    host.advance(0.25f);
    EXPECT_EQ(pictureTag(scene), kReborn % 100) << "the base's picture replaced by the reborn monster's";
    EXPECT_EQ(scene->getSoundState(), Stage::kSoundJingle);
    EXPECT_FLOAT_EQ(scene->getWaitTime(), kWait);
    scene->ccTouchBegan(nullptr, nullptr);
    EXPECT_EQ(running(scene), "Transmigration1") << "a tap during the fanfare is ignored";

    host.advance(kWait);
    EXPECT_EQ(scene->getSoundState(), Stage::kSoundIdle);
    scene->ccTouchBegan(nullptr, nullptr);
    EXPECT_EQ(running(scene), "Transmigration6");
    host.advance(0.3f);
    scene->ccTouchBegan(nullptr, nullptr);  // would restart the timeline and delay the dialog
    host.advance(kDialogAt - 0.3f + 0.05f);
    ASSERT_TRUE(scene->isDialogOpen());
    EXPECT_EQ(itemText(scene->getResultDialog(), "text1"), "sprite glows");
    EXPECT_EQ(itemText(scene->getResultDialog(), "text2"), "and is now golem");
    EXPECT_EQ(itemText(scene->getResultDialog(), "text3"), "Well done");
    settle();
    scene->ccTouchBegan(nullptr, nullptr);
    settle();
    EXPECT_FALSE(scene->getResultDialog()->isOpen());
    host.advance(0.6f);
    host.tick();
    EXPECT_EQ(currentScene(), "CCBSceneTutorialMyPage.ccbi");
}

} // namespace
} // namespace ccb_test

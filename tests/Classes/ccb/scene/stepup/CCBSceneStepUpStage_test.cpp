// The step-up staging on ticked time: the two monsters in their holders, the skill motions one
// after another, the skip to the idle timeline, the fanfare's wait and the single leave.

#include <gtest/gtest.h>

#include <string>

#include "Classes/ccb/SceneTest.h"
#include "ccb/scene/stepup/CCBSceneStepUpStage.h"
#include "common/CriManager.h"
#include "engine/ccb/SceneFileWriter.h"
#include "shell/audio/AudioKit.h"
#include "support/TestPaths.h"

using namespace engine;

namespace ccb_test {
namespace {

const int kBase = 100000001;
const int kMaterial = 100000002;
const int kJingleMs = 1000;
const float kJingleWait = (kJingleMs + 300) / 1000.f;

void writeFile(testing_support::TempDir& res, const std::string& path, const SceneFileWriter& file)
{
    std::vector<unsigned char> bytes = file.bytes();
    res.write(path, std::string(bytes.begin(), bytes.end()));
}

class StepUpStageTest : public SceneTest {
protected:
    StepUpStageTest()
    {
        CriManager::resetState();
        shell::AudioKit::setAssetsFolder(assets.path());
        const std::string folder = "Published-iOS/sound/Android/";
        assets.write(folder + "quorvath.acf", "acf");
        assets.write(folder + "preinstall.acb",
                     shell::AudioKit::formatBank({{"me_0004", 0, kJingleMs, false}, {"bg_0021", 0, 600000, true}}));
        assets.write(folder + "preinstall.awb", "awb");
        CriManager::sharedCriManager()->initializeADX();
        loadMaster("{\"character\": {\"monster_data\": {" + testing_support::slimeJson(kBase) + ", " +
                   testing_support::slimeJson(kMaterial) + "}}}");

        // The show: the attacks, the skill motions at 1 s and the fanfare at 2.5 s; the idle
        // timeline a skip jumps to has its own fanfare.
        SceneFileWriter stage("CCBSceneStepUpStage");
        stage.addSequence("main", 3.f);
        stage.callback("main", 0.1f, "attackMaterial", kSceneTargetDocumentRoot)
            .callback("main", 0.5f, "attackBase", kSceneTargetDocumentRoot)
            .callback("main", 0.6f, "playSoundDamage", kSceneTargetDocumentRoot)
            .callback("main", 1.f, "skillMotion", kSceneTargetDocumentRoot)
            .callback("main", 2.5f, "playSoundFanfare", kSceneTargetDocumentRoot);
        stage.addSequence("SceneIdle", 0.5f);
        stage.callback("SceneIdle", 0.1f, "playSoundFanfare", kSceneTargetDocumentRoot);
        stage.addSequence("SceneOut", 0.2f);
        for (const char* holder : {"_ccbBaseNode", "_ccbMaterialNode"}) {
            stage.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, holder)
                                 .add(SceneNode("CCSprite").set("tag", SceneValue::integer(0))));
        }
        writeFile(res, "interface/scene/CCBSceneStepUpStage.ccbi", stage);
        SceneFileWriter monster("CCNode");
        monster.addSequence("initiation_wait", 1.f);
        monster.addSequence("initiation_attack1", 0.2f);
        monster.addSequence("skill1", 0.2f);
        monster.addSequence("skill2", 0.2f);
        monster.addSequence("wait", 1.f);
        writeFile(res, "interface/monster/CCB_MS_000000001.ccbi", monster);
        writeScene("CCBSceneStepUpResult.ccbi");
        CCBSceneStepUpStage::s_CompositeData = StepUpStageData{kBase, kMaterial, 1, 0};
    }
    ~StepUpStageTest() override { CriManager::resetState(); }

    CCBSceneStepUpStage* open()
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneStepUpStage.ccbi", nullptr, nullptr);
        host.tick();
        CCScene* running = host.director()->getRunningScene();
        auto* scene = running ? dynamic_cast<CCBSceneStepUpStage*>(
                                    static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                              : nullptr;
        EXPECT_NE(scene, nullptr);
        return scene;
    }
    static std::string running(CCBAnimationManager* manager)
    {
        const char* name = manager ? manager->getRunningSequenceName() : nullptr;
        return name ? name : "";
    }
    void tap(CCBSceneStepUpStage* scene) { scene->ccTouchBegan(nullptr, nullptr); }
    std::string currentScene() const { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }

    testing_support::TempDir assets;
};

TEST_F(StepUpStageTest, TheShowRunsTheAttacksAndTheSkillMotionsInTurn)
{
    CCBSceneStepUpStage* scene = open();
    ASSERT_NE(scene, nullptr);
    auto* holder = static_cast<CCNode*>(scene->getChildren()->objectAtIndex(1));
    ASSERT_NE(holder->getChildByTag(CCBSceneStepUpStage::kAnimationTag), nullptr);
    EXPECT_FALSE(holder->getChildByTag(0)->isVisible());
    EXPECT_EQ(holder->getChildByTag(CCBSceneStepUpStage::kAnimationTag)->getScaleX(), -1.f) << "material mirrored";
    EXPECT_EQ(running(scene->baseAnimation()), "initiation_wait");

    host.advance(0.2f);
    EXPECT_EQ(running(scene->materialAnimation()), "initiation_attack1");
    host.advance(0.85f);
    EXPECT_EQ(running(scene->baseAnimation()), "skill1");
    host.advance(0.2f);
    EXPECT_EQ(running(scene->baseAnimation()), "skill2");
    host.advance(0.2f);
    EXPECT_EQ(running(scene->baseAnimation()), "wait");
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "se_00112"), sounds.end());
    EXPECT_TRUE(scene->isSkipEnabled());
    host.advance(1.2f);
    EXPECT_FALSE(scene->isSkipEnabled());
    EXPECT_EQ(scene->getSoundState(), -1);
    EXPECT_FLOAT_EQ(scene->getSoundWait(), kJingleWait);
}

TEST_F(StepUpStageTest, ATapSkipsOnceTheFanfareIsWaitedOutAndOneTapLeaves)
{
    CCBSceneStepUpStage* scene = open();
    ASSERT_NE(scene, nullptr);
    host.advance(0.3f);
    tap(scene);
    EXPECT_EQ(running(scene->getAnimationManager()), "SceneIdle");
    EXPECT_EQ(running(scene->baseAnimation()), "wait");
    EXPECT_FALSE(scene->isSkipEnabled());
    host.advance(0.2f);  // the idle timeline's fanfare has started
    EXPECT_EQ(scene->getSoundState(), -1);
    tap(scene);
    tap(scene);
    EXPECT_FALSE(scene->isLeaveEnabled());
    EXPECT_EQ(currentScene(), "CCBSceneStepUpStage.ccbi");

    host.advance(kJingleWait);
    EXPECT_EQ(scene->getSoundState(), 2);
    ASSERT_TRUE(scene->isLeaveEnabled());
    tap(scene);
    EXPECT_EQ(running(scene->getAnimationManager()), "SceneOut");
    EXPECT_FALSE(scene->isLeaveEnabled());
    tap(scene);
    EXPECT_EQ(running(scene->getAnimationManager()), "SceneOut") << "a second tap does nothing";
    host.advance(0.3f);
    EXPECT_EQ(currentScene(), "CCBSceneStepUpResult.ccbi");
}

} // namespace
} // namespace ccb_test

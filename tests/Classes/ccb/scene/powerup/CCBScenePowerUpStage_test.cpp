// The power-up staging scene on ticked time: the monsters in their holders, the attacks and
// hit effects, the success effect by kind, the experience gauge level by level with its
// jingles, the taps and the fade to the result.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Classes/ccb/SceneTest.h"
#include "ccb/scene/powerup/CCBScenePowerUp.h"
#include "ccb/scene/powerup/CCBScenePowerUpStage.h"
#include "common/CriManager.h"
#include "common/KvCommon.h"
#include "data/MessageManager.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCValue.h"
#include "engine/ccb/SceneFileWriter.h"
#include "engine/core/CCDirector.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"
#include "platform/android/Achievement.h"
#include "shell/audio/AudioKit.h"
#include "support/TestPaths.h"

using namespace engine;

namespace ccb_test {
namespace {

const int kBase = 100000001;
const int kMaterial = 100000002;
const float kGrow = 1.f;
const int kJingleMs = 1000;
// The staging timelines: a material attack, the base's attack, then the success effect.
const float kSuccessAt = 1.5f;
const float kJingleWait = (kJingleMs + 300) / 1000.f;

int need(int level) { return KvCommon::calcNextLvNeedExp(level, kGrow); }
int total(int level) { return KvCommon::calcNowLvNeedTotalExp(level, kGrow); }

void writeFile(testing_support::TempDir& res, const std::string& path, const SceneFileWriter& file)
{
    std::vector<unsigned char> bytes = file.bytes();
    res.write(path, std::string(bytes.begin(), bytes.end()));
}

class PowerUpStageTest : public SceneTest {
protected:
    PowerUpStageTest()
    {
        CriManager::resetState();
        shell::AudioKit::setAssetsFolder(assets.path());
        const std::string folder = "Published-iOS/sound/Android/";
        assets.write(folder + "quorvath.acf", "acf");
        assets.write(folder + "preinstall.acb", shell::AudioKit::formatBank({{"me_0004", 0, kJingleMs, false},
                                                                             {"me_0003", 0, kJingleMs, false},
                                                                             {"bg_0021", 0, 600000, true}}));
        assets.write(folder + "preinstall.awb", "awb");
        CriManager::sharedCriManager()->initializeADX();
        Achievement::clear();

        loadMaster("{\"character\": {\"monster_data\": {" + testing_support::slimeJson(kBase) + ", " +
                   testing_support::slimeJson(kMaterial) + ", " +
                   testing_support::slimeJson(CCBScenePowerUp::kTutorialBaseKind) + "}}}");
        setFirstPowerUp(100);
        writeFiles();
    }
    ~PowerUpStageTest() override
    {
        CCBScenePowerUp::setCompositeResultData(PowerUpResultData());
        Achievement::clear();
        CriManager::resetState();
    }

    void setFirstPowerUp(int state)
    {
        loadSave("{\"player\": {\"first_powerup\": " + std::to_string(state) + "}, \"monster\": {}}");
    }

    void writeFiles()
    {
        SceneFileWriter stage("CCBScenePowerUpStage");
        for (int n = 1; n <= 5; ++n) {
            const std::string name = "SceneMaterial" + std::to_string(n);
            stage.addSequence(name, 2.f);
            stage.callback(name, 0.1f, "attackMaterial1", kSceneTargetDocumentRoot)
                .callback(name, 0.6f, "attackBase", kSceneTargetDocumentRoot)
                .callback(name, kSuccessAt, "successEffect", kSceneTargetDocumentRoot);
        }
        stage.addSequence("SceneResultIdle", 0.5f);
        stage.callback("SceneResultIdle", 0.f, "playSoundStart", kSceneTargetDocumentRoot)
            .callback("SceneResultIdle", 0.1f, "successEffect", kSceneTargetDocumentRoot);
        auto node = [](const char* cls, const std::string& member) {
            return SceneNode(cls).member(kSceneTargetDocumentRoot, member);
        };
        SceneNode adjust = node("CCNode", "_ccbAdjustNode");
        for (int tag = 0; tag <= 5; ++tag) {
            adjust.add(SceneNode("CCNode").set("tag", SceneValue::integer(tag))
                           .add(SceneNode("CCSprite").set("tag", SceneValue::integer(0))));
        }
        stage.root().add(adjust);
        stage.root().add(node("CCNode", "_ccbBase"));
        stage.root().add(node("CCNode", "_ccbBaseHitEffect").set("position", SceneValue::position(10, 20)));
        for (int i = 1; i <= 5; ++i) {
            stage.root().add(node("CCNode", "_ccbMaterial" + std::to_string(i)));
            stage.root().add(node("CCNode", "_ccbMat" + std::to_string(i) + "HitEffect")
                                 .set("position", SceneValue::position(100 * i, 50)));
        }
        stage.root().add(node("CCNode", "_ccbSuccessEffect").set("position", SceneValue::position(160, 240)));
        stage.root().add(node("CCLayerColor", "_ccbFilter").set("visible", SceneValue::check(false)));
        stage.root().add(node("CCSprite", "_ccbExpGauge"));
        stage.root().add(node("CCNode", "_ccbLevelNode").add(node("CCLabelBMFont", "_ccbLevel")));
        writeFile(res, "interface/scene/CCBScenePowerUpStage.ccbi", stage);

        SceneFileWriter monster("CCNode");
        monster.addSequence("initiation_wait", 1.f);
        monster.addSequence("initiation_attack1", 0.2f);
        monster.addSequence("initiation_attack2", 0.2f);
        writeFile(res, "interface/monster/CCB_MS_000000001.ccbi", monster);
        for (const char* effect : {"CCBPowerUpEffectHit", "CCBPowerUpSuccess", "CCBPowerUpBSuccess",
                                   "CCBPowerUpSSuccess", "CCBPowerupLvup", "CCBPowerupLvupFlash"}) {
            writeFile(res, std::string("interface/scene/") + effect + ".ccbi", SceneFileWriter("CCNode"));
        }
        writeScene("CCBScenePowerUpResult.ccbi");
    }

    // The base at the start of the level with the experience gained; the materials by slot.
    CCBScenePowerUpStage* stage(int level, int gained, std::initializer_list<int> slots = {kMaterial},
                                int success = 1)
    {
        PowerUpResultData result;
        result.beforeData.serialid = kBase;
        result.beforeData.lv = level;
        result.beforeData.exp = total(level);
        result.getExp = gained;
        int* words = CCBScenePowerUpStage::s_CompositeData;
        std::fill(words, words + 8, -1);
        words[0] = kBase;
        int slot = 1;
        for (int kind : slots) {
            words[slot++] = kind;
            result.materialNum += kind != -1 ? 1 : 0;
        }
        words[6] = success;
        CCBScenePowerUp::setCompositeResultData(result);
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBScenePowerUpStage.ccbi", nullptr, nullptr);
        host.tick();
        CCScene* running = host.director()->getRunningScene();
        auto* scene = running ? dynamic_cast<CCBScenePowerUpStage*>(
                                    static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                              : nullptr;
        EXPECT_NE(scene, nullptr);
        elapsed = 0.f;
        return scene;
    }
    // Ticks until that many seconds have passed since the scene opened.
    void until(float seconds)
    {
        host.advance(seconds - elapsed);
        elapsed = seconds;
    }
    template <class T = CCNode> static T* member(CCNode* scene, const char* name)
    {
        return dynamic_cast<T*>(findMember(scene, name));
    }
    static CCNode* findMember(CCNode* node, const std::string& name);
    static int animations(CCNode* holder) { return holder && holder->getChildByTag(1) ? 1 : 0; }
    int count(const std::string& cue) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), cue)); }
    static CCSprite* gauge(CCNode* scene) { return member<CCSprite>(scene, "_ccbExpGauge"); }
    static CCLabelBMFont* level(CCNode* scene) { return member<CCLabelBMFont>(scene, "_ccbLevel"); }
    static bool levelShown(CCNode* scene) { return member(scene, "_ccbLevelNode")->isVisible(); }

    testing_support::TempDir assets;
    float elapsed = 0.f;
};

// The scene keeps its bound nodes in the order of the file: found through the root's children.
CCNode* PowerUpStageTest::findMember(CCNode* node, const std::string& name)
{
    static const char* const kOrder[] = {"_ccbAdjustNode",   "_ccbBase",          "_ccbBaseHitEffect",
                                         "_ccbMaterial1",     "_ccbMat1HitEffect", "_ccbMaterial2",
                                         "_ccbMat2HitEffect", "_ccbMaterial3",     "_ccbMat3HitEffect",
                                         "_ccbMaterial4",     "_ccbMat4HitEffect", "_ccbMaterial5",
                                         "_ccbMat5HitEffect", "_ccbSuccessEffect", "_ccbFilter",
                                         "_ccbExpGauge",      "_ccbLevelNode"};
    for (unsigned i = 0; i < sizeof kOrder / sizeof kOrder[0]; ++i) {
        if (name == kOrder[i]) {
            return static_cast<CCNode*>(node->getChildren()->objectAtIndex(i));
        }
    }
    if (name == "_ccbLevel") {
        return static_cast<CCNode*>(findMember(node, "_ccbLevelNode")->getChildren()->objectAtIndex(0));
    }
    return nullptr;
}

TEST_F(PowerUpStageTest, MaterialsFillTheHoldersInOrderAndTheAttacksHit)
{
    CCBScenePowerUpStage* scene = stage(10, 1, {kMaterial});
    ASSERT_NE(scene, nullptr);
    EXPECT_STREQ(scene->getAnimationManager()->getRunningSequenceName(), "SceneMaterial1");
    EXPECT_EQ(animations(member(scene, "_ccbMaterial1")), 1);
    EXPECT_EQ(animations(member(scene, "_ccbMaterial2")), 0);
    EXPECT_EQ(member(scene, "_ccbMaterial1")->getChildByTag(1)->getScaleX(), -1.f);
    EXPECT_FALSE(member(scene, "_ccbAdjustNode")->getChildByTag(3)->getChildByTag(0)->isVisible());

    scene = stage(10, 1, {-1, kMaterial, -1, -1, kMaterial});
    EXPECT_STREQ(scene->getAnimationManager()->getRunningSequenceName(), "SceneMaterial2");
    EXPECT_EQ(animations(member(scene, "_ccbMaterial1")) + animations(member(scene, "_ccbMaterial2")), 2);
    EXPECT_EQ(animations(member(scene, "_ccbMaterial3")) + animations(member(scene, "_ccbMaterial5")), 0);

    // The material's attack hits the base; the base's attack hits the first two materials.
    CCNode* adjust = member(scene, "_ccbAdjustNode");
    until(0.4f);
    ASSERT_EQ(adjust->getChildrenCount(), 7u);
    EXPECT_EQ(static_cast<CCNode*>(adjust->getChildren()->lastObject())->getPosition(), CCPoint(10, 20));
    until(1.0f);
    ASSERT_EQ(adjust->getChildrenCount(), 9u);
    EXPECT_EQ(static_cast<CCNode*>(adjust->getChildren()->objectAtIndex(7))->getPosition(), CCPoint(100, 50));
    EXPECT_EQ(static_cast<CCNode*>(adjust->getChildren()->objectAtIndex(8))->getPosition(), CCPoint(200, 50));
    EXPECT_EQ(count("se_00112"), 2);
}

TEST_F(PowerUpStageTest, ExperienceWithinTheLevelIsOneFill)
{
    CCBScenePowerUpStage* scene = stage(10, need(10) / 2);
    until(kSuccessAt + 0.1f);
    EXPECT_EQ(scene->getSoundState(), -1);
    EXPECT_NE(scene->getChildByTag(150), nullptr);
    until(kSuccessAt + kJingleWait + 0.1f);
    EXPECT_TRUE(scene->isGaugeEnd());
    until(kSuccessAt + kJingleWait + 0.7f);
    EXPECT_NEAR(gauge(scene)->getScaleX(), static_cast<float>(need(10) / 2) / need(10), 1e-4);
    EXPECT_FALSE(levelShown(scene));
    EXPECT_FALSE(scene->isLevelUpShown());
    EXPECT_GT(count("se_00120"), 0);
}

TEST_F(PowerUpStageTest, ThreeLevelsPauseBetweenWholeLevelsAndLevelUpOnce)
{
    CCBScenePowerUpStage* scene = stage(10, need(10) + need(11) + need(12) / 2);
    const float t0 = kSuccessAt + kJingleWait;
    until(t0 + 0.3f);
    EXPECT_TRUE(scene->isGaugeMoving());
    EXPECT_FALSE(levelShown(scene));
    until(t0 + 0.6f);  // the first whole level drawn, the pause running
    EXPECT_TRUE(levelShown(scene));
    EXPECT_STREQ(level(scene)->getString(), "11");
    EXPECT_FALSE(scene->isLevelUpShown());
    until(t0 + 1.1f);  // the second fill
    EXPECT_STREQ(level(scene)->getString(), "11");
    until(t0 + 1.4f);  // the remainder is below the next level's need: the level-up effect
    EXPECT_STREQ(level(scene)->getString(), "12");
    EXPECT_TRUE(scene->isLevelUpShown());
    EXPECT_EQ(scene->getSoundState(), -1);
    EXPECT_FALSE(scene->isGaugeEnd());
    until(t0 + 1.25f + kJingleWait + 0.1f);  // after the jingle, the last partial fill
    EXPECT_TRUE(scene->isGaugeEnd());
    until(t0 + 1.25f + kJingleWait + 0.7f);
    EXPECT_NEAR(gauge(scene)->getScaleX(), static_cast<float>(need(12) / 2) / need(12), 1e-4);
    EXPECT_STREQ(level(scene)->getString(), "12");
}

TEST_F(PowerUpStageTest, ReachingTheMaxLevelShowsTheMaxLabel)
{
    CCBScenePowerUpStage* scene = stage(49, need(49) + 10);
    until(kSuccessAt + kJingleWait + 0.6f);
    MessageManager messages;
    CCString* max = messages.getMessageLabelValue("MESSAGE_LEVEL_MAX");
    EXPECT_STREQ(level(scene)->getString(), max ? max->getCString() : "");
    EXPECT_EQ(level(scene)->getColor(), ccc3(255, 255, 0));
    EXPECT_TRUE(scene->isLevelUpShown());
    EXPECT_FALSE(scene->isGaugeEnd());
    until(kSuccessAt + 2 * kJingleWait + 0.7f);
    EXPECT_TRUE(scene->isGaugeEnd());
}

TEST_F(PowerUpStageTest, TapsSkipTheAttacksAndTheLevelsThenLeave)
{
    CCBScenePowerUpStage* scene = stage(10, need(10) + need(11) + need(12) + need(13) / 2);
    until(0.3f);
    scene->ccTouchBegan(nullptr, nullptr);
    EXPECT_STREQ(scene->getAnimationManager()->getRunningSequenceName(), "SceneResultIdle");
    until(0.35f);
    scene->ccTouchBegan(nullptr, nullptr);
    until(0.4f);
    EXPECT_EQ(count("se_00107"), 1);  // "SceneResultIdle" ran once

    const float t0 = 0.3f + 0.1f + kJingleWait;  // the success effect of "SceneResultIdle"
    until(t0 + 0.3f);
    ASSERT_TRUE(scene->isGaugeMoving());
    scene->ccTouchBegan(nullptr, nullptr);  // over the whole levels at once
    EXPECT_EQ(scene->getLevelUpCount(), 3);
    EXPECT_STREQ(level(scene)->getString(), "13");
    EXPECT_TRUE(scene->isLevelUpShown());
    EXPECT_EQ(scene->getSoundState(), -1);
    scene->ccTouchBegan(nullptr, nullptr);  // during the level-up jingle: nothing
    EXPECT_EQ(scene->getLevelUpCount(), 3);
    EXPECT_FALSE(scene->isGaugeEnd());

    until(t0 + 0.3f + kJingleWait + 0.6f);
    ASSERT_TRUE(scene->isGaugeEnd());
    EXPECT_NEAR(gauge(scene)->getScaleX(), static_cast<float>(need(13) / 2) / need(13), 1e-4);
    scene->ccTouchBegan(nullptr, nullptr);
    EXPECT_TRUE(member(scene, "_ccbFilter")->isVisible());
    host.advance(0.3f);
    EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), "CCBScenePowerUpStage.ccbi");
    host.advance(0.4f);
    host.tick();
    EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), "CCBScenePowerUpResult.ccbi");
}

TEST_F(PowerUpStageTest, SuccessKindsQueueTheirAchievement)
{
    struct Case {
        int kind;
        std::vector<std::string> queued;
    };
    const Case cases[] = {{1, {}}, {2, {"no_77"}}, {3, {"no_78"}}, {4, {}}};
    for (const Case& c : cases) {
        Achievement::clear();
        CCBScenePowerUpStage* scene = stage(10, need(10) / 2, {kMaterial}, c.kind);
        until(kSuccessAt + 0.1f);
        EXPECT_EQ(Achievement::getAchievementData, c.queued) << c.kind;
        EXPECT_NE(scene->getChildByTag(150), nullptr) << c.kind;
        until(kSuccessAt + kJingleWait + 0.7f);
        EXPECT_TRUE(scene->isGaugeEnd()) << c.kind;
    }
}

TEST_F(PowerUpStageTest, TheTutorialCountsFromTheGuideMonster)
{
    setFirstPowerUp(0);
    CCBScenePowerUpStage* scene = stage(10, need(1) + need(2) / 2);
    EXPECT_EQ(scene->beforeData().serialid, CCBScenePowerUp::kTutorialBaseKind);
    EXPECT_EQ(gauge(scene)->getScaleX(), 0.f);
    until(kSuccessAt + kJingleWait + 0.6f);
    EXPECT_STREQ(level(scene)->getString(), "2");
    EXPECT_TRUE(scene->isLevelUpShown());
}

} // namespace
} // namespace ccb_test

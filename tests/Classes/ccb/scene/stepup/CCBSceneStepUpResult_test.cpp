// The step-up result: the gains and step badges, the skill display tap by tap, the maximum step
// refusing Continue, the end of the first step-up guide and the guide monsters on leaving.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/SceneTest.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/stepup/CCBSceneStepUp.h"
#include "ccb/scene/stepup/CCBSceneStepUpResult.h"
#include "data/TutorialManager.h"
#include "engine/ccb/SceneFileWriter.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScheduler.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"
#include "engine/textures/CCTexture2D.h"
#include "support/GameDataTest.h"
#include "support/TestImages.h"

using namespace engine;

namespace ccb_test {
namespace {

constexpr int kSlime = 100000001;

std::string skill(int id, int original, int rankUp, const char* name)
{
    return "\"" + std::to_string(id) + "\": {\"skill_name\": \"" + name + "\", \"bg_color\": 1, \"original_id\": " +
           std::to_string(original) + ", \"rank_up_id\": " + std::to_string(rankUp) + "}";
}

class StepUpResultTest : public SceneTest {
protected:
    enum Tag { kSrc = 600, kDst, kSteps, kFull, kContinue, kOther, kEnd };

    StepUpResultTest()
    {
        // Rank chain 101001 -> 101002 -> 101003 (top); 2010 and 3010 learned skills.
        loadMaster("{\"character\": {\"monster_data\": {" + testing_support::slimeJson(kSlime) + "," +
                   testing_support::slimeJson(CCBSceneStepUp::kGuideKind) +
                   "}, \"power_up_data\": {\"0\": {\"power_adjust\": \"x0.1\"}, \"1\": {\"power_adjust\": \"x0.1\"},"
                   " \"2\": {\"power_adjust\": \"x0.1\"}}, \"skill_data\": {" +
                   skill(101001, 1010, 101002, "Fire") + "," + skill(101002, 1010, 101003, "Fire+2") + "," +
                   skill(101003, 1010, 0, "Fire+3") + "," + skill(2010, 2010, 0, "Ice") + "," +
                   skill(3010, 3010, 0, "Wind") + "}}}");
        for (int step = 0; step <= 3; ++step) {
            res.write("images/icon/status/powerup_" + std::to_string(step) + ".png", testing_support::pngBytes(20, 10));
        }
        for (const char* name : {"CCBSceneStepUpBaseSelect.ccbi", "CCBSceneStepUpMatSelect.ccbi", "CCBSceneMyPage.ccbi"}) {
            writeScene(name);
        }
        SceneFileWriter file("CCBSceneStepUpResult");
        for (const char* timeline : {"SceneIn", "SceneIdle", "SceneOut", "SceneShowSkill"}) {
            file.addSequence(timeline, 0.1f);
        }
        file.chain("SceneIn", "SceneIdle").autoplay("SceneIn");
        auto member = [](const char* cls, const char* name, int tag) {
            return SceneNode(cls).member(kSceneTargetDocumentRoot, name).set("tag", SceneValue::integer(tag));
        };
        SceneNode& root = file.root();
        for (auto [name, tag] : {std::pair<const char*, int>{"_ccbNodeSrcStatus", kSrc}, {"_ccbNodeDstStatus", kDst}}) {
            SceneNode column = member("CCNode", name, tag);
            for (int i = 0; i < 8; ++i) {
                column.add(SceneNode("CCLabelBMFont").set("tag", SceneValue::integer(i)));
            }
            root.add(column);
        }
        SceneNode steps = member("CCNode", "_ccbStepLvNode", kSteps);
        for (int i = 0; i < 3; ++i) {
            steps.add(SceneNode("CCSprite").set("tag", SceneValue::integer(i)));
        }
        root.add(steps);
        root.add(member("CCControlButton", "_ccbFullScreenButton", kFull));
        root.add(member("CCControlButton", "_ccbButtonContinue", kContinue));
        root.add(member("CCControlButton", "_ccbButtonOther", kOther));
        root.add(member("CCControlButton", "_ccbButtonEnd", kEnd));
        root.add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_ccbMonsterName"));
        std::vector<unsigned char> bytes = file.bytes();
        res.write("interface/scene/CCBSceneStepUpResult.ccbi", std::string(bytes.begin(), bytes.end()));
        TutorialManager::sharedTutorialManager()->setFirstStepupStep(-1);
        loadSave("{\"player\": {\"first_stepup\": 1, \"tutorial\": 200}, \"monster\": {}}");
    }
    ~StepUpResultTest() override
    {
        CCBSceneStepUp::removeGuideMonsters();
        TutorialManager::sharedTutorialManager()->setFirstStepupStep(-1);
        CCDirector::sharedDirector()->getScheduler()->setTimeScale(1.f);
    }

    // The result record: before at step `from`, after at `to` with the skills and states given.
    static void setResult(int from, int to, std::vector<int> beforeSkills, std::vector<int> afterSkills,
                          std::vector<int> states)
    {
        StepUpResultData result;
        savemonsterdata& before = result.monsters[StepUpResultData::kBefore];
        before.serialid = kSlime;
        before.name = "slime";
        before.lv = 50;
        before.step = from;
        before.max_hp = 120;
        before.hpPlus = 4;
        before.atkPlus = 1;
        savemonsterdata after = before;
        after.step = to;
        after.lv = 1;
        after.hpPlus = 11;
        after.atkPlus = 6;
        for (int i = 0; i < 4; ++i) {
            before.skill[i] = i < static_cast<int>(beforeSkills.size()) ? beforeSkills[i] : -1;
            after.skill[i] = i < static_cast<int>(afterSkills.size()) ? afterSkills[i] : -1;
            after.skill_state[i] = i < static_cast<int>(states.size()) ? states[i] : 0;
        }
        result.monsters[StepUpResultData::kAfter] = after;
        CCBSceneStepUp::setCompositeResultData(result);
    }
    CCBSceneStepUpResult* open()
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneStepUpResult.ccbi", "SceneIn", nullptr);
        host.tick();
        host.advance(0.5f);
        CCScene* running = host.director()->getRunningScene();
        m_scene = running && running->getChildrenCount() > 0
                      ? dynamic_cast<CCBSceneStepUpResult*>(
                            static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                      : nullptr;
        return m_scene;
    }
    template <class T = CCNode> T* node(int tag) const { return dynamic_cast<T*>(m_scene->getChildByTag(tag)); }
    std::string label(int column, int i) const
    {
        return dynamic_cast<CCLabelBMFont*>(node(column)->getChildByTag(i))->getString();
    }
    bool badge(int child, int step) const
    {
        auto* sprite = dynamic_cast<CCSprite*>(node(kSteps)->getChildByTag(child));
        return sprite && sprite->getTexture() &&
               sprite->getTexture()->getPath().find("powerup_" + std::to_string(step) + ".png") != std::string::npos;
    }
    void tapNext()
    {
        m_scene->pressedNext(nullptr, 0);
        host.advance(0.2f);
    }
    std::string currentScene() const { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }

    CCBSceneStepUpResult* m_scene = nullptr;
};

TEST_F(StepUpResultTest, GainsAreAfterMinusBeforeAndTheBadgesShowBothSteps)
{
    setResult(1, 2, {}, {}, {});
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(label(kSrc, 1), "120");
    EXPECT_EQ(label(kDst, 1), "+ 7");
    EXPECT_EQ(label(kDst, 3), "+ 5");
    EXPECT_EQ(label(kDst, 2), "+ 0");
    EXPECT_TRUE(badge(0, 1));
    EXPECT_TRUE(badge(2, 2));
    EXPECT_FLOAT_EQ(CCDirector::sharedDirector()->getScheduler()->getTimeScale(), 0.8f);

    // From step 0 the old badge and the arrow are hidden.
    setResult(0, 1, {}, {}, {});
    ASSERT_NE(open(), nullptr);
    EXPECT_FALSE(node(kSteps)->getChildByTag(0)->isVisible());
    EXPECT_FALSE(node(kSteps)->getChildByTag(1)->isVisible());
    EXPECT_TRUE(badge(2, 1));
}

TEST_F(StepUpResultTest, NewAndRankedSkillsShowOnePerTapThenTheSceneUnlocks)
{
    struct Case {
        const char* name;
        std::vector<int> before;
        std::vector<int> after;
        std::vector<int> states;
        size_t newSkills;
        size_t ranked;
        int taps;  // taps until the scene unlocks
    };
    const Case cases[] = {
        {"nothing changed", {101001}, {101001}, {0}, 0, 0, 1},
        {"two new and one ranked", {101001}, {101002, 2010, 3010}, {1, 2, 2}, 2, 1, 4},
        {"a two-rank jump", {101001}, {101003}, {1}, 0, 2, 3},
        {"a broken chain adds nothing", {2010}, {101002}, {1}, 0, 0, 1},
    };
    for (const Case& c : cases) {
        setResult(1, 2, c.before, c.after, c.states);
        ASSERT_NE(open(), nullptr);
        EXPECT_EQ(m_scene->getNewSkills().size(), c.newSkills) << c.name;
        EXPECT_EQ(m_scene->getRankedSkills().size(), c.ranked) << c.name;
        for (int tap = 1; tap < c.taps; ++tap) {
            tapNext();
            EXPECT_TRUE(m_scene->isLocked()) << c.name << " tap " << tap;
            EXPECT_TRUE(node(kFull)->isVisible()) << c.name << " tap " << tap;
        }
        tapNext();
        EXPECT_FALSE(m_scene->isLocked()) << c.name;
        EXPECT_TRUE(node<CCControlButton>(kOther)->isEnabled()) << c.name;
    }
}

TEST_F(StepUpResultTest, ContinueAtTheMaximumStepOpensTheWarningAndOtherResetsTheBaseSelection)
{
    setResult(2, 3, {}, {}, {});  // three step-up records: step 3 is the maximum
    ASSERT_NE(open(), nullptr);
    m_scene->pressedContinue(nullptr, 0);
    ASSERT_NE(m_scene->getWarningDialog(), nullptr);
    EXPECT_TRUE(m_scene->getWarningDialog()->isOpen());
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneStepUpResult.ccbi");
    m_scene->pressedDialogButtonName("warning_ok");
    EXPECT_FALSE(m_scene->isLocked());

    setResult(1, 2, {}, {}, {});
    ASSERT_NE(open(), nullptr);
    m_scene->pressedContinue(nullptr, 0);
    host.advance(0.3f);
    EXPECT_EQ(currentScene(), "CCBSceneStepUpMatSelect.ccbi");
    EXPECT_FLOAT_EQ(CCDirector::sharedDirector()->getScheduler()->getTimeScale(), 1.f)
        << "the next screen runs at full speed";
}

TEST_F(StepUpResultTest, TheGuideEndsHereAndOnlyTheGuidesMonstersLeaveTheBox)
{
    // An ordinary step-up: a real 9998 survives leaving.
    savemonsterdata own;
    own.serialid = kSlime;
    save()->setMonsterDataFromInventoryId(CCBSceneStepUp::kGuideBaseInventoryId, &own);
    setResult(1, 2, {}, {}, {});
    ASSERT_NE(open(), nullptr);
    EXPECT_FALSE(m_scene->isGuide());
    m_scene->pressedOther(nullptr, 0);
    host.advance(0.3f);
    EXPECT_EQ(currentScene(), "CCBSceneStepUpBaseSelect.ccbi");
    savemonsterdata read;
    EXPECT_TRUE(save()->getMonsterDataFromInventoryId(CCBSceneStepUp::kGuideBaseInventoryId, &read));

    // The guide: "first_stepup" becomes 1 and the guide's monsters leave with the scene.
    loadSave("{\"player\": {\"first_stepup\": 0, \"tutorial\": 200}, \"monster\": {}}");
    CCBSceneStepUp::createGuideMonsters();
    TutorialManager::sharedTutorialManager()->setFirstStepupStep(30);
    setResult(0, 1, {}, {}, {});
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(m_scene->isGuide());
    SavePlayerData player;
    save()->getPlayerData(&player);
    EXPECT_EQ(player.first_stepup, 1);
    EXPECT_EQ(TutorialManager::sharedTutorialManager()->getFirstStepupStep(), 1);
    m_scene->pressedEnd(nullptr, 0);
    host.advance(0.3f);
    EXPECT_EQ(currentScene(), "CCBSceneMyPage.ccbi");
    EXPECT_FALSE(save()->getMonsterDataFromInventoryId(CCBSceneStepUp::kGuideBaseInventoryId, &read));
    EXPECT_FALSE(save()->getMonsterDataFromInventoryId(CCBSceneStepUp::kGuideMaterialInventoryId, &read));
}

} // namespace
} // namespace ccb_test

// The magic-map power-up result scene: the columns and marks, the messages, the skills the new
// level released shown one per tap, and the ways on.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Classes/ccb/SceneTest.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/powerupmap/CCBScenePowerUpMap.h"
#include "ccb/scene/powerupmap/CCBScenePowerUpResultMap.h"
#include "common/KvCommon.h"
#include "data/MasterSkillData.h"
#include "data/TutorialManager.h"
#include "engine/base/CCArray.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScheduler.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/platform/CCFileUtils.h"
#include "platform/android/Achievement.h"
#include "shell/ShellBridge.h"
#include "support/TestPaths.h"

using namespace engine;

namespace ccb_test {
namespace {

const int kBase = 100000001;
const float kGrow = 1.f;

int total(int level) { return KvCommon::calcNowLvNeedTotalExp(level, kGrow); }

enum Tag { kSrc = 500, kDst, kLvUp, kArrowLv, kNextLabel, kGetLabel, kContinue, kFullScreen, kResult, kConfirm };

// The base kind releases skill 101 at level 12, 102 at 10, 103 at 11 and 104 at 30.
std::string baseKind()
{
    std::string row = testing_support::slimeJson(kBase, "slime");
    auto swap = [&row](const std::string& from, const std::string& to) { row.replace(row.find(from), from.size(), to); };
    swap("\"skill_3\": 0", "\"skill_3\": 103");
    swap("\"skill_1_release_level\": 1", "\"skill_1_release_level\": 12");
    swap("\"skill_3_release_level\": 1", "\"skill_3_release_level\": 11");
    return row;
}

class PowerUpResultMapTest : public SceneTest {
protected:
    PowerUpResultMapTest()
    {
        std::string skills;
        for (int id = 101; id <= 104; ++id) {
            skills += std::string(id > 101 ? ", " : "") + "\"" + std::to_string(id) + "\": {\"skill_name\": \"Skill" +
                      std::to_string(id) + "\", \"rank_up_id\": 0, \"original_id\": 1, \"bg_color\": 1}";
        }
        loadMaster("{\"character\": {\"monster_data\": {" + baseKind() + "}, \"skill_data\": {" + skills + "}}}");
        loadSave("{\"player\": {}, \"monster\": {}}");
        writeStrings("\"CCBSCENEPOWERUPRESULTMAP_620_0\" = \"%s gained experience\";\n"
                     "\"CCBSCENEPOWERUPRESULTMAP_630_0\" = \"%s levelled up!\";\n");
        res.write("data-en/MessageLabel.plist", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                                                "<key>MESSAGE_LEVEL_MAX</key><string>MAX</string></dict></plist>");
        Achievement::clear();
        shell::ShellBridge::clearCalls();
        writeSceneFile("interface/scene/CCBScenePowerUpResultMap.ccbi", "CCBScenePowerUpResultMap", [](SceneFileWriter& f) {
            f.addSequence("SceneIn", 0.2f);
            f.addSequence("SceneIdle", 0.2f);
            f.addSequence("SceneShowSkill", 0.3f);
            f.addSequence("SceneOut", 0.2f);
            f.chain("SceneIn", "SceneIdle").autoplay("SceneIn");
            auto node = [](const char* cls, const std::string& member, int tag) {
                return SceneNode(cls).member(kSceneTargetDocumentRoot, member).set("tag", SceneValue::integer(tag));
            };
            for (const auto& column : {std::make_pair("_ccbNodeSrcStatus", kSrc), std::make_pair("_ccbNodeDstStatus", kDst)}) {
                SceneNode labels = node("CCNode", column.first, column.second);
                for (int i = 0; i < 7; ++i) {
                    labels.add(SceneNode("CCLabelBMFont").set("tag", SceneValue::integer(i)));
                }
                f.root().add(labels);
            }
            f.root().add(node("CCBStatusUp", "_ccbSpriteLvUp", kLvUp));
            f.root().add(node("CCNode", "_ccbNodeArrowLv", kArrowLv));
            f.root().add(node("CCLabelBMFont", "_ccbLabelNextExp", kNextLabel));
            f.root().add(node("CCLabelBMFont", "_ccbLabelGetExp", kGetLabel));
            f.root().add(node("CCLabelBMFont", "_ccbResultMessage", kResult));
            f.root().add(node("CCLabelBMFont", "_ccbConfirmMessage", kConfirm).set("string", SceneValue::text("Again with %s?")));
            f.root().add(node("CCControlButton", "_ccbButtonContinue", kContinue));
            f.root().add(node("CCControlButton", "_ccbFullScreenButton", kFullScreen));
            f.root().add(SceneNode("CCBScenePartsMessageText").member(kSceneTargetDocumentRoot, "_ccbNewSkill"));
        });
        for (const char* scene : {"CCBScenePowerUpMap.ccbi", "CCBScenePowerUpBaseSelectMap.ccbi", "CCBSceneMyPage.ccbi"}) {
            writeScene(scene);
        }
    }
    ~PowerUpResultMapTest() override
    {
        CCBScenePowerUpMap::setCompositeResultData(MapPowerUpResultData());
        CCDirector::sharedDirector()->getScheduler()->setTimeScale(1.f);
        TutorialManager::sharedTutorialManager()->setFirstVentureStep(0);
        Achievement::clear();
    }

    // The result of a map power-up of the base from the before level to the after one.
    CCBScenePowerUpResultMap* result(int beforeLevel, int afterLevel, const std::vector<int>& beforeSkills = {},
                                     const std::vector<int>& afterSkills = {})
    {
        MapPowerUpResultData data;
        data.beforeData.serialid = kBase;
        data.beforeData.lv = beforeLevel;
        data.beforeData.exp = total(beforeLevel);
        data.afterData = data.beforeData;
        data.afterData.lv = afterLevel;
        data.afterData.exp = total(afterLevel) + 1;
        for (size_t i = 0; i < 4; ++i) {
            data.beforeData.skill[i] = i < beforeSkills.size() ? beforeSkills[i] : -1;
            data.afterData.skill[i] = i < afterSkills.size() ? afterSkills[i] : -1;
        }
        data.getExp = data.afterData.exp - data.beforeData.exp;
        CCBScenePowerUpMap::setCompositeResultData(data);
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBScenePowerUpResultMap.ccbi", nullptr, nullptr);
        host.tick();
        CCScene* running = host.director()->getRunningScene();
        auto* scene = running ? dynamic_cast<CCBScenePowerUpResultMap*>(
                                    static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                              : nullptr;
        EXPECT_NE(scene, nullptr);
        host.advance(0.5f);  // "SceneIn" and "SceneIdle"
        return scene;
    }
    template <class T = CCNode> static T* at(CCNode* scene, int tag) { return dynamic_cast<T*>(scene->getChildByTag(tag)); }
    static std::string label(CCNode* scene, int tag) { return at<CCLabelBMFont>(scene, tag)->getString(); }
    static std::string column(CCNode* scene, int tag, int stat)
    {
        return static_cast<CCLabelBMFont*>(at(scene, tag)->getChildByTag(stat))->getString();
    }
    static bool buttonsBack(CCNode* scene)
    {
        return at<CCControlButton>(scene, kContinue)->isEnabled() && !at(scene, kFullScreen)->isVisible();
    }
    std::string currentScene() const { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
    std::vector<std::string> rankAchievements() const
    {
        std::vector<std::string> ranks;
        for (const std::string& key : shell::ShellBridge::textsPassedTo("Quorvath", "unlockAchievement")) {
            if (key >= "no_84" && key <= "no_90") {
                ranks.push_back(key);
            }
        }
        return ranks;
    }
};

TEST_F(PowerUpResultMapTest, WithoutALevelUpATapBringsTheButtonsBackAtOnce)
{
    TutorialManager::sharedTutorialManager()->setFirstVentureStep(1);
    CCBScenePowerUpResultMap* scene = result(10, 10);
    EXPECT_EQ(TutorialManager::sharedTutorialManager()->getFirstVentureStep(), -1);
    EXPECT_FLOAT_EQ(CCDirector::sharedDirector()->getScheduler()->getTimeScale(), 0.8f);
    EXPECT_FALSE(scene->isLevelledUp());
    EXPECT_EQ(label(scene, kResult), "slime gained experience");
    EXPECT_EQ(label(scene, kConfirm), "Again with slime?");
    EXPECT_FALSE(at(scene, kDst)->getChildByTag(0)->isVisible());
    EXPECT_FALSE(at(scene, kLvUp)->isVisible());
    EXPECT_TRUE(at(scene, kFullScreen)->isVisible());
    EXPECT_FALSE(buttonsBack(scene));

    scene->pressedNext(nullptr, CCControlEventTouchUpInside);
    EXPECT_TRUE(buttonsBack(scene)) << "no skill timeline in between";
    EXPECT_FALSE(at(scene, kGetLabel)->isVisible());
    EXPECT_TRUE(rankAchievements().empty());
}

TEST_F(PowerUpResultMapTest, ALevelUpShowsTheReleasedSkillsFromTheLastSlotOneTapEach)
{
    // 102 was held already; 104 comes at level 30; 103 (level 11) and 101 (level 12) are new.
    CCBScenePowerUpResultMap* scene = result(10, 13, {-1, 102}, {101, 102, 103, 104});
    EXPECT_TRUE(scene->isLevelledUp());
    EXPECT_EQ(label(scene, kResult), "slime levelled up!");
    EXPECT_EQ(column(scene, kDst, 0), "13");
    EXPECT_TRUE(at(scene, kLvUp)->isVisible());
    EXPECT_TRUE(at(scene, kArrowLv)->isVisible());
    std::vector<int> ids;
    for (const MasterSkillData& skill : scene->getNewSkills()) {
        ids.push_back(skill.id);
    }
    EXPECT_EQ(ids, (std::vector<int>{103, 101}));

    for (int tap = 0; tap < 2; ++tap) {
        scene->pressedNext(nullptr, CCControlEventTouchUpInside);
        EXPECT_FALSE(at(scene, kFullScreen)->isVisible());
        host.advance(0.4f);
        EXPECT_TRUE(at(scene, kFullScreen)->isVisible()) << "skill " << tap + 1 << " shown";
        EXPECT_FALSE(buttonsBack(scene));
    }
    scene->pressedNext(nullptr, CCControlEventTouchUpInside);
    host.advance(0.4f);
    EXPECT_TRUE(buttonsBack(scene));
}

TEST_F(PowerUpResultMapTest, ALevelUpWithoutNewSkillsEndsAfterOneSkillTimeline)
{
    CCBScenePowerUpResultMap* scene = result(12, 13, {101, 102, 103}, {101, 102, 103});
    EXPECT_TRUE(scene->getNewSkills().empty());
    scene->pressedNext(nullptr, CCControlEventTouchUpInside);
    EXPECT_FALSE(buttonsBack(scene));
    host.advance(0.4f);
    EXPECT_TRUE(buttonsBack(scene));
    EXPECT_FALSE(at(scene, kResult)->isVisible());
}

TEST_F(PowerUpResultMapTest, TheMaxLevelShowsMaxUnlocksTheRankAndRefusesContinue)
{
    struct Case {
        const char* what;
        int before, after;
        const char* srcLevel;
        const char* dstLevel;
        const char* next;  // null: the info dialog
    };
    const Case cases[] = {
        {"below the max level", 10, 20, "10", "20", "CCBScenePowerUpMap.ccbi"},
        {"reaching the max level", 40, 50, "40", "MAX", nullptr},
        {"at the max level before", 50, 50, "MAX", "MAX", nullptr},
    };
    for (const Case& c : cases) {
        shell::ShellBridge::clearCalls();
        // Every skill could still rank up: the info dialog comes whatever the skills.
        CCBScenePowerUpResultMap* scene = result(c.before, c.after, {101}, {101});
        EXPECT_EQ(column(scene, kSrc, 0), c.srcLevel) << c.what;
        EXPECT_EQ(column(scene, kDst, 0), c.dstLevel) << c.what;
        EXPECT_EQ(rankAchievements(), c.next ? std::vector<std::string>{} : std::vector<std::string>{"no_85"})
            << c.what;
        scene->pressedNext(nullptr, CCControlEventTouchUpInside);
        host.advance(0.4f);
        scene->pressedContinue(nullptr, CCControlEventTouchUpInside);
        host.advance(0.3f);
        host.tick();
        if (c.next) {
            EXPECT_EQ(currentScene(), c.next) << c.what;
            continue;
        }
        EXPECT_EQ(currentScene(), "CCBScenePowerUpResultMap.ccbi") << c.what;
        ASSERT_NE(scene->getInfoDialog(), nullptr);
        EXPECT_TRUE(scene->getInfoDialog()->isOpen());
        EXPECT_FALSE(at<CCControlButton>(scene, kContinue)->isEnabled());
        scene->pressedDialogButtonName("ok");
        settle();
        EXPECT_FALSE(scene->getInfoDialog()->isOpen());
        EXPECT_TRUE(at<CCControlButton>(scene, kContinue)->isEnabled());
    }
}

TEST_F(PowerUpResultMapTest, ChangeEndAndTheBackKeyLeave)
{
    struct Case {
        const char* what;
        std::function<void(CCBScenePowerUpResultMap*)> press;
        const char* next;
        const char* sound;
    };
    const Case cases[] = {
        {"change", [](CCBScenePowerUpResultMap* s) { s->pressedChange(nullptr, CCControlEventTouchUpInside); },
         "CCBScenePowerUpBaseSelectMap.ccbi", "se_00001"},
        {"end", [](CCBScenePowerUpResultMap* s) { s->pressedEnd(nullptr, CCControlEventTouchUpInside); },
         "CCBSceneMyPage.ccbi", "se_00001"},
        {"back key", [](CCBScenePowerUpResultMap* s) { s->keyBackClicked(); }, "CCBScenePowerUpBaseSelectMap.ccbi",
         "se_00003"},
    };
    for (const Case& c : cases) {
        CCBScenePowerUpResultMap* scene = result(10, 10);
        scene->pressedNext(nullptr, CCControlEventTouchUpInside);
        sounds.clear();
        c.press(scene);
        EXPECT_EQ(sounds, std::vector<std::string>{c.sound}) << c.what;
        host.advance(0.3f);
        host.tick();
        EXPECT_EQ(currentScene(), c.next) << c.what;
        EXPECT_FLOAT_EQ(CCDirector::sharedDirector()->getScheduler()->getTimeScale(), 1.f)
            << c.what << ": the next screen runs at full speed";
    }
}

TEST_F(PowerUpResultMapTest, TheSamplePacksResultShowsTheLevelUpAndLeads)
{
    CCFileUtils::sharedFileUtils()->setSearchPaths({testing_support::packDir() + "/Published-iOS-EN/", res.path()});
    CCBScenePowerUpResultMap* scene = result(10, 13, {-1, 102}, {101, 102, 103, 104});
    ASSERT_NE(scene, nullptr);
    host.advance(0.6f);
    EXPECT_EQ(scene->getNewSkills().size(), 2u);
    for (int tap = 0; tap < 3; ++tap) {
        scene->pressedNext(nullptr, CCControlEventTouchUpInside);
        host.advance(0.4f);
    }
    scene->pressedContinue(nullptr, CCControlEventTouchUpInside);
    host.advance(1.f);  // "SceneOut" at the time scale of 0.8
    host.tick();
    EXPECT_EQ(currentScene(), "CCBScenePowerUpMap.ccbi");
}

} // namespace
} // namespace ccb_test

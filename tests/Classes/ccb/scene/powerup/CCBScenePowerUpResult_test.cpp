// The power-up result scene: the columns and marks, the experience bar, the messages and
// achievements, the skills shown one per tap, the ways on, and the first power-up's tips.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Classes/ccb/SceneTest.h"
#include "ccb/scene/powerup/CCBScenePowerUp.h"
#include "ccb/scene/powerup/CCBScenePowerUpResult.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "common/KvCommon.h"
#include "data/DungeonClearInfo.h"
#include "data/MasterSkillData.h"
#include "data/TutorialManager.h"
#include "engine/base/CCArray.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScheduler.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/labels/CCLabelBMFont.h"
#include "platform/android/Achievement.h"
#include "shell/ShellBridge.h"

using namespace engine;

namespace ccb_test {
namespace {

const int kBase = 100000001;
const float kGrow = 1.f;

int total(int level) { return KvCommon::calcNowLvNeedTotalExp(level, kGrow); }
int need(int level) { return KvCommon::calcNextLvNeedExp(level, kGrow); }

// Tags of the scene file's members, to find them again.
enum Tag {
    kSrc = 500, kDst, kLvUp, kHpUp, kHpDw, kArrowLv, kNextText, kNextLabel, kGetText, kGetLabel, kGaugeHeld,
    kGaugeUp, kContinue, kChange, kEnd, kFullScreen, kResult, kNotice, kConfirm, kBaseNode, kUIResult, kSkillIcon
};

// Skills: 301 -> 302 -> 303 (top), 401 -> 402 (top), 10100104 top of family 101001; 501 and 601 learned.
const char* const kSkills =
    "\"skill_data\": {"
    "\"301\": {\"skill_name\": \"Fire\", \"rank_up_id\": 302, \"original_id\": 3, \"bg_color\": 2},"
    "\"302\": {\"skill_name\": \"Fire+1\", \"rank_up_id\": 303, \"original_id\": 3, \"bg_color\": 2},"
    "\"303\": {\"skill_name\": \"Fire+2\", \"rank_up_id\": 0, \"original_id\": 3, \"bg_color\": 2},"
    "\"401\": {\"skill_name\": \"Ice\", \"rank_up_id\": 402, \"original_id\": 4, \"bg_color\": 3},"
    "\"402\": {\"skill_name\": \"Ice+1\", \"rank_up_id\": 0, \"original_id\": 4, \"bg_color\": 3},"
    "\"501\": {\"skill_name\": \"Heal\", \"rank_up_id\": 0, \"original_id\": 5, \"bg_color\": 1},"
    "\"601\": {\"skill_name\": \"Guard\", \"rank_up_id\": 0, \"original_id\": 6, \"bg_color\": 1}}";

// The four skills of a record and their states.
struct Skills {
    int skill[4] = {-1, -1, -1, -1};
    int state[4] = {0, 0, 0, 0};
};

class PowerUpResultTest : public SceneTest {
protected:
    PowerUpResultTest()
    {
        loadMaster("{\"character\": {\"monster_data\": {" + testing_support::slimeJson(kBase, "slime") + ", " +
                   testing_support::slimeJson(CCBScenePowerUp::kTutorialBaseKind, "guide") + "}, " + kSkills +
                   "}}");
        writeStrings("\"CCBSCENEPOWERUPRESULT_709_0\" = \"%s gained experience\";\n"
                     "\"CCBSCENEPOWERUPRESULT_711_0\" = \"%s is at the top\";\n"
                     "\"CCBSCENEPOWERUPRESULT_722_0\" = \"%s levelled up!\";\n"
                     "\"CCBSCENEPOWERUPRESULT_786_0\" = \"%s%s once more?\";\n"
                     "\"CCBSCENEPOWERUPRESULT_1089_0\" = \"Skill rank up\";\n"
                     "\"CCBSCENEPOWERUPRESULT_1108_0\" = \"MAX\";\n");
        DungeonClearInfo::setCurrentLanguage(0);
        setFirstPowerUp(100);
        TutorialManager::sharedTutorialManager()->setFirstPowerUpStep(100);
        Achievement::clear();
        shell::ShellBridge::clearCalls();
        writeFiles();
    }
    ~PowerUpResultTest() override
    {
        CCBScenePowerUp::setCompositeResultData(PowerUpResultData());
        CCBScenePowerUp::initCompositeData();
        CCDirector::sharedDirector()->getScheduler()->setTimeScale(1.f);
        Achievement::clear();
    }

    void setFirstPowerUp(int state)
    {
        loadSave("{\"player\": {\"first_powerup\": " + std::to_string(state) + "}, \"monster\": {}}");
    }

    void writeFiles()
    {
        writeSceneFile("interface/scene/CCBScenePowerUpResult.ccbi", "CCBScenePowerUpResult", [](SceneFileWriter& f) {
            f.addSequence("SceneIn", 0.2f);
            f.addSequence("SceneIdle", 0.2f);
            f.addSequence("SceneShowSkill", 0.3f);
            f.addSequence("SceneOut", 0.2f);
            f.chain("SceneIn", "SceneIdle").autoplay("SceneIn");
            auto node = [](const char* cls, const std::string& member, int tag) {
                return SceneNode(cls).member(kSceneTargetDocumentRoot, member).set("tag", SceneValue::integer(tag));
            };
            auto column = [&](const char* member, int tag) {
                SceneNode labels = node("CCNode", member, tag);
                for (int i = 0; i < 7; ++i) {
                    labels.add(SceneNode("CCLabelBMFont").set("tag", SceneValue::integer(i)));
                }
                return labels;
            };
            f.root().add(node("CCNode", "_ccbNodeMonster", 499));
            f.root().add(column("_ccbNodeSrcStatus", kSrc));
            f.root().add(column("_ccbNodeDstStatus", kDst));
            f.root().add(node("CCBStatusUp", "_ccbSpriteLvUp", kLvUp));
            f.root().add(node("CCBStatusUp", "_ccbSpriteHpUp", kHpUp));
            f.root().add(node("CCBStatusDown", "_ccbSpriteHpDw", kHpDw));
            f.root().add(node("CCNode", "_ccbNodeArrowLv", kArrowLv));
            const std::pair<const char*, int> labels[] = {
                {"_ccbTextNextExp", kNextText}, {"_ccbLabelNextExp", kNextLabel}, {"_ccbTextGetExp", kGetText},
                {"_ccbLabelGetExp", kGetLabel}, {"_ccbResultMessage", kResult},    {"_skillNoticeMessage", kNotice},
                {"_confirmMessage", kConfirm}};
            for (const auto& label : labels) {
                f.root().add(node("CCLabelBMFont", label.first, label.second));
            }
            f.root().add(node("CCScale9Sprite", "_ccbSpriteGaugeExp", kGaugeHeld));
            f.root().add(node("CCScale9Sprite", "_ccbSpriteGaugeExpUp", kGaugeUp));
            const std::pair<const char*, int> buttons[] = {{"_ccbButtonContinue", kContinue},
                                                           {"_ccbButtonChange", kChange},
                                                           {"_ccbButtonEnd", kEnd},
                                                           {"_ccbFullScreenButton", kFullScreen}};
            for (const auto& button : buttons) {
                f.root().add(node("CCControlButton", button.first, button.second));
            }
            f.root().add(node("CCNode", "_ccbBaseNode", kBaseNode));
            f.root().add(node("CCNode", "_ccbUIResultMessage", kUIResult));
            f.root().add(node("CCSprite", "_ccbSkillIcon", kSkillIcon));
            f.root().add(SceneNode("CCBScenePartsMessageText").member(kSceneTargetDocumentRoot, "_ccbNewSkill"));
        });
        SceneFileWriter monster("CCNode");
        monster.addSequence("wait", 1.f);
        std::vector<unsigned char> bytes = monster.bytes();
        res.write("interface/monster/CCB_MS_000000001.ccbi", std::string(bytes.begin(), bytes.end()));
        for (const char* scene : {"CCBScenePowerUp.ccbi", "CCBScenePowerUpBaseSelect.ccbi", "CCBSceneMyPage.ccbi"}) {
            writeScene(scene);
        }
    }

    // The result of a power-up of the base from the before level and experience to the after ones.
    CCBScenePowerUpResult* result(int beforeLevel, int beforeExp, int afterLevel, int afterExp, int gained,
                                  const Skills& before = Skills(), const Skills& after = Skills())
    {
        PowerUpResultData data;
        data.beforeData.serialid = kBase;
        data.beforeData.lv = beforeLevel;
        data.beforeData.exp = beforeExp;
        data.afterData = data.beforeData;
        data.afterData.lv = afterLevel;
        data.afterData.exp = afterExp;
        for (int i = 0; i < 4; ++i) {
            data.beforeData.skill[i] = before.skill[i];
            data.afterData.skill[i] = after.skill[i];
            data.afterData.skill_state[i] = after.state[i];
        }
        data.getExp = gained;
        CCBScenePowerUp::setCompositeResultData(data);
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBScenePowerUpResult.ccbi", nullptr, nullptr);
        host.tick();
        CCScene* running = host.director()->getRunningScene();
        auto* scene = running ? dynamic_cast<CCBScenePowerUpResult*>(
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
    // Taps the full-screen button and waits out "SceneShowSkill".
    void next(CCBScenePowerUpResult* scene)
    {
        scene->pressedNext(nullptr, CCControlEventTouchUpInside);
        host.advance(0.4f);
    }
    static bool buttonsBack(CCNode* scene)
    {
        return at<CCControlButton>(scene, kContinue)->isEnabled() && !at(scene, kFullScreen)->isVisible();
    }
    std::string currentScene() const { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
};

TEST_F(PowerUpResultTest, NoLevelUpShowsOneSkillStepThenTheButtons)
{
    CCBScenePowerUpResult* scene = result(10, total(10), 10, total(10) + 5, 5);
    EXPECT_FLOAT_EQ(CCDirector::sharedDirector()->getScheduler()->getTimeScale(), 0.8f);
    EXPECT_NE(at(scene, 499)->getChildByTag(0), nullptr);
    EXPECT_EQ(column(scene, kSrc, 0), "10");
    EXPECT_FALSE(at(scene, kDst)->getChildByTag(0)->isVisible());  // the level did not change
    EXPECT_FALSE(at(scene, kLvUp)->isVisible());
    EXPECT_FALSE(at(scene, kArrowLv)->isVisible());
    EXPECT_EQ(label(scene, kResult), "slime gained experience");
    EXPECT_EQ(label(scene, kConfirm), "The slime once more?");
    EXPECT_EQ(label(scene, kGetLabel), "5");
    EXPECT_TRUE(at(scene, kFullScreen)->isVisible());
    EXPECT_FALSE(buttonsBack(scene));

    next(scene);
    EXPECT_TRUE(buttonsBack(scene));
    EXPECT_FALSE(at(scene, kResult)->isVisible());
    EXPECT_FALSE(at(scene, kGetLabel)->isVisible());
    EXPECT_TRUE(at(scene, kNextLabel)->isVisible());
    EXPECT_EQ(label(scene, kNextLabel), std::to_string(need(10) - 5));
}

TEST_F(PowerUpResultTest, ALevelUpMarksTheValuesAndSendsTheQueuedAchievements)
{
    Achievement::getAchievementData = {"no_77"};
    CCBScenePowerUpResult* scene = result(10, total(10), 12, total(12) + need(12) / 4, 100);
    EXPECT_TRUE(at(scene, kLvUp)->isVisible());
    EXPECT_TRUE(at(scene, kArrowLv)->isVisible());
    EXPECT_TRUE(at(scene, kHpUp)->isVisible());
    EXPECT_FALSE(at(scene, kHpDw)->isVisible());
    EXPECT_EQ(column(scene, kDst, 0), "12");
    EXPECT_EQ(label(scene, kResult), "Slime levelled up!");
    EXPECT_TRUE(Achievement::getAchievementData.empty());
    EXPECT_EQ(shell::ShellBridge::textsPassedTo("Quorvath", "unlockAchievement"), std::vector<std::string>{"no_77"});
}

TEST_F(PowerUpResultTest, TheBarsFollowTheLevelReached)
{
    struct Case {
        const char* what;
        int beforeLevel, beforeExp, afterLevel, afterExp;
        float held, up;  // widths; 0 = hidden
        const char* gained;
    };
    const int quarter = need(12) / 4;
    const Case cases[] = {
        {"within the level", 10, total(10) + need(10) / 2, 10, total(10) + need(10) * 3 / 4,
         static_cast<float>(static_cast<int>(198.f * (need(10) / 2) / need(10))),
         static_cast<float>(static_cast<int>(198.f * (need(10) * 3 / 4) / need(10))), "50"},
        {"levelled up", 10, total(10), 12, total(12) + quarter, 0.f,
         static_cast<float>(static_cast<int>(198.f * quarter / need(12))), "50"},
        {"max before", 50, total(50), 50, total(50), 198.f, 0.f, "0"},
    };
    for (const Case& c : cases) {
        CCBScenePowerUpResult* scene = result(c.beforeLevel, c.beforeExp, c.afterLevel, c.afterExp, 50);
        auto* held = at<CCScale9Sprite>(scene, kGaugeHeld);
        auto* up = at<CCScale9Sprite>(scene, kGaugeUp);
        EXPECT_EQ(held->isVisible(), c.held > 0.f) << c.what;
        EXPECT_EQ(up->isVisible(), c.up > 0.f) << c.what;
        if (c.held > 0.f) {
            EXPECT_EQ(held->getPreferredSize(), CCSize(c.held, 7.f)) << c.what;
        }
        if (c.up > 0.f) {
            EXPECT_EQ(up->getPreferredSize(), CCSize(c.up, 7.f)) << c.what;
        }
        EXPECT_EQ(label(scene, kGetLabel), c.gained) << c.what;
    }
}

TEST_F(PowerUpResultTest, NewSkillsThenRankedSkillsOnePerTap)
{
    Skills before;
    before.skill[0] = 301;
    before.skill[1] = 401;
    Skills after;
    const int skills[4] = {302, 402, 501, 601};
    const int states[4] = {1, 0, 2, 2};
    std::copy(skills, skills + 4, after.skill);
    std::copy(states, states + 4, after.state);
    CCBScenePowerUpResult* scene = result(10, total(10), 10, total(10) + 5, 5, before, after);
    ASSERT_EQ(scene->getNewSkills().size(), 2u);
    ASSERT_EQ(scene->getRankedSkills().size(), 1u);

    next(scene);
    EXPECT_EQ(label(scene, kNotice), "");
    EXPECT_TRUE(at(scene, kFullScreen)->isVisible());
    next(scene);
    EXPECT_FALSE(buttonsBack(scene));
    next(scene);
    EXPECT_EQ(label(scene, kNotice), "Skill rank up");
    EXPECT_EQ(at(scene, kSkillIcon)->getPositionY(), 30.f);
    EXPECT_TRUE(scene->isAllShown());
    EXPECT_FALSE(buttonsBack(scene));
    next(scene);
    EXPECT_TRUE(buttonsBack(scene));
}

TEST_F(PowerUpResultTest, RankChains)
{
    struct Case {
        const char* what;
        int before, after;
        std::vector<int> entries;
    };
    const Case cases[] = {
        {"one rank", 301, 302, {302}},
        {"two ranks", 301, 303, {302, 303}},
        {"a chain that never reaches the after skill", 401, 303, {}},
    };
    for (const Case& c : cases) {
        Skills before;
        before.skill[0] = c.before;
        Skills after;
        after.skill[0] = c.after;
        after.state[0] = 1;
        CCBScenePowerUpResult* scene = result(10, total(10), 10, total(10) + 5, 5, before, after);
        std::vector<int> ids;
        for (const MasterSkillData& skill : scene->getRankedSkills()) {
            ids.push_back(skill.id);
        }
        EXPECT_EQ(ids, c.entries) << c.what;
    }
}

TEST_F(PowerUpResultTest, ContinueGoesOnOrSaysNothingCanGrow)
{
    struct Case {
        const char* what;
        int level;
        int skill;
        const char* next;  // null: the info dialog
    };
    const Case cases[] = {
        {"below the max level", 20, 303, "CCBScenePowerUp.ccbi"},
        {"max level with a skill to rank up", 50, 301, "CCBScenePowerUp.ccbi"},
        {"max level and every skill at its top rank", 50, 303, nullptr},
    };
    for (const Case& c : cases) {
        Skills after;
        after.skill[0] = c.skill;
        CCBScenePowerUpResult* scene = result(c.level, total(c.level), c.level, total(c.level), 0, after, after);
        next(scene);
        scene->pressedContinue(nullptr, CCControlEventTouchUpInside);
        host.advance(0.3f);
        host.tick();
        if (c.next) {
            EXPECT_EQ(currentScene(), c.next) << c.what;
            continue;
        }
        EXPECT_EQ(currentScene(), "CCBScenePowerUpResult.ccbi") << c.what;
        ASSERT_NE(scene->getInfoDialog(), nullptr);
        EXPECT_TRUE(scene->getInfoDialog()->isOpen());
        EXPECT_FALSE(at<CCControlButton>(scene, kContinue)->isEnabled());
        scene->keyBackClicked();  // answers the dialog instead of leaving
        settle();
        EXPECT_FALSE(scene->getInfoDialog()->isOpen());
        EXPECT_TRUE(at<CCControlButton>(scene, kContinue)->isEnabled());
        EXPECT_EQ(currentScene(), "CCBScenePowerUpResult.ccbi");
    }
}

TEST_F(PowerUpResultTest, ChangeEndAndTheBackKeyLeave)
{
    struct Case {
        const char* what;
        std::function<void(CCBScenePowerUpResult*)> press;
        const char* next;
        const char* sound;
    };
    const Case cases[] = {
        {"change", [](CCBScenePowerUpResult* s) { s->pressedChange(nullptr, CCControlEventTouchUpInside); },
         "CCBScenePowerUpBaseSelect.ccbi", "se_00001"},
        {"end", [](CCBScenePowerUpResult* s) { s->pressedEnd(nullptr, CCControlEventTouchUpInside); },
         "CCBSceneMyPage.ccbi", "se_00001"},
        {"back key", [](CCBScenePowerUpResult* s) { s->keyBackClicked(); }, "CCBScenePowerUpBaseSelect.ccbi",
         "se_00003"},
    };
    for (const Case& c : cases) {
        CCBScenePowerUpResult* scene = result(10, total(10), 10, total(10) + 5, 5);
        next(scene);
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

TEST_F(PowerUpResultTest, TheFirstPowerUpShowsTheGuideMonsterAndItsTips)
{
    std::string pages;
    for (int n = 12; n <= 19; ++n) {
        pages += "<key>MS_FIRST_POWERUP_" + std::to_string(n) + "</key><string>tip " + std::to_string(n) + "</string>";
    }
    res.write("data-en/TutorialMessage.plist",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + pages + "</dict></plist>");
    SceneFileWriter part("CCBScenePartsSupportMessage");
    part.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_message"));
    std::vector<unsigned char> bytes = part.bytes();
    res.write("interface/sceneparts/CCBScenePartsSupportMessage.ccbi", std::string(bytes.begin(), bytes.end()));
    setFirstPowerUp(0);
    TutorialManager::sharedTutorialManager()->setFirstPowerUpStep(40);
    PowerUpCompositeData composite;
    composite.baseInventoryId = 7;
    CCBScenePowerUp::setCompositeData(composite);
    CCBScenePowerUpResult* scene = result(10, 0, 2, total(2), 60);
    EXPECT_EQ(column(scene, kSrc, 0), "1");
    EXPECT_EQ(column(scene, kSrc, 1), "10");  // the guide's default HP
    EXPECT_EQ(column(scene, kSrc, 6), "1");
    host.advance(0.5f);

    CCBScenePartsSupportMessage* message = scene->getSupportMessage();
    ASSERT_NE(message, nullptr);
    std::vector<int> shown = {message->getNowMessage()};
    SavePlayerData player;
    save()->getPlayerData(&player);
    EXPECT_EQ(player.first_powerup, 100);
    for (int touch = 0; touch < 40 && message->isVisible(); ++touch) {
        scene->ccTouchEnded(nullptr, nullptr);
        if (message->getNowMessage() != shown.back()) {
            shown.push_back(message->getNowMessage());
        }
        if (scene->getTipIndex() == 1) {
            EXPECT_FALSE(at(scene, kBaseNode)->isVisible());
        }
    }
    EXPECT_EQ(shown, (std::vector<int>{85, 86, 87, 88, 89}));
    EXPECT_EQ(TutorialManager::sharedTutorialManager()->getFirstPowerUpStep(), 50);
    EXPECT_TRUE(at(scene, kBaseNode)->isVisible());
    host.advance(0.6f);
    EXPECT_FALSE(message->isVisible());

    scene->pressedContinue(nullptr, CCControlEventTouchUpInside);
    host.advance(0.3f);
    host.tick();
    EXPECT_EQ(currentScene(), "CCBScenePowerUpBaseSelect.ccbi");
    CCBScenePowerUp::getCompositeData(&composite);
    EXPECT_EQ(composite.baseInventoryId, -1);
}

} // namespace
} // namespace ccb_test

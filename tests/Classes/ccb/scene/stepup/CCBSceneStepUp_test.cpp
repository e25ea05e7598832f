// The step-up screen: the kept skills by family and the free slots, picking and unpicking with
// their badges, the skill warning, the confirmation's guards, the request and its reply, and the
// first step-up guide's request.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/FooterTabsFile.h"
#include "Classes/ccb/SceneTest.h"
#include "ccb/dialog/DialogItemTextObj.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/stepup/CCBSceneStepUp.h"
#include "ccb/scene/stepup/CCBSceneStepUpStage.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsMessageText.h"
#include "data/KvSaveDataManager.h"
#include "data/TutorialManager.h"
#include "engine/ccb/SceneFileWriter.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/core/CCEGLView.h"
#include "engine/sprites/CCSprite.h"
#include "engine/textures/CCTexture2D.h"
#include "platform/android/Achievement.h"
#include "sprite/CCSpriteButtonSkillTrans.h"
#include "support/GameDataTest.h"
#include "support/TestImages.h"

namespace ccb_test {
namespace {

using namespace engine;

constexpr int kSlime = 100000001;  // innate 1010, 1020, 1040: one free slot
constexpr int kFour = 100000002;   // innate 2010 to 2040: no free slot
constexpr int kLone = 100000003;   // innate 1010 only: three free slots
constexpr int kRare = 100000004;   // rarity 4

std::string kind(int id, const std::string& skills, int rarity = 2)
{
    std::string row = testing_support::slimeJson(id);
    const std::string from = "\"skill_1\": 101, \"skill_2\": 102, \"skill_3\": 0, \"skill_4\": 104";
    row.replace(row.find(from), from.size(), skills);
    const std::string r = "\"rarity\": 2";
    row.replace(row.find(r), r.size(), "\"rarity\": " + std::to_string(rarity));
    return row;
}

std::string skill(int id, int original, const char* name)
{
    return "\"" + std::to_string(id) + "\": {\"skill_name\": \"" + name + "\", \"bg_color\": 1, \"original_id\": " +
           std::to_string(original) + "}";
}

class StepUpSceneTest : public SceneTest {
protected:
    enum Tag { kList = 500, kSelect, kDecide, kPowerUp, kLine, kNoBase, kNoMat, kGold, kPredicted };

    StepUpSceneTest()
    {
        loadMaster("{\"character\": {\"monster_data\": {" +
                   kind(kSlime, "\"skill_1\": 1010, \"skill_2\": 1020, \"skill_3\": 0, \"skill_4\": 1040") + "," +
                   kind(kFour, "\"skill_1\": 2010, \"skill_2\": 2020, \"skill_3\": 2030, \"skill_4\": 2040") + "," +
                   kind(kLone, "\"skill_1\": 1010, \"skill_2\": 0, \"skill_3\": 0, \"skill_4\": 0") + "," +
                   kind(kRare, "\"skill_1\": 1010, \"skill_2\": 1020, \"skill_3\": 0, \"skill_4\": 1040", 4) + "," +
                   kind(CCBSceneStepUp::kGuideKind, "\"skill_1\": 1010, \"skill_2\": 0, \"skill_3\": 0, \"skill_4\": 0") +
                   "}, \"power_up_data\": {}, \"skill_data\": {" + skill(1010, 101, "Fire") + "," +
                   skill(1020, 102, "Ice") + "," + skill(1013, 101, "Fire+") + "," + skill(1040, 104, "Wind") + "," +
                   skill(2010, 201, "A") + "," + skill(2020, 202, "B") + "," + skill(2030, 203, "C") + "," +
                   skill(2040, 204, "D") + "," + skill(3010, 301, "P") + "," + skill(3020, 302, "Q") + "," +
                   skill(3030, 303, "R") + "," + skill(3040, 304, "S") + "," + skill(3050, 305, "T") + "," +
                   skill(3016, 301, "P+") + "}}}");
        writeStrings("\"CCBSCENESTEPUP_941_0\" = \"NONE FREE\";\n\"CCBSCENESTEPUP_943_0\" = \"Pick \";\n"
                     "\"CCBSCENESTEPUP_944_0\" = \"%d\";\n\"CCBSCENESTEPUP_2917_0\" = \"%d skill(s) left\";\n");
        for (int n = 1; n <= 4; ++n) {
            char file[64];
            std::snprintf(file, sizeof file, "images/layout/thmb_count_%02d.png", n);
            res.write(file, testing_support::pngBytes(10, 10));
        }
        res.write("images/button/button_tokugi_s_1.png", testing_support::pngBytes(60, 40));
        res.write("images/button/button_tokugi_blank_s_01.png", testing_support::pngBytes(60, 40));
        for (const char* name : {"CCBSceneStepUpStage.ccbi", "CCBSceneStepUpMatSelect.ccbi", "CCBSceneMyPage.ccbi",
                                 "CCBSceneStatus.ccbi"}) {
            writeScene(name);
        }
        writeSceneFile();
        CCBSceneStepUp::setCompositeData(StepUpCompositeData());
        TutorialManager::sharedTutorialManager()->setFirstStepupStep(-1);
        Achievement::getAchievementData.clear();
    }
    ~StepUpSceneTest() override
    {
        CCBSceneStepUp::setCompositeData(StepUpCompositeData());
        CCBSceneStepUp::removeGuideMonsters();
        TutorialManager::sharedTutorialManager()->setFirstStepupStep(-1);
        Achievement::getAchievementData.clear();
    }

    void writeSceneFile()
    {
        SceneFileWriter file("CCBSceneStepUp");
        for (const char* timeline :
             {"SceneIn", "SceneIdle", "SceneOut", "SceneOutLoad", "SceneOutQuest", "SceneSave", "SceneStatusToSkill1",
              "SceneStatusToSkill2", "SceneSkillToStatus1", "SceneSkillToStatus2", "SceneOutFromSkill",
              "SceneInToSkill"}) {
            file.addSequence(timeline, 0.1f);
        }
        file.chain("SceneIn", "SceneIdle").autoplay("SceneIn");
        auto member = [](const char* cls, const char* name, int tag) {
            return SceneNode(cls).member(kSceneTargetDocumentRoot, name).set("tag", SceneValue::integer(tag));
        };
        SceneNode list = member("CCNode", "_ccbSkillListIcons", kList);
        for (int p = 0; p < 4; ++p) {
            list.add(SceneNode("CCSprite").set("tag", SceneValue::integer(p)));
            list.add(SceneNode("CCLabelBMFont").set("tag", SceneValue::integer(10 + p)));
            list.add(SceneNode("CCSprite").set("tag", SceneValue::integer(20 + p)));
        }
        SceneNode select = member("CCNode", "_ccbSkillSelectIcons", kSelect);
        for (int tag = 30; tag <= 37; ++tag) {
            select.add(SceneNode("CCNode").set("tag", SceneValue::integer(tag)));
        }
        SceneNode& root = file.root();
        root.add(list);
        root.add(select);
        root.add(member("CCControlButton", "_ccbDecideButtonSkill", kDecide));
        root.add(member("CCControlButton", "_ccbButtonPowerUp", kPowerUp));
        root.add(SceneNode("CCNode").add(member("CCBScenePartsMessageText", "_ccbUseGoldSkill", kLine)));
        root.add(member("CCNode", "_ccbNoBaseSkillLabel", kNoBase));
        root.add(member("CCNode", "_ccbNoMatSkillLabel", kNoMat));
        root.add(member("CCLabelBMFont", "_ccbLabelNeedGold", kGold));
        root.add(member("CCNode", "_ccbResultMonsterIconSkill", kPredicted));
        for (const char* label : {"_ccbMonsterName", "_ccbMatMonsterName", "_ccbLabelHp", "_ccbLabelLv"}) {
            root.add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, label));
        }
        root.add(footerTabsNode());
        writeFooterTabsFile(res);
        std::vector<unsigned char> bytes = file.bytes();
        res.write("interface/scene/CCBSceneStepUp.ccbi", std::string(bytes.begin(), bytes.end()));
    }

    // Box: 1 the base, 2 the material, with the given kinds and saved skills.
    void loadPair(int baseKind, const std::string& baseSkills, int materialKind, const std::string& materialSkills,
                  int gold = 100000, int firstStepup = 1)
    {
        loadSave("{\"player\": {\"coin\": " + std::to_string(gold) +
                 ", \"first_stepup\": " + std::to_string(firstStepup) +
                 "}, \"monster\": {\"0001\": {\"serialid\": " + std::to_string(baseKind) +
                 ", \"lv\": 10, \"step\": 1, \"skill_ids\": [" + baseSkills + "]}, \"0002\": {\"serialid\": " +
                 std::to_string(materialKind) + ", \"lv\": 1, \"skill_ids\": [" + materialSkills + "]}}}");
        StepUpCompositeData data;
        data.baseInventoryId = 1;
        data.materialInventoryId = 2;
        CCBSceneStepUp::setCompositeData(data);
    }
    CCBSceneStepUp* open()
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneStepUp.ccbi", "SceneIn", nullptr);
        host.tick();
        host.advance(0.5f);
        CCScene* running = host.director()->getRunningScene();
        m_scene = running && running->getChildrenCount() > 0
                      ? dynamic_cast<CCBSceneStepUp*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                      : nullptr;
        return m_scene;
    }
    // Status page to skill page.
    void toSkillPage()
    {
        m_scene->pressedPowerUp(nullptr, 0);
        host.advance(0.5f);
        ASSERT_EQ(m_scene->getPage(), 1);
    }
    // A tap as the button hears it: the picture flips before the delegate is told.
    void tap(int slot)
    {
        CCSpriteButtonSkillTrans* button = m_scene->getSkillButton(slot);
        ASSERT_NE(button, nullptr) << slot;
        button->changeButtonImage();
        m_scene->eventTouchEnd(button, nullptr);
    }
    bool enabled(int slot) const { return m_scene->getSkillButton(slot)->getEnabled(); }
    bool badge(int slot, int number) const
    {
        auto* mark = dynamic_cast<CCSprite*>(m_scene->getSkillButton(slot)->getChildByTag(CCSpriteButtonSkillTrans::kNumberTag));
        char file[64];
        std::snprintf(file, sizeof file, "images/layout/thmb_count_%02d.png", number);
        return mark && mark->getTexture() && mark->getTexture()->getPath().find(file) != std::string::npos;
    }
    static std::string dialogText(DialogObj* dialog, const char* item)
    {
        auto* text = dialog ? dynamic_cast<DialogItemTextObj*>(dialog->getObjFromitemId(item)) : nullptr;
        return text ? text->getString() : "(none)";
    }
    std::string currentScene() const { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
    savemonsterdata owned(int id)
    {
        savemonsterdata m;
        save()->getMonsterDataFromInventoryId(id, &m);
        return m;
    }
    // Decide, confirm (tapping yes the times given) and answer the request.
    void confirm(int taps = 1)
    {
        m_scene->pressedDecideSkill(nullptr, 0);
        if (m_scene->getSkillWarningDialog()) {
            m_scene->pressedDialogButtonName("pressedSkillWarningYes");
        }
        host.advance(0.5f);
        ASSERT_EQ(m_scene->getPage(), 2);
        ASSERT_NE(m_scene->getConfirmDialog(), nullptr);
        for (int i = 0; i < taps; ++i) {
            m_scene->pressedDialogButtonName("pressedConfirmSkillYes");
        }
        for (int i = 0; i < 10; ++i) {
            host.advance(0.1f);
            http.deliver();
        }
    }

    int sentCount(const char* path)
    {
        int count = 0;
        for (const FakeHttpSent& sent : http->sent()) {
            count += FakeHttpTransport::pathMatches(sent.url, path) ? 1 : 0;
        }
        return count;
    }

    CCBSceneStepUp* m_scene = nullptr;
};

TEST_F(StepUpSceneTest, KeptSkillsFollowTheFamilyRuleAndTheFreeSlots)
{
    struct Case {
        const char* name;
        int baseKind;
        const char* baseSkills;
        const char* materialSkills;
        std::vector<int> kept;
        std::vector<int> candidates;
        int free;
    };
    const Case cases[] = {
        // Four innate skills: nothing to pick.
        {"four innate", kFour, "2010, 2020, 2030, 2040", "0, 0, 0, 0", {2010, 2020, 2030, 2040}, {}, 0},
        // 1013 is a higher rank of the innate 1010: it replaces 1010 and shows as inherited.
        {"higher rank kept", kSlime, "1013, 3010, 0, 0", "0, 0, 0, 0", {1013, 1020, 1040}, {3010}, 1},
        // The material's 3010 is the base's pickable skill: no second button.
        {"shared skill", kLone, "1010, 3010, 0, 0", "3010, 3020, 0, 0", {1010}, {3010, 3020}, 2},
    };
    for (const Case& c : cases) {
        loadPair(c.baseKind, c.baseSkills, kSlime, c.materialSkills);
        ASSERT_NE(open(), nullptr);
        toSkillPage();
        EXPECT_EQ(m_scene->getKeptSkills(), c.kept) << c.name;
        EXPECT_EQ(m_scene->getCandidateSkills(), c.candidates) << c.name;
        EXPECT_EQ(m_scene->getFreeSlots(), c.free) << c.name;
    }
    // With no free slot the line says so and deciding goes straight to the confirmation.
    loadPair(kFour, "2010, 2020, 2030, 2040", kSlime, "0, 0, 0, 0");
    ASSERT_NE(open(), nullptr);
    toSkillPage();
    EXPECT_EQ(m_scene->getSkillButton(0), nullptr) << "inherited: not pickable";
    EXPECT_EQ(m_scene->getInstructionLine()->getChildrenCount(), 1u);
    m_scene->pressedDecideSkill(nullptr, 0);
    host.advance(0.5f);
    EXPECT_EQ(m_scene->getSkillWarningDialog(), nullptr);
    EXPECT_EQ(m_scene->getPage(), 2);
    EXPECT_NE(m_scene->getConfirmDialog(), nullptr);
}

// The confirmation stands at the screen's centre, 20 points lower on a 480-high frame, whatever
// the frame's height (a retina frame counts 960).
TEST_F(StepUpSceneTest, TheConfirmationStandsAtTheCentreOnEveryFrame)
{
    struct Case {
        float frameHeight;
        float y;
    };
    const Case cases[] = {{480, 220}, {568, 240}, {960, 240}, {1136, 240}};
    engine::CCEGLView* view = engine::CCEGLView::sharedOpenGLView();
    const engine::CCSize frame = view->getFrameSize();
    for (const Case& c : cases) {
        view->setFrameSize(c.frameHeight * 2 / 3, c.frameHeight);
        loadPair(kFour, "2010, 2020, 2030, 2040", kSlime, "0, 0, 0, 0");
        ASSERT_NE(open(), nullptr);
        toSkillPage();
        m_scene->pressedDecideSkill(nullptr, 0);
        host.advance(0.5f);
        ASSERT_NE(m_scene->getConfirmDialog(), nullptr) << c.frameHeight;
        EXPECT_EQ(m_scene->getConfirmDialog()->getPosition(), engine::CCPoint(160, c.y)) << c.frameHeight;
    }
    view->setFrameSize(frame.width, frame.height);
}

TEST_F(StepUpSceneTest, TheLastPickDisablesTheRestAndUnpickingRenumbers)
{
    // Free slots 3; pickable: base 3010 (slot 1), 3020 (slot 2); material 3030 (slot 5), 3040 (slot 6).
    loadPair(kLone, "1010, 3010, 3020, 0", kSlime, "3010, 3030, 3040, 0");
    ASSERT_NE(open(), nullptr);
    toSkillPage();
    ASSERT_EQ(m_scene->getFreeSlots(), 3);
    EXPECT_EQ(m_scene->getSkillButton(4), nullptr) << "the material's copy of 3010";
    tap(1);
    tap(2);
    tap(5);
    EXPECT_EQ(m_scene->getFreeSlots(), 0);
    EXPECT_EQ(m_scene->getKeptSkills(), (std::vector<int>{1010, 3010, 3020, 3030}));
    EXPECT_FALSE(enabled(6));
    EXPECT_TRUE(enabled(1) && enabled(2) && enabled(5));

    tap(1);  // unpick the first
    EXPECT_EQ(m_scene->getKeptSkills(), (std::vector<int>{1010, 3020, 3030}));
    EXPECT_TRUE(enabled(6));
    EXPECT_TRUE(badge(2, 1));
    EXPECT_TRUE(badge(5, 2));
    EXPECT_EQ(m_scene->getSkillButton(1)->getChildByTag(CCSpriteButtonSkillTrans::kNumberTag), nullptr);

    // One free slot: the warning's English text uses the singular; the back key only closes it.
    m_scene->pressedDecideSkill(nullptr, 0);
    DialogObj* warning = m_scene->getSkillWarningDialog();
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(dialogText(warning, "text_2"), "1 skill left");
    EXPECT_FALSE(enabled(6));
    host.advance(0.5f);
    m_scene->keyBackClicked();
    host.advance(0.5f);
    EXPECT_FALSE(warning->isOpen());
    EXPECT_EQ(m_scene->getPage(), 1);
    EXPECT_TRUE(enabled(6));
}

TEST_F(StepUpSceneTest, ConfirmingSendsOnceAndTheReplyIsWrittenToTheSave)
{
    http->answer("box/stepup",
                 FakeHttpAnswer::respond(
                     R"({"result_code": 1, "aftersteplv": 2, "lv": 1, "exp": 0, "hpPlus": 7, "atkPlus": 3,)"
                     R"( "material": 2, "stepup": {"1": {"skill": [3050, 3040, 3030, 3020, 3010, 3016, 999],)"
                     R"( "skill_state": {"levelup": [3016], "learn": [3020]}}}})"));
    loadPair(kFour, "2010, 2020, 2030, 2040", kSlime, "0, 0, 0, 0");
    ASSERT_NE(open(), nullptr);
    toSkillPage();
    confirm(2);  // the second tap does nothing
    EXPECT_EQ(sentCount("box/stepup"), 1);
    const FakeHttpSent* sent = http->lastSent("box/stepup");
    ASSERT_NE(sent, nullptr);
    EXPECT_NE(sent->body.find(R"("material":2,"player":{},)"), std::string::npos) << sent->body;
    EXPECT_NE(sent->body.find(R"("skill":[2010,2020,2030,2040],"stepup":1,)"), std::string::npos) << sent->body;

    const savemonsterdata base = owned(1);
    EXPECT_EQ(base.step, 2);
    EXPECT_EQ(base.hpPlus, 7);
    EXPECT_EQ(base.atkPlus, 3);
    // Families 301 (3016 wins over 3010), 3020, 3030, 3040, 3050: the four smallest; 999 unknown.
    EXPECT_EQ(std::vector<int>(base.skill, base.skill + 4), (std::vector<int>{3016, 3020, 3030, 3040}));
    EXPECT_EQ(std::vector<int>(base.skill_state, base.skill_state + 4), (std::vector<int>{1, 2, 0, 0}));
    savemonsterdata gone;
    EXPECT_FALSE(save()->getMonsterDataFromInventoryId(2, &gone));
    SavePlayerData player;
    save()->getPlayerData(&player);
    EXPECT_EQ(player.coin, 100000) << "no gold in the reply: the saved gold stays";
    SaveMonsterLibraryData library;
    ASSERT_TRUE(save()->getMonsterLibraryData(std::to_string(kFour), &library));
    EXPECT_EQ(library.state, 2);

    StepUpResultData result;
    CCBSceneStepUp::getCompositeResultData(&result);
    EXPECT_EQ(result.monsters[StepUpResultData::kBefore].step, 1);
    EXPECT_EQ(result.monsters[StepUpResultData::kAfter].step, 2);
    EXPECT_EQ(CCBSceneStepUpStage::s_CompositeData.baseKindId, kFour);
    EXPECT_EQ(CCBSceneStepUpStage::s_CompositeData.materialKindId, kSlime);
    StepUpCompositeData composite;
    CCBSceneStepUp::getCompositeData(&composite);
    EXPECT_EQ(composite.materialInventoryId, -1);
    EXPECT_EQ(currentScene(), "CCBSceneStepUpStage.ccbi");
}

TEST_F(StepUpSceneTest, ShortGoldAndARareMaterialStopTheRequest)
{
    struct Case {
        const char* name;
        int materialKind;
        int gold;
        bool goldDialog;
    };
    const Case cases[] = {{"gold short", kSlime, 10, true}, {"rare material", kRare, 100000, false}};
    for (const Case& c : cases) {
        loadPair(kFour, "2010, 2020, 2030, 2040", c.materialKind, "0, 0, 0, 0", c.gold);
        ASSERT_NE(open(), nullptr);
        toSkillPage();
        confirm();
        EXPECT_EQ(sentCount("box/stepup"), 0) << c.name;
        DialogObj* shown = c.goldDialog ? m_scene->getGoldDialog() : m_scene->getRarityDialog();
        ASSERT_NE(shown, nullptr) << c.name;
        EXPECT_TRUE(shown->isOpen()) << c.name;
        // Backing out makes the confirmation anew, ready for another try.
        m_scene->keyBackClicked();
        host.advance(0.5f);
        EXPECT_FALSE(shown->isOpen()) << c.name;
        EXPECT_TRUE(m_scene->getConfirmDialog()->isOpen()) << c.name;
    }
}

TEST_F(StepUpSceneTest, BackStepsThroughThePagesAndALongPressOnThePredictedIconOpensItsStatus)
{
    loadPair(kLone, "1010, 3010, 0, 0", kSlime, "3020, 0, 0, 0");
    ASSERT_NE(open(), nullptr);
    toSkillPage();
    tap(1);
    EXPECT_EQ(m_scene->getKeptSkills(), (std::vector<int>{1010, 3010}));
    m_scene->pressedDecideSkill(nullptr, 0);
    m_scene->pressedDialogButtonName("pressedSkillWarningYes");
    host.advance(0.5f);
    ASSERT_EQ(m_scene->getPage(), 2);
    m_scene->pressedBack(nullptr, 0);  // confirmation -> skill page, picks kept
    host.advance(0.5f);
    EXPECT_EQ(m_scene->getPage(), 1);
    EXPECT_FALSE(m_scene->getConfirmDialog()->isOpen());
    EXPECT_EQ(m_scene->getKeptSkills(), (std::vector<int>{1010, 3010}));
    m_scene->pressedBack(nullptr, 0);  // skill page -> status page, picks dropped
    host.advance(0.5f);
    EXPECT_EQ(m_scene->getPage(), 0);
    EXPECT_EQ(m_scene->getKeptSkills(), (std::vector<int>{1010}));

    toSkillPage();
    CCNode* predicted = m_scene->getChildByTag(kPredicted)->getChildByTag(CCBSceneStepUp::kIconTag);
    ASSERT_NE(predicted, nullptr);
    m_scene->eventLongTimeTouch(predicted);
    host.advance(0.3f);
    EXPECT_EQ(currentScene(), "CCBSceneStatus.ccbi");
}

TEST_F(StepUpSceneTest, TheGuideSendsItsOwnRequestAndTakesTheKeyAsTheBase)
{
    http->answer("box/tutorialStepup",
                 FakeHttpAnswer::respond(R"({"result_code": 1, "aftersteplv": 1, "lv": 1, "key_id": 55,)"
                                         R"( "material": 9999, "gold": 500})"));
    loadSave("{\"player\": {\"coin\": 0, \"first_stepup\": 0}, \"monster\": {}}");
    CCBSceneStepUp::createGuideMonsters();
    StepUpCompositeData data;
    data.baseInventoryId = CCBSceneStepUp::kGuideBaseInventoryId;
    data.materialInventoryId = CCBSceneStepUp::kGuideMaterialInventoryId;
    CCBSceneStepUp::setCompositeData(data);
    TutorialManager::sharedTutorialManager()->setFirstStepupStep(20);
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(m_scene->isGuide());
    ASSERT_NE(footerOf(m_scene), nullptr);
    EXPECT_EQ(enabledTabs(footerOf(m_scene)), (std::vector<bool>{false, false, true, false, false, false}))
        << "only the monster tab";
    toSkillPage();
    confirm();
    EXPECT_EQ(sentCount("box/tutorialStepup"), 1);
    EXPECT_EQ(sentCount("box/stepup"), 0);
    StepUpCompositeData after;
    CCBSceneStepUp::getCompositeData(&after);
    EXPECT_EQ(after.baseInventoryId, 55);
    EXPECT_EQ(owned(55).step, 1);
    EXPECT_EQ(owned(55).serialid, CCBSceneStepUp::kGuideKind);
}

} // namespace
} // namespace ccb_test

// The rebirth scene: the automatic material pick and owned counts, the enable codes, the skills
// kept by family with choosing and dropping, the request and the reply written into the save,
// the tutorial's request, and the monster achievements of a reborn kind.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/FooterTabsFile.h"
#include "Classes/ccb/SceneTest.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/transmigration/CCBSceneTransmigration.h"
#include "ccb/scene/transmigration/CCBSceneTransmigrationStage.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsMessageText.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePlayerData.h"
#include "data/TutorialManager.h"
#include "engine/ccb/SceneFileWriter.h"
#include "engine/core/CCDirector.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/network/FakeHttpTransport.h"
#include "platform/android/Achievement.h"
#include "shell/ShellBridge.h"
#include "sprite/CCSpriteButtonSkillTrans.h"
#include "support/GameDataTest.h"
#include "support/TestImages.h"

namespace ccb_test {
namespace {

using namespace engine;

constexpr int kBaseKind = 100000010;
constexpr int kPupKind = 100000020;
constexpr int kGemKind = 100000030;
constexpr int kGolemKind = 100000040;

// A kind of its own catalogue number, rarity and four skills.
std::string kind(int id, int no, const char* name, int rarity, const char* skills, const std::string& more = "")
{
    std::string row = testing_support::slimeJson(id, name);
    auto swap = [&row](const std::string& from, const std::string& to) {
        row.replace(row.find(from), from.size(), to);
    };
    swap("\"no\": 7", "\"no\": " + std::to_string(no));
    swap("\"rarity\": 2", "\"rarity\": " + std::to_string(rarity));
    swap("\"skill_1\": 101, \"skill_2\": 102, \"skill_3\": 0, \"skill_4\": 104", skills);
    if (!more.empty()) {
        row.insert(row.size() - 1, ", " + more);
    }
    return row;
}

std::string skill(int id, const char* name) { return "\"" + std::to_string(id) + "\": {\"skill_name\": \"" + name + "\", \"bg_color\": 1}"; }

std::string lineText(CCNode* line)
{
    std::string text;
    CCArray* children = line ? line->getChildren() : nullptr;
    for (unsigned int i = 0; children && i < children->count(); ++i) {
        if (auto* piece = dynamic_cast<CCLabelBMFont*>(children->objectAtIndex(i))) {
            text += piece->getString();
        }
    }
    return text;
}

class TransmigrationSceneTest : public SceneTest {
protected:
    TransmigrationSceneTest()
    {
        writeMaster(kind(kGolemKind, 40, "Golem", 3, "\"skill_1\": 2010, \"skill_2\": 0, \"skill_3\": 0, \"skill_4\": 0"));
        writeStrings("\"CCBSCENETRANSMIGRATION_1608_0\" = \"x%d\";\n"
                     "\"CCBSCENETRANSMIGRATION_390_0\" = \"SHORT\";\n\"CCBSCENETRANSMIGRATION_397_0\" = \"LEVEL\";\n"
                     "\"CCBSCENETRANSMIGRATION_406_0\" = \"GOLD\";\n\"CCBSCENETRANSMIGRATION_416_0\" = \"CHOOSE\";\n"
                     "\"CCBSCENETRANSMIGRATION_430_0\" = \"READY\";\n\"CCBSCENETRANSMIGRATION_432_0\" = \"!\";\n"
                     "\"CCBSCENETRANSMIGRATION_408_0\" = \"!\";\n\"CCBSCENETRANSMIGRATION_2913_0\" = \"DONE\";\n"
                     "\"CCBSCENETRANSMIGRATION_2875_0\" = \"%d left\";\n\"CCBSCENETRANSMIGRATION_2936_0\" = \"%d left\";\n");
        for (const char* name : {"CCBSceneTransmigrationBaseSelect.ccbi", "CCBSceneTransmigrationMatSelect.ccbi",
                                 "CCBSceneTransmigrationStage.ccbi", "CCBSceneStatus.ccbi"}) {
            writeScene(name);
        }
        writeRebirthScene();
        for (int n = 1; n <= 5; ++n) {
            res.write("images/layout/thmb_count_0" + std::to_string(n) + ".png", testing_support::pngBytes(20, 20));
        }
        TutorialManager::sharedTutorialManager()->setFirstTransmigrationStep(-1);
        CCBSceneTransmigration::initCompositeData();
        CCBSceneTransmigration::m_inventoryId = 1;
        for (auto& row : PvpSetupManager::s_UsingInventoryIds) {
            for (int& id : row) {
                id = -1;
            }
        }
        Achievement::clear();
    }
    ~TransmigrationSceneTest() override
    {
        TutorialManager::sharedTutorialManager()->setFirstTransmigrationStep(-1);
        CCBSceneTransmigration::initCompositeData();
        Achievement::clear();
    }

    // The golem is what the base (two pups and a gem as materials) becomes.
    void writeMaster(const std::string& golem, const std::string& baseMaterials = "100000020, \"material_02\": "
                                                                                   "100000020, \"material_03\": 100000030")
    {
        loadMaster("{\"character\": {\"monster_data\": {" +
                   kind(kBaseKind, 10, "Sprite", 2,
                        "\"skill_1\": 2012, \"skill_2\": 3010, \"skill_3\": 3020, \"skill_4\": 0") + "," +
                   kind(kPupKind, 20, "Pup", 1, "\"skill_1\": 4010, \"skill_2\": 0, \"skill_3\": 0, \"skill_4\": 0") +
                   "," + kind(kGemKind, 30, "Gem", 1, "\"skill_1\": 0, \"skill_2\": 0, \"skill_3\": 0, \"skill_4\": 0") +
                   "," + golem + "}, \"power_up_data\": {}, \"transmigration_data\": {\"" + std::to_string(kBaseKind) +
                   "\": {\"name\": \"r\", \"material_01\": " + baseMaterials +
                   ", \"trans_id\": 100000040}}, \"skill_data\": {" + skill(2010, "Rock") + "," + skill(2012, "Rock+") +
                   "," + skill(3010, "Tide") + "," + skill(3020, "Wave") + "," + skill(4010, "Fang") + "," +
                   skill(5010, "Bolt") + "," + skill(6010, "Gust") + "}}}");
    }
    // The base at the level, pups 2 to 1 + pups, the gem 5; the base leads team 0.
    void loadBox(int level, int pups = 3, int coin = 10000)
    {
        std::string monsters = "\"0001\": {\"serialid\": 100000010, \"lv\": " + std::to_string(level) +
                               ", \"skill1\": 2012, \"skill2\": 3010, \"skill3\": 3020, \"nick_name\": \"Base\"}";
        for (int i = 0; i < pups; ++i) {
            monsters += ", \"000" + std::to_string(2 + i) + "\": {\"serialid\": 100000020, \"lv\": 1, \"skill1\": 4010}";
        }
        monsters += ", \"0005\": {\"serialid\": 100000030, \"lv\": 1}";
        loadSave("{\"player\": {\"coin\": " + std::to_string(coin) + ", \"first_transmigration\": 100}, \"monster\": {" +
                 monsters + "}, \"team\": {\"0000\": {\"leader\": 1, \"member1\": -1, \"member2\": -1, "
                            "\"member3\": -1, \"member4\": -1}}}");
    }
    void chooseMaterials(int a, int b, int c)
    {
        TransmigrationCompositeData data;
        CCBSceneTransmigration::getCompositeData(&data);
        data.materialInventoryIds[0] = a;
        data.materialInventoryIds[1] = b;
        data.materialInventoryIds[2] = c;
        CCBSceneTransmigration::setCompositeData(data);
    }
    void writeRebirthScene()
    {
        SceneFileWriter file("CCBSceneTransmigration");
        for (const char* timeline : {"SceneInit", "SceneIn", "SceneOut", "SceneOutQuest", "SceneOutFromSkill",
                                     "SceneStatusToSkill1", "SceneStatusToSkill2", "SceneSkillToStatus1",
                                     "SceneSkillToStatus2", "SceneInToSkill", "SceneBackToSkill", "SceneBackToStatus"}) {
            file.addSequence(timeline, 0.1f);
        }
        SceneNode materials = SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbMaterials");
        for (int slot = 0; slot < 5; ++slot) {
            SceneNode holder("CCNode");
            holder.set("tag", SceneValue::integer(slot));
            holder.add(SceneNode("CCLabelBMFont").set("tag", SceneValue::integer(2)));
            holder.add(SceneNode("CCNode").set("tag", SceneValue::integer(99)).set("visible", SceneValue::check(false)));
            materials.add(holder);
        }
        file.root().add(materials);
        SceneNode icons = SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbSkillSelectIcons");
        for (int tag = 30; tag <= 38; ++tag) {
            icons.add(SceneNode("CCNode").set("tag", SceneValue::integer(tag)));
        }
        file.root().add(icons);
        SceneNode chosen = SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbSkillListIcons");
        for (int i = 0; i < 4; ++i) {
            chosen.add(SceneNode("CCSprite").set("tag", SceneValue::integer(i)));
            chosen.add(SceneNode("CCLabelBMFont").set("tag", SceneValue::integer(10 + i)));
            chosen.add(SceneNode("CCSprite").set("tag", SceneValue::integer(20 + i)));
        }
        file.root().add(chosen);
        for (const char* line : {"_ccbUseGold", "_ccbUseGoldSkill"}) {
            file.root().add(SceneNode("CCBScenePartsMessageText").member(kSceneTargetDocumentRoot, line));
        }
        for (const char* button : {"_ccbDecideButton", "_ccbDecideButtonSkill"}) {
            file.root().add(SceneNode("CCControlButton").member(kSceneTargetDocumentRoot, button));
        }
        writeFooterTabsFile(res);
        file.root().add(footerTabsNode());
        for (const char* node : {"_ccbBaseMonsterIcon", "_ccbResultMonsterIcon", "_ccbNoBaseSkillLabel",
                                 "_ccbNoMatSkillLabel"}) {
            file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, node));
        }
        std::vector<unsigned char> bytes = file.bytes();
        res.write("interface/scene/CCBSceneTransmigration.ccbi", std::string(bytes.begin(), bytes.end()));
    }
    CCBSceneTransmigration* open()
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneTransmigration.ccbi", "SceneInit", nullptr);
        host.tick();
        host.advance(0.5f);
        return running<CCBSceneTransmigration>();
    }
    template <class T> T* running()
    {
        CCScene* scene = host.director()->getRunningScene();
        return scene && scene->getChildrenCount() > 0
                   ? dynamic_cast<T*>(static_cast<CCNode*>(scene->getChildren()->objectAtIndex(0)))
                   : nullptr;
    }
    // The skill view, materials 2, 3 and 5 chosen.
    CCBSceneTransmigration* openSkills()
    {
        loadBox(50);
        chooseMaterials(2, 3, 5);
        CCBSceneTransmigration* scene = open();
        EXPECT_NE(scene, nullptr);
        if (scene) {
            scene->pressedDecide(nullptr, 0);
            host.advance(0.5f);
            EXPECT_EQ(scene->getDisplayMode(), 1);
        }
        return scene;
    }
    // Taps a skill button as the button does: it flips its own picture, then reports.
    static void tap(CCBSceneTransmigration* scene, int index)
    {
        CCSpriteButtonSkillTrans* button = scene->getSkillButton(index);
        ASSERT_NE(button, nullptr) << index;
        button->changeButtonImage();
        scene->eventTouchEnd(button, nullptr);
    }
    std::string currentScene() const { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
    void settleFor(int ticks)
    {
        for (int i = 0; i < ticks; ++i) {
            host.advance(0.1f);
            http.deliver();
        }
    }
};

CCNode* slot(CCNode* scene, int index)
{
    CCArray* children = scene->getChildren();
    for (unsigned int i = 0; children && i < children->count(); ++i) {
        auto* node = static_cast<CCNode*>(children->objectAtIndex(i));
        if (node->getChildByTag(0) && node->getChildByTag(4) && node->getChildByTag(0)->getChildByTag(99)) {
            return node->getChildByTag(index);
        }
    }
    return nullptr;
}

// The status view's line (0) or the skill view's (1).
CCNode* statusLine(CCNode* scene, int which = 0)
{
    CCArray* children = scene->getChildren();
    for (unsigned int i = 0; children && i < children->count(); ++i) {
        if (auto* line = dynamic_cast<CCBScenePartsMessageText*>(children->objectAtIndex(i))) {
            if (which-- == 0) {
                return line;
            }
        }
    }
    return nullptr;
}

TEST_F(TransmigrationSceneTest, ThePickTakesMonstersOutsideTheTeamsAndCountsWhatIsOwned)
{
    loadBox(50);
    CCBSceneTransmigration* scene = open();
    ASSERT_NE(scene, nullptr);
    const int* picked = scene->getSlotInventoryIds();
    EXPECT_EQ(std::vector<int>(picked, picked + 5), (std::vector<int>{2, 3, 5, -1, -1}));
    for (int i = 0; i < 2; ++i) {
        auto* label = dynamic_cast<CCLabelBMFont*>(slot(scene, i)->getChildByTag(2));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(std::string(label->getString()), "x3") << "both pup slots count all three pups";
        EXPECT_EQ(label->getColor().g, 255) << i;
    }
    EXPECT_FALSE(slot(scene, 3)->getChildByTag(2)->isVisible()) << "a slot without a material";
    EXPECT_EQ(scene->isTransmigrationEnable(), 4) << "slots not chosen yet";
    EXPECT_EQ(lineText(statusLine(scene)), "CHOOSE");
}

TEST_F(TransmigrationSceneTest, WithOnePupTheSecondPupSlotBlinksRedAndTheCheckReportsTheShortfall)
{
    loadBox(50, 1);
    CCBSceneTransmigration* scene = open();
    ASSERT_NE(scene, nullptr);
    auto* first = dynamic_cast<CCLabelBMFont*>(slot(scene, 0)->getChildByTag(2));
    auto* second = dynamic_cast<CCLabelBMFont*>(slot(scene, 1)->getChildByTag(2));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->numberOfRunningActions(), 0u);
    EXPECT_EQ(second->getColor().g, 0);
    EXPECT_EQ(second->numberOfRunningActions(), 1u) << "blinking";
    EXPECT_EQ(scene->isTransmigrationEnable(), 1);
    EXPECT_EQ(lineText(statusLine(scene)), "SHORT");
}

TEST_F(TransmigrationSceneTest, EnableCodes)
{
    struct Case {
        int level;
        int coin;
        bool chosen;
        int code;
        const char* line;
    } cases[] = {
        {49, 10000, true, 2, "LEVEL"},  // one level below the maximum
        {50, 599, true, 3, "GOLD 600G!"},
        {50, 10000, false, 4, "CHOOSE"},
        {50, 600, true, 0, "READY 600G!"},
    };
    for (const Case& c : cases) {
        loadBox(c.level, 3, c.coin);
        CCBSceneTransmigration::initCompositeData();
        if (c.chosen) {
            chooseMaterials(2, 3, 5);
        }
        CCBSceneTransmigration* scene = open();
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->isTransmigrationEnable(), c.code) << c.level << " " << c.coin;
        EXPECT_EQ(lineText(statusLine(scene)), c.line);
    }
}

TEST_F(TransmigrationSceneTest, TheBaseIsNeverItsOwnMaterial)
{
    writeMaster(kind(kGolemKind, 40, "Golem", 3, "\"skill_1\": 2010, \"skill_2\": 0, \"skill_3\": 0, \"skill_4\": 0"),
                "100000010, \"material_02\": 0, \"material_03\": 0");
    loadBox(50);
    CCBSceneTransmigration* scene = open();
    ASSERT_NE(scene, nullptr);
    TransmigrationCompositeData data;
    CCBSceneTransmigration::getCompositeData(&data);
    EXPECT_EQ(data.baseInventoryId, 1) << "the base goes into the record on entry";
    EXPECT_EQ(scene->getSlotInventoryIds()[0], -1);
    EXPECT_EQ(scene->isTransmigrationEnable(), 1);
}

TEST_F(TransmigrationSceneTest, SkillsKeptByFamilyChosenDroppedAndRenumbered)
{
    CCBSceneTransmigration* scene = openSkills();
    ASSERT_NE(scene, nullptr);
    // 2012 is a higher rank of the golem's own 2010: it replaces it and is not offered.
    EXPECT_EQ(scene->getResultSkillIds(), (std::vector<int>{2012}));
    EXPECT_EQ(scene->getSkillButton(0), nullptr);
    EXPECT_EQ(scene->getSelectableSkillIds(), (std::vector<int>{3010, 3020, 4010}))
        << "the two pups' shared first skill once";
    EXPECT_EQ(scene->getKeepableSkillCount(), 2);

    tap(scene, 1);
    tap(scene, 2);
    EXPECT_EQ(scene->getResultSkillIds(), (std::vector<int>{2012, 3010, 3020}));
    EXPECT_EQ(scene->getKeepableSkillCount(), 0);
    EXPECT_FALSE(scene->getSkillButton(4)->getEnabled()) << "the last choice disables the rest";
    EXPECT_TRUE(scene->getSkillButton(2)->getChildByTag(CCSpriteButtonSkillTrans::kNumberTag));

    tap(scene, 1);  // dropped
    EXPECT_EQ(scene->getResultSkillIds(), (std::vector<int>{2012, 3020}));
    EXPECT_EQ(scene->getKeepableSkillCount(), 1);
    EXPECT_TRUE(scene->getSkillButton(4)->getEnabled());
    EXPECT_EQ(scene->getSkillButton(1)->getChildByTag(CCSpriteButtonSkillTrans::kNumberTag), nullptr);
    EXPECT_NE(lineText(statusLine(scene, 1)).find("1 left"), std::string::npos) << lineText(statusLine(scene, 1));

    // A choice left: Decide warns, and the back key only closes the warning.
    scene->pressedDecideSkill(nullptr, 0);
    settle();
    ASSERT_NE(scene->getWarningDialog(), nullptr);
    EXPECT_TRUE(scene->getWarningDialog()->isOpen());
    scene->keyBackClicked();
    settle();
    EXPECT_FALSE(scene->getWarningDialog()->isOpen());
    EXPECT_EQ(scene->getDisplayMode(), 1);
}

TEST_F(TransmigrationSceneTest, ARebornKindWithFourSkillsKeepsNoneAndGoesStraightToTheConfirmation)
{
    writeMaster(kind(kGolemKind, 40, "Golem", 3, "\"skill_1\": 2010, \"skill_2\": 5010, \"skill_3\": 6010, \"skill_4\": 3020"));
    CCBSceneTransmigration* scene = openSkills();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getKeepableSkillCount(), 0);
    scene->pressedDecideSkill(nullptr, 0);
    host.advance(0.5f);
    EXPECT_EQ(scene->getWarningDialog(), nullptr);
    EXPECT_EQ(scene->getDisplayMode(), 2);
    ASSERT_NE(scene->getConfirmDialog(), nullptr);
    EXPECT_TRUE(scene->getConfirmDialog()->isOpen());
}

TEST_F(TransmigrationSceneTest, TheRequestAndTheReplyReplaceTheBaseEverywhere)
{
    PvpSetupManager::s_UsingInventoryIds[0][0] = 1;
    PvpSetupManager::s_UsingInventoryIds[2][3] = 1;
    CCBSceneTransmigration* scene = openSkills();
    ASSERT_NE(scene, nullptr);
    tap(scene, 1);
    tap(scene, 4);
    scene->pressedDecideSkill(nullptr, 0);
    host.advance(0.5f);
    http->answer("box/transmigration",
                 FakeHttpAnswer::respond(R"({"result_code": 1, "monsterLibrary": {"100000040": {"state": 2}},
                   "player": {"gold": 9400}, "transmigration": {"0009": {"serialid": 100000040, "lv": 1, "exp": 0,
                   "plus_hp": 2, "getnew": 1, "gettime": 5, "nick_name": "Base", "skills": [2012, 3010, 4010]}}})"));
    scene->pressedDialogButtonName("pressedConfirmSkillYes");
    scene->pressedDialogButtonName("pressedConfirmSkillYes");
    settleFor(5);
    std::vector<const FakeHttpSent*> sent;
    for (const FakeHttpSent& request : http->sent()) {
        if (FakeHttpTransport::pathMatches(request.url, "box/transmigration")) {
            sent.push_back(&request);
        }
    }
    ASSERT_EQ(sent.size(), 1u) << "a second Yes sends nothing";
    EXPECT_NE(sent[0]->body.find(R"("material":[2,3,5])"), std::string::npos) << sent[0]->body;
    EXPECT_NE(sent[0]->body.find(R"("transmigration":{"inventoryid":1,"skill":[2012,3010,4010]})"),
              std::string::npos)
        << sent[0]->body;

    savemonsterdata reborn;
    ASSERT_TRUE(save()->getMonsterDataFromInventoryId(9, &reborn));
    EXPECT_EQ(reborn.serialid, kGolemKind);
    EXPECT_EQ(reborn.nick_name, "Base");
    EXPECT_EQ(reborn.hpPlus, 2);
    EXPECT_EQ(reborn.skill[2], 4010);
    EXPECT_EQ(reborn.skill[3], -1);
    savemonsterdata gone;
    for (int id : {1, 2, 3, 5}) {
        EXPECT_FALSE(save()->getMonsterDataFromInventoryId(id, &gone)) << id;
    }
    EXPECT_TRUE(save()->getMonsterDataFromInventoryId(4, &gone)) << "the pup not chosen stays";
    SaveTeamData team;
    save()->getTeamDataFromSlotId(0, &team);
    EXPECT_EQ(team.leader, 9);
    EXPECT_EQ(PvpSetupManager::s_UsingInventoryIds[0][0], 9) << "every PvP party";
    EXPECT_EQ(PvpSetupManager::s_UsingInventoryIds[2][3], 9);
    SavePlayerData player;
    save()->getPlayerData(&player);
    EXPECT_EQ(player.coin, 9400);
    SaveMonsterLibraryData library;
    save()->getMonsterLibraryData("100000040", &library);
    EXPECT_EQ(library.state, 2);
    EXPECT_EQ(CCBSceneTransmigrationStage::s_SerialId, kBaseKind);
    EXPECT_EQ(currentScene(), "CCBSceneTransmigrationStage.ccbi");
}

TEST_F(TransmigrationSceneTest, AFailedRequestLetsThePlayerTryAgain)
{
    CCBSceneTransmigration* scene = openSkills();
    ASSERT_NE(scene, nullptr);
    tap(scene, 1);
    tap(scene, 2);
    scene->pressedDecideSkill(nullptr, 0);
    host.advance(0.5f);
    http->answerOnce("box/transmigration", FakeHttpAnswer::failure());
    scene->pressedDialogButtonName("pressedConfirmSkillYes");
    settleFor(5);
    savemonsterdata base;
    EXPECT_TRUE(save()->getMonsterDataFromInventoryId(1, &base)) << "nothing removed";
    EXPECT_EQ(currentScene(), "CCBSceneTransmigration.ccbi");
    http->answer("box/transmigration", FakeHttpAnswer::respond(R"({"result_code": 1})"));
    scene->pressedDialogButtonName("pressedConfirmSkillYes");
    settleFor(5);
    EXPECT_EQ(currentScene(), "CCBSceneTransmigrationStage.ccbi");
}

TEST_F(TransmigrationSceneTest, TheTutorialSendsItsOwnRequestAndRemovesNothing)
{
    loadBox(50);
    TutorialManager::sharedTutorialManager()->setFirstTransmigrationStep(16);
    CCBSceneTransmigration* scene = open();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->isTutorial());
    http->answer("box/tutorialTransmigration",
                 FakeHttpAnswer::respond(R"({"result_code": 1, "transmigration": {"0009": {"serialid": 100000040,
                   "nick_name": "ignored", "skills": [2010]}}})"));
    scene->pressedDialogButtonName("pressedConfirmSkillYes");
    settleFor(5);
    const FakeHttpSent* sent = http->lastSent("box/tutorialTransmigration");
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->body.find("\"material\""), std::string::npos) << sent->body;
    savemonsterdata monster;
    for (int id : {1, 2, 3, 5}) {
        EXPECT_TRUE(save()->getMonsterDataFromInventoryId(id, &monster)) << id;
    }
    ASSERT_TRUE(save()->getMonsterDataFromInventoryId(9, &monster));
    EXPECT_EQ(monster.nick_name, "");
    EXPECT_EQ(CCBSceneTransmigrationStage::s_SerialId, CCBSceneTransmigration::kTutorialKind);
    EXPECT_EQ(TutorialManager::sharedTutorialManager()->getFirstTransmigrationStep(), 20);
    EXPECT_EQ(save()->getFirstTutorialState(1), 100);
    EXPECT_EQ(currentScene(), "CCBSceneTransmigrationStage.ccbi");
}

TEST_F(TransmigrationSceneTest, TheTutorialConfirmationPointsAtItsButtonOnceTheBubbleCloses)
{
    struct Part {
        const char* folder;
        const char* name;
        const char* memberClass;
        const char* member;
    };
    for (const Part& part : {Part{"interface/sceneparts/", "CCBScenePartsSupportMessage", "CCLabelBMFont", "_message"},
                             Part{"interface/obj/", "CCBTutorialNavigateCursor", "CCNode", "_cursorFrame"}}) {
        SceneFileWriter file(part.name);
        file.root().add(SceneNode(part.memberClass).member(kSceneTargetDocumentRoot, part.member));
        std::vector<unsigned char> bytes = file.bytes();
        res.write(std::string(part.folder) + part.name + ".ccbi", std::string(bytes.begin(), bytes.end()));
    }
    loadBox(50);
    TutorialManager::sharedTutorialManager()->setFirstTransmigrationStep(16);
    CCBSceneTransmigration* scene = open();
    ASSERT_NE(scene, nullptr);
    scene->pressedDialogButtonName("pressedSkillWarningYes");
    host.advance(0.5f);
    ASSERT_NE(scene->getConfirmDialog(), nullptr);
    CCBScenePartsSupportMessage* bubble = nullptr;
    for (unsigned int i = 0; i < scene->getChildrenCount(); ++i) {
        if (auto* found = dynamic_cast<CCBScenePartsSupportMessage*>(scene->getChildren()->objectAtIndex(i))) {
            bubble = found;
        }
    }
    ASSERT_NE(bubble, nullptr);
    ASSERT_TRUE(bubble->isVisible()) << "message 43 speaks over the confirmation";
    CCNode* cursor = scene->getChildByTag(107);
    ASSERT_NE(cursor, nullptr) << "the confirmation's cursor";
    EXPECT_FALSE(cursor->isVisible()) << "hidden until the bubble closes";
    EXPECT_EQ(cursor->getZOrder(), 2147483646);
    EXPECT_GT(cursor->getZOrder(), scene->getConfirmDialog()->getZOrder()) << "drawn over the dialog it points into";
    const CCPoint centre = scene->getConfirmDialog()->getPosition();
    const float below = CCDirector::sharedDirector()->getWinSize().height == 480.f ? 102.f : 104.f;
    EXPECT_EQ(cursor->getPosition(), CCPoint(centre.x, centre.y - below));
    for (int page = 0; page < 10 && bubble->isVisible(); ++page) {
        scene->ccTouchBegan(nullptr, nullptr);
    }
    EXPECT_FALSE(bubble->isVisible());
    EXPECT_TRUE(cursor->isVisible());
}

TEST_F(TransmigrationSceneTest, TheTutorialTakesOnlyTheSlotOfItsStep)
{
    loadBox(50);
    TutorialManager::sharedTutorialManager()->setFirstTransmigrationStep(11);
    CCBSceneTransmigration* scene = open();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->calcNeedGold(), 0);
    ASSERT_NE(footerOf(scene), nullptr);
    EXPECT_EQ(enabledTabs(footerOf(scene)), std::vector<bool>(6, false)) << "the guide turns the footer's buttons off";
    scene->tapMaterialSlot(0);
    scene->tapMaterialSlot(2);
    settleFor(5);
    EXPECT_EQ(currentScene(), "CCBSceneTransmigration.ccbi");
    scene->tapMaterialSlot(1);
    settleFor(5);
    EXPECT_EQ(CCBSceneTransmigration::getSelectIndex(), 1);
    EXPECT_EQ(currentScene(), "CCBSceneTransmigrationMatSelect.ccbi");
}

TEST_F(TransmigrationSceneTest, MonsterAchievementsOfARebornKind)
{
    loadMaster("{\"character\": {\"monster_data\": {" +
               kind(100000101, 1, "Last", 1, "\"skill_1\": 5, \"skill_2\": 0, \"skill_3\": 0, \"skill_4\": 0",
                    "\"motion_id\": 200000154") +
               "," +
               kind(100000102, 2, "Mid", 1, "\"skill_1\": 5, \"skill_2\": 0, \"skill_3\": 0, \"skill_4\": 0",
                    "\"motion_id\": 200000140") +
               "," +
               kind(100000103, 3, "Mute", 1, "\"skill_1\": 0, \"skill_2\": 0, \"skill_3\": 0, \"skill_4\": 0",
                    "\"motion_id\": 200000140") +
               "," +
               kind(100000104, 4, "Out", 1, "\"skill_1\": 5, \"skill_2\": 0, \"skill_3\": 0, \"skill_4\": 0",
                    "\"motion_id\": 200000155") +
               "}}}");
    struct Case {
        int monster;
        int check;
        std::vector<std::string> keys;
    } cases[] = {
        {110000011, 3, {"no_80"}}, {110000015, 3, {"no_81"}}, {110000012, 3, {}},
        {100000101, 5, {"no_74"}}, {100000102, 5, {}},
        {100000102, 6, {"no_75"}}, {100000104, 6, {}}, {100000103, 6, {}},
        {110000011, 4, {}},
    };
    for (const Case& c : cases) {
        shell::ShellBridge::clearCalls();
        Achievement::unlockAchievementMonster(c.monster, c.check);
        EXPECT_EQ(shell::ShellBridge::textsPassedTo("Quorvath", "unlockAchievement"), c.keys)
            << c.monster << " check " << c.check;
    }
}

} // namespace
} // namespace ccb_test

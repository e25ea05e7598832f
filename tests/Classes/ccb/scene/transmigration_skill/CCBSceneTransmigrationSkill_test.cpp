// Skill rebirth: the special-egg pairs of the load reply, the skill-rebirth scene's checks,
// preview, material pick, skill choice, request and reply, and the staging's holders.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/ccb/SceneTest.h"
#include "ccb/scene/transmigration_skill/CCBSceneTransmigrationSkill.h"
#include "ccb/scene/transmigration_skill/CCBSceneTransmigrationSkillBaseSelect.h"
#include "ccb/scene/transmigration_skill/CCBSceneTransmigrationSkillStage.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "data/SavePlayerData.h"
#include "data/TransmigrationSkillList.h"
#include "data/savemonsterdata.h"
#include "engine/ccb/SceneFileWriter.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/network/FakeHttpTransport.h"
#include "sprite/CCSpriteButtonSkillTrans.h"
#include "support/TestImages.h"

namespace ccb_test {
namespace {

using namespace engine;

constexpr int kBaseKind = 100000010;   // no 10, rarity 3, skill rebirth needs two of 100000020
constexpr int kMaterial = 100000020;   // no 20
constexpr int kEgg = 100000030;        // no 30: pair [20, 30]
constexpr int kLower = 100000040;      // rebirth line below the base

std::string kind(int id, int no, const std::string& skills)
{
    return "\"" + std::to_string(id) + "\": {\"name\": \"K" + std::to_string(no) + "\", \"no\": " +
           std::to_string(no) +
           ", \"rarity\": 3, \"max_level\": 50, \"default_hp\": 10, \"max_hp\": 500, \"grow_hp\": 1, "
           "\"default_mp\": 10, \"max_mp\": 100, \"grow_mp\": 1" +
           skills + "}";
}

class SkillRebirthTest : public SceneTest {
protected:
    SkillRebirthTest()
    {
        loadMaster("{\"character\": {\"monster_data\": {" + kind(kBaseKind, 10, ", \"skill_1\": 1012") + ", " +
                   kind(kMaterial, 20, "") + ", " + kind(kEgg, 30, "") + ", " +
                   kind(kLower, 40, ", \"skill_1\": 3001, \"skill_2\": 3002") +
                   "}, \"transmigration_data\": {\"" + std::to_string(kLower) + "\": {\"trans_id\": " +
                   std::to_string(kBaseKind) + "}}, \"transmigration_skill_data\": {\"" + std::to_string(kBaseKind) +
                   "\": {\"name\": \"r\", \"material_01\": " + std::to_string(kMaterial) +
                   ", \"material_02\": " + std::to_string(kMaterial) + "}}}}");
        writeStrings("\"CCBSCENETRANSMIGRATIONSKILL_1860_0\" = \"x%d\";\n");
        for (int n = 1; n <= 4; ++n) {
            res.write("images/layout/thmb_count_0" + std::to_string(n) + ".png", testing_support::pngBytes(20, 20));
        }
        picojson::value gold;
        picojson::parse(gold, R"({"0": {"rank": "3", "cost": "1000"}})");
        TransmigrationSkillList::parseTransSkillGoldData(gold.get<picojson::object>());
        setEggs("[[20, 30]]");
        CCBSceneTransmigrationSkill::initCompositeData();
        writeSkillScene();
        for (const char* name : {"CCBSceneTransmigrationSkillStage.ccbi", "CCBSceneTransmigrationSkillMatSelect.ccbi"}) {
            writeScene(name);
        }
    }
    ~SkillRebirthTest() override
    {
        setEggs("[]");
        CCBSceneTransmigrationSkillBaseSelect::parseSkillCampaignValue(0);
        TransmigrationSkillList::clear();
        CCBSceneTransmigrationSkill::initCompositeData();
        CCBSceneTransmigrationSkill::m_inventoryId = -1;
    }
    static void setEggs(const char* json)
    {
        picojson::value pairs;
        picojson::parse(pairs, json);
        CCBSceneTransmigrationSkillBaseSelect::parseTransSkillSpecialEggs(pairs.get<picojson::array>());
    }
    void writeSkillScene()
    {
        SceneFileWriter file("CCBSceneTransmigrationSkill");
        for (const char* timeline : {"SceneInit", "SceneIn", "SceneOut", "SceneStatusToSkill1", "SceneStatusToSkill2",
                                     "SceneOutFromSkill", "SceneSkillToStatus1", "SceneSkillToStatus2"}) {
            file.addSequence(timeline, 0.1f);
        }
        SceneNode materials("CCNode");
        materials.member(kSceneTargetDocumentRoot, "_ccbMaterials");
        for (int i = 0; i < 5; ++i) {
            SceneNode slot("CCNode");
            slot.set("tag", SceneValue::integer(i));
            slot.add(SceneNode("CCLabelBMFont").set("tag", SceneValue::integer(2)));
            materials.add(slot);
        }
        file.root().add(materials);
        file.root().add(SceneNode("CCBScenePartsCommonListView").member(kSceneTargetDocumentRoot, "m_ccbScrollView"));
        file.root().add(SceneNode("CCSpriteButtonBase").member(kSceneTargetDocumentRoot, "_ccbSpriteLeft"));
        file.root().add(SceneNode("CCSpriteButtonBase").member(kSceneTargetDocumentRoot, "_ccbSpriteRight"));
        file.root().add(SceneNode("CCControlButton").member(kSceneTargetDocumentRoot, "_ccbDecideButton"));
        file.root().add(SceneNode("CCControlButton").member(kSceneTargetDocumentRoot, "_ccbDecideButtonSkill"));
        std::vector<unsigned char> bytes = file.bytes();
        res.write("interface/scene/CCBSceneTransmigrationSkill.ccbi", std::string(bytes.begin(), bytes.end()));
    }
    // The base 0001 at the level with the given own skills, two free materials unless told
    // otherwise, and further monsters as "id": {...} entries.
    void own(int level, const std::string& baseSkills, const std::string& more, int coin = 5000)
    {
        loadSave("{\"player\": {\"coin\": " + std::to_string(coin) +
                 ", \"boxMax\": 40}, \"monster\": {\"0001\": {\"serialid\": " + std::to_string(kBaseKind) +
                 ", \"lv\": " + std::to_string(level) + baseSkills + "}" + more + "}}");
    }
    CCBSceneTransmigrationSkill* open()
    {
        CCBSceneTransmigrationSkill::m_inventoryId = 1;
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneTransmigrationSkill.ccbi", nullptr, nullptr);
        host.tick();
        host.advance(0.3f);
        CCScene* running = host.director()->getRunningScene();
        auto* scene = running && running->getChildrenCount() > 0
                          ? dynamic_cast<CCBSceneTransmigrationSkill*>(
                                static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                          : nullptr;
        EXPECT_NE(scene, nullptr);
        return scene;
    }
    static CCLabelBMFont* countLabel(CCBSceneTransmigrationSkill* scene, int slot)
    {
        CCNode* node = scene->getMaterials()->getChildByTag(slot);
        return node ? dynamic_cast<CCLabelBMFont*>(node->getChildByTag(2)) : nullptr;
    }
    static void fill(int slot, int inventoryId)
    {
        TransmigrationSkillCompositeData data;
        CCBSceneTransmigrationSkill::getCompositeData(&data);
        data.materialInventoryIds[slot] = inventoryId;
        CCBSceneTransmigrationSkill::setCompositeData(&data);
    }
    static std::string materialEntries(int first, int count, const std::string& extra = "")
    {
        std::string out;
        for (int i = 0; i < count; ++i) {
            char key[8];
            std::snprintf(key, sizeof key, "%04d", first + i);
            out += std::string(", \"") + key + "\": {\"serialid\": " + std::to_string(kMaterial) + ", \"lv\": 1" + extra +
                   "}";
        }
        return out;
    }
};

TEST_F(SkillRebirthTest, SpecialEggPairsMapNumbersAndTheFirstPairDecides)
{
    struct Case {
        const char* pairs;
        int monster;
        bool bothWays;
        int counts;
        bool keepsLevel;
    } cases[] = {
        {"[[20, 30]]", kEgg, false, 20, true},       // b counts as a
        {"[[20, 30]]", kMaterial, false, 20, false},  // a stays a one way
        {"[[20, 30]]", kMaterial, true, 30, false},   // and is b both ways
        {"[[20, 30], [25, 30]]", kEgg, false, 20, true},
        {"[[10], [20, 30]]", kEgg, false, 20, true},  // a short pair is skipped
        {"[]", kEgg, true, 30, false},
        {"[[20, 30]]", 999, false, 999, false},  // unknown kinds count as their id
    };
    for (const Case& c : cases) {
        setEggs(c.pairs);
        EXPECT_EQ(CCBSceneTransmigrationSkillBaseSelect::getTransSkillSpecialEggNo(c.monster, c.bothWays), c.counts)
            << c.pairs << " " << c.monster;
        EXPECT_EQ(CCBSceneTransmigrationSkillBaseSelect::selectedSpecialEggNo(c.monster), c.keepsLevel) << c.pairs;
    }
}

TEST_F(SkillRebirthTest, TheEnableCheckAndThePreviewLevel)
{
    struct Case {
        int level;
        int campaign;
        bool eggInSlot;
        int code;
        int preview;
    } cases[] = {
        {19, 0, false, CCBSceneTransmigrationSkill::kLowLevel, 10},
        {20, 0, false, CCBSceneTransmigrationSkill::kSlotEmpty, 10},
        {21, 0, false, CCBSceneTransmigrationSkill::kSlotEmpty, 11},
        {21, 1, false, CCBSceneTransmigrationSkill::kSlotEmpty, 21},
        {21, 0, true, CCBSceneTransmigrationSkill::kSlotEmpty, 21},
    };
    for (const Case& c : cases) {
        CCBSceneTransmigrationSkill::initCompositeData();
        CCBSceneTransmigrationSkillBaseSelect::parseSkillCampaignValue(c.campaign);
        own(c.level, "", materialEntries(2, 2) + ", \"0009\": {\"serialid\": " + std::to_string(kEgg) + ", \"lv\": 1}");
        if (c.eggInSlot) {
            fill(1, 9);
        }
        CCBSceneTransmigrationSkill* scene = open();
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->getEnableCode(), c.code) << c.level;
        EXPECT_EQ(scene->getPreviewLevel(), c.preview) << c.level << " " << c.campaign << " " << c.eggInSlot;
    }
    fill(0, 2);
    fill(1, 3);
    own(20, "", materialEntries(2, 2), 999);
    EXPECT_EQ(open()->getEnableCode(), CCBSceneTransmigrationSkill::kNoGold);
    own(20, "", materialEntries(2, 2));
    EXPECT_EQ(open()->getEnableCode(), CCBSceneTransmigrationSkill::kEnable);
}

TEST_F(SkillRebirthTest, TwoSlotsOfOneOwnedMonsterAndTeamMembers)
{
    own(20, "", materialEntries(2, 1));
    CCBSceneTransmigrationSkill* scene = open();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getEnableCode(), CCBSceneTransmigrationSkill::kNoMaterial);
    ASSERT_NE(countLabel(scene, 1), nullptr);
    EXPECT_EQ(std::string(countLabel(scene, 0)->getString()), "x1");
    EXPECT_EQ(std::string(countLabel(scene, 1)->getString()), "x1");
    EXPECT_EQ(countLabel(scene, 0)->numberOfRunningActions(), 0u);
    EXPECT_GT(countLabel(scene, 1)->numberOfRunningActions(), 0u) << "usable 0 blinks";
    EXPECT_EQ(countLabel(scene, 1)->getColor().g, 0);

    // 0002 in a team, 0003 a favourite: both count; the pick takes the team member before the
    // favourite, and the check never takes the team member.
    loadSave("{\"player\": {\"coin\": 5000}, \"team\": {\"0000\": {\"leader\": 2, \"member1\": -1, \"member2\": -1, "
             "\"member3\": -1, \"member4\": -1}}, \"monster\": {\"0001\": {\"serialid\": " +
             std::to_string(kBaseKind) + ", \"lv\": 20}" + materialEntries(2, 1) +
             materialEntries(3, 1, ", \"favorite\": 1") + "}}");
    scene = open();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(std::string(countLabel(scene, 0)->getString()), "x2");
    EXPECT_EQ(scene->getSlotInventoryIds()[0], 2) << "a team member before a favourite";
    EXPECT_EQ(scene->getSlotInventoryIds()[1], 3);
    EXPECT_NE(scene->getMaterials()->getChildByTag(0)->getChildByTag(11), nullptr) << "the team mark";
    EXPECT_EQ(scene->getEnableCode(), CCBSceneTransmigrationSkill::kNoMaterial) << "team members never satisfy it";
}

TEST_F(SkillRebirthTest, TheBaseIsNeverItsOwnMaterial)
{
    // A recipe naming the base's own kind.
    loadMaster("{\"character\": {\"monster_data\": {" + kind(kBaseKind, 10, "") +
               "}, \"transmigration_skill_data\": {\"" + std::to_string(kBaseKind) +
               "\": {\"material_01\": " + std::to_string(kBaseKind) + "}}}}");
    own(20, "", "");
    CCBSceneTransmigrationSkill* scene = open();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getSlotInventoryIds()[0], -1);
    EXPECT_EQ(scene->getEnableCode(), CCBSceneTransmigrationSkill::kNoMaterial);
    TransmigrationSkillCompositeData data;
    CCBSceneTransmigrationSkill::getCompositeData(&data);
    EXPECT_EQ(data.baseInventoryId, 1) << "the material list leaves it out";
}

TEST_F(SkillRebirthTest, SkillChoicesFamiliesAndPages)
{
    // Own kind skill 1012; the base carries 1015 (same family, higher level) and 2001.
    own(20, ", \"skill1\": 1015, \"skill2\": 2001",
        materialEntries(2, 1, ", \"skill1\": 4001") + materialEntries(3, 1, ", \"skill1\": 4002"));
    fill(0, 2);
    fill(1, 3);
    CCBSceneTransmigrationSkill* scene = open();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getKeepableSkillCount(), 2);
    scene->setSkillList();
    EXPECT_EQ(scene->getResultSkillIds(), (std::vector<int>{1015})) << "1015 in place of 1012";
    EXPECT_EQ(scene->getSkillButton(0), nullptr) << "1015 is inherited";
    ASSERT_NE(scene->getSkillButton(1), nullptr);
    // Materials 4001, 4002 and the lower stage's 3001, 3002: four list buttons and no more.
    for (int entry = 4; entry < 10; ++entry) {
        EXPECT_EQ(scene->getSkillButton(entry) != nullptr, entry == 4 || entry == 5 || entry == 6 || entry == 7)
            << entry;
    }
    EXPECT_FALSE(scene->getRightArrow()->isVisible()) << "four fit one page";

    CCSpriteButtonSkillTrans* first = scene->getSkillButton(4);
    CCSpriteButtonSkillTrans* second = scene->getSkillButton(6);
    scene->eventTouchEnd(first, nullptr);
    EXPECT_EQ(scene->getKeepableSkillCount(), 1);
    scene->getDecideSkillButton()->setEnabled(false);
    scene->eventTouchEnd(second, nullptr);
    EXPECT_EQ(scene->getKeepableSkillCount(), 0);
    EXPECT_TRUE(scene->getDecideSkillButton()->isEnabled()) << "the last choice enables Decide";
    EXPECT_FALSE(scene->getSkillButton(5)->getEnabled()) << "unchosen buttons are disabled";
    EXPECT_EQ(scene->getResultSkillIds(), (std::vector<int>{1015, 4001, 3001}));
    scene->eventTouchEnd(first, nullptr);
    EXPECT_EQ(scene->getResultSkillIds(), (std::vector<int>{1015, 3001}));
    EXPECT_EQ(scene->getKeepableSkillCount(), 1);
    EXPECT_TRUE(scene->getSkillButton(5)->getEnabled());
    EXPECT_NE(second->getChildByTag(CCSpriteButtonSkillTrans::kNumberTag), nullptr) << "renumbered, still marked";
}

TEST_F(SkillRebirthTest, FourOwnSkillsAllowNoChoiceAndThreeAllowOne)
{
    struct Case {
        const char* skills;
        int keepable;
    } cases[] = {{", \"skill_1\": 1012, \"skill_2\": 1022, \"skill_3\": 1032, \"skill_4\": 1042", 0},
                 {", \"skill_1\": 1012, \"skill_2\": 1022, \"skill_3\": 1032", 1}};
    for (const Case& c : cases) {
        loadMaster("{\"character\": {\"monster_data\": {" + kind(kBaseKind, 10, c.skills) + ", " +
                   kind(kMaterial, 20, "") + "}, \"transmigration_skill_data\": {\"" + std::to_string(kBaseKind) +
                   "\": {\"material_01\": " + std::to_string(kMaterial) + "}}}}");
        own(20, "", materialEntries(2, 1, ", \"skill1\": 4001"));
        fill(0, 2);
        CCBSceneTransmigrationSkill* scene = open();
        ASSERT_NE(scene, nullptr);
        scene->setSkillList();
        EXPECT_EQ(scene->getKeepableSkillCount(), c.keepable) << c.skills;
    }
}

TEST_F(SkillRebirthTest, MoreThanFourListButtonsPageByFour)
{
    // Five materials' first skills and the lower stage's two: seven list buttons.
    loadMaster("{\"character\": {\"monster_data\": {" + kind(kBaseKind, 10, "") + ", " + kind(kMaterial, 20, "") +
               ", " + kind(kLower, 40, ", \"skill_1\": 3001, \"skill_2\": 3002") +
               "}, \"transmigration_data\": {\"" + std::to_string(kLower) + "\": {\"trans_id\": " +
               std::to_string(kBaseKind) + "}}, \"transmigration_skill_data\": {\"" + std::to_string(kBaseKind) +
               "\": {\"material_01\": " + std::to_string(kMaterial) + ", \"material_02\": " + std::to_string(kMaterial) +
               ", \"material_03\": " + std::to_string(kMaterial) + ", \"material_04\": " + std::to_string(kMaterial) +
               ", \"material_05\": " + std::to_string(kMaterial) + "}}}}");
    std::string materials;
    for (int i = 0; i < 5; ++i) {
        materials += materialEntries(2 + i, 1, ", \"skill1\": " + std::to_string(4001 + i));
        fill(i, 2 + i);
    }
    own(20, "", materials);
    CCBSceneTransmigrationSkill* scene = open();
    ASSERT_NE(scene, nullptr);
    scene->setSkillList();
    EXPECT_TRUE(scene->getRightArrow()->isVisible());
    EXPECT_FALSE(scene->getLeftArrow()->isVisible());
    EXPECT_TRUE(scene->getSkillButton(4)->getEnabled());
    EXPECT_FALSE(scene->getSkillButton(8)->getEnabled()) << "the fifth is on the next page";
    scene->scrollEnded(1);
    EXPECT_EQ(scene->getSkillListPage(), 1);
    EXPECT_TRUE(scene->getLeftArrow()->isVisible());
    EXPECT_FALSE(scene->getRightArrow()->isVisible());
    EXPECT_FALSE(scene->getSkillButton(4)->getEnabled());
    EXPECT_TRUE(scene->getSkillButton(8)->getEnabled());
    scene->scrollEnded(2);
    EXPECT_EQ(scene->getSkillListPage(), 1) << "no third page";
}

TEST_F(SkillRebirthTest, ASlotTapTheRequestAndTheReply)
{
    own(20, ", \"skill1\": 2001", materialEntries(2, 2));
    fill(0, 2);
    fill(1, 3);
    CCBSceneTransmigrationSkill* scene = open();
    ASSERT_NE(scene, nullptr);
    scene->tapSlot(22);
    EXPECT_EQ(CCBSceneTransmigrationSkill::getSelectIndex(), 2);

    scene = open();
    ASSERT_NE(scene, nullptr);
    scene->setSkillList();
    http->answer("box/transmigration_skill",
                 FakeHttpAnswer::respond(R"({"result_code": 1, "transmigration": {"1": {"serialid": 100000010,
                     "lv": 10, "step": 2, "skills": [1012, 2001, 5, 6, 7]}}, "player": {"gold": 4000}})"));
    scene->pressedDialogButtonName("pressedConfirmSkillYes");
    for (int i = 0; i < 10; ++i) {
        host.advance(0.1f);
        http.deliver();
    }
    const FakeHttpSent* sent = http->lastSent("box/transmigration_skill");
    ASSERT_NE(sent, nullptr);
    picojson::value parsed;
    ASSERT_TRUE(picojson::parse(parsed, sent->body).empty()) << sent->body;
    const picojson::object& body = parsed.get<picojson::object>();
    ASSERT_TRUE(body.count("material"));
    EXPECT_EQ(picojson::value(body.at("material")).serialize(), "[2,3]");
    EXPECT_EQ(picojson::value(body.at("transmigration")).serialize(), "{\"inventoryid\":1,\"skill\":[1012]}");
    TransmigrationSkillSelectedData used;
    CCBSceneTransmigrationSkill::getMaterialData(&used);
    EXPECT_EQ(used.materialSerialIds[0], kMaterial);
    EXPECT_EQ(used.materialSerialIds[2], -1);
    savemonsterdata reborn;
    ASSERT_TRUE(save()->getMonsterDataFromInventoryId(1, &reborn, false));
    EXPECT_EQ(reborn.lv, 10);
    EXPECT_EQ(reborn.step, 2);
    EXPECT_EQ(reborn.skill[2], 5);
    EXPECT_EQ(reborn.skill[3], 6) << "five ids keep the first four";
    EXPECT_FALSE(save()->getMonsterDataFromInventoryId(2, &reborn, false)) << "the materials are gone";
    SavePlayerData player;
    save()->getPlayerData(&player);
    EXPECT_EQ(player.coin, 4000);
    EXPECT_EQ(CCBSceneTransmigrationSkillStage::s_SerialId_tran_skill, kBaseKind);
    EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), "CCBSceneTransmigrationSkillStage.ccbi");
}

TEST(SkillRebirthStage, HoldersByMaterialCount)
{
    EXPECT_EQ(CCBSceneTransmigrationSkillStage::holdersFor(1), (std::vector<int>{1}));
    EXPECT_EQ(CCBSceneTransmigrationSkillStage::holdersFor(2), (std::vector<int>{2, 3}));
    EXPECT_EQ(CCBSceneTransmigrationSkillStage::holdersFor(3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(CCBSceneTransmigrationSkillStage::holdersFor(4), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(CCBSceneTransmigrationSkillStage::holdersFor(5), (std::vector<int>{1, 2, 3, 4, 5}));
}

}  // namespace
}  // namespace ccb_test

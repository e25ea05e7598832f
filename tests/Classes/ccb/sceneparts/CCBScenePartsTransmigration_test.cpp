// The rebirth result panels and material confirmation panels: the leader
// skill's none text, the skill lines with the grey release level of skills
// still to learn, the level-down case of skill rebirth, the max text, and the
// confirmation's skill line or no-skill label.

#include <gtest/gtest.h>

#include "Classes/ccb/PopTest.h"
#include "ccb/scene/transmigration_skill/CCBSceneTransmigrationSkill.h"
#include "ccb/scene/transmigration_skill/CCBSceneTransmigrationSkillBaseSelect.h"
#include "ccb/sceneparts/CCBScenePartsMessageText.h"
#include "ccb/sceneparts/CCBScenePartsTransmigration.h"
#include "ccb/sceneparts/CCBScenePartsTransmigrationMatConfirm.h"
#include "ccb/sceneparts/CCBScenePartsTransmigrationSkill.h"
#include "ccb/sceneparts/CCBScenePartsTransmigrationSkillMatConfirm.h"
#include "common/QuorvathCommon.h"
#include "engine/menu/CCMenuItem.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "support/GameDataTest.h"

using namespace engine;

namespace ccb_test {
namespace {

enum Tag {
    kName = 1000,
    kLevel,
    kHolder,
    kNone,
    kGold,
    kLeaderName,
    kLeaderDesc,
    kSkillGroup,
    kLeaderGroup,
    kTokugi,
    kLeaderTokusei,
    kValue0,
    kButton0 = 1100,
    kSkillName,
    kSkillDesc,
    kSkillIcon,
    kIcon
};

const char* const kValueMembers[] = {"_ccbHp", "_ccbMp", "_ccbAtk", "_ccbDef", "_ccbSpe", "_ccbInt"};

SceneNode menuItem(const char* member, const char* selector, int tag)
{
    SceneNode item = tagged(SceneNode("CCMenuItemImage").member(kSceneTargetDocumentRoot, member), tag);
    item.set("block", SceneValue::block(selector, kSceneTargetDocumentRoot));
    return SceneNode("CCMenu").add(item);
}

std::vector<SceneNode> resultNodes()
{
    std::vector<SceneNode> nodes = {tagged(popLabel("_ccbMonsterName"), kName),
                                    tagged(popLabel("_ccbLevel"), kLevel),
                                    tagged(popNode("_ccbResultMonsterIcon"), kHolder),
                                    tagged(popNode("_ccbSkillNone").set("visible", SceneValue::check(false)), kNone),
                                    tagged(popNode("_ccbUseGold", "CCBScenePartsMessageText"), kGold),
                                    tagged(popNode("_ccbSkillGroup"), kSkillGroup),
                                    tagged(popNode("_ccbLeaderSkillGroup"), kLeaderGroup),
                                    tagged(popLabel("_ccbLabelLeaderSkillName"), kLeaderName),
                                    tagged(popLabel("_ccbLabelLeaderSkillDescription"), kLeaderDesc),
                                    menuItem("_ccbTokugiButton", "pressedTokugi:", kTokugi),
                                    menuItem("_ccbLeaderTokuseiButton", "pressedLeaderTokusei:", kLeaderTokusei),
                                    popLabel("_text_HP")};
    for (int i = 0; i < 6; ++i) {
        nodes.push_back(tagged(popLabel(kValueMembers[i]), kValue0 + i));
    }
    for (int i = 0; i < 4; ++i) {
        SceneNode button = popNode(("_ccbSkillButton" + std::to_string(i + 1)).c_str());
        button.set("visible", SceneValue::check(false));
        button.add(tagged(SceneNode("CCSprite"), 0));
        button.add(tagged(SceneNode("CCLabelBMFont").set("visible", SceneValue::check(false)), 10));
        nodes.push_back(tagged(button, kButton0 + i));
    }
    return nodes;
}

// Kind 100000001 learns 101 at 1, 102 at 10 and 104 at 30; 100000002 has leader
// skill 5.
std::string kinds()
{
    std::string withLeader = testing_support::slimeJson(100000002, "Dragon");
    withLeader.replace(withLeader.find("\"leader_skill\": 0"), 17, "\"leader_skill\": 5");
    return "{\"character\": {\"monster_data\": {" + testing_support::slimeJson() + ", " + withLeader +
           "}, \"power_up_data\": {}, \"leader_skill_data\": {\"5\": "
           "{\"skill_name\": \"Roar\","
           " \"skill_description\": \"All up\"}},"
           " \"skill_data\": {\"101\": {\"skill_name\": \"Fire\", \"bg_color\": "
           "2, \"use_mp\": 3,"
           " \"skill_description\": \"Burns\"}, \"102\": {\"skill_name\": "
           "\"Ice\", \"bg_color\": 3},"
           " \"104\": {\"skill_name\": \"Bolt\", \"bg_color\": 4}}}}";
}

class TransmigrationPanelsTest : public PopTest {
protected:
    TransmigrationPanelsTest()
    {
        loadMaster(kinds());
        writeStrings("\"CCBSCENEPARTSTRANSMIGRATION_246_0\" = \"No leader\";\n"
                     "\"CCBSCENEPARTSTRANSMIGRATIONSKILL_346_0\" = \"No leader skill\";\n"
                     "\"CCBSCENEPARTSTRANSMIGRATIONSKILL_314_0\" = \"MAX\";\n"
                     "\"CCBSCENEPARTSTRANSMIGRATIONMATCONFIRM_164_0\" = \"%s (MP %d)\";\n"
                     "\"CCBSCENEPARTSTRANSMIGRATIONSKILLMATCONFIRM_164_0\" = \"%s / %d MP\";\n");
        writeMessageLabels("<key>MESSAGE_HP</key><string>HP</string>");
        writePicture("images/icon/monster/MS_000000001_M.png");
        writePicture("images/layout/icon_tokugi_2.png");
    }
    ~TransmigrationPanelsTest() override
    {
        CCBSceneTransmigrationSkill::setLevelDownFlg(false);
        CCBSceneTransmigrationSkillBaseSelect::parseSkillCampaignValue(0);
    }
    template <class T> T* readPanel(const char* cls, const std::vector<SceneNode>& nodes)
    {
        return readWidget<T>(cls, [&nodes](SceneFileWriter& file) {
            for (const SceneNode& node : nodes) {
                file.root().add(node);
            }
        });
    }
    CCLabelBMFont* label(CCNode* root, int tag) { return dynamic_cast<CCLabelBMFont*>(byTag(root, tag)); }
    CCLabelBMFont* skillLabel(CCNode* root, int i)
    {
        return dynamic_cast<CCLabelBMFont*>(byTag(root, kButton0 + i)->getChildByTag(10));
    }
    static bool endsWith(const std::string& text, const std::string& tail)
    {
        return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
    }
    static bool isColour(CCLabelBMFont* l, GLubyte r, GLubyte g, GLubyte b)
    {
        const ccColor3B c = l->getColor();
        return c.r == r && c.g == g && c.b == b;
    }
};

TEST_F(TransmigrationPanelsTest, TheResultShowsTheNewKindAtLevelOneWithItsSkillsAndTabs)
{
    auto* panel = readPanel<CCBScenePartsTransmigration>("CCBScenePartsTransmigration", resultNodes());
    ASSERT_NE(panel, nullptr);
    // 101 is offered, 102 is the base's own, 104 is innate and comes from nothing
    // else.
    panel->initWithNode(nullptr, "1", 100000001, {101, 102, 104, 0}, {101}, {102}, {}, 1200);
    EXPECT_EQ(textOf(label(panel, kName)), "Slime");
    EXPECT_EQ(textOf(label(panel, kLevel)), "1");
    const char* values[] = {"10", "5", "10", "20", "30", "1"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(textOf(label(panel, kValue0 + i)), values[i]) << kValueMembers[i];
    }
    EXPECT_EQ(textOf(label(panel, kLeaderName)), "No leader");
    EXPECT_EQ(textOf(label(panel, kLeaderDesc)), "");
    EXPECT_EQ(textOf(skillLabel(panel, 0)), "Fire");
    EXPECT_EQ(textOf(skillLabel(panel, 1)), "Ice");
    EXPECT_TRUE(isColour(skillLabel(panel, 1), 255, 255, 255));
    EXPECT_EQ(textOf(skillLabel(panel, 2)), "Bolt(Lv:30)");
    EXPECT_TRUE(isColour(skillLabel(panel, 2), 166, 166, 166));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(byTag(panel, kButton0 + i)->isVisible()) << i;
    }
    EXPECT_FALSE(byTag(panel, kButton0 + 3)->isVisible()) << "id 0 keeps the file's state";
    EXPECT_TRUE(endsWith(texturePath(dynamic_cast<CCSprite*>(byTag(panel, kButton0)->getChildByTag(0))),
                         "images/layout/icon_tokugi_2.png"));
    EXPECT_FALSE(byTag(panel, kNone)->isVisible());
    ASSERT_EQ(byTag(panel, kHolder)->getChildrenCount(), 1u);
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(byTag(panel, kHolder)->getChildren()->objectAtIndex(0));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getStyle(), 14);
    CCNode* gold = byTag(panel, kGold);
    EXPECT_TRUE(gold->isVisible());
    EXPECT_FLOAT_EQ(gold->getPositionX(), -gold->getContentSize().width * 0.5f);
    EXPECT_FLOAT_EQ(gold->getPositionY(), 5.f);
    EXPECT_EQ(panel->getItemContentSize().width, 254.f);
    EXPECT_EQ(panel->getItemContentRect().origin.x, panel->getPositionX() - 127.f + 12.f);

    auto* tokugi = dynamic_cast<CCMenuItem*>(byTag(panel, kTokugi));
    auto* leader = dynamic_cast<CCMenuItem*>(byTag(panel, kLeaderTokusei));
    ASSERT_TRUE(tokugi && leader);
    EXPECT_FALSE(tokugi->isEnabled()) << "entering disables the skill tab";
    EXPECT_TRUE(leader->isEnabled());
    leader->activate();
    EXPECT_FALSE(leader->isVisible());
    EXPECT_TRUE(tokugi->isVisible());
    EXPECT_TRUE(panel->getLeaderSkillGroup()->isVisible());
    EXPECT_FALSE(panel->getSkillGroup()->isVisible());
    panel->pressedTokugi(nullptr);
    EXPECT_TRUE(panel->getSkillGroup()->isVisible());
    EXPECT_FALSE(panel->getLeaderSkillGroup()->isVisible());
}

TEST_F(TransmigrationPanelsTest, AnEmptySkillListShowsOnlyTheNoSkillNodeAndALeaderSkillItsText)
{
    auto* panel = readPanel<CCBScenePartsTransmigration>("CCBScenePartsTransmigration", resultNodes());
    ASSERT_NE(panel, nullptr);
    panel->initWithNode(nullptr, "1", 100000002, {}, {}, {}, {}, 0);
    EXPECT_TRUE(byTag(panel, kNone)->isVisible());
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(byTag(panel, kButton0 + i)->isVisible()) << i;
    }
    EXPECT_EQ(textOf(label(panel, kLeaderName)), "Roar");
    EXPECT_EQ(textOf(label(panel, kLeaderDesc)), "All up");
}

TEST_F(TransmigrationPanelsTest, SkillRebirthHalvesTheLevelInTheLevelDownCaseOnly)
{
    loadSave("{\"monster\": {\"0001\": {\"serialid\": 100000001, \"lv\": 35, "
             "\"hpPlus\": 4},"
             " \"0002\": {\"serialid\": 100000001, \"lv\": 50}}}");
    struct Case {
        int inventoryId;
        bool levelDown;
        int campaign;
        const char* level;
        int shownLevel;
        bool red;
    } cases[] = {{1, true, 0, "18", 18, true},
                 {1, true, 1, "35", 35, false},
                 {1, false, 0, "35", 35, false},
                 {2, false, 0, "MAX", 50, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        CCBSceneTransmigrationSkill::setLevelDownFlg(c.levelDown);
        CCBSceneTransmigrationSkillBaseSelect::parseSkillCampaignValue(c.campaign);
        auto* panel = readPanel<CCBScenePartsTransmigrationSkill>("CCBScenePartsTransmigrationSkill", resultNodes());
        ASSERT_NE(panel, nullptr);
        panel->initWithNode(nullptr, "1", c.inventoryId, {101}, {}, {}, {}, 300);
        EXPECT_EQ(textOf(label(panel, kLevel)), c.level);
        const bool max = std::string(c.level) == "MAX";
        EXPECT_TRUE(max ? isColour(label(panel, kLevel), 255, 255, 0)
                        : isColour(label(panel, kLevel), 255, c.red ? 0 : 255, c.red ? 0 : 255));
        const int hp =
            QuorvathCommon::calcStatusParameter(c.shownLevel, 50, 10, 200, 100, 0) + (c.inventoryId == 1 ? 4 : 0);
        EXPECT_EQ(textOf(label(panel, kValue0)), std::to_string(hp));
        const int spd = QuorvathCommon::calcStatusParameter(c.shownLevel, 50, 30, 80, 0, 0);
        EXPECT_EQ(textOf(label(panel, kValue0 + 4)), std::to_string(spd));
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(isColour(label(panel, kValue0 + i), 255, 0, 0), c.red) << kValueMembers[i];
        }
        EXPECT_EQ(textOf(label(panel, kLeaderName)), "No leader skill");
        EXPECT_EQ(textOf(label(panel, kName)), "Slime");
        // The icon's caption reads the level the panel shows.
        ASSERT_EQ(byTag(panel, kHolder)->getChildrenCount(), 1u);
        auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(byTag(panel, kHolder)->getChildren()->objectAtIndex(0));
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->getLevel(), c.shownLevel);
        EXPECT_FLOAT_EQ(byTag(panel, kGold)->getPositionY(), 10.f);
        panel->removeFromParentAndCleanup(true);
    }
}

std::vector<SceneNode> confirmNodes()
{
    auto hidden = [](SceneNode node, int tag) { return tagged(node.set("visible", SceneValue::check(false)), tag); };
    return {hidden(popLabel("_ccbSkillName"), kSkillName), hidden(popLabel("_ccbSkillDesc"), kSkillDesc),
            hidden(popLabel("_ccbSkillNone"), kNone), hidden(popNode("_ccbSkillIcon", "CCSprite"), kSkillIcon),
            tagged(popNode("_ccbIcon"), kIcon)};
}

TEST_F(TransmigrationPanelsTest, TheMaterialConfirmationShowsTheSkillLineOrOnlyTheNoSkillLabel)
{
    for (int skillId : {0, -1}) {
        auto* panel =
            readPanel<CCBScenePartsTransmigrationMatConfirm>("CCBScenePartsTransmigrationMatConfirm", confirmNodes());
        ASSERT_NE(panel, nullptr);
        panel->initWithNode(nullptr, "1", skillId, CCSpriteMonsterIcon::createWithId(100000001));
        EXPECT_TRUE(byTag(panel, kNone)->isVisible()) << skillId;
        for (int tag : {kSkillName, kSkillDesc, kSkillIcon}) {
            EXPECT_FALSE(byTag(panel, tag)->isVisible()) << skillId << " " << tag;
        }
        EXPECT_EQ(byTag(panel, kIcon)->getChildrenCount(), 1u);
        panel->removeFromParentAndCleanup(true);
    }

    auto* panel =
        readPanel<CCBScenePartsTransmigrationMatConfirm>("CCBScenePartsTransmigrationMatConfirm", confirmNodes());
    ASSERT_NE(panel, nullptr);
    panel->initWithNode(nullptr, "1", 101, CCSpriteMonsterIcon::createWithId(100000001));
    EXPECT_EQ(textOf(byTag(panel, kSkillName)), "Fire (MP 3)");
    EXPECT_EQ(textOf(byTag(panel, kSkillDesc)), "Burns");
    EXPECT_TRUE(
        endsWith(texturePath(dynamic_cast<CCSprite*>(byTag(panel, kSkillIcon))), "images/layout/icon_tokugi_2.png"));
    EXPECT_FALSE(byTag(panel, kNone)->isVisible());
    EXPECT_EQ(panel->getItemContentSize().height, 125.f);

    auto* skill = readPanel<CCBScenePartsTransmigrationSkillMatConfirm>("CCBScenePartsTransmigrationSkillMatConfirm",
                                                                        confirmNodes());
    ASSERT_NE(skill, nullptr);
    skill->initWithNode(nullptr, "1", 101, CCSpriteMonsterIcon::createWithId(100000001));
    EXPECT_EQ(textOf(byTag(skill, kSkillName)), "Fire / 3 MP") << "the skill-rebirth key";
}

}  // namespace
}  // namespace ccb_test

// The step-up confirmation body: the level and values by the keep-level setting, the gains'
// rounding, the skills still to learn and the no-skill node.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/WidgetTest.h"
#include "ccb/sceneparts/CCBScenePartsMessageText.h"
#include "ccb/scene/stepup/CCBSceneStepUp.h"
#include "ccb/sceneparts/CCBScenePartsStepUp.h"
#include "common/KvCommon.h"
#include "data/savemonsterdata.h"
#include "engine/labels/CCLabelBMFont.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

namespace ccb_test {
namespace {

constexpr int kSlime = 100000001;  // skills 101, 102 (Lv 10) and 104 (Lv 30); level 1 HP 10, attack 10
constexpr int kFlat = 100000003;   // HP 100 at every level

class StepUpPanelTest : public WidgetTest {
protected:
    StepUpPanelTest() { KvCommon::setStepupKeepLevel(false); }
    ~StepUpPanelTest() override { KvCommon::setStepupKeepLevel(false); }

    void loadKinds(const std::string& powerAdjust)
    {
        std::string flat = testing_support::slimeJson(kFlat, "Flat");
        const std::string hp = "\"default_hp\": 10, \"max_hp\": 200";
        flat.replace(flat.find(hp), hp.size(), "\"default_hp\": 100, \"max_hp\": 100");
        loadMaster("{\"character\": {\"monster_data\": {" + testing_support::slimeJson(kSlime) + "," + flat +
                   "}, \"power_up_data\": {" + powerAdjust +
                   "}, \"skill_data\": {\"101\": {\"skill_name\": \"Fire\"}, \"102\": {\"skill_name\": \"Ice\"},"
                   " \"104\": {\"skill_name\": \"Wind\"}}}}");
        writeStrings("\"CCBSCENEPARTSSTEPUP_277_0\" = \"MAX\";\n");
    }
    int addMonster(int kind, int level)
    {
        savemonsterdata monster;
        monster.serialid = kind;
        monster.lv = level;
        int id = -1;
        save()->addMonsterData(&monster, &id);
        return id;
    }
    CCBScenePartsStepUp* readPanel()
    {
        SceneFileWriter file("CCBScenePartsStepUp");
        auto member = [](const char* cls, const std::string& name) {
            return SceneNode(cls).member(kSceneTargetDocumentRoot, name);
        };
        for (const char* name : {"_ccbMonsterName", "_ccbLevel", "_ccbHp", "_ccbMp", "_ccbAtk", "_ccbDef", "_ccbSpe",
                                 "_ccbInt", "_ccbLabelLeaderSkillName", "_ccbLabelLeaderSkillDescription"}) {
            file.root().add(member("CCLabelBMFont", name));
        }
        for (int i = 1; i <= 4; ++i) {
            file.root().add(member("CCNode", "_ccbSkillButton" + std::to_string(i))
                                .set("visible", SceneValue::check(false))
                                .add(SceneNode("CCSprite").set("tag", SceneValue::integer(0)))
                                .add(SceneNode("CCLabelBMFont").set("tag", SceneValue::integer(10))));
        }
        file.root().add(member("CCNode", "_ccbSkillNone").set("visible", SceneValue::check(false)));
        for (const char* name : {"_ccbResultMonsterIcon", "_ccbParameter", "_ccbSkillGroup", "_ccbLeaderSkillGroup"}) {
            file.root().add(member("CCNode", name));
        }
        file.root().add(member("CCBScenePartsMessageText", "_ccbUseGold"));
        std::vector<unsigned char> bytes = file.bytes();
        res.write(CCBScenePartsStepUp::kFile, std::string(bytes.begin(), bytes.end()));
        return dynamic_cast<CCBScenePartsStepUp*>(
            CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(CCBScenePartsStepUp::kFile));
    }
    CCBScenePartsStepUp* openPanel(int base, int material, const std::vector<int>& result = {},
                                   const std::vector<int>& selectable = {}, const std::vector<int>& baseSkills = {})
    {
        CCBScenePartsStepUp* panel = readPanel();
        if (panel) {
            panel->initWithNode(scene, "1", kSlime, result, selectable, baseSkills, {}, 500, base, material);
        }
        return panel;
    }
    static std::string text(CCLabelBMFont* label) { return label ? label->getString() : "?"; }
};

TEST_F(StepUpPanelTest, TheKeepLevelSettingChoosesTheLevelAndTheStartingValues)
{
    struct Case {
        bool keep;
        int level;
        std::string shownLevel, hp, atk;
    };
    const Case cases[] = {{false, 20, "1", "10", "10"}, {true, 20, "20", "84", "45"}, {true, 50, "MAX", "200", "100"}};
    for (const Case& c : cases) {
        loadKinds("");
        loadSave("{}");
        KvCommon::setStepupKeepLevel(c.keep);
        const int base = addMonster(kSlime, c.level);
        const int material = addMonster(kSlime, 1);
        CCBScenePartsStepUp* panel = openPanel(base, material);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(text(panel->getLevelLabel()), c.shownLevel) << c.keep << " " << c.level;
        EXPECT_EQ(text(panel->getValueLabel(0)), c.hp) << "no step-up record: no gain";
        EXPECT_EQ(text(panel->getValueLabel(2)), c.atk);
        EXPECT_EQ(text(panel->getNameLabel()), "Slime");
        if (c.shownLevel == "MAX") {
            EXPECT_EQ(panel->getLevelLabel()->getColor(), (ccColor3B{255, 255, 0}));
        }
        ASSERT_EQ(panel->getResultIconNode()->getChildrenCount(), 1u);
        auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(panel->getResultIconNode()->getChildren()->objectAtIndex(0));
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->getStep(), 1) << "one step higher";
        EXPECT_TRUE(panel->getUseGold()->isVisible());
        panel->removeFromParent();
    }
}

TEST_F(StepUpPanelTest, GainsAreRoundedUpFromFourDecimals)
{
    struct Case {
        const char* adjust;
        int gain;
    };
    const Case cases[] = {{"x0.1200004", 12}, {"x0.1200006", 13}};
    for (const Case& c : cases) {
        loadKinds(std::string("\"0\": {\"power_adjust\": \"") + c.adjust + "\"}");
        loadSave("{}");
        StepUpMonsterData gains;
        CCBSceneStepUp::calcParameterPlus(addMonster(kFlat, 7), gains);
        EXPECT_EQ(gains.hp, c.gain) << c.adjust;
    }
}

TEST_F(StepUpPanelTest, ASkillStillToLearnShowsItsReleaseLevelInGreyAndNoSkillsShowTheNoSkillNode)
{
    loadKinds("");
    loadSave("{}");
    const int base = addMonster(kSlime, 5);
    const int material = addMonster(kSlime, 1);
    CCBScenePartsStepUp* panel = openPanel(base, material, {101, 104, 102}, {102}, {101});
    ASSERT_NE(panel, nullptr);
    auto label = [panel](int i) { return dynamic_cast<CCLabelBMFont*>(panel->getSkillButton(i)->getChildByTag(10)); };
    EXPECT_EQ(text(label(0)), "Fire") << "owned by the base";
    EXPECT_EQ(text(label(1)), "Wind(Lv:30)");
    EXPECT_EQ(label(1)->getColor(), (ccColor3B{166, 166, 166}));
    EXPECT_EQ(text(label(2)), "Ice") << "offered for choice";
    EXPECT_TRUE(panel->getSkillButton(2)->isVisible());
    EXPECT_FALSE(panel->getSkillButton(3)->isVisible());
    EXPECT_FALSE(panel->getSkillNone()->isVisible());
    panel->pressedLeaderTokusei(nullptr);
    EXPECT_FALSE(panel->getSkillGroup()->isVisible());
    EXPECT_TRUE(panel->getLeaderSkillGroup()->isVisible());
    panel->pressedTokugi(nullptr);
    EXPECT_TRUE(panel->getSkillGroup()->isVisible());
    panel->removeFromParent();

    CCBScenePartsStepUp* empty = openPanel(base, material);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->getSkillNone()->isVisible());
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(empty->getSkillButton(i)->isVisible()) << i;
    }
    EXPECT_EQ(CCBScenePartsStepUp::createIconSprite(kSlime), nullptr) << "no picture";
}

} // namespace
} // namespace ccb_test

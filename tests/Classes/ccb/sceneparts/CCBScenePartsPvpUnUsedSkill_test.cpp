// The PvP party editor's two choosers: the tactic buttons with their labels and the guard
// against a second finger, and the unused-skill toggles with the mask they read back.

#include <gtest/gtest.h>

#include <vector>

#include "Classes/ccb/WidgetTest.h"
#include "ccb/sceneparts/CCBScenePartsPvpTacticsChange.h"
#include "ccb/sceneparts/CCBScenePartsPvpUnUsedSkill.h"
#include "engine/core/CCTouchInput.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "sprite/CCSpritePvpSkillButton.h"
#include "support/TestPress.h"

using namespace engine;

namespace ccb_test {
namespace {

const char* const kTactics[] = {"Vehemo", "Steado", "Guardo", "Nomago"};
const int kSkillA = 101010001;
const int kSkillB = 101010002;
const int kCloseTag = 99;

// Hears the choosers' reports.
class Owner : public CCObject {
public:
    void heard(CCObject* sender) { senders.push_back(sender); }
    std::vector<CCObject*> senders;
};

bool isYellow(CCLabelBMFont* label)
{
    const ccColor3B c = label->getColor();
    return c.r == 255 && c.g == 255 && c.b == 0;
}

class PvpChoosersTest : public WidgetTest {
protected:
    PvpChoosersTest()
    {
        loadMaster("{\"character\": {\"monster_data\": {}, \"power_up_data\": {}, \"skill_data\": {\"" +
                   std::to_string(kSkillA) + "\": {\"skill_name\": \"Fire\", \"bg_color\": 23}, \"" +
                   std::to_string(kSkillB) + "\": {\"skill_name\": \"Ice\", \"bg_color\": 23}}}}");
    }
    CCBScenePartsPvpTacticsChange* readTactics()
    {
        auto* chooser = readWidget<CCBScenePartsPvpTacticsChange>("CCBScenePartsPvpTacticsChange", [](SceneFileWriter& f) {
            for (int i = 0; i < 4; ++i) {
                f.root().add(SceneNode("CCControlButton")
                                 .member(kSceneTargetDocumentRoot, std::string("_btn_") + kTactics[i])
                                 .set("position", SceneValue::position(60.f + 60.f * i, 100))
                                 .set("preferedSize", SceneValue::size(50, 40))
                                 .set("title|1", SceneValue::string(kTactics[i]))
                                 .set("ccControl", SceneValue::blockCCControl("pressed:", kSceneTargetDocumentRoot, 32)));
                f.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, std::string("_txt_") + kTactics[i]));
            }
        });
        if (chooser) {
            chooser->setTarget(&owner, menu_selector(Owner::heard));
        }
        return chooser;
    }
    CCBScenePartsPvpUnUsedSkill* readSkills()
    {
        auto* chooser = readWidget<CCBScenePartsPvpUnUsedSkill>("CCBScenePartsPvpUnUsedSkill", [](SceneFileWriter& f) {
            for (const char* name : {"_skillbtn00", "_skillbtn01", "_skillbtn02", "_skillbtn03"}) {
                f.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, name));
            }
            f.root().add(SceneNode("CCControlButton")
                             .set("tag", SceneValue::integer(kCloseTag))
                             .set("position", SceneValue::position(160, 250))
                             .set("preferedSize", SceneValue::size(80, 40))
                             .set("title|1", SceneValue::string("close"))
                             .set("ccControl", SceneValue::blockCCControl("pressed;", kSceneTargetDocumentRoot, 32)));
        });
        if (chooser) {
            chooser->setTarget(&owner, menu_selector(Owner::heard));
        }
        return chooser;
    }
    Owner owner;
};

TEST_F(PvpChoosersTest, EachTacticButtonReportsItsTacticAndAnyOtherSenderIsManual)
{
    CCBScenePartsPvpTacticsChange* chooser = readTactics();
    ASSERT_NE(chooser, nullptr);
    for (int tactic = 0; tactic < 4; ++tactic) {
        owner.senders.clear();
        testing_support::press(chooser->getStrategyButtonPtr(tactic));
        ASSERT_EQ(owner.senders.size(), 1u) << kTactics[tactic];
        EXPECT_EQ(chooser->getPersonalAI(owner.senders[0]), tactic);
    }
    CCNode* stranger = CCNode::create();
    EXPECT_EQ(chooser->getPersonalAI(stranger), 5);
    EXPECT_EQ(chooser->getPersonalAI(nullptr), 5);
    EXPECT_EQ(chooser->getStrategyButtonPtr(4), nullptr);
    EXPECT_EQ(chooser->getStrategyLabelPtr(-1), nullptr);
}

TEST_F(PvpChoosersTest, TheSelectedTacticsLabelIsYellowAndManualLeavesAllWhite)
{
    CCBScenePartsPvpTacticsChange* chooser = readTactics();
    ASSERT_NE(chooser, nullptr);
    chooser->setSelectedButton(2);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(isYellow(chooser->getStrategyLabelPtr(i)), i == 2) << kTactics[i];
    }
    chooser->setSelectedButton(5);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(isYellow(chooser->getStrategyLabelPtr(i))) << kTactics[i];
        EXPECT_TRUE(chooser->getStrategyButtonPtr(i)->isEnabled());
    }
    chooser->setEnabled(false);
    EXPECT_FALSE(chooser->getStrategyButtonPtr(0)->isEnabled());
}

TEST_F(PvpChoosersTest, ASecondFingerDisablesTheButtonsUntilTheFirstLifts)
{
    CCBScenePartsPvpTacticsChange* chooser = readTactics();
    ASSERT_NE(chooser, nullptr);
    chooser->setVisible(true);
    TouchInput::began(1, CCPoint(10, 400));
    TouchInput::began(2, CCPoint(20, 400));
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(chooser->getStrategyButtonPtr(i)->isEnabled()) << kTactics[i];
    }
    TouchInput::ended(2, CCPoint(20, 400));
    EXPECT_FALSE(chooser->getStrategyButtonPtr(0)->isEnabled()) << "the second finger is not the chooser's";
    TouchInput::ended(1, CCPoint(10, 400));
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(chooser->getStrategyButtonPtr(i)->isEnabled()) << kTactics[i];
    }
    owner.senders.clear();
    testing_support::press(chooser->getStrategyButtonPtr(3));
    EXPECT_EQ(owner.senders.size(), 1u);
}

TEST_F(PvpChoosersTest, TheMaskHasBitsOnlyForSlotsWithSkills)
{
    CCBScenePartsPvpUnUsedSkill* chooser = readSkills();
    ASSERT_NE(chooser, nullptr);
    const int skills[4] = {kSkillA, 0, kSkillB, 0};
    chooser->refresh(skills, 0xF);
    EXPECT_EQ(chooser->getHolder(1)->getChildrenCount(), 0u);
    EXPECT_EQ(chooser->getHolder(3)->getChildrenCount(), 0u);
    EXPECT_EQ(chooser->getUnUsedSkillBit(), 0x5) << "bits of empty slots read back as 0";
    chooser->getSkillButton(0)->setUnused(false);
    EXPECT_EQ(chooser->getUnUsedSkillBit(), 0x4);
    chooser->getSkillButton(2)->setUnused(false);
    EXPECT_EQ(chooser->getUnUsedSkillBit(), 0);
}

TEST_F(PvpChoosersTest, ReopeningForAnotherMemberReusesTheButtonsAndEmptiesFreedHolders)
{
    CCBScenePartsPvpUnUsedSkill* chooser = readSkills();
    ASSERT_NE(chooser, nullptr);
    const int first[4] = {kSkillA, kSkillB, kSkillA, 0};
    chooser->refresh(first, 0x2);
    CCSpritePvpSkillButton* kept = chooser->getSkillButton(0);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(chooser->getUnUsedSkillBit(), 0x2);

    const int second[4] = {kSkillB, 0, kSkillA, kSkillB};
    chooser->refresh(second, 0x9);
    EXPECT_EQ(chooser->getSkillButton(0), kept);
    EXPECT_EQ(chooser->getHolder(0)->getChildrenCount(), 1u);
    EXPECT_EQ(chooser->getSkillButton(1), nullptr);
    EXPECT_EQ(chooser->getHolder(1)->getChildrenCount(), 0u);
    EXPECT_EQ(chooser->getUnUsedSkillBit(), 0x9);
    EXPECT_EQ(chooser->getSkillButton(3)->getTag(), CCBScenePartsPvpUnUsedSkill::kButtonTag);
}

TEST_F(PvpChoosersTest, TheClosingControlReportsToTheOwner)
{
    CCBScenePartsPvpUnUsedSkill* chooser = readSkills();
    ASSERT_NE(chooser, nullptr);
    testing_support::press(chooser->getChildByTag(kCloseTag));
    ASSERT_EQ(owner.senders.size(), 1u);
    chooser->setTarget(nullptr, nullptr);
    testing_support::press(chooser->getChildByTag(kCloseTag));
    EXPECT_EQ(owner.senders.size(), 1u);
}

} // namespace
} // namespace ccb_test

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/CriticalEffect.h"
#include "battle/EffectMotionEndedDelegate.h"
#include "battle/PopupWindow.h"
#include "battle/SkillEffect.h"
#include "battle/ToolEffect.h"
#include "support/TestHost.h"

namespace {

struct Ends : EffectMotionEndedDelegate {
    std::vector<std::string> heard;
    void skillEffectEnded() override { heard.push_back("skill"); }
    void toolEffectEnded() override { heard.push_back("tool"); }
};

class EffectNodes : public ::testing::Test {
protected:
    EffectNodes()
    {
        root = engine::CCNode::create();
        root->retain();
        root->setRunningStandalone(true);
    }
    ~EffectNodes() override
    {
        root->removeAllChildren();
        root->setRunningStandalone(false);
        root->release();
    }
    void wait(float seconds) { host.advance(seconds); }

    testing_support::TestHost host;
    engine::CCNode* root = nullptr;
    Ends ends;
};

TEST_F(EffectNodes, EffectsReportTheirEndOnTickedTime)
{
    SkillEffect* skill = SkillEffect::create();
    ToolEffect* tool = ToolEffect::create();
    SkillEffect* priest = SkillEffect::create();
    SkillEffect* silent = SkillEffect::create();
    for (engine::CCNode* n : std::vector<engine::CCNode*>{skill, tool, priest, silent}) {
        root->addChild(n, 1, 50000);
    }
    skill->execMotion(21, "se_00001", &ends);
    tool->execMotion(4, "", &ends);
    priest->execMotionPriest(&ends);
    silent->execMotion(3, "", nullptr);
    EXPECT_EQ(skill->getEffectId(), 21);
    EXPECT_NE(priest->getChildByTag(10), nullptr);
    wait(EffectNode::kEffectTime / 2);
    EXPECT_TRUE(ends.heard.empty());
    EXPECT_TRUE(silent->isPlaying());
    wait(EffectNode::kEffectTime);
    EXPECT_EQ(ends.heard, (std::vector<std::string>{"skill", "tool", "skill"}));
    EXPECT_FALSE(silent->isPlaying());
}

TEST_F(EffectNodes, CriticalEffectAndNumberPopupShowThenHide)
{
    CriticalEffect* critical = CriticalEffect::create();
    root->addChild(critical);
    EXPECT_FALSE(critical->isVisible());
    critical->doEffect(true);
    EXPECT_TRUE(critical->isVisible());
    EXPECT_TRUE(critical->getOwnSide());

    PopupWindow* popup = PopupWindow::create();
    popup->initialize(true, false, false, true, root, 3000, nullptr);
    EXPECT_EQ(root->getChildByTag(3000), popup);
    popup->fadeIn(42, engine::CCPoint(3.f, 4.f), false);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->getAmount(), 42);
    EXPECT_TRUE(popup->isHeal());
    wait(PopupWindow::kShowTime + 0.1f);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_FALSE(critical->isVisible());
}

} // namespace

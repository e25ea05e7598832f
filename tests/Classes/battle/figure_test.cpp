// The battle figure: motions run the timelines of the figure's scene file, touches on a
// touchable figure reach its delegate, and a member's tactic button calls the scene back.

#include <gtest/gtest.h>

#include "battle/BattleCharacter.h"
#include "battle/BattleCharacterAnim.h"
#include "battle/BattleCharacterDelegate.h"
#include "battle/CharacterTouchDelegate.h"
#include "engine/ccb/SceneFileWriter.h"
#include "engine/extensions/CCControlButton.h"
#include "support/TestPress.h"
#include "BattleTest.h"

namespace {

using namespace testing_support;

struct Motions : BattleCharacterDelegate {
    std::vector<int> ended;
    void motionEnded(int motion) override { ended.push_back(motion); }
    void hitEffectEnded() override {}
    void missEffectEnded() override {}
};

struct Touches : CharacterTouchDelegate {
    std::vector<engine::CCNode*> touched;
    void characterTouchEnded(engine::CCNode* c) override { touched.push_back(c); }
};

struct TacticScene : engine::CCObject {
    std::vector<engine::CCObject*> pressed;
    void strategyCallback(engine::CCObject* member) { pressed.push_back(member); }
};

class BattleFigure : public BattleTest {
protected:
    // The hero's figure file with an attack of 1.2 s and a wait of 0.4 s.
    void writeFigure()
    {
        engine::SceneFileWriter w("CCNode");
        w.addSequence("attack1", 1.2f);
        w.addSequence("wait", 0.4f);
        std::vector<unsigned char> bytes = w.bytes();
        res.write("interface/monster/CCB_MS_100000001.ccbi", std::string(bytes.begin(), bytes.end()));
    }
    BattleCharacterAnim* figure(int kind, bool touchable)
    {
        BattleCharacterAnim* anim = BattleCharacterAnim::create();
        anim->initialize(kind, touchable);
        anim->setContentSize(engine::CCSize(100.f, 100.f));
        anim->setPosition(engine::CCPoint(200.f, 200.f));
        root->addChild(anim);
        return anim;
    }
};

TEST_F(BattleFigure, MotionsEndWithTheirTimelines)
{
    writeFigure();
    Motions heard;
    BattleCharacterAnim* anim = figure(kHero, false);
    ASSERT_NE(anim->getBody(), nullptr);
    anim->execMotion(1, &heard);
    tickFor(0.8f);  // a fixed attack would have ended
    EXPECT_TRUE(heard.ended.empty());
    tickFor(0.6f);
    EXPECT_EQ(heard.ended, std::vector<int>{1});

    anim->execMotion(5, &heard);  // no "escape" timeline: its fixed time
    tickFor(0.6f);
    EXPECT_EQ(heard.ended, (std::vector<int>{1, 5}));

    anim->execMotion(0, &heard);
    anim->stopMotion();  // stopped: no end is heard
    tickFor(1.f);
    EXPECT_EQ(heard.ended, (std::vector<int>{1, 5}));

    BattleCharacterAnim* plain = figure(kGoblin, false);  // no file
    EXPECT_EQ(plain->getBody(), nullptr);
    plain->execMotion(1, &heard);
    tickFor(0.6f);
    EXPECT_EQ(heard.ended, (std::vector<int>{1, 5, 1}));
}

TEST_F(BattleFigure, TouchesReachTheDelegateOfATouchableFigure)
{
    Touches touches;
    BattleCharacterAnim* anim = figure(kGoblin, true);
    anim->setTouchDelegate(&touches);
    BattleCharacterAnim* still = figure(kHero, false);
    still->setPosition(engine::CCPoint(600.f, 200.f));
    still->setTouchDelegate(&touches);
    press(still);
    EXPECT_TRUE(touches.touched.empty());
    press(anim);
    EXPECT_EQ(touches.touched, std::vector<engine::CCNode*>{anim});

    // Set through the combatant, the combatant is reported.
    BattleCharacter* enemyOne = BattleCharacter::create();
    enemyOne->initialize(kGoblin, 5, false, false, false, 1, 0.f, 0.f, 11, 0);
    root->addChild(enemyOne);
    enemyOne->getAnim()->setContentSize(engine::CCSize(80.f, 80.f));
    enemyOne->setPosition(engine::CCPoint(400.f, 100.f));
    enemyOne->setTouchDelegate(&touches);
    press(enemyOne->getAnim());
    EXPECT_EQ(touches.touched.back(), enemyOne);
    enemyOne->releaseDelegate();
    press(enemyOne->getAnim());
    EXPECT_EQ(touches.touched.size(), 2u);

    anim->removeFromParent();  // off the scene: unregistered
    press(anim);
    EXPECT_EQ(touches.touched.size(), 2u);
}

TEST_F(BattleFigure, TacticButtonCallsTheSceneWithTheMember)
{
    TacticScene scene;
    BattleCharacter* hero = BattleCharacter::create();
    hero->initialize(1, 1, true, false, false, 0, 0.f, 0.f, 0, 0);
    root->addChild(hero);
    engine::CCControlButton* button = engine::CCControlButton::create();
    button->setContentSize(engine::CCSize(50.f, 25.f));
    button->setPosition(engine::CCPoint(100.f, 40.f));
    root->addChild(button);
    hero->addStrategyButton(button, &scene, static_cast<engine::SEL_CallFuncO>(&TacticScene::strategyCallback));
    EXPECT_EQ(hero->getStrategyButton(), button);
    press(button);
    EXPECT_EQ(scene.pressed, std::vector<engine::CCObject*>{hero});
    hero->setVisibleStrategyButton(false);
    EXPECT_FALSE(button->isVisible());
}

TEST_F(BattleFigure, PvpMemberTakesItsRecordSideAndTactic)
{
    Touches touches;
    savemonsterdata member;
    member.init();
    member.serialid = kGoblin;
    member.name = "Rival";
    member.now_hp = 40;
    BattleCharacter* rival = BattleCharacter::create();
    rival->setPartyIndex(3);
    rival->initializePvp(member, false, 2, 1, false);
    root->addChild(rival);
    EXPECT_EQ(rival->getParam().name, "Rival");
    EXPECT_FALSE(rival->getIsFriend());
    EXPECT_EQ(rival->getPartyIndex(), 3);
    EXPECT_EQ(rival->getPersonalAI(), 2);
    EXPECT_EQ(rival->getUnusedSkill(), 1);
    ASSERT_NE(rival->getAnim(), nullptr);
    EXPECT_EQ(rival->getAnim()->getFileName(), "interface/monster/CCB_MS_200000001.ccbi");
    // A rival's figure answers touches; an own member's does not.
    rival->getAnim()->setContentSize(engine::CCSize(80.f, 80.f));
    rival->setTouchDelegate(&touches);
    press(rival->getAnim());
    EXPECT_EQ(touches.touched, std::vector<engine::CCNode*>{rival});
    BattleCharacter* own = BattleCharacter::create();
    own->initializePvp(member, true, 0, 0, false);
    own->setPosition(engine::CCPoint(500.f, 500.f));
    root->addChild(own);
    own->getAnim()->setContentSize(engine::CCSize(80.f, 80.f));
    own->setTouchDelegate(&touches);
    press(own->getAnim());
    EXPECT_EQ(touches.touched.size(), 1u);
    // The rival stands on the field; the own side is shown by its icons and gauges.
    EXPECT_TRUE(rival->getAnim()->isVisible());
    EXPECT_FALSE(own->getAnim()->isVisible());
}

} // namespace

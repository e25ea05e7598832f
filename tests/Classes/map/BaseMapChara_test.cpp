// Map characters: facing from movement, the trail, the sheet's rows, the motion states with
// the visible flag and the damage flash on ticked time.

#include <gtest/gtest.h>

#include "ccb/obj/CCBQuestMapMonster.h"
#include "engine/sprites/CCSprite.h"
#include "engine/sprites/CCSpriteBatchNode.h"
#include "map/BaseMapChara.h"
#include "support/GameDataTest.h"
#include "support/TestImages.h"

namespace {

using testing_support::GameDataTest;

const float kCell = 32.f;

class BaseMapCharaTest : public GameDataTest {
protected:
    void SetUp() override { res.write("sheet.png", testing_support::pngBytes(128, 320)); }

    // A character on a running scene.
    BaseMapChara* onStage(BaseMapChara* chara)
    {
        engine::CCScene* scene = engine::CCScene::create();
        scene->addChild(chara);
        host.runScene(scene);
        return chara;
    }
    static BaseMapChara* widgetChara()
    {
        BaseMapChara* chara = BaseMapChara::create();
        chara->initialize(100000001, X_Y_SCALE{0.f, 0.f, 1.f});
        return chara;
    }
    BaseMapChara* sheetChara()
    {
        BaseMapChara* chara = BaseMapChara::create();
        chara->initialize(engine::CCSpriteBatchNode::create("sheet.png"), kCell, X_Y_SCALE{10.f, 20.f, 2.f});
        return onStage(chara);
    }
};

TEST_F(BaseMapCharaTest, FacingFollowsTheLargerAxisOfTheMove)
{
    struct Case {
        float dx, dy;
        int facing;
    };
    const Case cases[] = {{3, -3, 4}, {4, -3, 2}, {-5, 1, 6}, {0, 2, 0}, {-2, 2, 0}};
    for (const Case& c : cases) {
        BaseMapChara* chara = widgetChara();
        chara->setCharaPos(engine::CCPoint(c.dx, c.dy));
        chara->update(0.f);
        EXPECT_EQ(chara->getNowPattern(), c.facing) << c.dx << "," << c.dy;
        EXPECT_EQ(chara->getPrevPattern(), 8);
        // Standing still keeps the facing and the trail.
        chara->update(0.f);
        EXPECT_EQ(chara->getNowPattern(), c.facing);
        EXPECT_EQ(chara->getTrail().size(), 1u);
    }
}

TEST_F(BaseMapCharaTest, TrailKeepsTheLastTwentyPositions)
{
    BaseMapChara* chara = widgetChara();
    for (int i = 1; i <= 21; ++i) {
        chara->setCharaPos(engine::CCPoint(static_cast<float>(i), 0.f));
        chara->update(0.f);
    }
    ASSERT_EQ(chara->getTrail().size(), 20u);
    EXPECT_EQ(chara->getTrail().front().x, 2.f);
    EXPECT_EQ(chara->getTrail().back().x, 21.f);

    BaseMapChara* coffin = BaseMapChara::create();
    coffin->initializeCoffin(X_Y_SCALE{});
    coffin->setAutoDirectionChange(true);
    coffin->setCharaPos(engine::CCPoint(5.f, 0.f));
    coffin->update(0.f);
    EXPECT_TRUE(coffin->getTrail().empty());  // no trail for a coffin
}

TEST_F(BaseMapCharaTest, SheetRowsAndMirroring)
{
    BaseMapChara* chara = sheetChara();
    engine::CCSprite* sprite = chara->getCharaSprite();
    EXPECT_EQ(sprite->getScale(), 2.f);
    EXPECT_EQ(sprite->getPosition().x, 10.f);
    chara->setMotionState(6);  // a state that leaves the animation alone
    struct Case {
        int facing;
        bool walking;
        float row;
        bool mirrored;
    };
    const Case cases[] = {{5, false, 3, true}, {5, true, 8, true}, {2, false, 2, false}, {7, true, 6, true},
                          {8, false, 4, false}, {8, true, 4, false}, {0, true, 5, false}};
    for (const Case& c : cases) {
        if (c.walking) {
            chara->moveImage(sprite, c.facing);
        } else {
            chara->waitImage(sprite, c.facing);
        }
        host.tick(1);
        EXPECT_EQ(sprite->getTextureRect().origin.y, c.row * kCell) << c.facing << " " << c.walking;
        EXPECT_EQ(sprite->getTextureRect().size.width, kCell);
        EXPECT_EQ(sprite->isFlipX(), c.mirrored) << c.facing;
        EXPECT_EQ(sprite->getAnchorPoint().y, 0.f);
    }
}

TEST_F(BaseMapCharaTest, WidgetLookAndTheVisibleFlag)
{
    BaseMapChara* chara = widgetChara();
    CCBQuestMapMonster* widget = chara->getCharaWidget();
    EXPECT_TRUE(chara->getAutoDirectionChange());
    EXPECT_EQ(widget->getRunningAnimation(), "wait_down");
    for (int facing : {1, 3, 5, 7}) {
        chara->waitImage(facing);
        chara->moveImage(facing);
        EXPECT_EQ(widget->getRunningAnimation(), "wait_down") << facing;
    }
    chara->moveImage(6);
    EXPECT_EQ(widget->getRunningAnimation(), "move_left");

    chara->setCharaVisible(false);
    chara->setCharaPos(engine::CCPoint(5.f, 0.f));
    chara->setMotionState(3);
    chara->waitImage(4);
    for (int i = 0; i < 3; ++i) {
        chara->update(0.f);
        EXPECT_EQ(widget->getRunningAnimation(), "wait_down");
    }
    EXPECT_EQ(chara->getMotionState(), 4);
    chara->setMotionState(0);
    chara->update(0.f);
    EXPECT_FALSE(widget->isVisible());  // state 0 shows the look only while the flag is on

    chara->setCharaVisible(true);
    chara->setMotionState(3);
    chara->update(0.f);
    EXPECT_EQ(widget->getRunningAnimation(), "move_right");
}

TEST_F(BaseMapCharaTest, DamageFlashRestartsWhenCalledAgain)
{
    BaseMapChara* chara = sheetChara();
    engine::CCSprite* sprite = chara->getCharaSprite();
    chara->doDamageFlash();
    host.advance(0.1f);
    EXPECT_EQ(sprite->getColor().g, 0);  // red
    host.advance(0.1f);
    EXPECT_EQ(sprite->getColor().g, 255);
    chara->doDamageFlash();
    host.advance(0.14f);  // the first flash would be over by now
    EXPECT_EQ(sprite->getColor().g, 0);
    host.advance(0.3f);
    EXPECT_EQ(sprite->getColor().r, 255);
    EXPECT_EQ(sprite->getColor().g, 255);
}

} // namespace

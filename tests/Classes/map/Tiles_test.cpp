// The tile family: the class of an image id, placement in the room's cells, the sheets of the
// animated tiles and their motions.

#include <gtest/gtest.h>

#include "engine/core/CCDirector.h"
#include "engine/core/CCEGLView.h"
#include "engine/core/CCScene.h"
#include "engine/sprites/CCSpriteFrameCache.h"
#include "engine/sprites/CCSprite.h"
#include "engine/sprites/CCSpriteBatchNode.h"
#include "map/AnimTile.h"
#include "map/EffTile.h"
#include "map/MovableFloorSprite.h"
#include "map/NormalTile.h"
#include "support/GameDataTest.h"
#include "support/TestImages.h"

namespace {

using testing_support::SheetFrame;

class TilesTest : public testing_support::GameDataTest {
protected:
    void SetUp() override
    {
        res.write("images/quest/map/mc1.png", testing_support::pngBytes(16, 16));
        map = engine::CCNode::create();
        layer = engine::CCNode::create();
        map->addChild(layer);
        room = engine::CCSprite::create();
        room->setContentSize(engine::CCSize(320, 320));
        room->setPosition(engine::CCPoint(160, 200));
        layer->addChild(room);
        engine::CCScene* scene = engine::CCScene::create();
        scene->addChild(map);
        host.runScene(scene);
    }
    // A sheet of the image id with frames 01 to n.
    void writeSheet(int imageId, int frames)
    {
        std::vector<int> numbers;
        for (int n = 1; n <= frames; ++n) {
            numbers.push_back(n);
        }
        writeSheet(imageId, numbers);
    }
    // A sheet with the frames of those numbers.
    void writeSheet(int imageId, const std::vector<int>& numbers)
    {
        std::string base = "images/quest/map/mc" + std::to_string(imageId);
        std::vector<SheetFrame> list;
        for (int n : numbers) {
            char name[32];
            std::snprintf(name, sizeof name, "mc%d_%02d.png", imageId, n);
            list.emplace_back(name, engine::CCRect(16.f * (n - 1), 0, 16, 16));
        }
        res.write(base + ".plist", testing_support::sheetPlist(list));
        res.write(base + ".png", testing_support::pngBytes(16 * 20, 16));
    }
    static MAP_ROOM_TILE record(int tileIndex, int imageId, int z = 3)
    {
        return MAP_ROOM_TILE{7, 1, tileIndex, imageId, 0, z, 0};
    }

    engine::CCNode* map = nullptr;
    engine::CCNode* layer = nullptr;
    engine::CCSprite* room = nullptr;
};

TEST_F(TilesTest, TheClassFollowsTheImageId)
{
    struct Case {
        int id;
        BaseTile::Kind kind;
    } cases[] = {
        {90621008, BaseTile::kMovableFloor}, {90621009, BaseTile::kStill},       {90621000, BaseTile::kStill},
        {90721041, BaseTile::kDamageFloor},  {90721042, BaseTile::kStill},       {90821049, BaseTile::kDamageFloor},
        {90821040, BaseTile::kStill},     {59999999, BaseTile::kStill},       {60040000, BaseTile::kEffect},
        {60030000, BaseTile::kAnimated},     {59940000, BaseTile::kStill},       {90731000, BaseTile::kAnimated},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BaseTile::kindOfImageId(c.id), c.kind) << c.id;
    }
}

TEST_F(TilesTest, StillTilesSitInTheirCellOnTheRoomsParent)
{
    engine::CCSpriteBatchNode* batch = engine::CCSpriteBatchNode::create("images/quest/map/mc1.png");
    NormalTile* normal = NormalTile::create();
    normal->initialize(room, batch, record(20, 1), engine::CCSize(), 0);
    MovableFloorSprite* floor = MovableFloorSprite::create();
    floor->initialize(room, batch, record(21, 1, 5), engine::CCSize(), 4);
    // Room centred on (160, 200): its left edge is 0 and its bottom 40.
    ASSERT_NE(normal->getSprite(), nullptr);
    EXPECT_EQ(normal->getSprite()->getParent(), layer);
    EXPECT_EQ(normal->getSprite()->getZOrder(), 3);
    EXPECT_FLOAT_EQ(normal->getSprite()->getPosition().x, 16.f * 19);  // tile 20: column 19 of row 0
    EXPECT_FLOAT_EQ(normal->getSprite()->getPosition().y, 40.f + 320.f);
    EXPECT_FLOAT_EQ(floor->getSprite()->getPosition().x, 8.f);  // tile 21: column 0 of row 1, centred
    EXPECT_FLOAT_EQ(floor->getSprite()->getPosition().y, 40.f + 16.f * 19 - 8.f);
    normal->setVisible(false);
    EXPECT_FALSE(normal->getSprite()->isVisible());

    NormalTile* bare = NormalTile::create();
    bare->initialize(room, nullptr, record(1, 1), engine::CCSize(), 0);
    EXPECT_EQ(bare->getSprite(), nullptr);
    EXPECT_EQ(bare->getImageId(), 1);
}

TEST_F(TilesTest, AnAnimatedTileCountsFramesUpToTheFirstGapAndPlaysItsMotions)
{
    writeSheet(60030001, 4);
    AnimTile* tile = AnimTile::create();
    room->addChild(tile);  // the room keeps its tiles
    tile->initialize(room, record(1, 60030001, 2), engine::CCSize());
    ASSERT_NE(tile->getSprite(), nullptr);
    EXPECT_EQ(tile->getSprite()->getParent()->getParent(), layer);
    EXPECT_EQ(tile->getSprite()->getParent()->getZOrder(), 2);
    EXPECT_EQ(tile->getFrameCount(), 4);
    EXPECT_EQ(tile->getBackwardFrameCount(), 3);
    EXPECT_EQ(tile->getMotion(), -1);

    tile->resumeAnim();  // no motion 1 yet: nothing
    EXPECT_FALSE(tile->isLooping());
    tile->playMotion(1);
    EXPECT_TRUE(tile->isLooping());
    host.advance(0.25f);
    engine::CCSpriteFrame* third = engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("mc60030001_03.png");
    ASSERT_TRUE(tile->getSprite()->isFrameDisplayed(third));
    tile->playMotion(1);  // already looping: not restarted
    host.advance(0.02f);
    EXPECT_TRUE(tile->getSprite()->isFrameDisplayed(third));
    tile->playMotion(3);
    EXPECT_FALSE(tile->isLooping());
    tile->resumeAnim();  // the last motion is 3
    EXPECT_FALSE(tile->isLooping());
    tile->playMotion(1);
    tile->getSprite()->pauseSchedulerAndActions();
    tile->resumeAnim();
    EXPECT_TRUE(tile->isLooping());
    EXPECT_FALSE(tile->getSprite()->isSchedulerAndActionsPaused());
}

TEST_F(TilesTest, FramesRunToTheFirstGapAndAOneFrameSheetHasAnEmptyBackwardRun)
{
    struct Case {
        int imageId;
        std::vector<int> frames;
        int count, backward;
    };
    const Case cases[] = {
        {60030002, {1}, 1, 0},
        {60030003, {1, 2, 4, 5}, 2, 1},  // 04 and 05 lie beyond the gap
        {60030004, {2, 3}, 0, 0},        // no first frame
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.imageId);
        writeSheet(c.imageId, c.frames);
        AnimTile* tile = AnimTile::create();
        room->addChild(tile);  // the room keeps its tiles
        tile->initialize(room, record(1, c.imageId), engine::CCSize());
        EXPECT_EQ(tile->getFrameCount(), c.count);
        EXPECT_EQ(tile->getBackwardFrameCount(), c.backward);
        tile->playMotion(2);
        host.advance(0.5f);
        EXPECT_FALSE(tile->isLooping());
        tile->playMotion(1);
        host.advance(0.5f);
    }
}

TEST_F(TilesTest, AnEffectTileWaitsHiddenOnTheMapLayerUntilItsFirstMotion)
{
    writeSheet(60040001, 3);
    EffTile* tile = EffTile::create();
    room->addChild(tile);
    tile->initialize(room, record(21, 60040001, 4), engine::CCSize());
    ASSERT_NE(tile->getSprite(), nullptr);
    EXPECT_FALSE(tile->getSprite()->isVisible());
    EXPECT_EQ(tile->getSprite()->getParent()->getParent(), map);
    EXPECT_EQ(tile->getSprite()->getParent()->getZOrder(), 1504);
    tile->playMotion(1, engine::CCPoint(10, 20));
    EXPECT_TRUE(tile->getSprite()->isVisible());
    EXPECT_FALSE(tile->isLooping());
    float shift = engine::CCDirector::sharedDirector()->getOpenGLView()->getDesignResolutionSize().height == 480.f ? 72.f : 0.f;
    EXPECT_FLOAT_EQ(tile->getSprite()->getPosition().x, 10.f);
    EXPECT_FLOAT_EQ(tile->getSprite()->getPosition().y, 20.f + 256.f + 16.f * 19 - shift);
}

} // namespace

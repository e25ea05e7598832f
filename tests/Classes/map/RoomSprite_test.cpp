// A room of the floor: tiles by class with one batch per image id, and the damage and moving
// floors under a point (window 320 x 480: the map is lifted by 70 points).

#include <gtest/gtest.h>

#include "engine/core/CCScene.h"
#include "engine/sprites/CCSpriteBatchNode.h"
#include "map/AnimTile.h"
#include "map/RoomSprite.h"
#include "support/GameDataTest.h"
#include "support/TestImages.h"

namespace {

class RoomSpriteTest : public testing_support::GameDataTest {
protected:
    void SetUp() override
    {
        for (int id : {1, 90721021, 90721041, 90721005, 90821049, 90621001}) {
            res.write("images/quest/map/mc" + std::to_string(id) + ".png", testing_support::pngBytes(16, 16));
        }
        layer = engine::CCNode::create();
        room = RoomSprite::create();
        room->setContentSize(engine::CCSize(320, 320));
        room->setPosition(engine::CCPoint(160, 200));
        layer->addChild(room);
    }
    static MAP_ROOM_TILE tile(int roomNo, int index, int imageId, int type = 0, int stage = 7)
    {
        return MAP_ROOM_TILE{stage, roomNo, index, imageId, type, 0, 0};
    }
    // The centre of a cell as the damage query reads it.
    static engine::CCPoint damagePoint(int index)
    {
        int column = (index - 1) % 20, row = (index - 1) / 20;
        return engine::CCPoint(16.f * column + 8, 493.f - (16.f * row + 8));
    }
    // The party's position over row 5 at column c as the moving-floor query reads it.
    static engine::CCPoint movePoint(int c) { return engine::CCPoint(16.f + 16.f * c, 402.f); }

    engine::CCNode* layer = nullptr;
    RoomSprite* room = nullptr;
};

TEST_F(RoomSpriteTest, TilesGoToTheirListsWithOneBatchPerImageIdOfTheFloor)
{
    std::vector<MAP_ROOM_TILE> tiles = {tile(2, 1, 90721021), tile(1, 1, 1), tile(1, 2, 1), tile(1, 3, 90621001),
                                        tile(1, 4, 90721041), tile(1, 5, 1, 0, 8)};
    room->initialize(tiles, 7, 1);
    EXPECT_EQ(room->getStillTiles().size(), 2u);
    EXPECT_EQ(room->getMovableTiles().size(), 1u);
    EXPECT_EQ(room->getDamageTiles().size(), 1u);  // room 2's floor is not this room's
    ASSERT_NE(room->batchOf(90721021), nullptr);   // but its image has a batch
    EXPECT_EQ(room->batchOf(90721021)->getParent(), layer);
    EXPECT_EQ(room->batchOf(1)->getCapacity(), 1u);
    room->setVisibleObj(1, false);
    for (BaseTile* t : room->getStillTiles()) {
        EXPECT_FALSE(t->getSprite()->isVisible());
    }
    EXPECT_TRUE(room->getMovableTiles()[0]->getSprite()->isVisible());
}

TEST_F(RoomSpriteTest, DamageFloorsAnswerTheirDamageAndKind)
{
    struct Case {
        int imageId;
        int kind;
    } cases[] = {{90721021, 3}, {90721041, 2}, {90721005, 1}, {90821049, 4}};
    for (const Case& c : cases) {
        std::vector<MAP_ROOM_TILE> tiles = {tile(1, 45, c.imageId, 12)};
        room->initialize(tiles, 7, 1);
        EXPECT_EQ(room->getDamage(tiles, {MAP_ROOM_TILE_INFO()}, damagePoint(45)), std::make_pair(12, c.kind)) << c.imageId;
        EXPECT_EQ(room->getDamage(tiles, {MAP_ROOM_TILE_INFO()}, damagePoint(46)), std::make_pair(0, 0));
        EXPECT_EQ(room->getDamage(tiles, {MAP_ROOM_TILE_INFO{2}}, damagePoint(45)), std::make_pair(0, 0));
    }
    // Left of the room the first damage record answers (0, 0), whatever follows.
    std::vector<MAP_ROOM_TILE> tiles = {tile(1, 1, 90721005, 5), tile(1, 41, 90721005, 9)};
    room->initialize(tiles, 7, 1);
    std::vector<MAP_ROOM_TILE_INFO> states(2);
    EXPECT_EQ(room->getDamage(tiles, states, engine::CCPoint(-20, damagePoint(41).y)), std::make_pair(0, 0));
}

TEST_F(RoomSpriteTest, MovingFloorsAnswerTheirDirectionAndThePendingChangeAppliesOnce)
{
    std::vector<MAP_ROOM_TILE> tiles = {tile(1, 101, 90621001, 4), tile(1, 103, 90621001, 4), tile(5, 103, 90621001, 2)};
    std::vector<MAP_ROOM_TILE_INFO> states(3);
    room->initialize(tiles, 7, 1);
    int pendingRoom = -1, pendingDirection = 0;
    EXPECT_EQ(room->getMoveDirection(tiles, states, movePoint(1), pendingRoom, pendingDirection), 7);
    EXPECT_EQ(room->getMoveDirection(tiles, states, movePoint(2), pendingRoom, pendingDirection), 4);
    EXPECT_EQ(room->getMoveDirection(tiles, states, movePoint(5), pendingRoom, pendingDirection), 0);
    states[1].flags = 0;
    EXPECT_EQ(room->getMoveDirection(tiles, states, movePoint(2), pendingRoom, pendingDirection), 0);

    pendingRoom = 5;
    pendingDirection = 3;
    room->getMoveDirection(tiles, states, movePoint(5), pendingRoom, pendingDirection);
    EXPECT_EQ(pendingRoom, -1);
    EXPECT_EQ(tiles[2].type, 3);
    EXPECT_EQ(tiles[0].type, 4);  // room 1 untouched
    tiles[2].type = 1;
    room->getMoveDirection(tiles, states, movePoint(5), pendingRoom, pendingDirection);
    EXPECT_EQ(tiles[2].type, 1);  // applied once
}

} // namespace

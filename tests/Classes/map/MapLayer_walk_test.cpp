// Walking the party with injected touches on ticked time: the axis lock, closed sides, the
// touch-up decision with flicks, slide tiles, the glide's 8-point steps and the followers.

#include "Classes/map/MapLayerTest.h"

#include <algorithm>

#include "data/KvSaveDataManager.h"
#include "engine/core/CCTouchInput.h"
#include "map/RoomSprite.h"

namespace {

using engine::CCPoint;
using map_test::MapLayerTest;

const int kRight = MAP_DIRECTION_RIGHT;
const int kLeft = MAP_DIRECTION_LEFT;

class MapWalkTest : public MapLayerTest {
protected:
    // Three rooms in a row: 1 (the start) opens to the right as given, 2 both ways, 3 to the left.
    void walkingFloor(int startSides, const std::vector<MAP_ROOM_TILE>& tiles = {})
    {
        setFloor(3, {room(1, startSides, MapLayer::kStartRoomEvent), room(2, kLeft | kRight), room(3, kLeft)}, tiles);
        buildWalking();
    }
    CCPoint leader() const { return layer->getLeader()->getPosition(); }
};

TEST_F(MapWalkTest, ADragOfNinePointsLocksItsAxisEightLockNothing)
{
    walkingFloor(kRight);
    struct Case {
        float dx;
        int lock;
    } cases[] = {{-9.f, 2}, {-8.f, 0}};
    for (const Case& c : cases) {
        engine::TouchInput::began(1, CCPoint(200, 300));
        engine::TouchInput::moved(1, CCPoint(200 + c.dx, 302));
        EXPECT_EQ(layer->getAxisLock(), c.lock) << c.dx;
        engine::TouchInput::ended(1, CCPoint(200 + c.dx, 302));
        host.advance(0.5f);
    }
}

TEST_F(MapWalkTest, AClosedSideKeepsTheParty)
{
    walkingFloor(MAP_DIRECTION_DOWN);
    drag(CCPoint(200, 300), CCPoint(30, 300), 4, 0.4f);
    EXPECT_TRUE(leader().equals(layer->getLeaderHome()));
    EXPECT_TRUE(layer->getRoomLayer()->getPosition().equals(layer->getRoomLayerHome()));
    host.advance(0.5f);
    EXPECT_EQ(layer->getCurrentRoomNo(), 1);
    EXPECT_EQ(layer->getTouchStatus(), TOUCH_STATUS_IDLE);
    EXPECT_TRUE(leader().equals(CCPoint(160, 284)));
}

TEST_F(MapWalkTest, TouchUpGoesOnByHalfAWindowOrAFlick)
{
    struct Case {
        float from, to, seconds;
        bool reversedOption;
        int room;
        int facing;
    } cases[] = {
        {200, 100, 0.2f, false, 2, BASEMAPCHARA_ANIMPATTERN_RIGHT},  // 500 points a second
        {200, 100, 1.0f, false, 1, BASEMAPCHARA_ANIMPATTERN_LEFT},   // 100 a second: back home
        {200, 160, 0.1f, false, 2, BASEMAPCHARA_ANIMPATTERN_RIGHT},  // 40 points in 0.1 s
        {100, 140, 0.1f, true, 2, BASEMAPCHARA_ANIMPATTERN_RIGHT},   // reversed: a flick right goes right
        {100, 140, 0.1f, false, 1, BASEMAPCHARA_ANIMPATTERN_NONE},   // no left exit
    };
    for (const Case& c : cases) {
        KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().moveType = c.reversedOption;
        dungeon()->reset();
        dungeon()->setVariationId(map_test::kStage);
        walkingFloor(kRight);
        drag(CCPoint(c.from, 300), CCPoint(c.to, 300), 1, c.seconds);
        if (c.facing != BASEMAPCHARA_ANIMPATTERN_NONE) {
            EXPECT_EQ(layer->getLeader()->getNowPattern(), c.facing) << c.from << " " << c.seconds;
        }
        host.advance(0.6f);
        EXPECT_EQ(layer->getCurrentRoomNo(), c.room) << c.from << " " << c.seconds;
        EXPECT_FALSE(layer->isMoving());
        EXPECT_TRUE(leader().equals(layer->getLeaderHome()));
    }
}

TEST_F(MapWalkTest, EnteringARoomMarksItVisitedAndSavesIt)
{
    walkingFloor(kRight);
    drag(CCPoint(200, 300), CCPoint(20, 300), 4, 0.4f);
    host.advance(0.6f);
    EXPECT_EQ(layer->getCurrentRoomNo(), 2);
    EXPECT_TRUE(leader().equals(CCPoint(480, 284)));
    EXPECT_TRUE(layer->getCharaLayer()->getPosition().equals(CCPoint(-320, 128)));
    EXPECT_EQ(layer->getVisitedRooms(), (std::vector<int>{1, 2}));
    EXPECT_EQ(dungeon()->getMapRoomList()[1].state, 1);
    EXPECT_EQ(dungeon()->getNowRoomNo(), 2);
    EXPECT_TRUE(hasSideFile("D101.bin"));
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "se_00051"), sounds.end());
    // The followers trail 22 points apart on the row.
    const std::vector<BaseMapChara*>& followers = layer->getFollowers();
    ASSERT_EQ(followers.size(), 3u);
    for (size_t i = 0; i < followers.size(); ++i) {
        EXPECT_TRUE(followers[i]->getPosition().equals(leader() - CCPoint(22.f * (i + 1), 0))) << i;
    }
}

TEST_F(MapWalkTest, ASlideTileOnTheWayTakesTheParty)
{
    // Tile 193 (row 9, column 12) pushes down; the party walks right towards it.
    walkingFloor(kRight, {tile(1, 193, 90621001, 3)});
    engine::TouchInput::began(1, CCPoint(200, 300));
    host.tick(1, 0.1f);
    engine::TouchInput::moved(1, CCPoint(140, 300));
    EXPECT_TRUE(leader().equals(CCPoint(208, 284)));
    EXPECT_TRUE(layer->isSlideRunning());
    EXPECT_TRUE(layer->getRoomLayer()->getPosition().equals(layer->getRoomLayerHome()));
    engine::TouchInput::ended(1, CCPoint(140, 300));
    host.tick(1, 0.1f);
    EXPECT_TRUE(leader().equals(CCPoint(208, 276)));  // half a step down
    host.advance(0.3f);
    // Off the slide floor the party is put back on the room centre.
    EXPECT_TRUE(leader().equals(CCPoint(160, 284)));
    EXPECT_FALSE(layer->getIsAutoMoving());
    EXPECT_EQ(layer->getTouchStatus(), TOUCH_STATUS_ENDED);
}

TEST_F(MapWalkTest, AGlideIsCutIntoEightPointSteps)
{
    walkingFloor(kRight);
    layer->unscheduleUpdate();  // arrival stays visible
    struct Case {
        float way;
        float afterFirst;
    } cases[] = {{20.f, 10.f}, {6.f, 3.f}};
    for (const Case& c : cases) {
        CCPoint home = layer->getLeaderHome();
        CCPoint chara = layer->getCharaLayerHome();
        CCPoint rooms = layer->getRoomLayerHome();
        layer->moveToBothLayer(chara - CCPoint(c.way, 0), rooms - CCPoint(c.way, 0), home + CCPoint(c.way, 0),
                               MAP_DIRECTION_NONE, false, -1.f, false);
        host.tick(1, 0.1f);
        EXPECT_FLOAT_EQ(leader().x, home.x + c.afterFirst) << c.way;
        EXPECT_FLOAT_EQ(layer->getCharaLayer()->getPositionX(), chara.x - c.afterFirst) << c.way;
        EXPECT_TRUE(layer->isMoving());
        host.tick(1, 0.1f);
        EXPECT_TRUE(leader().equals(home + CCPoint(c.way, 0))) << c.way;
        EXPECT_TRUE(layer->getRoomLayer()->getPosition().equals(rooms - CCPoint(c.way, 0)));
        host.tick();
        EXPECT_TRUE(layer->isArrived());
        EXPECT_FALSE(layer->isRoomEndPending());
        EXPECT_FALSE(layer->isLeaderEndPending());
        EXPECT_FALSE(layer->isMoving());
    }
}

TEST_F(MapWalkTest, TheVerticalWalkGoesDownAndComesBackUp)
{
    // Room 2 below the start.
    setFloor(1, {room(1, MAP_DIRECTION_DOWN, MapLayer::kStartRoomEvent), room(2, MAP_DIRECTION_UP)});
    buildWalking();
    CCPoint home = layer->getRoomLayer()->getPosition();
    drag(CCPoint(160, 150), CCPoint(160, 450), 4, 0.4f);
    host.advance(0.8f);
    EXPECT_EQ(layer->getCurrentRoomNo(), 2);
    EXPECT_EQ(layer->getRoomLayer()->getPosition().x, home.x);
    EXPECT_GT(layer->getRoomLayer()->getPosition().y, home.y);
    EXPECT_EQ(layer->getLeader()->getNowPattern(), BASEMAPCHARA_ANIMPATTERN_DOWN);
    drag(CCPoint(160, 450), CCPoint(160, 150), 4, 0.4f);
    host.advance(0.8f);
    EXPECT_EQ(layer->getCurrentRoomNo(), 1);
    EXPECT_TRUE(layer->getRoomLayer()->getPosition().equals(home));
    EXPECT_EQ(layer->getVisitedRooms(), (std::vector<int>{1, 2}));
}

TEST_F(MapWalkTest, AnEvenDragPastFiftyPointsAcrossTurnsOntoTheRow)
{
    // Equal moves on both axes lock no axis: at home the drag is read as vertical, and once it
    // is more than 50 points across, the party glides home and its inertia carries it that way.
    struct Case {
        float by;
        float leaderShift;
    } cases[] = {{50.f, 0.f}, {60.f, 60.f}};
    for (const Case& c : cases) {
        walkingFloor(kRight);
        CCPoint home = layer->getLeaderHome();
        CCPoint rooms = layer->getRoomLayer()->getPosition();
        engine::TouchInput::began(1, CCPoint(200, 300));
        host.tick(1, 0.1f);
        engine::TouchInput::moved(1, CCPoint(200 - c.by, 300 - c.by));
        host.advance(0.3f);
        EXPECT_EQ(layer->getAxisLock(), 0) << c.by;
        EXPECT_TRUE(leader().equals(home + CCPoint(c.leaderShift, 0))) << c.by;
        EXPECT_TRUE(layer->getRoomLayer()->getPosition().equals(rooms - CCPoint(c.leaderShift, 0))) << c.by;
        engine::TouchInput::ended(1, CCPoint(200 - c.by, 300 - c.by));
        host.advance(0.5f);
    }
}

TEST_F(MapWalkTest, AGlideOntoASlideEntryHandsThePartyToTheSlideFloor)
{
    // Room 2's first column pushes right: the glide ends on that tile, not on the room's centre,
    // and the slide floor carries the leader on until it stands on no moving floor.
    walkingFloor(kRight, {tile(2, 181, 90621001, 2)});
    drag(CCPoint(250, 300), CCPoint(30, 300), 4, 0.4f);
    std::vector<float> xs;
    for (int i = 0; i < 60; ++i) {
        host.tick();
        if (xs.empty() || xs.back() != leader().x) {
            xs.push_back(leader().x);
        }
    }
    EXPECT_EQ(layer->getCurrentRoomNo(), 2);
    EXPECT_NE(std::find(xs.begin(), xs.end(), 336.f), xs.end());  // the entry tile
    EXPECT_FLOAT_EQ(xs.back(), 480.f);                            // then the room's centre
    EXPECT_FALSE(layer->getIsAutoMoving());
}

TEST_F(MapWalkTest, ASlideFloorAtTheRoomsEdgeCarriesThePartyIntoTheNextRoom)
{
    // The centre room of a 3 x 3 floor; the leader put on a moving floor at an edge that
    // pushes outwards (exits 5 to 8).
    struct Case {
        CCPoint at;
        int tileIndex;
        int type;
        int room;
    } cases[] = {{CCPoint(160, 428), 10, 1, 2},   // top row, up
                 {CCPoint(160, 108), 390, 3, 8},  // bottom row, down
                 {CCPoint(16, 284), 181, 4, 4},   // left column, left
                 {CCPoint(336, 284), 200, 2, 6}}; // right column, right
    for (const Case& c : cases) {
        std::vector<MAP_ROOM> rooms;
        for (int n = 1; n <= 9; ++n) {
            rooms.push_back(room(n, 15, n == 5 ? MapLayer::kStartRoomEvent : 0));
        }
        setFloor(3, rooms, {tile(5, c.tileIndex, 90621001, c.type)});
        buildWalking();
        CCPoint centre = layer->getLeaderHome();
        layer->getLeader()->setPosition(centre + (c.at - CCPoint(160, 284)));
        layer->moveCharactorForTile(false);
        host.advance(0.5f);
        EXPECT_EQ(layer->getCurrentRoomNo(), c.room) << c.tileIndex;
        EXPECT_FALSE(layer->getIsAutoMoving()) << c.tileIndex;
        RoomSprite* next = layer->getRoomSprites()[static_cast<size_t>(c.room - 1)];
        EXPECT_TRUE(leader().equals(next->getPosition())) << c.tileIndex;
    }
}

TEST_F(MapWalkTest, FollowersAreDrawnNearestFirstWithoutDrifting)
{
    // Walking up, each character is drawn over the one ahead of it; walking down, under it.
    // Every step sets the same depths again.
    struct Case {
        int facing;
        float behind;  // where each follower starts, below (-) or above (+) the one ahead
        bool nearerOver;
    } cases[] = {{BASEMAPCHARA_ANIMPATTERN_UP, -50.f, true}, {BASEMAPCHARA_ANIMPATTERN_DOWN, 50.f, false}};
    for (const Case& c : cases) {
        walkingFloor(kRight);
        std::vector<BaseMapChara*> party{layer->getLeader()};
        party.insert(party.end(), layer->getFollowers().begin(), layer->getFollowers().end());
        std::vector<std::vector<int>> depths;
        for (int pass = 0; pass < 2; ++pass) {
            for (size_t i = 0; i < party.size(); ++i) {
                party[i]->stopAllActions();
                party[i]->setPosition(layer->getLeaderHome() + CCPoint(0, c.behind * static_cast<float>(i)));
                party[i]->turnTo(c.facing);
            }
            layer->doMoveOption(0.f);
            std::vector<int> z;
            for (BaseMapChara* chara : party) {
                z.push_back(chara->getZOrder());
            }
            depths.push_back(z);
            host.advance(0.3f);
        }
        for (size_t i = 1; i < party.size(); ++i) {
            if (c.nearerOver) {
                EXPECT_GT(depths[0][i], depths[0][i - 1]) << i;
            } else {
                EXPECT_LT(depths[0][i], depths[0][i - 1]) << i;
            }
        }
        EXPECT_EQ(depths[0], depths[1]) << c.facing;
    }
}

} // namespace

// The map layer's reading of room event ids: stairs, pitfalls, entries and landing sites.

#include <gtest/gtest.h>

#include "map/PlayingDungeonManager.h"
#include "support/RecordingMapLayer.h"
#include "support/TestHost.h"

namespace {

using testing_support::RecordingMapLayer;

class MapLayerStairsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dungeon()->reset();
        layer = RecordingMapLayer::create();
    }
    void TearDown() override { dungeon()->reset(); }
    static PlayingDungeonManager* dungeon() { return PlayingDungeonManager::sharedPlayingDungeonManager(); }

    testing_support::TestHost host;
    RecordingMapLayer* layer = nullptr;
};

TEST_F(MapLayerStairsTest, EachIdRangeIsReadAsItsKind)
{
    struct Case {
        int id;
        bool stair, returnStair, pitfall, landing;
        int index, type;
    };
    const Case cases[] = {
        {90921001, false, false, false, false, -1, -1},  // the start room
        {90921002, true, false, false, false, 0, 0},     // the main stair
        {90922003, false, false, false, false, -1, -1},  // an entry
        {90923000, false, false, false, false, -1, -1},
        {90923001, true, false, false, false, 1, 0},
        {90923008, true, false, false, false, 8, 0},
        {90923009, false, false, false, false, -1, -1},
        {90924005, true, false, false, false, 5, 1},
        {90925003, true, true, true, false, 3, 2},
        {90926003, false, false, false, true, -1, -1},
        {90927002, true, true, false, false, 2, 0},
        {90928008, true, true, false, false, 8, 1},
        {95000001, false, false, false, false, -1, -1},  // an enemy room
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(layer->isStairEvent(c.id), c.stair);
        EXPECT_EQ(MapLayer::isReturnStairEvent(c.id), c.returnStair);
        EXPECT_EQ(layer->isPitfallEvent(c.id), c.pitfall);
        EXPECT_EQ(layer->isLandingSiteEvent(c.id), c.landing);
        EXPECT_EQ(layer->getStairIndex(c.id), c.index);
        EXPECT_EQ(layer->getStairTypeId(c.id), c.type);
    }
    EXPECT_TRUE(layer->isStartEvent(90921001));
    EXPECT_FALSE(layer->isStartEvent(90921002));
}

TEST_F(MapLayerStairsTest, TheStartEntryFollowsTheLastStairTaken)
{
    struct Case {
        int lastStair, id;
        bool entry;
    };
    const Case cases[] = {
        {90923003, 90922003, true},   // stair 3 leads to entry 3
        {90924003, 90922003, true},
        {90927003, 90922003, true},
        {90923003, 90922004, false},
        {90923003, 90926003, false},  // a landing site only after a pitfall
        {90925003, 90926003, true},   // pitfall 3 lands on site 3
        {90925003, 90922003, false},
        {90921002, 90922001, false},  // the main stair has no numbered entry
        {90923003, 90921001, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lastStair) + " " + std::to_string(c.id));
        dungeon()->setFloorExitNumber(c.lastStair);
        EXPECT_EQ(layer->GetLastUseStair(), c.lastStair);
        EXPECT_EQ(layer->isStartEntry(c.id), c.entry);
    }
}

TEST_F(MapLayerStairsTest, StairRoomIndexCountsTheRoomsOfThisStageOnly)
{
    MAP_ROOM other, start, stair, again;
    other.stageId = 8;
    other.eventId = 90923002;
    start.stageId = stair.stageId = again.stageId = 7;
    start.eventId = 90921001;
    stair.eventId = again.eventId = 90923002;
    layer->setFloor(7, {other, start, stair, again});
    EXPECT_EQ(layer->getStairRoomIndex(90923002), 1);
    EXPECT_EQ(layer->getStairRoomIndex(90924002), -1);

    dungeon()->setNextFloorId(12);
    EXPECT_FALSE(layer->isEndStairEvent());
    dungeon()->setNextFloorId(-1);
    EXPECT_TRUE(layer->isEndStairEvent());
}

} // namespace

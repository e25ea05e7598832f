// Grid queries over the running floor.

#include <gtest/gtest.h>

#include <cstring>

#include "map/MapData.h"
#include "map/PlayingDungeonManager.h"

namespace {

class MapDataTest : public ::testing::Test {
protected:
    void SetUp() override { dungeon()->reset(); }
    void TearDown() override { dungeon()->reset(); }
    static PlayingDungeonManager* dungeon() { return PlayingDungeonManager::sharedPlayingDungeonManager(); }
    static bool allZero(const MAP_ROOM& r)
    {
        static const MAP_ROOM zero;
        return std::memcmp(&r, &zero, sizeof r) == 0;
    }
};

TEST_F(MapDataTest, WithoutAFloorEveryQueryGivesItsEmptyAnswer)
{
    EXPECT_EQ(MapData::GetStageSize(7).width, 0);
    EXPECT_EQ(MapData::GetStageSize(7).height, 0);
    EXPECT_EQ(MapData::GetStageMap(7, 3, 2), 3);
    EXPECT_TRUE(allZero(MapData::GetRoomData(7, 0)));
    EXPECT_EQ(MapData::GetRoomCount(7), 0);
}

TEST_F(MapDataTest, CellsAndRoomsOfTheStage)
{
    dungeon()->setMapStageList({MAP_STAGE{7, 3, 4}, MAP_STAGE{8, 1, 2}});
    MAP_ROOM a, b, other;
    a.stageId = b.stageId = 7;
    other.stageId = 8;
    a.roomNo = 1;
    b.roomNo = 5;
    dungeon()->setMapRoomList({a, other, b});
    EXPECT_EQ(MapData::GetStageMap(7, 1, 2), 9);
    EXPECT_EQ(MapData::GetStageSize(7).width, 4);
    EXPECT_EQ(MapData::GetStageSize(7).height, 3);
    EXPECT_EQ(MapData::GetRoomCount(7), 2);
    EXPECT_EQ(MapData::GetRoomData(7, 1).roomNo, 5);
    EXPECT_TRUE(allZero(MapData::GetRoomData(7, 2)));
}

} // namespace

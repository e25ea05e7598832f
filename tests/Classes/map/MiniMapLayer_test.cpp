// The mini map: drawing visited rooms once, corridors, stair marks, icon moves inside the
// clip, zoom, roads opened and closed, levels and the rebuild of a resumed run.

#include <gtest/gtest.h>

#include <string>

#include "data/KvSaveDataManager.h"
#include "engine/base/CCArray.h"
#include "engine/sprites/CCSprite.h"
#include "engine/textures/CCTexture2D.h"
#include "map/MiniMapLayer.h"
#include "map/PlayingDungeonManager.h"
#include "support/GameDataTest.h"
#include "support/RecordingMapLayer.h"
#include "support/TestImages.h"

namespace {

using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;

const int kStage = 7;
const int kBase = 100000;

class MiniMapLayerTest : public testing_support::GameDataTest {
protected:
    void SetUp() override
    {
        for (const char* name :
             {"minimap_room.png", "icon_map_base.png", "minimap_road.png", "icon_road_1.png", "icon_road_1_m.png",
              "icon_road_2_m.png", "icon_road_1_s.png", "icon_road_2_s.png", "icon_road_4_m.png", "icon_road_4_s.png",
              "icon_steps_down_m.png", "icon_steps_down_s.png", "icon_steps_up_m.png", "icon_steps_up_s.png",
              "minimap_icon_point.png", "icon_map_point2.png"}) {
            res.write(std::string("images/quest/minimap/") + name, testing_support::pngBytes(18, 18));
        }
        dungeon()->reset();
        dungeon()->setVariationId(kStage);
        save()->deleteMiniMapDataFromLocalStrage();
    }
    void TearDown() override { dungeon()->reset(); }
    static PlayingDungeonManager* dungeon() { return PlayingDungeonManager::sharedPlayingDungeonManager(); }

    // Rooms numbered 1, 2, ... on a grid of that size; movable values in room order.
    void floor(int rows, int columns, const std::vector<int>& movable, const std::vector<int>& events = {})
    {
        dungeon()->setMapStageList({MAP_STAGE{kStage, rows, columns}});
        std::vector<MAP_ROOM> rooms;
        for (size_t i = 0; i < movable.size(); ++i) {
            MAP_ROOM room;
            room.stageId = kStage;
            room.roomNo = static_cast<int>(i) + 1;
            room.movable = movable[i];
            room.eventId = i < events.size() ? events[i] : 0;
            rooms.push_back(room);
        }
        dungeon()->setMapRoomList(rooms);
        mapLayer = testing_support::RecordingMapLayer::create();
        mapLayer->setFloor(kStage, rooms);
    }
    MiniMapLayer* miniMap(const CCSize& clip = CCSize(100, 100))
    {
        MiniMapLayer* layer = MiniMapLayer::create();
        layer->setRoomTagNumber(1, false);
        layer->setClippingRect(clip, CCPoint(0, 0));
        layer->onClipping(clip, CCPoint(0, 0));
        layer->setMapLayer(mapLayer);
        return layer;
    }
    static std::string pictureOf(CCNode* node)
    {
        auto* sprite = dynamic_cast<engine::CCSprite*>(node);
        if (sprite == nullptr || sprite->getTexture() == nullptr) {
            return "";
        }
        std::string path = sprite->getTexture()->getPath();
        return path.substr(path.rfind('/') + 1);
    }
    // The pictures of a map node, each as "name@tag".
    static std::vector<std::string> pieces(CCNode* map)
    {
        std::vector<std::string> out;
        engine::CCArray* children = map->getChildren();
        for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
            CCNode* child = static_cast<CCNode*>(children->objectAtIndex(i));
            out.push_back(pictureOf(child) + "@" + std::to_string(child->getTag()));
        }
        return out;
    }
    static int countOf(CCNode* map, const std::string& name)
    {
        int n = 0;
        for (const std::string& piece : pieces(map)) {
            n += piece.compare(0, name.size() + 1, name + "@") == 0 ? 1 : 0;
        }
        return n;
    }

    testing_support::RecordingMapLayer* mapLayer = nullptr;
};

TEST_F(MiniMapLayerTest, TheFirstRoomIsDrawnAndRecordedOnceAndARoomDrawnBeforeOnlyMovesTheIcons)
{
    floor(3, 4, {1, 2 | 4, 0, 0, 0, 8});
    MiniMapLayer* layer = miniMap();
    layer->update(0);
    // Room 1 (column 0, row 0 of 3) with its right road; the small room picture beside it.
    EXPECT_EQ(pieces(layer->getLargeMap()),
              (std::vector<std::string>{"minimap_room.png@100000", "minimap_road.png@100033"}));
    EXPECT_EQ(pieces(layer->getSmallMap()),
              (std::vector<std::string>{"icon_map_base.png@100064", "icon_road_1.png@100001"}));
    CCNode* road = layer->getLargeMap()->getChildByTag(kBase + 33);
    EXPECT_EQ(road->getRotation(), 90.f);
    EXPECT_EQ(road->getPosition().x, 21.5f);
    EXPECT_EQ(layer->getLargeMap()->getChildByTag(kBase)->getPosition().y, 9 + 2 * 18 + 3 * 8 - 6);
    ASSERT_EQ(save()->getMiniMapDataFromLocalStrage().size(), 1u);
    EXPECT_TRUE(layer->getLargeMap()->isVisible());
    EXPECT_FALSE(layer->getSmallMap()->isVisible());
    EXPECT_FALSE(layer->getSmallIcon()->isVisible());

    layer->update(0);
    EXPECT_EQ(layer->getLargeMap()->getChildrenCount(), 2u);
    EXPECT_EQ(save()->getMiniMapDataFromLocalStrage().size(), 1u);

    // Room 6 (column 1, row 1): large at (38, 37), small at (17, 15).
    layer->update(5);
    CCNode* room6 = layer->getLargeMap()->getChildByTag(kBase + 5 * 1000);
    ASSERT_NE(room6, nullptr);
    EXPECT_EQ(room6->getPosition().x, 38.f);
    EXPECT_EQ(room6->getPosition().y, 37.f);
    EXPECT_EQ(layer->getSmallMap()->getChildByTag(kBase + 5 * 1000 + 64)->getPosition().x, 17.f);
    EXPECT_EQ(layer->getSmallMap()->getChildByTag(kBase + 5 * 1000 + 64)->getPosition().y, 15.f);
    EXPECT_EQ(layer->getLargeIcon()->getPosition().x, 38.f);
    std::vector<SAVE_MINIMAP_DATA> saved = save()->getMiniMapDataFromLocalStrage();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[1].roomIndex, 5);
    EXPECT_EQ(saved[1].tagBase, kBase);
    layer->update(1);
    layer->update(5);
    EXPECT_EQ(save()->getMiniMapDataFromLocalStrage().size(), 3u);
    EXPECT_EQ(layer->getLargeIcon()->getPosition().x, 38.f);
}

TEST_F(MiniMapLayerTest, CorridorCellsGetTheirShapeAndOneOpenSideIsDrawnAsARoom)
{
    floor(1, 4, {1, 16 | 1 | 2, 16 | 2});
    MiniMapLayer* layer = miniMap();
    layer->update(0);
    layer->update(1);
    layer->update(2);
    // Right and left: shape 4 and two connectors, tags counted 1, 2, 3 in the large form,
    // 4, 5, 6 in the small one.
    const int corridor = kBase + 10000000;
    EXPECT_EQ(pictureOf(layer->getLargeMap()->getChildByTag(corridor + 1)), "icon_road_4_m.png");
    EXPECT_EQ(pictureOf(layer->getLargeMap()->getChildByTag(corridor + 2)), "icon_road_2_m.png");
    EXPECT_EQ(layer->getLargeMap()->getChildByTag(corridor + 2)->getPosition().x, 38.f + 11.f);
    EXPECT_EQ(pictureOf(layer->getLargeMap()->getChildByTag(corridor + 3)), "icon_road_2_m.png");
    EXPECT_EQ(layer->getLargeMap()->getChildByTag(kBase + 1000), nullptr);
    EXPECT_EQ(countOf(layer->getSmallMap(), "icon_road_4_s.png"), 1);
    EXPECT_EQ(pictureOf(layer->getSmallMap()->getChildByTag(corridor + 4)), "icon_road_4_s.png");
    EXPECT_EQ(pictureOf(layer->getSmallMap()->getChildByTag(corridor + 6)), "icon_road_2_s.png");
    // Only its left side open: a room picture with one road.
    EXPECT_NE(layer->getLargeMap()->getChildByTag(kBase + 2000), nullptr);
    EXPECT_NE(layer->getLargeMap()->getChildByTag(kBase + 2034), nullptr);
    EXPECT_EQ(countOf(layer->getLargeMap(), "minimap_room.png"), 2);
}

TEST_F(MiniMapLayerTest, ARoomBeyondTheClipShiftsTheMapIn26PointStepsAtOnce)
{
    floor(1, 8, {0, 0, 0, 0, 0, 0, 0, 0});
    MiniMapLayer* layer = miniMap(CCSize(100, 100));
    layer->update(0);
    EXPECT_EQ(layer->getLargeIcon()->getPosition().x, 12.f);
    // Column 6 at x 168: three steps left put it at 90.
    layer->update(6);
    EXPECT_EQ(layer->getLargeMap()->getPosition().x, -78.f);
    EXPECT_EQ(layer->getLargeIcon()->getPosition().x, 90.f);
    EXPECT_EQ(layer->getLargeMap()->numberOfRunningActions(), 0u);
    EXPECT_EQ(layer->getLargeIcon()->numberOfRunningActions(), 0u);
    // The small form shows the whole floor.
    EXPECT_EQ(layer->getSmallMap()->getPosition().x, 0.f);
}

TEST_F(MiniMapLayerTest, AFirstRoomBeyondTheClipIsPlaced12PointsFromItsEdge)
{
    floor(1, 8, {0, 0, 0, 0, 0, 0, 0, 0});
    MiniMapLayer* layer = miniMap(CCSize(100, 100));
    layer->update(6);
    EXPECT_EQ(layer->getLargeMap()->getChildByTag(kBase + 6000)->getPosition().x, 12.f);
    EXPECT_EQ(layer->getLargeIcon()->getPosition().x, 12.f);
}

TEST_F(MiniMapLayerTest, AStairRoomVisitedTwiceHasOneMark)
{
    floor(1, 4, {1, 2, 0}, {90921001, 90924003});
    MiniMapLayer* layer = miniMap();
    layer->update(0);
    EXPECT_TRUE(layer->checkGoldId(3));
    layer->update(1);
    layer->update(0);
    layer->update(1);
    layer->showStairRoomMark(1, 3, 1);
    EXPECT_EQ(countOf(layer->getLargeMap(), "icon_steps_down_m.png"), 1);
    EXPECT_EQ(countOf(layer->getSmallMap(), "icon_steps_down_s.png"), 1);
    EXPECT_NE(layer->getLargeMap()->getChildByTag(kBase + 20000000 + 1), nullptr);
    EXPECT_NE(layer->getSmallMap()->getChildByTag(kBase + 20000000 + 2), nullptr);
    EXPECT_FALSE(layer->checkGoldId(3));
    // A room not drawn yet gets no mark.
    layer->showStairRoomMark(2, 4, 3);
    EXPECT_EQ(countOf(layer->getLargeMap(), "icon_steps_up_m.png"), 0);
    EXPECT_TRUE(layer->checkGoldId(4));
}

TEST_F(MiniMapLayerTest, ZoomTwiceReturnsToTheLargeForm)
{
    floor(1, 4, {0});
    MiniMapLayer* layer = miniMap();
    layer->update(0);
    EXPECT_TRUE(layer->changeZoomMode());
    EXPECT_FALSE(layer->getLargeMap()->isVisible());
    EXPECT_FALSE(layer->getLargeIcon()->isVisible());
    EXPECT_TRUE(layer->getSmallIcon()->isVisible());
    EXPECT_FALSE(layer->changeZoomMode());
    EXPECT_TRUE(layer->getLargeMap()->isVisible());
    EXPECT_TRUE(layer->getLargeIcon()->isVisible());
    EXPECT_FALSE(layer->getSmallMap()->isVisible());
    EXPECT_FALSE(layer->getSmallIcon()->isVisible());
}

TEST_F(MiniMapLayerTest, RoadsOpenOnceAndCloseOnDrawnRoomsOnly)
{
    floor(1, 4, {0, 0});
    MiniMapLayer* layer = miniMap();
    layer->update(0);
    layer->updateRoad(0, 1 | 8, true);
    layer->updateRoad(0, 1, true);
    layer->updateRoad(1, 1, true);
    EXPECT_EQ(countOf(layer->getLargeMap(), "minimap_road.png"), 2);
    EXPECT_EQ(countOf(layer->getSmallMap(), "icon_road_2_s.png"), 1);
    EXPECT_EQ(countOf(layer->getSmallMap(), "icon_road_1_s.png"), 1);
    EXPECT_EQ(layer->getSmallMap()->getChildByTag(kBase + 1)->getPosition().x, 11.f);
    EXPECT_EQ(layer->getLargeMap()->getChildByTag(kBase + 40)->getRotation(), 0.f);
    layer->updateRoad(0, 1, false);
    EXPECT_EQ(layer->getLargeMap()->getChildByTag(kBase + 33), nullptr);
    EXPECT_EQ(layer->getSmallMap()->getChildByTag(kBase + 1), nullptr);
    EXPECT_NE(layer->getLargeMap()->getChildByTag(kBase + 40), nullptr);
}

TEST_F(MiniMapLayerTest, ALevelChangeHidesTheOldLevelsPieces)
{
    floor(1, 4, {1, 2, 0});
    MiniMapLayer* layer = miniMap();
    layer->update(0);
    layer->hideMiniMapRoom();
    layer->setRoomTagNumber(2, false);
    layer->showMiniMapRoom();
    layer->update(1);
    EXPECT_FALSE(layer->getLargeMap()->getChildByTag(kBase + 0)->isVisible());
    EXPECT_FALSE(layer->getLargeMap()->getChildByTag(kBase + 33)->isVisible());
    EXPECT_FALSE(layer->getSmallMap()->getChildByTag(kBase + 64)->isVisible());
    EXPECT_TRUE(layer->getLargeMap()->getChildByTag(2 * kBase + 1000)->isVisible());
    std::vector<SAVE_MINIMAP_DATA> saved = save()->getMiniMapDataFromLocalStrage();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[1].tagBase, 2 * kBase);

    // Back on level 1: its pieces show again, level 2's hide.
    layer->hideMiniMapRoom();
    layer->setRoomTagNumber(1, false);
    layer->showMiniMapRoom();
    EXPECT_TRUE(layer->getLargeMap()->getChildByTag(kBase + 33)->isVisible());
    EXPECT_FALSE(layer->getLargeMap()->getChildByTag(2 * kBase + 1000)->isVisible());
}

TEST_F(MiniMapLayerTest, AResumedListPutsEveryRoomBackOnItsLevel)
{
    floor(1, 4, {1, 2 | 16, 0});
    ASSERT_TRUE(save()->setMiniMapnDataFromLocalStrage({{0, kBase}, {1, 2 * kBase}, {2, 2 * kBase}}));
    MiniMapLayer* layer = miniMap();
    layer->setRoomTagNumber(2, false);
    layer->setRestartFlag(true);
    layer->update(0);
    layer->update(1);
    EXPECT_EQ(layer->checkCreateEndRoom(), 2);
    EXPECT_EQ(layer->checkCreateEndRoom(), -1);
    layer->setAllRoomTag();
    layer->setRestartFlag(false);
    EXPECT_NE(layer->getLargeMap()->getChildByTag(kBase + 0), nullptr);
    EXPECT_NE(layer->getLargeMap()->getChildByTag(kBase + 33), nullptr);
    EXPECT_NE(layer->getSmallMap()->getChildByTag(kBase + 64), nullptr);
    EXPECT_EQ(layer->getLargeMap()->getChildByTag(2 * kBase + 0), nullptr);
    EXPECT_NE(layer->getLargeMap()->getChildByTag(2 * kBase + 1000), nullptr);
    EXPECT_NE(layer->getLargeMap()->getChildByTag(2 * kBase + 2000), nullptr);
    EXPECT_EQ(save()->getMiniMapDataFromLocalStrage().size(), 3u);

    // A room drawn after the resume joins the saved list, which keeps the earlier rooms.
    floor(1, 4, {1, 2 | 16, 0, 0});
    layer->setMapLayer(mapLayer);
    layer->update(3);
    EXPECT_EQ(save()->getMiniMapDataFromLocalStrage().size(), 4u);
}

} // namespace

// The sample pack's dungeon: each floor the local game server hands out (the quest's and the
// two tutorial quests') loads from the pack's floor files, and every picture and sheet those
// floors name is in the pack.

#include <gtest/gtest.h>

#include <cstdio>

#include "engine/platform/CCFileUtils.h"
#include "engine/textures/CCTexture2D.h"
#include "engine/textures/CCTextureCache.h"
#include "map/BaseTile.h"
#include "map/EventManager.h"
#include "map/PlayingDungeonManager.h"
#include "map/TreasureBox.h"
#include "support/GameDataTest.h"

namespace {

engine::CCTexture2D* picture(const std::string& name)
{
    return engine::CCTextureCache::sharedTextureCache()->addImage(("images/quest/map/" + name).c_str());
}

std::string roomPicture(int imageId)
{
    char name[32];
    std::snprintf(name, sizeof name, "mc%d.png", imageId);
    return name;
}

class SamplePackTest : public testing_support::GameDataTest {
protected:
    void SetUp() override
    {
        engine::CCFileUtils::sharedFileUtils()->setSearchPaths({testing_support::packDir() + "/"});
        dungeon()->reset();
        EventManager::sharedEventManager()->reset();
    }
    void TearDown() override
    {
        dungeon()->reset();
        EventManager::sharedEventManager()->reset();
    }
    static PlayingDungeonManager* dungeon() { return PlayingDungeonManager::sharedPlayingDungeonManager(); }
};

TEST_F(SamplePackTest, TheServersFloorsLoadFromThePackWithThePicturesTheyName)
{
    picojson::value replies;
    ASSERT_EQ(picojson::parse(replies, testing_support::readTextFile(testing_support::sourceDir() +
                                                                     "/server/fixtures/replies.json")),
              "");
    picojson::array floors;
    for (const char* fixture : {"dungeon", "tutorial_first", "tutorial_second"}) {
        const picojson::array& more = replies.get(fixture).get("floors").get<picojson::array>();
        floors.insert(floors.end(), more.begin(), more.end());
    }
    ASSERT_EQ(floors.size(), 4u);
    for (const picojson::value& floor : floors) {
        int variation = static_cast<int>(floor.get("floor").get("variation_id").get<double>());
        SCOPED_TRACE(variation);
        dungeon()->setDungeonSaveJson(floor.get<picojson::object>());
        ASSERT_TRUE(dungeon()->deserializeDungeonSaveData());
        EXPECT_EQ(dungeon()->getVariationId(), variation);
        ASSERT_FALSE(dungeon()->getMapRoomList().empty());
        for (const MAP_ROOM& room : dungeon()->getMapRoomList()) {
            engine::CCTexture2D* texture = picture(roomPicture(room.imageId));
            ASSERT_NE(texture, nullptr) << roomPicture(room.imageId);
            EXPECT_EQ(texture->getPixelsWide(), 320u);
            EXPECT_EQ(texture->getPixelsHigh(), 320u);
        }
        for (const MAP_ROOM_TILE& tile : dungeon()->getMapRoomTileList()) {
            BaseTile::Kind kind = BaseTile::kindOfImageId(tile.imageId);
            if (kind == BaseTile::kAnimated || kind == BaseTile::kEffect) {
                EXPECT_FALSE(BaseTile::loadSheetFrames(tile.imageId).empty()) << tile.imageId;
                EXPECT_NE(engine::CCTextureCache::sharedTextureCache()->addImage(
                              BaseTile::sheetPicture(tile.imageId).c_str()),
                          nullptr);
            } else {
                EXPECT_NE(picture(roomPicture(tile.imageId)), nullptr) << tile.imageId;
            }
        }
        for (const MAP_TREASURE_BOX& box : dungeon()->getMapTreasureBoxList()) {
            ASSERT_EQ(TreasureBox::lookOfImageId(box.imageId), TreasureBox::kPicture);
            bool locked = box.enemyGroupId == -1;
            EXPECT_NE(picture(locked ? "chip_box_05.png" : "chip_box_01.png"), nullptr);
            EXPECT_NE(picture(locked ? "chip_box_06.png" : "chip_box_02.png"), nullptr);
        }
    }
}

} // namespace

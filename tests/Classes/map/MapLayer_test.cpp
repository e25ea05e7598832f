// Building a floor: rooms on the grid around the start room, the layers' lift by window
// height, the party's figures and window, standing enemies and the entry into the floor.

#include "Classes/map/MapLayerTest.h"

#include "engine/labels/CCLabelTTF.h"
#include "map/RoomSprite.h"
#include "sprite/CCSpriteGage.h"

namespace {

using map_test::kStage;
using map_test::MapLayerTest;

TEST_F(MapLayerTest, RoomsLieOnTheGridAroundTheCentredStartRoom)
{
    std::vector<MAP_ROOM> rooms;
    for (int n = 1; n <= 6; ++n) {
        rooms.push_back(room(n, 15, n == 2 ? MapLayer::kStartRoomEvent : 0));
    }
    rooms.push_back(MAP_ROOM{8, 1, 0, 0, map_test::kPicture, {}, 0});  // another stage's room
    setFloor(3, rooms, {tile(1, 5, 1, 0, 1), tile(2, 6, 1, 0, 9), tile(3, 7, 1, 0, 4)});
    build();
    ASSERT_EQ(layer->getRoomSprites().size(), 6u);
    EXPECT_EQ(layer->getPerRow(), 3);
    EXPECT_EQ(layer->getRoomHeight(), 320.f);
    EXPECT_EQ(layer->getCurrentRoomNo(), 2);
    // Room 2 (column 1, row 0) is centred: every room moved 320 to the left.
    EXPECT_TRUE(layer->getRoomSprites()[1]->getPosition().equals(engine::CCPoint(160, 284)));
    // Room 5 is in column 1, row 1: (480, 284 - 320) before centring.
    EXPECT_TRUE(layer->getRoomSprites()[4]->getPosition().equals(engine::CCPoint(480 - 320, 284 - 320)));
    EXPECT_EQ(layer->getRoomSprites()[4]->getRoomNo(), 5);
    EXPECT_EQ(layer->getRoomLayer()->getZOrder(), MapLayer::kRoomLayerZ);
    EXPECT_EQ(layer->getCharaLayer()->getZOrder(), MapLayer::kCharaLayerZ);
    EXPECT_EQ(layer->getStatusLayer()->getZOrder(), MapLayer::kRoomLayerZ + 1000);
    EXPECT_FALSE(layer->getStatusLayer()->isVisible());
    // The tile copies: info 3 each, the sorted copy by descending z.
    ASSERT_EQ(layer->getRoomTileInfoList().size(), 3u);
    EXPECT_EQ(layer->getRoomTileInfoList()[0].flags, 3);
    EXPECT_EQ(layer->getSortedRoomTileList().front().zIndex, 9);
    EXPECT_EQ(layer->getSortedRoomTileList().back().zIndex, 1);
    EXPECT_EQ(layer->getVisitedRooms(), std::vector<int>{2});
}

TEST_F(MapLayerTest, TheLayersAreLiftedByWindowHeight)
{
    struct Case {
        float height;
        float lift;
    } cases[] = {{480.f, 58.f}, {568.f, 128.f}, {512.f, 84.f}};
    for (const Case& c : cases) {
        setWindow(c.height);
        setFloor(1, {room(1, 0, MapLayer::kStartRoomEvent)});
        build();
        EXPECT_EQ(layer->getCharaLayer()->getPosition().y, c.lift) << c.height;
        EXPECT_EQ(layer->getRoomLayer()->getPosition().y, c.lift) << c.height;
        EXPECT_EQ(layer->getCharaLayer()->getPosition().x, 0.f);
    }
}

TEST_F(MapLayerTest, TheStartRoomIsTheSavedRoomElseTheStartEvent)
{
    struct Case {
        bool resumed;
        int savedRoom;
        int start;
    } cases[] = {{true, 3, 3}, {true, 0, 2}, {false, 3, 2}};
    for (const Case& c : cases) {
        dungeon()->reset();
        dungeon()->setVariationId(kStage);
        dungeon()->setStartUpDungeon(c.resumed);
        dungeon()->setNowRoomNo(c.savedRoom);
        setFloor(3, {room(1, 1), room(2, 3, MapLayer::kStartRoomEvent), room(3, 2)});
        build();
        EXPECT_EQ(layer->getCurrentRoomNo(), c.start) << c.resumed << c.savedRoom;
        EXPECT_EQ(layer->getCurrentRoomIndex(), c.start - 1);
        // A room chosen by its event is visited in the running dungeon.
        EXPECT_EQ(dungeon()->getMapRoomList()[1].state, c.start == 2 ? 1 : 0);
    }
}

TEST_F(MapLayerTest, AFloorWithoutAStartRoomStaysInRoomZero)
{
    setFloor(1, {room(1, 0)});
    build();
    EXPECT_EQ(layer->getCurrentRoomNo(), 0);
    EXPECT_EQ(layer->getCurrentRoomIndex(), -1);
}

TEST_F(MapLayerTest, PartyFiguresAndWindowBySlot)
{
    setFloor(1, {room(1, 0, MapLayer::kStartRoomEvent)});
    build();
    ASSERT_EQ(layer->getPartyList().size(), 4u);
    EXPECT_TRUE(layer->getPartyList()[3].isHelper);
    engine::CCNode* charas = layer->getCharaLayer();
    struct Slot {
        int slot;
        int partyIndex;
    } slots[] = {{0, 0}, {1, 1}, {2, 2}, {5, 3}};
    for (const Slot& s : slots) {
        auto* chara = dynamic_cast<BaseMapChara*>(charas->getChildByTag(MapLayer::kPartyTagBase + s.slot));
        ASSERT_NE(chara, nullptr) << s.slot;
        EXPECT_EQ(chara->getZOrder(), 1000 - s.slot);
        EXPECT_EQ(chara->getOriginalIndex(), s.partyIndex);
        EXPECT_TRUE(chara->getPosition().equals(engine::CCPoint(160, 284)));
        auto* hp = dynamic_cast<CCSpriteGage*>(layer->getPartyWindow()->getChildByTag(MapLayer::kHpGaugeTagBase + s.slot));
        ASSERT_NE(hp, nullptr) << s.slot;
        EXPECT_EQ(hp->getPositionX(), 26.f + 51.f * s.slot + 2);
        EXPECT_NE(layer->getPartyWindow()->getChildByTag(MapLayer::kMpGaugeTagBase + s.slot), nullptr);
    }
    EXPECT_EQ(charas->getChildByTag(MapLayer::kPartyTagBase + 3), nullptr);
    EXPECT_EQ(layer->getLeader(), charas->getChildByTag(MapLayer::kPartyTagBase));
    EXPECT_EQ(layer->getFollowers().size(), 3u);
    // The friend's values go to the last gauge.
    auto* friendHp = static_cast<CCSpriteGage*>(layer->getPartyWindow()->getChildByTag(MapLayer::kHpGaugeTagBase + 5));
    EXPECT_EQ(friendHp->getCurrentPoint(), 40);
    // Names of 8 characters or more are cut to 7.
    bool cut = false;
    for (unsigned i = 0; i < layer->getPartyWindow()->getChildrenCount(); ++i) {
        auto* label = dynamic_cast<engine::CCLabelTTF*>(layer->getPartyWindow()->getChildren()->objectAtIndex(i));
        cut = cut || (label != nullptr && std::string(label->getString()) == "Longnam");
    }
    EXPECT_TRUE(cut);
}

TEST_F(MapLayerTest, StandingEnemiesFaceByTheirPlaceInTheRoom)
{
    MAP_ENEMY_GROUP group;
    group.roomNo = 2;
    const int tiles[4] = {5, 370, 381, 400};  // top row, bottom centre, bottom left, bottom right
    for (int i = 0; i < 4; ++i) {
        group.slots[i].enemy.monsterId = 100000001;
        group.slots[i].enemy.position = tiles[i];
        group.slots[i].enemy.serial = i + 1;
    }
    dungeon()->setMapEnemyGroupList({group});
    setFloor(2, {room(1, 1, MapLayer::kStartRoomEvent), room(2, 2, 95000001)});
    build();
    const int facings[4] = {BASEMAPCHARA_ANIMPATTERN_DOWN, BASEMAPCHARA_ANIMPATTERN_UP, BASEMAPCHARA_ANIMPATTERN_RIGHT,
                            BASEMAPCHARA_ANIMPATTERN_LEFT};
    for (int i = 0; i < 4; ++i) {
        auto* enemy = dynamic_cast<BaseMapChara*>(layer->getRoomLayer()->getChildByTag(20 + i));
        ASSERT_NE(enemy, nullptr) << i;
        EXPECT_EQ(enemy->getZOrder(), 200);
        EXPECT_EQ(enemy->getNowPattern(), facings[i]) << i;
    }
    EXPECT_EQ(layer->getRoomLayer()->getChildByTag(24), nullptr);
    EXPECT_TRUE(layer->getBeatenRooms().empty());
}

TEST_F(MapLayerTest, ABeatenGroupStandsNoMoreAndMakesNoEncounter)
{
    MAP_ENEMY_GROUP group;
    group.roomNo = 2;
    group.slots[0].enemy.monsterId = 100000001;
    group.slots[0].enemy.position = 5;
    group.slots[0].enemy.serial = 1;
    group.slots[0].enemy.result = ENEMY_STATUS_DEFEATED;
    dungeon()->setMapEnemyGroupList({group});
    dungeon()->setMapMonsterEventList({MAP_MONSTER_EVENT{kStage, 2, 0, 0, 1, {}}});
    setFloor(2, {room(1, 1, MapLayer::kStartRoomEvent), room(2, 2, 95000001)});
    build();
    EXPECT_EQ(layer->getRoomLayer()->getChildByTag(20), nullptr);
    EXPECT_EQ(layer->getBeatenRooms(), std::vector<int>{1});
    questMap->setFooterButtonEnable(false);
    EXPECT_FALSE(layer->isEncount(1));
    EXPECT_TRUE(questMap->isFooterButtonEnabled());
}

TEST_F(MapLayerTest, EntryFadesInAndSavesTheRoomLocally)
{
    setFloor(1, {room(1, 0, MapLayer::kStartRoomEvent)});
    build();
    EXPECT_TRUE(hasSideFile("D101.bin"));
    EXPECT_EQ(layer->getMapState(), 1);
    EXPECT_EQ(questMap->getFadeInStarts(), 1);
    EXPECT_FALSE(questMap->isFooterButtonEnabled());
    EXPECT_FALSE(layer->isTouchEnabled());
    host.advance(1.1f);
    EXPECT_EQ(layer->getMapState(), 2);
    EXPECT_TRUE(questMap->isFooterButtonEnabled());
    EXPECT_TRUE(layer->isTouchEnabled());
}

} // namespace

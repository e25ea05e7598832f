// Script effects on the screen and the party: the fade layer, the followers gathered on the
// room centre, the mini map's marks and the slides of the current room.

#include "Classes/map/MapLayerTest.h"

#include <string>

#include "engine/core/CCLayer.h"
#include "engine/sprites/CCSprite.h"
#include "engine/textures/CCTexture2D.h"
#include "map/MiniMapLayer.h"

namespace {

using engine::CCPoint;
using map_test::MapLayerTest;

const int kRight = MAP_DIRECTION_RIGHT;
const int kLeft = MAP_DIRECTION_LEFT;
const int kFadeTag = 50000;

class MapEventsTest : public MapLayerTest {
protected:
    MapEventsTest()
    {
        for (const char* name : {"minimap_room.png", "icon_map_base.png", "minimap_road.png", "icon_road_1.png",
                                 "icon_steps_down_m.png", "icon_steps_down_s.png", "icon_pitfall_m.png",
                                 "icon_pitfall_s.png", "minimap_icon_point.png", "icon_map_point2.png"}) {
            res.write(std::string("images/quest/minimap/") + name, testing_support::pngBytes(18, 18));
        }
    }
    // Rooms 1 (the start), 2 and 3 in a row.
    void threeRooms()
    {
        setFloor(3, {room(1, kRight, MapLayer::kStartRoomEvent), room(2, kLeft | kRight), room(3, kLeft)});
        buildWalking();
    }
    // How many children of the node show the picture.
    static int pictures(engine::CCNode* node, const std::string& name)
    {
        int n = 0;
        for (unsigned i = 0; node->getChildren() != nullptr && i < node->getChildren()->count(); ++i) {
            auto* sprite = dynamic_cast<engine::CCSprite*>(node->getChildren()->objectAtIndex(i));
            if (sprite != nullptr && sprite->getTexture() != nullptr) {
                const std::string& path = sprite->getTexture()->getPath();
                n += path.substr(path.rfind('/') + 1) == name ? 1 : 0;
            }
        }
        return n;
    }
    engine::CCLayerColor* fadeLayer() const { return dynamic_cast<engine::CCLayerColor*>(layer->getChildByTag(kFadeTag)); }
};

TEST_F(MapEventsTest, FadeOutCoversTheWindowInBlackAndFadeInClearsIt)
{
    threeRooms();
    layer->doFadeIn();  // no fade layer yet: nothing
    EXPECT_EQ(fadeLayer(), nullptr);
    layer->doFadeOut();
    layer->doFadeOut();  // replaces the first
    int shown = 0;
    for (unsigned i = 0; i < layer->getChildren()->count(); ++i) {
        shown += static_cast<engine::CCNode*>(layer->getChildren()->objectAtIndex(i))->getTag() == kFadeTag ? 1 : 0;
    }
    EXPECT_EQ(shown, 1);
    engine::CCLayerColor* fade = fadeLayer();
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->getZOrder(), kFadeTag);
    EXPECT_TRUE(fade->getPosition().equals(CCPoint() - layer->getPosition()));
    EXPECT_EQ(fade->getColor().r + fade->getColor().g + fade->getColor().b, 0);
    EXPECT_EQ(fade->getOpacity(), 0);
    host.advance(0.5f);
    EXPECT_GT(fade->getOpacity(), 0);
    EXPECT_LT(fade->getOpacity(), 255);
    host.advance(0.6f);
    EXPECT_EQ(fade->getOpacity(), 255);

    layer->setFadeLayerPosition(CCPoint(-320, 0));
    EXPECT_TRUE(fade->getPosition().equals(CCPoint(-320, 0)));
    layer->doFadeIn();
    host.advance(1.1f);
    EXPECT_EQ(fade->getOpacity(), 0);
}

TEST_F(MapEventsTest, ReviseCenterGathersTheFollowersOnTheRoomCentre)
{
    threeRooms();
    drag(CCPoint(250, 300), CCPoint(30, 300), 4, 0.4f);  // into room 2: the followers trail behind
    host.advance(1.f);
    ASSERT_EQ(layer->getCurrentRoomNo(), 2);
    const std::vector<BaseMapChara*>& followers = layer->getFollowers();
    ASSERT_EQ(followers.size(), 3u);
    CCPoint centre = layer->getLeaderHome();
    ASSERT_FALSE(followers[2]->getPosition().equals(centre));
    layer->reviseCenterForMyMonster();
    for (BaseMapChara* f : followers) {
        EXPECT_EQ(f->getMotionState(), 3);
    }
    host.advance(0.25f);
    EXPECT_FALSE(followers[2]->getPosition().equals(centre));  // on its way, not there at once
    host.advance(0.4f);
    for (size_t i = 0; i < followers.size(); ++i) {
        EXPECT_TRUE(followers[i]->getPosition().equals(centre)) << i;
    }
}

TEST_F(MapEventsTest, DrawMarkPutsTheKindsMarkOnADrawnRoomOnce)
{
    threeRooms();
    MiniMapLayer* mini = layer->getMiniMapLayer();
    ASSERT_NE(mini, nullptr);
    engine::CCNode* large = mini->getLargeMap();
    engine::CCNode* small = mini->getSmallMap();
    layer->drawMiniMapMark(3, 1);  // not visited: no room picture to mark
    layer->drawMiniMapMark(9, 1);  // not on this floor
    EXPECT_EQ(pictures(large, "icon_steps_down_m.png"), 0);

    layer->drawMiniMapMark(1, 2);  // the current room, a pitfall mark on both forms
    EXPECT_EQ(pictures(large, "icon_pitfall_m.png"), 1);
    EXPECT_EQ(pictures(small, "icon_pitfall_s.png"), 1);
    EXPECT_FALSE(mini->checkGoldId(9));
    layer->drawMiniMapMark(1, 1);  // the same mark id again: nothing more
    EXPECT_EQ(pictures(large, "icon_steps_down_m.png"), 0);

    layer->drawMiniMapMark(-1, 1);  // -1 is the current room, whose mark is drawn already
    EXPECT_EQ(pictures(large, "icon_steps_down_m.png"), 0);
}

TEST_F(MapEventsTest, SlideFloorCarriesThePartyOnFromTheCurrentRoom)
{
    // setSlideFloor (room, direction): one width in a second; setSlideFloor (room): two widths
    // onward in the way the party came.
    struct Case {
        int direction;  // 0: the form without a direction
        float layerShift;
    } cases[] = {{kRight, -320.f}, {kLeft, 320.f}, {0, -640.f}};
    for (const Case& c : cases) {
        setFloor(4, {room(1, kRight, MapLayer::kStartRoomEvent), room(2, kLeft | kRight), room(3, kLeft | kRight),
                     room(4, kLeft)});
        buildWalking();
        drag(CCPoint(250, 300), CCPoint(30, 300), 4, 0.4f);  // into room 2
        host.advance(1.f);
        ASSERT_EQ(layer->getCurrentRoomNo(), 2);
        CCPoint rooms = layer->getRoomLayer()->getPosition();
        CCPoint leader = layer->getLeader()->getPosition();
        if (c.direction == 0) {
            layer->setSlideFloor(2);
        } else {
            layer->setSlideFloor(2, c.direction);
        }
        host.advance(0.5f);
        EXPECT_NE(layer->getRoomLayer()->getPositionX(), rooms.x + c.layerShift) << c.direction;
        host.advance(0.6f);
        EXPECT_FLOAT_EQ(layer->getRoomLayer()->getPositionX(), rooms.x + c.layerShift) << c.direction;
        EXPECT_FLOAT_EQ(layer->getLeader()->getPositionX(), leader.x - c.layerShift) << c.direction;
    }
}

} // namespace

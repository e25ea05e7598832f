// The party on the map: damage that never kills, Floorward charges, the gauges and the save
// data kept in step, and coffins swapped back to figures after a revival.

#include "Classes/map/MapLayerTest.h"

#include "ccb/obj/CCBQuestMapMonster.h"
#include "data/KvSaveDataManager.h"
#include "map/PopupMessageLayer.h"
#include "sprite/CCSpriteGage.h"

namespace {

using engine::CCPoint;
using map_test::MapLayerTest;

class MapPartyTest : public MapLayerTest {
protected:
    std::vector<int> hps() const
    {
        std::vector<int> list;
        for (const savemonsterdata& m : layer->getPartyList()) {
            list.push_back(m.now_hp);
        }
        return list;
    }
    int savedHp(int inventoryId)
    {
        savemonsterdata m;
        KvSaveDataManager::sharedSaveDataManager()->getMonsterDataFromInventoryId(inventoryId, &m, false);
        return m.now_hp;
    }
    int gauge(int slot) const
    {
        return static_cast<CCSpriteGage*>(layer->getPartyWindow()->getChildByTag(MapLayer::kHpGaugeTagBase + slot))
            ->getCurrentPoint();
    }
    static bool isCoffin(BaseMapChara* chara) { return chara->getCharaWidget()->isCoffin(); }
};

TEST_F(MapPartyTest, DamageNeverKills)
{
    // The party's HP: 30, 3, 2 and the friend's 40.
    struct Case {
        int kind;
        int value;
        std::vector<int> after;
    } cases[] = {
        {1, 50, {1, 1, 1, 1}},    // fixed: HP - min(value, HP - 1)
        {4, 50, {15, 2, 1, 20}},  // ratio: HP - int(value x HP / 100), at least 1
    };
    for (const Case& c : cases) {
        loadSave(R"({"player": {"usrId": 10001, "teamSlot": 0, "tutorial": 100},
          "team": {"0000": {"leader": 1, "member1": 2, "member2": 3, "member3": -1, "member4": -1}},
          "questInfo": {"selectFriend": 20004},
          "monster": {"0001": )" + member(100000001, 30, 5) + R"(, "0002": )" + member(100000001, 3, 5) +
                 R"(, "0003": )" + member(100000001, 2, 5) + R"(},
          "friend": {"20004": {"usrId": 20004, "leader": )" + member(100000001, 40, 20) + R"(}}})");
        setFloor(1, {room(1, 0, MapLayer::kStartRoomEvent)});
        build();
        layer->setDamage(c.kind, c.value);
        EXPECT_EQ(hps(), c.after) << c.kind;
        EXPECT_EQ(savedHp(1), c.after[0]);
        EXPECT_EQ(gauge(0), c.after[0]);
        // A member left with 1 HP takes nothing more.
        layer->setDamage(c.kind, c.value);
        EXPECT_EQ(hps()[2], 1);
        // Actions pause for 0.4 s.
        EXPECT_TRUE(layer->getCharaLayer()->isSchedulerAndActionsPaused());
        host.advance(0.45f);
        EXPECT_FALSE(layer->getCharaLayer()->isSchedulerAndActionsPaused());
    }
}

TEST_F(MapPartyTest, TheLastFloorwardChargeShowsItsMessageAndTheFloorHurtsAgain)
{
    // A damage floor of 7 on the centre tile of room 2.
    setFloor(3, {room(1, MAP_DIRECTION_RIGHT, MapLayer::kStartRoomEvent), room(2, MAP_DIRECTION_LEFT)},
             {tile(2, 211, 90721005, 7)});
    dungeon()->setRemainFloorwardCount(2);
    buildWalking();
    const CCPoint centre(200, 300);
    drag(centre, centre - CCPoint(200, 0), 4, 0.4f);  // one counted step: to room 2
    host.advance(0.6f);
    EXPECT_EQ(dungeon()->getRemainFloorwardCount(), 1);
    EXPECT_EQ(layer->getChildByTag(MapLayer::kPopupTag), nullptr);
    EXPECT_EQ(hps()[0], 30);  // walked over the floor unhurt
    drag(centre, centre + CCPoint(200, 0), 4, 0.4f);  // back to room 1
    host.advance(0.6f);
    EXPECT_EQ(dungeon()->getRemainFloorwardCount(), 0);
    engine::CCNode* shown = layer->getChildByTag(MapLayer::kPopupTag);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getZOrder(), 1000);
    auto* popup = dynamic_cast<PopupMessageLayer*>(shown->getChildByTag(PopupMessageLayer::kLayerTag));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getMessages(), std::vector<std::string>{"MAPLAYER_4023_0"});

    layer->removeChildByTag(MapLayer::kPopupTag, true);
    drag(centre, centre - CCPoint(200, 0), 4, 0.4f);
    host.advance(1.0f);
    EXPECT_EQ(layer->getCurrentRoomNo(), 2);
    EXPECT_EQ(hps()[0], 23);
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "se_00019"), sounds.end());
}

TEST_F(MapPartyTest, ARevivedMemberWalksBehindTheLivingAheadOfIt)
{
    loadSave(R"({"player": {"usrId": 10001, "teamSlot": 0, "tutorial": 100},
      "team": {"0000": {"leader": 1, "member1": 2, "member2": 3, "member3": -1, "member4": -1}},
      "questInfo": {"selectFriend": 20004},
      "monster": {"0001": )" + member(100000001, 30, 5) + R"(, "0002": )" + member(100000001, 0, 5) +
             R"(, "0003": )" + member(100000001, 20, 5) + R"(},
      "friend": {"20004": {"usrId": 20004, "leader": )" + member(100000001, 40, 20) + R"(}}})");
    setFloor(1, {room(1, 0, MapLayer::kStartRoomEvent)});
    build();
    // The fallen member trails as a coffin behind the living.
    const std::vector<BaseMapChara*>& before = layer->getFollowers();
    ASSERT_EQ(before.size(), 3u);
    EXPECT_EQ(before[2]->getOriginalIndex(), 1);
    EXPECT_TRUE(isCoffin(before[2]));
    EXPECT_FALSE(isCoffin(before[0]));

    layer->getLeader()->setPosition(CCPoint(160, 284));
    for (size_t i = 0; i < before.size(); ++i) {
        before[i]->setPosition(CCPoint(160.f - 22.f * (i + 1), 284));
    }
    layer->rebirth();
    EXPECT_EQ(hps()[1], 1);
    EXPECT_EQ(layer->getPartyList()[1].now_mp, 1);
    EXPECT_EQ(savedHp(2), 1);
    host.advance(0.2f);
    const std::vector<BaseMapChara*>& after = layer->getFollowers();
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0]->getOriginalIndex(), 1);
    EXPECT_FALSE(isCoffin(after[0]));
    EXPECT_EQ(after[0]->getTag(), MapLayer::kPartyTagBase + 1);
    EXPECT_TRUE(after[0]->getPosition().equals(CCPoint(138, 284)));
    EXPECT_EQ(after[1]->getOriginalIndex(), 2);
    EXPECT_TRUE(after[1]->getPosition().equals(CCPoint(116, 284)));
}

} // namespace

// One frame of the dungeon map while the party glides across a 5 x 5 floor: the frame update,
// the glide's steps with their slide and damage checks, the followers and the standing enemies.
// Under callgrind (valgrind --tool=callgrind --collect-atstart=no) only the measured frames
// are counted, so the instructions of one frame read straight off the total.
#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <string>

#include "battle/BattleManager.h"
#include "ccb/scene/CCBSceneQuestMap.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "engine/engine.h"
#include "map/EventManager.h"
#include "map/MapLayer.h"
#include "map/PlayingDungeonManager.h"

using namespace engine;

namespace {

const int kStage = 7;
const int kSide = 5;

void fillFloor()
{
    PlayingDungeonManager* d = PlayingDungeonManager::sharedPlayingDungeonManager();
    d->reset();
    d->setVariationId(kStage);
    std::vector<MAP_ROOM> rooms;
    std::vector<MAP_ROOM_TILE> tiles;
    for (int n = 1; n <= kSide * kSide; ++n) {
        MAP_ROOM r;
        r.stageId = kStage;
        r.roomNo = n;
        r.eventId = n == 1 ? MapLayer::kStartRoomEvent : 0;
        int column = (n - 1) % kSide;
        r.movable = (column < kSide - 1 ? MAP_DIRECTION_RIGHT : 0) | (column > 0 ? MAP_DIRECTION_LEFT : 0);
        r.imageId = 90001;
        rooms.push_back(r);
        for (int t = 1; t <= 400; t += 7) {  // still tiles and a damage floor in every room
            tiles.push_back(MAP_ROOM_TILE{kStage, n, t, t % 3 == 0 ? 90721005 : 1, 0, t % 5, 0});
        }
    }
    d->setMapStageList({MAP_STAGE{kStage, kSide, kSide}});
    d->setMapRoomList(rooms);
    d->setMapRoomTileList(tiles);
}

void loadParty()
{
    const std::string monster = R"({"serialid": 100000001, "lv": 5, "now_hp": 90, "max_hp": 100, "now_mp": 5, "max_mp": 9})";
    KvSaveDataManager::sharedSaveDataManager()->loadSaveDataFromJsonString(
        (R"({"player": {"usrId": 1, "teamSlot": 0, "tutorial": 1},
            "team": {"0000": {"leader": 1, "member1": 2, "member2": 3, "member3": -1, "member4": -1}},
            "monster": {"0001": )" + monster + R"(, "0002": )" + monster + R"(, "0003": )" + monster + "}}")
            .c_str());
}

} // namespace

static void BM_MapLayerGlideFrame(benchmark::State& state)
{
    CCDirector::resetDirector();
    CCDirector* director = CCDirector::sharedDirector();
    EventManager::sharedEventManager()->reset();
    BattleManager::sharedBattleManager()->setSupportFriendID(0);
    fillFloor();
    loadParty();
    CCScene* scene = CCScene::create();
    CCBSceneQuestMap* questMap = CCBSceneQuestMap::create();
    scene->addChild(questMap);
    director->runWithScene(scene);
    director->tick(1.f / 60.f);
    MapLayer* layer = questMap->createMapLayer();
    for (int i = 0; i < 90; ++i) {  // the fade-in
        director->tick(1.f / 60.f);
    }
    int column = 0;
    int step = 1;
    CALLGRIND_TOGGLE_COLLECT;
    for (auto _ : state) {
        if (!layer->isMoving()) {
            if (column + step < 0 || column + step >= kSide) {
                step = -step;
            }
            column += step;
            CCPoint shift(-320.f * step, 0);
            layer->moveToBothLayer(layer->getCharaLayerHome() + shift, layer->getRoomLayerHome() + shift,
                                   layer->getLeaderHome() - shift,
                                   step > 0 ? MAP_DIRECTION_RIGHT : MAP_DIRECTION_LEFT, false, -1.f, true);
        }
        director->tick(1.f / 60.f);
    }
    CALLGRIND_TOGGLE_COLLECT;
    state.SetItemsProcessed(state.iterations());
    CCDirector::resetDirector();
    EventManager::sharedEventManager()->reset();
    PlayingDungeonManager::sharedPlayingDungeonManager()->reset();
}
BENCHMARK(BM_MapLayerGlideFrame);

#include "map/MapLayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "battle/BattleManager.h"
#include "battle/ToolManager.h"
#include "ccb/scene/CCBSceneQuestMap.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/scenebase/ConnectStatus.h"
#include "ccb/scenebase/SceneServices.h"
#include "common/CriManager.h"
#include "data/KvHttpClient.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterMonsterData.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScene.h"
#include "engine/core/CCScheduler.h"
#include "engine/core/CCTouch.h"
#include "engine/sprites/CCSprite.h"
#include "engine/sprites/CCSpriteBatchNode.h"
#include "map/BaseMapChara.h"
#include "map/EventManager.h"
#include "map/MiniMapLayer.h"
#include "map/PlayingDungeonManager.h"
#include "map/RoomSprite.h"
#include "map/TreasureBox.h"

using namespace engine;

bool MapLayer::bBattleIsBoss = false;
bool MapLayer::bTipsDisp = false;

namespace {

const CCSize kLayerSize(320, 568);
const CCPoint kLayerCentre(160, 284);
const int kShadowCapacity = 29;
const int kShadowZ = 10;
const int kRoomZ = 10;
const int kBoxZ = 30;
const int kEnemyZ = 200;
const int kIdleFrames = 120;
const int kBattleResumeFrames = 30;
const float kEnemyScale = 0.9166f;
const char* const kPartyWindowFile = "images/window/quest_window_01.png";
const CCPoint kPartyWindowPosition(-7.2727275f, -12.909091f);

PlayingDungeonManager* dungeon() { return PlayingDungeonManager::sharedPlayingDungeonManager(); }
EventManager* events() { return EventManager::sharedEventManager(); }

bool isEnemyRoom(int eventId) { return eventId >= 95000000 && eventId <= 95099999; }

template <class T>
void releaseAll(std::vector<T*>& list)
{
    for (T* o : list) {
        if (o != nullptr) {
            o->release();
        }
    }
    list.clear();
}

// Inventory ids of the player's current team, -1 for an empty slot.
std::array<int, 5> currentTeam()
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SavePlayerData player;
    save->getPlayerData(&player);
    SaveTeamData team;
    save->getTeamDataFromSlotId(player.teamSlot, &team);
    return {team.leader, team.member1, team.member2, team.member3, team.member4};
}

} // namespace

// ---- Creation ----

MapLayer* MapLayer::create()
{
    auto* layer = new MapLayer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

CCScene* MapLayer::scene()
{
    CCScene* s = CCScene::create();
    if (MapLayer* layer = MapLayer::create()) {
        s->addChild(layer);
    }
    return s;
}

CCScene* MapLayer::scene(int) { return scene(); }

MapLayer::~MapLayer()
{
    for (auto& entry : m_sequences) {
        entry.second->release();
    }
    m_sequences.clear();
    releaseAll(m_followers);
    if (m_leader != nullptr) {
        m_leader->release();
    }
    releaseAll(m_roomSprites);
    releaseAll(m_boxes);
    releaseAll(m_pictureBatches);
    releaseItemSequence();
    if (m_itemIcon != nullptr) {
        m_itemIcon->release();
    }
}

bool MapLayer::isTriggerWaiting() const
{
    unsigned kind = events()->getEventTriggerData().first;
    return kind != EVENT_TRIGGER_NONE && kind != EVENT_TRIGGER_INIT;
}

float MapLayer::windowWidth() const { return CCDirector::sharedDirector()->getWinSize().width; }
float MapLayer::windowHeight() const { return CCDirector::sharedDirector()->getWinSize().height; }

float MapLayer::screenShift() const
{
    float h = windowHeight();
    if (h == 568.f) {
        return 0.f;
    }
    return h == 480.f ? 70.f : 44.f;
}

CCBSceneQuestMap* MapLayer::questMap() const
{
    CCNode* parent = getParent();
    return parent != nullptr ? dynamic_cast<CCBSceneQuestMap*>(parent->getParent()) : nullptr;
}

void MapLayer::transData(int)
{
    PlayingDungeonManager* d = dungeon();
    m_stages = d->getMapStageList();
    m_roomList = d->getMapRoomList();
    m_monsterEvents = d->getMapMonsterEventList();
    m_enemyGroups = d->getMapEnemyGroupList();
    m_tiles = d->getMapRoomTileList();
    m_boxRecords = d->getMapTreasureBoxList();
    m_tileInfo.assign(m_tiles.size(), MAP_ROOM_TILE_INFO());
    m_tilesOrig = m_tiles;
    m_tilesSorted = m_tiles;
    std::sort(m_tilesSorted.begin(), m_tilesSorted.end(), GreaterMapRoomTile());
}

void MapLayer::initTile() { m_tiles = m_tilesOrig; }

bool MapLayer::init()
{
    if (!CCLayer::init()) {
        return false;
    }
    m_eTouchMode = kCCTouchesOneByOne;
    SaveQuestInfoData questInfo;
    KvSaveDataManager::sharedSaveDataManager()->getQuestInfoData(&questInfo);

    m_stageId = dungeon()->getVariationId();
    transData(0);
    for (const MAP_STAGE& s : m_stages) {
        if (s.stageId == m_stageId) {
            m_perRow = std::max(1, s.columnCount);
            break;
        }
    }
    m_nowRoom = m_prevRoom = 0;
    m_nowIndex = m_prevIndex = -1;
    m_touchStatus = TOUCH_STATUS_IDLE;
    m_idleCountdown = kIdleFrames;

    createLayers();
    events()->initialize(this, m_stageId);
    createRoomBatches();
    int start = chooseStartRoom();
    m_nowRoom = m_prevRoom = m_destRoom = start;
    m_nowIndex = m_prevIndex = getRoomIndexFromRoomNo(start);
    layOutRooms();
    placeBoxes();

    m_beaten.clear();
    m_idleCountdown = kIdleFrames;
    m_partyWindow = CCSprite::create(kPartyWindowFile);
    if (m_partyWindow == nullptr) {
        m_partyWindow = CCSprite::create();
    }
    m_partyWindow->setPosition(kPartyWindowPosition);
    m_statusLayer->addChild(m_partyWindow);
    m_touchStatus = TOUCH_STATUS_IDLE;
    m_roomHome = m_roomLayer->getPosition();
    setStage(ToolManager::sharedToolManager()->getTools());
    changeCharacterByStatus(0.1f, true);
    m_touchViewPoint = CCPoint();
    events()->setEventTriggerInit();

    resumeBattleAtStartUp();
    for (size_t i = 0; i < m_roomList.size(); ++i) {
        const MAP_ROOM& r = m_roomList[i];
        if (r.stageId == m_stageId && isEnemyRoom(r.eventId)) {
            setEnemy(r.roomNo, getRoomIndexFromRoomNo(r.roomNo));
        }
    }
    return true;
}

void MapLayer::createLayers()
{
    float lift = 128.f - screenShift();
    m_charaLayer = CCLayer::create();
    m_charaLayer->setContentSize(kLayerSize);
    m_charaLayer->setPosition(CCPoint(m_charaLayer->getPosition().x, m_charaLayer->getPosition().y + lift));
    addChild(m_charaLayer, kCharaLayerZ);
    m_roomLayer = CCLayer::create();
    m_roomLayer->setContentSize(kLayerSize);
    m_roomLayer->setPosition(CCPoint(m_roomLayer->getPosition().x, m_roomLayer->getPosition().y + lift));
    addChild(m_roomLayer, kRoomLayerZ);
    m_statusLayer = CCLayer::create();
    m_statusLayer->setVisible(false);
    addChild(m_statusLayer, kStatusLayerZ);
}

void MapLayer::createRoomBatches()
{
    // One batch per room picture of the stage.
    for (const MAP_ROOM& r : m_roomList) {
        if (r.stageId != m_stageId ||
            std::find(m_pictureIds.begin(), m_pictureIds.end(), r.imageId) != m_pictureIds.end()) {
            continue;
        }
        char file[48];
        std::snprintf(file, sizeof file, "images/quest/map/mc%d.png", r.imageId);
        CCSpriteBatchNode* batch = CCSpriteBatchNode::create(file, 1);
        m_pictureIds.push_back(r.imageId);
        m_pictureBatches.push_back(batch);
        if (batch != nullptr) {
            batch->retain();
            m_roomLayer->addChild(batch, kRoomZ);
        }
    }
}

int MapLayer::chooseStartRoom()
{
    // The start room: the saved one, else the entry matching the last stair, else the start.
    if (dungeon()->isStartUpDungeon() && dungeon()->getNowRoomNo() > 0) {
        return dungeon()->getNowRoomNo();
    }
    int start = 0;
    for (const MAP_ROOM& r : m_roomList) {
        if (r.stageId == m_stageId && isStartEntry(r.eventId)) {
            start = r.roomNo;
            break;
        }
    }
    if (start == 0) {
        for (const MAP_ROOM& r : m_roomList) {
            if (r.stageId == m_stageId && isStartEvent(r.eventId)) {
                start = r.roomNo;
                break;
            }
        }
    }
    if (start != 0) {
        dungeon()->setRoomStatus(start);
    }
    return start;
}

void MapLayer::layOutRooms()
{
    // The rooms on their grid.
    for (const MAP_ROOM& r : m_roomList) {
        if (r.stageId != m_stageId) {
            continue;
        }
        size_t k = static_cast<size_t>(
            std::find(m_pictureIds.begin(), m_pictureIds.end(), r.imageId) - m_pictureIds.begin());
        CCSpriteBatchNode* batch = k < m_pictureBatches.size() ? m_pictureBatches[k] : nullptr;
        RoomSprite* room = RoomSprite::create();
        if (batch != nullptr) {
            room->setTexture(batch->getTexture());
        }
        room->setTextureRect(CCRect(0, 0, kRoomWidth, kRoomWidth));
        room->setScale(1.f);
        m_roomHeight = room->getContentSize().height;
        int n = r.roomNo;
        float column = static_cast<float>((n - 1) % m_perRow);
        float row = static_cast<float>((n - 1) / m_perRow);
        room->setPosition(CCPoint(column * kRoomWidth + kRoomWidth / 2, kLayerCentre.y - row * m_roomHeight));
        room->retain();
        m_roomSprites.push_back(room);
        m_roomSpriteNos.push_back(n);
        m_roomLayer->addChild(room, kRoomZ);
    }

    // The start room in the centre.
    if (RoomSprite* startRoom = currentRoomSprite()) {
        CCPoint offset = kLayerCentre - startRoom->getPosition();
        for (RoomSprite* room : m_roomSprites) {
            room->setPosition(room->getPosition() + offset);
        }
        if (CCNode* extra = m_charaLayer->getChildByTag(9000)) {
            extra->setPosition(extra->getPosition() + offset);
        }
    }
}

void MapLayer::placeBoxes()
{
    for (const MAP_TREASURE_BOX& b : m_boxRecords) {
        if (b.stageId != m_stageId) {
            continue;
        }
        RoomSprite* room = roomSpriteAt(getRoomIndexFromRoomNo(b.roomNo));
        if (room == nullptr) {
            continue;
        }
        TreasureBox* box = TreasureBox::create();
        box->initialize(room, b);
        box->setAnchorPoint(CCPoint(0.5f, 0));
        m_roomLayer->addChild(box, kBoxZ);
        box->retain();
        m_boxes.push_back(box);
        if (b.state == 1) {
            box->opened();
        }
    }
}

void MapLayer::resumeBattleAtStartUp()
{
    if (!dungeon()->isStartUpDungeon() || !dungeon()->isStartUpBattle()) {
        return;
    }
    m_mapState = MAP_STATE_RESUME_BATTLE;
    int serial = dungeon()->getLastBattleMonsterIndex();
    for (const MAP_ENEMY_GROUP& g : m_enemyGroups) {
        if (g.boxFlag == 1 && serial > 0 && g.slots[0].enemy.serial == serial) {
            m_battleSerial = serial;
        }
    }
}

void MapLayer::setStage(CCArray* tools)
{
    initFriendCharactor();
    for (size_t i = 0; i < m_roomSprites.size(); ++i) {
        m_roomSprites[i]->initialize(m_tiles, m_stageId, m_roomSpriteNos[i]);
    }
    m_tools.clear();
    if (tools != nullptr) {
        for (unsigned int i = 0; i < tools->count(); ++i) {
            if (auto* n = dynamic_cast<CCInteger*>(tools->objectAtIndex(i))) {
                m_tools.push_back(n->getValue());
            }
        }
    }
    m_hasVisited = true;
    markVisited(m_nowRoom);
    rememberHomes();
}

void MapLayer::rememberHomes()
{
    m_charaHome = m_charaTarget = m_charaLayer->getPosition();
    m_roomHome = m_roomLayer->getPosition();
    if (m_leader != nullptr) {
        m_leaderHome = m_leader->getPosition();
    }
}

void MapLayer::markVisited(int roomNo)
{
    if (std::find(m_visited.begin(), m_visited.end(), roomNo) == m_visited.end()) {
        m_visited.push_back(roomNo);
    }
}

// ---- Room look-ups ----

int MapLayer::getRoomIndexFromRoomNo(int roomNo)
{
    for (size_t i = 0; i < m_roomList.size(); ++i) {
        if (m_roomList[i].stageId == m_stageId && m_roomList[i].roomNo == roomNo) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int MapLayer::getRoomIndexFromNowRoomNo() { return getRoomIndexFromRoomNo(m_nowRoom); }

int MapLayer::getEventIDFromNowRoomNo()
{
    int i = getRoomIndexFromNowRoomNo();
    return i >= 0 ? m_roomList[static_cast<size_t>(i)].eventId : -1;
}

int MapLayer::getNowRoomNo(int roomNo)
{
    int virtualRoom = dungeon()->getVirtualNowRoomNo();
    return virtualRoom > 0 ? virtualRoom : roomNo;
}

int MapLayer::getNowRoomNo() { return getNowRoomNo(m_nowRoom); }

RoomSprite* MapLayer::roomSpriteAt(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_roomList.size()) {
        return nullptr;
    }
    const MAP_ROOM& r = m_roomList[static_cast<size_t>(index)];
    if (r.stageId != m_stageId) {
        return nullptr;
    }
    for (size_t i = 0; i < m_roomSprites.size(); ++i) {
        if (m_roomSpriteNos[i] == r.roomNo) {
            return m_roomSprites[i];
        }
    }
    return nullptr;
}

RoomSprite* MapLayer::currentRoomSprite() const { return roomSpriteAt(m_nowIndex); }

CCPoint MapLayer::roomCentre(int index) const
{
    RoomSprite* room = roomSpriteAt(index);
    return room != nullptr ? room->getPosition() : CCPoint();
}

// ---- Enemies standing in rooms ----

MAP_ENEMY MapLayer::getMonsterInfoFromRoomID(int roomNo, int slot, int kind)
{
    if (slot < 0 || slot > 4) {
        return MAP_ENEMY();
    }
    for (const MAP_ENEMY_GROUP& g : m_enemyGroups) {
        if (g.roomNo == roomNo && g.boxFlag == kind) {
            return g.slots[slot].enemy;
        }
    }
    return MAP_ENEMY();
}

void MapLayer::setEnemy(int roomNo, int roomIndex)
{
    RoomSprite* room = roomSpriteAt(roomIndex);
    if (room == nullptr) {
        return;
    }
    std::vector<MAP_ENEMY_GROUP> groups = dungeon()->getMapEnemyGroupList();
    for (int slot = 0; slot < 5; ++slot) {
        MAP_ENEMY enemy = getMonsterInfoFromRoomID(roomNo, slot, 0);
        if (enemy.monsterId <= 0) {
            continue;
        }
        for (const MAP_ENEMY_GROUP& g : groups) {
            for (const MAP_ENEMY_SLOT& s : g.slots) {
                if (s.enemy.serial == enemy.serial && s.enemy.result != 0) {
                    if (std::find(m_beaten.begin(), m_beaten.end(), roomIndex) == m_beaten.end()) {
                        m_beaten.push_back(roomIndex);
                    }
                    return;
                }
            }
        }
        int t = enemy.position;
        CCPoint tile(8.f + static_cast<float>((t - 1) % 20) * 16.f, 320.f - static_cast<float>((t - 1) / 20) * 16.f - 8.f);
        const CCSize& roomSize = room->getContentSize();
        CCPoint p(tile.x + (kLayerSize.width - roomSize.width) / 2,
                  tile.y + (kLayerSize.height - 256.f - roomSize.height) / 2);
        float cx = static_cast<float>(static_cast<int>(kLayerSize.width / 2));
        float cy = static_cast<float>(static_cast<int>((kLayerSize.height - 256.f) / 2));
        int facing = BASEMAPCHARA_ANIMPATTERN_DOWN;
        if (p.y > cy) {
            facing = BASEMAPCHARA_ANIMPATTERN_DOWN;
        } else if (std::fabs(p.x - cx) < 16.f) {
            facing = BASEMAPCHARA_ANIMPATTERN_UP;
        } else {
            facing = p.x > cx ? BASEMAPCHARA_ANIMPATTERN_LEFT : BASEMAPCHARA_ANIMPATTERN_RIGHT;
        }
        createEncountCharactor(enemy.monsterId, tile, room, facing, roomNo * 10 + slot);
    }
}

namespace {

int figureOf(int monsterId)
{
    MasterMonsterData master;
    if (KvMasterDataManager::sharedMasterDataManager()->getMonsterData(monsterId, &master) && master.motion_id != 0) {
        return master.motion_id;
    }
    return monsterId;
}

} // namespace

void MapLayer::createEncountCharactor(int monsterId, const CCPoint& tilePoint, RoomSprite* room, int facing, int tag)
{
    BaseMapChara* enemy = BaseMapChara::create();
    X_Y_SCALE placement;
    placement.scale = kEnemyScale;
    enemy->initialize(figureOf(monsterId), placement);
    const CCSize& size = room->getContentSize();
    CCPoint corner = room->getPosition() - CCPoint(size.width / 2, size.height / 2);
    enemy->setPosition(tilePoint + corner);
    enemy->setScale(kEnemyScale);
    enemy->setAutoDirectionChange(false);
    m_roomLayer->addChild(enemy, kEnemyZ, tag);
    enemy->setMotionState(3);
    setFacing(enemy, facing);
    enemy->setTargetPos(enemy->getPosition());
    enemy->setLeavePos(enemy->getPosition());
    enemy->scheduleUpdate();
    enemy->setCharaVisible(true);
}

void MapLayer::removeEncountMonster()
{
    if (!isEnemyRoom(getEventIDFromNowRoomNo())) {
        return;
    }
    for (int index : m_beaten) {
        if (index != m_nowIndex) {
            continue;
        }
        for (int slot = 0; slot < 5; ++slot) {
            if (CCNode* enemy = m_roomLayer->getChildByTag(m_nowRoom * 10 + slot)) {
                enemy->removeFromParentAndCleanup(true);
            }
        }
    }
}

void MapLayer::updateEncountMonster()
{
    removeEncountMonster();
    for (const MAP_ROOM& r : m_roomList) {
        if (r.stageId != m_stageId || !isEnemyRoom(r.eventId)) {
            continue;
        }
        for (int slot = 0; slot < 5; ++slot) {
            auto* enemy = dynamic_cast<BaseMapChara*>(m_roomLayer->getChildByTag(r.roomNo * 10 + slot));
            if (enemy == nullptr) {
                break;
            }
            enemy->scheduleUpdate();
            enemy->setMotionState(0);
        }
    }
}

// ---- Party figures ----

BaseMapChara* MapLayer::createCharacter(int monsterId, bool coffin)
{
    BaseMapChara* chara = BaseMapChara::create();
    chara->setPosition(CCPoint(kLayerSize.width / 2, kLayerSize.height / 2));
    chara->setScale(1.f);
    X_Y_SCALE placement;
    if (coffin) {
        chara->initializeCoffin(placement);
    } else {
        chara->initialize(figureOf(monsterId), placement);
    }
    return chara;
}

void MapLayer::buildPartyList(bool applyContinue)
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    const std::array<int, 5> ids = currentTeam();
    std::vector<CONTINUE_CHARACTER_DATA> records;
    if (applyContinue) {
        records = dungeon()->getContinueCharaList();
    }
    m_party.clear();
    for (int slot = 0; slot < 6; ++slot) {
        savemonsterdata m;
        if (slot < 5) {
            if (ids[slot] < 0 || !save->getMonsterDataFromInventoryId(ids[slot], &m, false)) {
                continue;
            }
        } else {
            if (!supportMember(&m)) {
                continue;
            }
        }
        for (const CONTINUE_CHARACTER_DATA& c : records) {
            bool match = slot < 5 ? (c.isParty && !c.isHelper && c.id == m.inventoryId) : c.isHelper;
            if (match) {
                m.now_hp = c.nowHp;
                m.now_mp = c.nowMp;
            }
        }
        m_party.push_back(m);
    }
}

bool MapLayer::supportMember(savemonsterdata* out)
{
    int friendId = BattleManager::sharedBattleManager()->getSupportFriendID();
    SaveFriendData f;
    if (friendId < 1 || !KvSaveDataManager::sharedSaveDataManager()->getFriendData(std::to_string(friendId), &f, false)) {
        return false;
    }
    *out = f.leader;
    out->isHelper = true;
    return true;
}

int MapLayer::memberSlot(size_t partyIndex) const
{
    // The gauges sit at the member's team slot; the friend at slot 5.
    if (partyIndex < m_party.size() && m_party[partyIndex].isHelper) {
        return 5;
    }
    const std::array<int, 5> ids = currentTeam();
    if (partyIndex < m_party.size()) {
        for (int slot = 0; slot < 5; ++slot) {
            if (ids[slot] >= 0 && ids[slot] == m_party[partyIndex].inventoryId) {
                return slot;
            }
        }
    }
    return static_cast<int>(partyIndex);
}

void MapLayer::initFriendCharactor()
{
    m_shadow = CCSpriteBatchNode::create("images/layout/shadow.png", kShadowCapacity);
    if (m_shadow != nullptr) {
        m_charaLayer->addChild(m_shadow, kShadowZ);
    }
    buildPartyList(false);
    releaseAll(m_followers);
    if (m_leader != nullptr) {
        m_leader->release();
        m_leader = nullptr;
    }
    for (size_t i = 0; i < m_party.size(); ++i) {
        const savemonsterdata& m = m_party[i];
        int slot = memberSlot(i);
        BaseMapChara* chara = createCharacter(m.serialid, false);
        chara->setTargetPos(chara->getPosition());
        chara->setLeavePos(chara->getPosition());
        chara->setOriginalIndex(static_cast<int>(i));
        chara->setMonsterData(m);
        chara->retain();
        if (m_leader == nullptr) {
            m_leader = chara;
        } else {
            m_followers.push_back(chara);
        }
        m_charaLayer->addChild(chara, kCharaLayerZ - slot, kPartyTagBase + slot);
        buildGauges(slot, m);
    }
}

// ---- Mini map ----

void MapLayer::getMiniMap(MiniMapLayer* miniMap)
{
    m_miniMap = miniMap;
    if (m_miniMap != nullptr) {
        m_miniMap->setMapLayer(this);
    }
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    bool resumed = dungeon()->isStartUpDungeon();
    if (resumed && m_miniMap != nullptr) {
        // The visited rooms of the saved run go back on the mini map.
        m_miniMap->setRestartFlag(true);
        std::vector<MAP_ROOM> rooms = dungeon()->getMapRoomList();
        int visited = 0;
        for (size_t i = 0; i < rooms.size(); ++i) {
            if (rooms[i].stageId == m_stageId && rooms[i].state > 0) {
                m_miniMap->update(static_cast<int>(i));
                markVisited(rooms[i].roomNo);
                ++visited;
            }
        }
        if (visited <= 1 && save->getMiniMapDataFromLocalStrage().size() >= 2) {
            save->deleteMiniMapDataFromLocalStrage();
        }
        int closing = m_miniMap->checkCreateEndRoom();
        if (closing != -1 && static_cast<size_t>(closing) < rooms.size()) {
            int roomNo = rooms[static_cast<size_t>(closing)].roomNo;
            std::vector<MAP_ROOM> marked = dungeon()->getMapRoomList();
            marked[static_cast<size_t>(closing)].state = 1;
            dungeon()->setMapRoomList(marked);
            markVisited(roomNo);
        }
        m_miniMap->setAllRoomTag();
        m_miniMap->setRestartFlag(false);
    }

    // The saved event records: those refused now are offered again, at most 10 passes.
    EventManager* ev = events();
    std::vector<EventInfo> records = ev->getEventInfoList();
    std::vector<int> counters = ev->getEventInfo2List();
    bool withCounters = counters.size() == records.size();
    std::vector<size_t> pending;
    for (size_t i = 0; i < records.size(); ++i) {
        pending.push_back(i);
    }
    for (int pass = 0; pass < 10 && !pending.empty(); ++pass) {
        std::vector<size_t> refused;
        size_t offered = pending.size();
        if (isTriggerWaiting() && offered > 0) {
            --offered;
        }
        for (size_t k = 0; k < offered; ++k) {
            size_t i = pending[k];
            bool applied = withCounters ? ev->setEventInfo(records[i], counters[i]) : ev->setEventInfo(records[i]);
            if (!applied) {
                refused.push_back(i);
            }
        }
        if (offered < pending.size()) {
            refused.push_back(pending.back());
        }
        pending.swap(refused);
    }

    if (!resumed) {
        save->deleteMiniMapDataFromLocalStrage();
    }
    updateMiniMapRoom(m_nowIndex);
}

void MapLayer::updateMiniMapRoom(int roomIndex)
{
    if (m_miniMap != nullptr && roomIndex >= 0) {
        m_miniMap->update(roomIndex);
    }
}


// ---- Entering and leaving ----

void MapLayer::onEnter()
{
    CCLayer::onEnter();
    CCDirector::sharedDirector()->getScheduler()->setTimeScale(1.f);
    m_arrived = false;
    m_roomChanged = false;
    m_autoMoving = false;
    m_itemPopupAction = false;
    schedule([](float dt) { SceneServices::soundTick(dt); }, "mapSoundTick", 0.02f);
    schedule([](float dt) { KvHttpClient::sharedKvHttpClient()->checkRequestTime(dt); }, "mapRequestWatch", 0.1f);

    bool resumingBattle = dungeon()->isStartUpDungeon() && dungeon()->isStartUpBattle();
    if (resumingBattle) {
        m_nowRoom = m_prevRoom = dungeon()->getNowRoomNo();
        m_nowIndex = m_prevIndex = getRoomIndexFromRoomNo(m_nowRoom);
    } else {
        m_mapState = MAP_STATE_ENTERED;
        m_prevRoom = m_nowRoom;
        m_prevIndex = m_nowIndex;
    }
    buildPartyList(resumingBattle);
    calcParameterWithLeaderSkill();
    changeCharacterByStatus(0.1f, false);
    setTouchEnabled(true);

    bool battleFinished = dungeon()->getBattleFinish();
    m_bgmPending = true;
    if (!battleFinished) {
        scheduleOnce(schedule_selector(MapLayer::doPlayBgmDelay), 0.5f);
    } else {
        CriManager::sharedCriManager()->playADXBGM(dungeon()->getQuestBgm().c_str(), bBattleIsBoss,
                                                   m_afterBattleBgmFade);
        m_bgmPending = false;
    }

    m_accX = m_accY = 0.f;
    m_touchStatus = TOUCH_STATUS_IDLE;
    m_touchEnded = false;
    scheduleUpdate();
    schedule(schedule_selector(MapLayer::doMoveOption));
    updateEncountMonster();
    for (RoomSprite* room : m_roomSprites) {
        room->resumeAnim();
    }
    m_idleCountdown = kIdleFrames;
    removeChildByTag(kPopupTag, true);
    m_meState = 2;
    int roomEvent = getEventIDFromNowRoomNo();
    if (isLandingSiteEvent(roomEvent)) {
        if (m_leader != nullptr) {
            m_leader->setCharaVisible(false);
        }
        for (BaseMapChara* f : m_followers) {
            f->setCharaVisible(false);
        }
        m_eventLock = true;
        scheduleOnce(schedule_selector(MapLayer::doLandingSiteEventDelay), 0.1f);
    } else if (isPitfallEvent(roomEvent)) {
        scheduleOnce(schedule_selector(MapLayer::doNextFloorEvent), 0.1f);
    }

    if (resumingBattle) {
        m_battleCountdown = kBattleResumeFrames;
    } else {
        m_battleCountdown = 0;
        if (!isTriggerWaiting()) {
            saveLocally();
        }
    }
    if (!battleFinished) {
        setTouchEnabled(false);
    }
}

void MapLayer::registerWithTouchDispatcher()
{
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
    m_bTouchRegistered = true;
}

void MapLayer::doPlayBgmDelay(float)
{
    if (m_mapState != MAP_STATE_ENCOUNTER) {
        CriManager::sharedCriManager()->playADXBGM(dungeon()->getQuestBgm().c_str(), true, 1.0f);
        m_bgmPending = false;
    }
}

void MapLayer::saveLocally()
{
    KvSaveDataManager::sharedSaveDataManager()->setDungeonDataFromLocalStrage(m_nowRoom, nullptr, nullptr, nullptr, 0, 0);
}

void MapLayer::onEnterTransitionDidFinish()
{
    CCLayer::onEnterTransitionDidFinish();
    scheduleOnce(schedule_selector(MapLayer::onEnterTransitionDidFinishDelay), 1.f);
}

void MapLayer::onEnterTransitionDidFinishDelay(float)
{
    if (CCBSceneQuestMap* host = questMap()) {
        host->setFooterButtonEnable(true);
        host->setMenuButtonEnable(true);
    }
}

void MapLayer::doEndFadeIn(float)
{
    if (m_mapState == MAP_STATE_FADING_IN) {
        if (m_miniMap != nullptr) {
            for (size_t i = 0; i < m_roomList.size(); ++i) {
                int eventId = m_roomList[i].eventId;
                if (m_roomList[i].stageId == m_stageId && isStairEvent(eventId)) {
                    m_miniMap->showStairRoomMark(getStairRoomIndex(eventId), getStairIndex(eventId), getStairTypeId(eventId));
                }
            }
        }
        m_mapState = MAP_STATE_WALKING;
    }
    if (CCBSceneQuestMap* host = questMap()) {
        host->mapFadeInEnd();
    }
    setTouchEnabled(true);
}

void MapLayer::onExit()
{
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    CCLayer::onExit();
    if (m_leader != nullptr) {
        m_leader->stopAllActions();
    }
    for (BaseMapChara* f : m_followers) {
        f->stopAllActions();
    }
    for (auto& entry : m_sequences) {
        entry.second->release();
    }
    m_sequences.clear();
    unscheduleUpdate();
    unschedule("mapSoundTick");
    unschedule(schedule_selector(MapLayer::doMoveOption));
    schedule([](float dt) { KvHttpClient::sharedKvHttpClient()->checkRequestTime(dt); }, "mapRequestWatch", 0.1f);
    removeChildByTag(10001, true);
    removeChildByTag(kPopupTag, true);
}

// ---- Frame update ----

void MapLayer::update(float dt)
{
    EventManager* ev = events();
    ev->update(dt);
    if (m_roomChanged) {
        m_nowRoom = m_destRoom;
        m_nowIndex = getRoomIndexFromRoomNo(m_nowRoom);
        m_roomChanged = false;
        m_encountAllowed = false;
    }
    bool delaying = ev->getState() == 1;
    if (!delaying && isTriggerWaiting()) {
        raiseWaitingTrigger();
    }
    if (!delaying && m_arrived) {
        arriveInRoom();
    }
    showPartyWindowWhenIdle();
    if (m_destRoom != m_nowRoom) {
        m_entryPending = true;
    } else if (m_entryPending) {
        ev->onNewRoom();
        Log::writef(LogLevel::Info, "map", "room %d entered", m_nowRoom);
        ev->setEventTriggerRoomIn(getEventIDFromNowRoomNo(), m_nowRoom);
        ev->setEventTriggerPitFall(getEventIDFromNowRoomNo(), m_nowRoom);
        m_entryPending = false;
    }
    if (dungeon()->getBattleFinish()) {
        backFromBattle();
    }
    stepMapState(delaying);
    m_touchEnded = false;
}

void MapLayer::raiseWaitingTrigger()
{
    EventManager* ev = events();
    EventTriggerData waiting = ev->getEventTriggerData();
    switch (waiting.first) {
    case EVENT_TRIGGER_ROOMIN:
        ev->setEventTriggerRoomIn(getEventIDFromNowRoomNo(), m_nowRoom);
        break;
    case EVENT_TRIGGER_TAPTILE:
        ev->setEventTriggerTapTile(waiting.values[0], waiting.values[1], waiting.values[2]);
        break;
    case EVENT_TRIGGER_GETDOORKEY:
        ev->setEventTriggerGetDoorKey(96101002, m_nowRoom);
        break;
    case EVENT_TRIGGER_GETTREASUREKEY:
        ev->setEventTriggerGetTreasureKey(96101001, m_nowRoom);
        break;
    case EVENT_TRIGGER_GETITEM:
        ev->setEventTriggerGetItem(waiting.values[0], m_nowRoom);
        break;
    case EVENT_TRIGGER_ROOMCENTER:
        ev->setEventTriggerRoomCenter(96000000 + m_nowRoom);
        break;
    default:
        break;
    }
}

void MapLayer::arriveInRoom()
{
    EventManager* ev = events();
    ev->setEventTriggerRoomCenter(96000000 + m_nowRoom);
    ev->setEventTriggerPitFall(-1, m_nowRoom);
    ev->setEventTriggerStairRoomIn(96000000 + m_nowRoom);
    if (m_encountPending) {
        m_encountAllowed = true;
    } else {
        saveLocally();
    }
    m_slideEntry = false;
    m_arrived = false;
    m_prevRoom = m_nowRoom;
    m_prevIndex = m_nowIndex;
}

void MapLayer::showPartyWindowWhenIdle()
{
    // The party window shows after 120 idle frames.
    --m_idleCountdown;
    CCBSceneQuestMap* host = questMap();
    if (m_idleCountdown <= 0) {
        m_partyWindow->setPosition(
            CCPoint(m_statusLayer->getContentSize().width / 2, m_statusLayer->getContentSize().height / 15 * 14));
        if (m_statusSwitch) {
            m_statusLayer->setVisible(true);
            if (host != nullptr) {
                host->setStatusButton(true);
            }
        }
        if (getChildByTag(50) != nullptr || m_stairTaken) {
            m_statusLayer->setVisible(false);
            if (host != nullptr) {
                host->setStatusButton(false);
            }
        }
    } else if (m_touchStatus != TOUCH_STATUS_DRAG) {
        m_statusLayer->setVisible(false);
        if (host != nullptr) {
            host->setStatusButton(false);
        }
    }
}

void MapLayer::backFromBattle()
{
    events()->setEventTriggerEnemyDown(95100000 + getNowRoomNo(m_nowRoom));
    saveLocally();
    if (CCBSceneQuestMap* host = questMap()) {
        host->setTouchEnabled(true);
    }
    dungeon()->setBattleFinish(false);
    if (m_leader != nullptr) {
        m_leader->setMotionState(0);
    }
    for (BaseMapChara* f : m_followers) {
        f->setMotionState(0);
    }
}

void MapLayer::stepMapState(bool delaying)
{
    switch (m_mapState) {
    case MAP_STATE_ENTERED:
        initEncounter();
        scheduleOnce(schedule_selector(MapLayer::doEndFadeIn), 1.f);
        m_mapState = MAP_STATE_FADING_IN;
        if (CCBSceneQuestMap* host = questMap()) {
            host->mapFadeInStart();
        }
        break;
    case MAP_STATE_WALKING:
        if (m_encountPending && m_encountAllowed && !delaying) {
            runAction(CCCallFunc::create(this, callfunc_selector(MapLayer::moveToBothLayerFuncEncount)));
            m_encountPending = false;
            m_mapState = MAP_STATE_BUSY;
        }
        touchObjectCheck();
        break;
    case MAP_STATE_RESUME_BATTLE:
        if (m_battleCountdown-- <= 0) {
            m_mapState = MAP_STATE_ENCOUNTER;
            doEncounter(true);
        }
        break;
    case MAP_STATE_ENCOUNTER_DONE:
        setUpBattle();
        break;
    case MAP_STATE_STAIR:
    case MAP_STATE_CLEAR_START:
        stairFunc();
        break;
    case MAP_STATE_DUNGEON_FINISH:
    case MAP_STATE_NEXT_FLOOR:
        finishFloor(m_mapState == MAP_STATE_DUNGEON_FINISH);
        break;
    default:
        break;
    }
}

void MapLayer::finishFloor(bool dungeonFinished)
{
    CCBSceneQuestMap* host = questMap();
    ConnectStatus* guard = host != nullptr ? host->getConnectStatus() : nullptr;
    if (guard != nullptr && (guard->getFlag() || guard->getError())) {
        return;
    }
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    save->deleteDungeonDataFromLocalStrage();
    save->deleteMiniMapDataFromLocalStrage();
    CCBSceneManager* scenes = CCBSceneManager::sharedCCBSceneManager();
    if (dungeonFinished) {
        save->deleteMissionDataFromLocalStrage();
        scenes->openScene("CCBSceneQuestResult.ccbi", nullptr, nullptr);
    } else if (CCScene* next = scenes->createScene(scenes->getSceneFilePath("CCBSceneQuestMap.ccbi"), nullptr, nullptr)) {
        CCDirector::sharedDirector()->replaceScene(CCTransitionFade::create(1.f, next));
    }
    m_mapState = MAP_STATE_LEAVING;
}

void MapLayer::initEncounter()
{
    CCNode* parent = getParent();
    if (CCNode* scene = parent != nullptr ? parent->getParent() : nullptr) {
        scene->removeChildByTag(10001, true);
    }
}

bool MapLayer::isEncount(int roomIndex)
{
    bool encounter = false;
    if (roomIndex >= 0 && static_cast<size_t>(roomIndex) < m_roomList.size() && m_hasVisited &&
        isEnemyRoom(m_roomList[static_cast<size_t>(roomIndex)].eventId) &&
        std::find(m_beaten.begin(), m_beaten.end(), roomIndex) == m_beaten.end()) {
        const MAP_ROOM& room = m_roomList[static_cast<size_t>(roomIndex)];
        for (const MAP_MONSTER_EVENT& e : m_monsterEvents) {
            if (e.stageId == m_stageId && e.roomNo == room.roomNo) {
                encounter = e.actionFlag != 0 && events()->getEventGardState(room.eventId);
                break;
            }
        }
    }
    if (!encounter) {
        if (CCBSceneQuestMap* host = questMap()) {
            host->setFooterButtonEnable(true);
            host->setMenuButtonEnable(true);
        }
    }
    return encounter;
}

void MapLayer::setStatusShown(bool shown, float offset)
{
    m_statusSwitch = shown;
    if (m_statusLayer != nullptr) {
        m_statusLayer->setVisible(shown);
        m_statusLayer->setPosition(CCPoint(offset, m_statusLayer->getPosition().y));
    }
}

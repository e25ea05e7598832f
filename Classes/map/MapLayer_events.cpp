// Operations the event scripts call on the map layer: fades, ways opened and closed, objects
// and enemies shown or hidden, jumps and slides of the party, the floor's name and marks.

#include <string>

#include "battle/ToolManager.h"
#include "ccb/scene/CCBSceneQuestMap.h"
#include "common/CCLocalizedString.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/core/CCLayer.h"
#include "map/BaseMapChara.h"
#include "map/EventManager.h"
#include "map/MapLayer.h"
#include "map/MiniMapLayer.h"
#include "map/PlayingDungeonManager.h"
#include "map/RoomSprite.h"

using namespace engine;

namespace {

const int kFadeLayerTag = 50000;
const int kInfoEnabled = 1;
const int kInfoVisible = 2;

int opposite(int direction)
{
    switch (direction) {
    case MAP_DIRECTION_RIGHT:
        return MAP_DIRECTION_LEFT;
    case MAP_DIRECTION_LEFT:
        return MAP_DIRECTION_RIGHT;
    case MAP_DIRECTION_DOWN:
        return MAP_DIRECTION_UP;
    case MAP_DIRECTION_UP:
        return MAP_DIRECTION_DOWN;
    default:
        return 0;
    }
}

void setBit(int& flags, int bit, bool on)
{
    flags = on ? (flags | bit) : (flags & ~bit);
}

} // namespace

int MapLayer::roomOrCurrent(int room) const { return room == -1 ? m_nowRoom : room; }

// ---- Fades ----

void MapLayer::doFadeIn()
{
    if (CCNode* fade = getChildByTag(kFadeLayerTag)) {
        fade->runAction(CCFadeOut::create(1.f));
    }
}

void MapLayer::doFadeOut()
{
    removeChildByTag(kFadeLayerTag, true);
    CCLayerColor* fade = CCLayerColor::create(ccc4(0, 0, 0, 0));
    fade->setPosition(CCPoint() - getPosition());
    addChild(fade, kFadeLayerTag, kFadeLayerTag);
    fade->runAction(CCFadeIn::create(1.f));
}

void MapLayer::setFadeLayerPosition(const CCPoint& position)
{
    if (CCNode* fade = getChildByTag(kFadeLayerTag)) {
        fade->setPosition(position);
    }
}

// ---- Ways and objects ----

void MapLayer::setRoomMovable(int room, int direction, bool open)
{
    room = roomOrCurrent(room);
    int index = getRoomIndexFromRoomNo(room);
    if (index < 0) {
        return;
    }
    setBit(m_roomList[static_cast<size_t>(index)].movable, direction, open);
    int neighbour = searchRoomIndex(room, direction, false);
    if (neighbour >= 0) {
        setBit(m_roomList[static_cast<size_t>(neighbour)].movable, opposite(direction), open);
    }
}

void MapLayer::updateMiniMap(int room, int direction, bool open)
{
    int index = getRoomIndexFromRoomNo(roomOrCurrent(room));
    if (m_miniMap != nullptr && index >= 0) {
        m_miniMap->updateRoad(index, direction, open);
    }
}

void MapLayer::playMotion(int objectId, int room, int motion, const CCPoint& offset)
{
    if (RoomSprite* sprite = roomSpriteAt(getRoomIndexFromRoomNo(roomOrCurrent(room)))) {
        sprite->playMotion(objectId, motion, offset);
    }
}

void MapLayer::setVisibleObj(int objectId, int room, bool visible)
{
    room = roomOrCurrent(room);
    for (size_t i = 0; i < m_tiles.size(); ++i) {
        const MAP_ROOM_TILE& t = m_tiles[i];
        if (t.stageId != m_stageId || t.roomNo != room || t.imageId != objectId) {
            continue;
        }
        if (RoomSprite* sprite = roomSpriteAt(getRoomIndexFromRoomNo(room))) {
            sprite->setVisibleObj(objectId, visible);
        }
        if (i < m_tileInfo.size()) {
            setBit(m_tileInfo[i].flags, kInfoVisible, visible);
        }
        return;
    }
}

void MapLayer::setEnableObj(int objectId, int room, bool enabled)
{
    room = roomOrCurrent(room);
    for (size_t i = 0; i < m_tiles.size() && i < m_tileInfo.size(); ++i) {
        const MAP_ROOM_TILE& t = m_tiles[i];
        if (t.stageId == m_stageId && t.roomNo == room && t.imageId == objectId) {
            setBit(m_tileInfo[i].flags, kInfoEnabled, enabled);
        }
    }
}

void MapLayer::lockOffTreasure()
{
    for (MAP_TREASURE_BOX& b : m_boxRecords) {
        if (b.stageId != m_stageId) {
            continue;
        }
        if (b.enemyGroupId == -1) {
            b.enemyGroupId = 0;
        }
        if (b.itemId == -1) {
            b.itemId = 0;
        }
    }
}

void MapLayer::changeInertia(int room, int direction) { setPendingSlideFloor(roomOrCurrent(room), direction); }

void MapLayer::deleteItem(int itemId) { ToolManager::sharedToolManager()->deleteTool(itemId); }

void MapLayer::setVisibleEnemy(int eventId, bool visible)
{
    if (eventId < 95000000) {
        return;
    }
    int room = eventId - 95000000;
    for (int slot = 0; slot < 5; ++slot) {
        if (auto* enemy = dynamic_cast<BaseMapChara*>(m_roomLayer->getChildByTag(room * 10 + slot))) {
            enemy->setCharaVisible(visible);
        }
    }
}

// ---- Moving the party ----

void MapLayer::setJumpRoom(int room)
{
    int index = getRoomIndexFromRoomNo(room);
    if (index < 0) {
        return;
    }
    CCPoint v = calcMoveVec(room);
    m_charaLayer->setPosition(m_charaLayer->getPosition() - v);
    m_roomLayer->setPosition(m_roomLayer->getPosition() - v);
    m_charaHome = m_charaLayer->getPosition();
    m_roomHome = m_roomLayer->getPosition();
    m_destRoom = m_nowRoom = m_prevRoom = room;
    m_nowIndex = m_prevIndex = index;
    if (m_leader != nullptr) {
        m_leader->setPosition(m_leader->getPosition() + v);
        m_leaderHome = m_leader->getPosition();
    }
    updateMiniMapRoom(index);
}

void MapLayer::setSlideFloor(int room)
{
    if (room != m_nowRoom) {
        return;
    }
    // The room the party came from: by now the layer's own previous room may already be this one.
    const int came = PlayingDungeonManager::sharedPlayingDungeonManager()->getPrevRoomNo();
    float W = windowWidth();
    float H = m_roomHeight;
    auto slide = [this](const CCPoint& layers, MAP_DIRECTION_TYPE direction) {
        moveToBothLayer(m_charaHome + layers, m_roomHome + layers, m_leaderHome - layers, direction, false, 1.f, false);
    };
    if (room == came + 1) {
        slide(CCPoint(-2 * W, 0), MAP_DIRECTION_RIGHT);
    }
    if (room == came - 1) {
        slide(CCPoint(2 * W, 0), MAP_DIRECTION_LEFT);
    }
    if (room - m_perRow == came) {
        slide(CCPoint(0, 2 * H), MAP_DIRECTION_DOWN);
    }
    if (room + m_perRow == came) {
        slide(CCPoint(0, -2 * H), MAP_DIRECTION_UP);
    }
}

void MapLayer::setSlideFloor(int room, int direction)
{
    if (room != m_nowRoom) {
        return;
    }
    float W = windowWidth();
    float H = m_roomHeight;
    CCPoint layers;
    switch (direction) {
    case MAP_DIRECTION_RIGHT:
        layers = CCPoint(-W, 0);
        break;
    case MAP_DIRECTION_LEFT:
        layers = CCPoint(W, 0);
        break;
    case MAP_DIRECTION_DOWN:
        layers = CCPoint(0, H);
        break;
    case MAP_DIRECTION_UP:
        layers = CCPoint(0, -H);
        break;
    default:
        return;
    }
    moveToBothLayer(m_charaHome + layers, m_roomHome + layers, m_leaderHome - layers,
                    static_cast<MAP_DIRECTION_TYPE>(direction), false, 1.f, false);
}

void MapLayer::reviseCenterForMyMonster()
{
    CCPoint centre = m_leaderHome;
    for (BaseMapChara* f : m_followers) {
        f->setMotionState(3);
        if (f->getPosition().equals(centre)) {
            continue;
        }
        f->runAction(CCSequence::create(CCMoveTo::create(0.5f, centre),
                                        CCCallFuncN::create(this, callfuncN_selector(MapLayer::checkRoomCenter)),
                                        nullptr));
    }
}

void MapLayer::checkRoomCenter(CCNode* follower)
{
    if (!follower->getPosition().equals(m_leaderHome)) {
        follower->runAction(CCMoveTo::create(0.1f, m_leaderHome));
    }
}

void MapLayer::setVirtualRoomId(int room)
{
    PlayingDungeonManager::sharedPlayingDungeonManager()->setVirtualNowRoomNo(room);
}

// ---- The floor's name and marks ----

void MapLayer::changeFloorName(int floor, bool)
{
    // Each lookup may reuse the text of the one before: copy it at once.
    std::string name;
    if (floor < 1) {
        name = std::string(CCLocalizedString("MAPLAYER_9857_0", "")) + std::to_string(-floor);
        name += CCLocalizedString("MAPLAYER_9859_0", "");
    } else {
        name = std::to_string(floor) + CCLocalizedString("MAPLAYER_9846_0", "");
    }
    if (CCBSceneQuestMap* host = questMap()) {
        host->setFloorName(name);
    }
    if (m_miniMap != nullptr) {
        m_miniMap->hideMiniMapRoom();
        m_miniMap->setRoomTagNumber(floor < 1 ? 50 - floor : floor, true);
        m_miniMap->showMiniMapRoom();
    }
}

void MapLayer::drawMiniMapMark(int room, int kind)
{
    if (m_miniMap != nullptr) {
        m_miniMap->showStairRoomMark(getRoomIndexFromRoomNo(room), room + 8, kind);
    }
}

void MapLayer::showStairDialog(bool up)
{
    if (CCBSceneQuestMap* host = questMap()) {
        host->stairConfirmWindow(up);
    }
}

void MapLayer::setEnableMessageCommand(bool enable)
{
    EventManager::sharedEventManager()->setEnableMessageCommand(enable);
}

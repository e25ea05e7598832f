#include "map/MiniMapLayer.h"

#include <algorithm>
#include <functional>
#include <string>

#include "data/KvSaveDataManager.h"
#include "engine/base/CCArray.h"
#include "engine/draw/CCClippingNode.h"
#include "engine/draw/CCDrawNode.h"
#include "engine/sprites/CCSprite.h"
#include "engine/sprites/InitAndAutorelease.h"
#include "map/MapData.h"
#include "map/MapLayer.h"
#include "map/PlayingDungeonManager.h"

using namespace engine;

namespace {

const char* const kFolder = "images/quest/minimap/";
const int kLevelStep = 100000;
const int kRoomStep = 1000;
const int kSmallRoomTag = 64;
const int kLargeRoadTag = 32;
const int kCorridorTagBase = 10000000;
const int kMarkTagBase = 20000000;
const int kBossTagBase = 30000000;
const int kCorridorBit = 16;
const int kIconZ = 13;
const float kLargeStep = 26.f;
const float kSmallStep = 10.f;

// The four sides of a room: its movable bit, the picture's turn and the direction outwards.
struct Side {
    int bit;
    float rotation;
    float dx;
    float dy;
};
const Side kSides[] = {{1, 90.f, 1.f, 0.f}, {2, 270.f, -1.f, 0.f}, {4, 180.f, 0.f, -1.f}, {8, 0.f, 0.f, 1.f}};

// Corridor shapes by their open sides, first match wins; 0 when the cell is drawn as a room.
int corridorShape(int movable)
{
    static const int kShapes[][2] = {{15, 13}, {7, 11}, {11, 9}, {14, 12}, {13, 10}, {9, 6},
                                     {10, 5},  {5, 7},  {6, 8},  {3, 4},   {12, 3}};
    for (const auto& shape : kShapes) {
        if ((movable & 15) == shape[0]) {
            return shape[1];
        }
    }
    return 0;
}

CCSprite* addPicture(CCNode* parent, const std::string& name, const CCPoint& at, int z, int tag,
                     float rotation = 0.f)
{
    CCSprite* sprite = CCSprite::create((kFolder + name).c_str());
    if (sprite == nullptr || parent == nullptr) {
        return nullptr;
    }
    sprite->setPosition(at);
    sprite->setRotation(rotation);
    parent->addChild(sprite, z, tag);
    return sprite;
}

} // namespace

MiniMapLayer* MiniMapLayer::create()
{
    return initAndAutorelease<MiniMapLayer>([](MiniMapLayer* layer) { return layer->init(); });
}

MiniMapLayer::~MiniMapLayer()
{
    for (CCObject* object : {static_cast<CCObject*>(m_largeMap), static_cast<CCObject*>(m_smallMap),
                             static_cast<CCObject*>(m_largeMarks), static_cast<CCObject*>(m_smallMarks)}) {
        if (object != nullptr) {
            object->release();
        }
    }
}

bool MiniMapLayer::init()
{
    if (!CCLayer::init()) {
        return false;
    }
    m_stageId = PlayingDungeonManager::sharedPlayingDungeonManager()->getVariationId();
    m_largeMap = CCNode::create();
    m_smallMap = CCNode::create();
    m_largeMarks = CCArray::create();
    m_smallMarks = CCArray::create();
    for (CCObject* object : {static_cast<CCObject*>(m_largeMap), static_cast<CCObject*>(m_smallMap),
                             static_cast<CCObject*>(m_largeMarks), static_cast<CCObject*>(m_smallMarks)}) {
        object->retain();
    }
    return true;
}

void MiniMapLayer::onEnter() { CCLayer::onEnter(); }

void MiniMapLayer::onExit() { CCLayer::onExit(); }

void MiniMapLayer::setRoomTagNumber(int level, bool /*flag*/) { m_tagBase = level * kLevelStep; }

void MiniMapLayer::setClippingRect(const CCSize& size, const CCPoint& origin)
{
    m_clipRect = CCRect(origin.x, origin.y, size.width, size.height);
    m_hasClipRect = true;
}

void MiniMapLayer::onClipping(const CCSize& size, const CCPoint& origin)
{
    CCDrawNode* stencil = CCDrawNode::create();
    CCPoint corners[] = {CCPoint(0, 0), CCPoint(size.width, 0), CCPoint(size.width, size.height),
                         CCPoint(0, size.height)};
    ccColor4F white{1.f, 1.f, 1.f, 1.f};
    stencil->drawPolygon(corners, 4, white, 0.f, white);
    CCClippingNode* clip = CCClippingNode::create(stencil);
    clip->setPosition(origin);
    clip->addChild(m_largeMap);
    clip->addChild(m_smallMap);
    addChild(clip);
    m_clipPosition = origin;
    setClippingRect(size, origin);
}

MAP_ROOM MiniMapLayer::roomAt(int roomIndex) const
{
    if (m_mapLayer == nullptr) {
        return MapData::GetRoomData(m_stageId, roomIndex);
    }
    int seen = 0;
    for (const MAP_ROOM& room : m_mapLayer->getRoomList()) {
        if (room.stageId == m_stageId && seen++ == roomIndex) {
            return room;
        }
    }
    return MAP_ROOM();
}

bool MiniMapLayer::isDrawn(int roomIndex) const
{
    return std::find(m_drawnRooms.begin(), m_drawnRooms.end(), roomIndex) != m_drawnRooms.end();
}

void MiniMapLayer::markDrawn(int roomIndex)
{
    if (!isDrawn(roomIndex)) {
        m_drawnRooms.push_back(roomIndex);
    }
}

void MiniMapLayer::recordRoom(int roomIndex)
{
    if (m_restart) {
        return;
    }
    m_saved.push_back(SAVE_MINIMAP_DATA{roomIndex, m_tagBase});
    KvSaveDataManager::sharedSaveDataManager()->setMiniMapnDataFromLocalStrage(m_saved);
}

MiniMapLayer::Cell MiniMapLayer::cellOf(int roomIndex) const
{
    CCSize grid = MapData::GetStageSize(m_stageId);
    int columns = std::max(1, static_cast<int>(grid.width));
    int k = roomAt(roomIndex).roomNo;
    return Cell{(k - 1) % columns, (k - 1) / columns, static_cast<int>(grid.height)};
}

CCPoint MiniMapLayer::calcRoomPos(int roomIndex)
{
    Cell at = cellOf(roomIndex);
    int x = 9 + at.column * 18 + at.column * 8 + 3;
    int y = 9 + (at.rows - at.row - 1) * 18 + (at.rows - at.row) * 8 - 6;
    return CCPoint(x + m_offset.x, y + m_offset.y);
}

CCPoint MiniMapLayer::calcRoomPosSmall(int roomIndex)
{
    Cell at = cellOf(roomIndex);
    int x = 4 + at.column * 9 + at.column * 1 + 3;
    int y = 4 + (at.rows - at.row - 1) * 9 + (at.rows - at.row);
    return CCPoint(static_cast<float>(x), static_cast<float>(y));
}

void MiniMapLayer::update(int roomIndex)
{
    m_nowRoom = roomIndex;
    if (m_drawnRooms.empty()) {
        createFirstRoom();
    }
    moveIcon(roomIndex);
    if (isDrawn(roomIndex)) {
        return;
    }
    if (roomIndex == m_bossRoom) {
        createBossRoom(roomIndex);
    } else if (roomIndex == m_clearRoom) {
        createClearLoad(roomIndex);
    } else {
        createRoom(roomIndex);
        createRoomSamll(roomIndex);
    }
    recordRoom(roomIndex);
}

void MiniMapLayer::createFirstRoom()
{
    if (m_nowRoom < 0) {
        return;
    }
    CCPoint p = calcRoomPos(m_nowRoom);
    if (m_hasClipRect && p.x > m_clipRect.size.width) {
        m_offset.x = 12.f - p.x;
    }
    if (m_hasClipRect && p.y > m_clipRect.size.height) {
        m_offset.y = 12.f - p.y;
    }
    createRoom(m_nowRoom);
    createRoomSamll(m_nowRoom);
    m_largeIcon = addPicture(this, "minimap_icon_point.png", CCPoint(), kIconZ, -1);
    m_smallIcon = addPicture(this, "icon_map_point2.png", CCPoint(), kIconZ, -1);
    m_largeMap->setVisible(true);
    m_smallMap->setVisible(false);
    if (m_smallIcon != nullptr) {
        m_smallIcon->setVisible(false);
    }
    recordRoom(m_nowRoom);
}

bool MiniMapLayer::drawCorridor(int roomIndex, bool large)
{
    int movable = roomAt(roomIndex).movable;
    int shape = corridorShape(movable);
    if ((movable & kCorridorBit) == 0 || shape == 0) {
        return false;
    }
    CCNode* map = large ? m_largeMap : m_smallMap;
    CCPoint at = large ? calcRoomPos(roomIndex) : calcRoomPosSmall(roomIndex);
    const char* form = large ? "_m.png" : "_s.png";
    float reach = large ? 11.f : 4.5f;
    int base = m_tagBase + kCorridorTagBase;
    addPicture(map, "icon_road_" + std::to_string(shape) + form, at, large ? 10 : 12,
               base + roomIndex * m_roadCounter++);
    for (const Side& side : kSides) {
        if ((movable & side.bit) != 0) {
            std::string name = std::string("icon_road_") + (side.dx != 0.f ? "2" : "1") + form;
            addPicture(map, name, CCPoint(at.x + side.dx * reach, at.y + side.dy * reach), 11,
                       base + roomIndex * m_roadCounter++);
        }
    }
    return true;
}

void MiniMapLayer::createRoom(int roomIndex)
{
    MAP_ROOM room = roomAt(roomIndex);
    if (!drawCorridor(roomIndex, true)) {
        CCPoint at = calcRoomPos(roomIndex);
        int tag = m_tagBase + kRoomStep * roomIndex;
        addPicture(m_largeMap, "minimap_room.png", at, 10, tag);
        for (const Side& side : kSides) {
            if ((room.movable & side.bit) != 0) {
                addPicture(m_largeMap, "minimap_road.png", CCPoint(at.x + side.dx * 9.5f, at.y + side.dy * 9.5f), 11,
                           tag + kLargeRoadTag + side.bit, side.rotation);
            }
        }
        addPicture(m_smallMap, "icon_map_base.png", calcRoomPosSmall(roomIndex), 10, tag + kSmallRoomTag);
    }
    markDrawn(roomIndex);
    if (m_mapLayer != nullptr && m_mapLayer->isStairEvent(room.eventId)) {
        showStairRoomMark(m_mapLayer->getStairRoomIndex(room.eventId), m_mapLayer->getStairIndex(room.eventId),
                          m_mapLayer->getStairTypeId(room.eventId));
    }
}

void MiniMapLayer::createRoomSamll(int roomIndex)
{
    if (!drawCorridor(roomIndex, false)) {
        int movable = roomAt(roomIndex).movable;
        CCPoint at = calcRoomPosSmall(roomIndex);
        int tag = m_tagBase + kRoomStep * roomIndex;
        for (const Side& side : kSides) {
            if ((movable & side.bit) != 0) {
                addPicture(m_smallMap, "icon_road_1.png", CCPoint(at.x + side.dx * 4.5f, at.y + side.dy * 4.5f), 11,
                           tag + side.bit, side.rotation);
            }
        }
    }
    markDrawn(roomIndex);
}

void MiniMapLayer::createBossRoom(int roomIndex)
{
    CCPoint at = calcRoomPos(roomIndex);
    CCSprite* boss = addPicture(m_largeMap, "minimap_room_boss.png", CCPoint(at.x, at.y - 9.f), 10,
                                m_tagBase + kBossTagBase);
    if (boss != nullptr) {
        boss->setAnchorPoint(CCPoint(0.5f, 0.f));
    }
    addPicture(m_largeMap, "minimap_road.png", CCPoint(at.x, at.y - 9.5f), 11, -1, 180.f);
    markDrawn(roomIndex);
}

void MiniMapLayer::createClearLoad(int roomIndex)
{
    CCPoint at = calcRoomPos(roomIndex);
    addPicture(m_largeMap, "minimap_road.png", CCPoint(at.x, at.y + 9.5f), 11, -1);
    markDrawn(roomIndex);
}

bool MiniMapLayer::checkGoldId(int stairIndex) const
{
    return std::find(m_markedStairs.begin(), m_markedStairs.end(), stairIndex) == m_markedStairs.end();
}

void MiniMapLayer::showStairRoomMark(int roomIndex, int stairIndex, int kind)
{
    int tag = m_tagBase + kRoomStep * roomIndex;
    CCNode* large = m_largeMap->getChildByTag(tag);
    CCNode* small = m_smallMap->getChildByTag(tag + kSmallRoomTag);
    if (large == nullptr || small == nullptr || !checkGoldId(stairIndex)) {
        return;
    }
    m_markedStairs.push_back(stairIndex);
    std::string name = kind == 1 ? "icon_steps_down" : kind == 2 ? "icon_pitfall" : "icon_steps_up";
    int base = m_tagBase + kMarkTagBase;
    CCSprite* mark = addPicture(m_largeMap, name + "_m.png", large->getPosition(), 12, base + roomIndex * m_markCounter++);
    if (mark != nullptr) {
        m_largeMarks->addObject(mark);
    }
    mark = addPicture(m_smallMap, name + "_s.png", small->getPosition(), 12, base + roomIndex * m_markCounter++);
    if (mark != nullptr) {
        m_smallMarks->addObject(mark);
    }
}

void MiniMapLayer::moveIconOn(CCNode* map, CCSprite* icon, const CCPoint& cell, float step)
{
    CCPoint target(cell.x + m_clipPosition.x + map->getPosition().x, cell.y + m_clipPosition.y + map->getPosition().y);
    if (icon->getPosition().x == target.x && icon->getPosition().y == target.y) {
        icon->stopAllActions();
        map->stopAllActions();
        return;
    }
    CCPoint shift;
    while (target.x + shift.x >= m_clipRect.getMaxX()) {
        shift.x -= step;
    }
    while (target.x + shift.x <= m_clipRect.getMinX()) {
        shift.x += step;
    }
    while (target.y + shift.y >= m_clipRect.getMaxY()) {
        shift.y -= step;
    }
    while (target.y + shift.y <= m_clipRect.getMinY()) {
        shift.y += step;
    }
    icon->setPosition(CCPoint(target.x + shift.x, target.y + shift.y));
    map->setPosition(CCPoint(map->getPosition().x + shift.x, map->getPosition().y + shift.y));
}

void MiniMapLayer::moveIconSmall(int roomIndex)
{
    if (m_smallIcon != nullptr) {
        moveIconOn(m_smallMap, m_smallIcon, calcRoomPosSmall(roomIndex), kSmallStep);
    }
}

void MiniMapLayer::moveIcon(int roomIndex)
{
    if (roomIndex == m_lastMoveRoom || m_largeIcon == nullptr || m_smallIcon == nullptr) {
        return;
    }
    moveIconSmall(roomIndex);
    moveIconOn(m_largeMap, m_largeIcon, calcRoomPos(roomIndex), kLargeStep);
    m_lastMoveRoom = roomIndex;
}

bool MiniMapLayer::changeZoomMode()
{
    bool largeShown = m_largeMap->isVisible();
    m_largeMap->setVisible(!largeShown);
    if (m_largeIcon != nullptr) {
        m_largeIcon->setVisible(!largeShown);
    }
    m_smallMap->setVisible(largeShown);
    if (m_smallIcon != nullptr) {
        m_smallIcon->setVisible(m_smallMap->isVisible());
    }
    return m_smallMap->isVisible();
}

void MiniMapLayer::updateRoad(int roomIndex, int sides, bool open)
{
    if (!isDrawn(roomIndex)) {
        return;
    }
    int tag = m_tagBase + kRoomStep * roomIndex;
    bool corridor = (roomAt(roomIndex).movable & kCorridorBit) != 0;
    CCPoint large = calcRoomPos(roomIndex);
    CCPoint small = calcRoomPosSmall(roomIndex);
    for (const Side& side : kSides) {
        if ((sides & side.bit) == 0) {
            continue;
        }
        int largeTag = tag + kLargeRoadTag + side.bit;
        int smallTag = tag + side.bit;
        if (!open) {
            m_largeMap->removeChildByTag(largeTag, true);
            m_smallMap->removeChildByTag(smallTag, true);
            continue;
        }
        // A side opened twice keeps one road, so that closing it removes the road.
        if (!corridor && m_largeMap->getChildByTag(largeTag) == nullptr) {
            addPicture(m_largeMap, "minimap_road.png", CCPoint(large.x + side.dx * 9.5f, large.y + side.dy * 9.5f), 11,
                       largeTag, side.rotation);
        }
        if (m_smallMap->getChildByTag(smallTag) == nullptr) {
            std::string name = side.dx != 0.f ? "icon_road_2_s.png" : "icon_road_1_s.png";
            addPicture(m_smallMap, name, CCPoint(small.x + side.dx * 4.f, small.y + side.dy * 4.f), 11, smallTag);
        }
    }
}

std::vector<int> MiniMapLayer::tagsOfRoom(int roomIndex, int base) const
{
    int tag = base + kRoomStep * roomIndex;
    std::vector<int> tags = {tag, tag + kSmallRoomTag};
    for (const Side& side : kSides) {
        tags.push_back(tag + kLargeRoadTag + side.bit);
        tags.push_back(tag + side.bit);
    }
    for (int n = 1; n < m_roadCounter; ++n) {
        tags.push_back(base + kCorridorTagBase + roomIndex * n);
    }
    for (int n = 1; n < m_markCounter; ++n) {
        tags.push_back(base + kMarkTagBase + roomIndex * n);
    }
    tags.push_back(base + kBossTagBase);
    return tags;
}

void MiniMapLayer::forPieces(const std::vector<int>& tags, const std::function<void(CCNode*)>& apply)
{
    for (CCNode* map : {m_largeMap, m_smallMap}) {
        CCArray* children = map->getChildren();
        for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
            CCNode* child = static_cast<CCNode*>(children->objectAtIndex(i));
            if (std::find(tags.begin(), tags.end(), child->getTag()) != tags.end()) {
                apply(child);
            }
        }
    }
}

void MiniMapLayer::setRoomsVisible(bool visible)
{
    std::vector<int> tags;
    for (int room : m_drawnRooms) {
        std::vector<int> own = tagsOfRoom(room, m_tagBase);
        tags.insert(tags.end(), own.begin(), own.end());
    }
    forPieces(tags, [visible](CCNode* piece) { piece->setVisible(visible); });
}

void MiniMapLayer::hideMiniMapRoom() { setRoomsVisible(false); }

void MiniMapLayer::showMiniMapRoom() { setRoomsVisible(true); }

void MiniMapLayer::setAllRoomTag()
{
    m_saved = KvSaveDataManager::sharedSaveDataManager()->getMiniMapDataFromLocalStrage();
    for (const SAVE_MINIMAP_DATA& saved : m_saved) {
        int shift = saved.tagBase - m_tagBase;
        if (shift != 0) {
            forPieces(tagsOfRoom(saved.roomIndex, m_tagBase),
                      [shift](CCNode* piece) { piece->setTag(piece->getTag() + shift); });
        }
    }
}

int MiniMapLayer::checkCreateEndRoom()
{
    m_saved = KvSaveDataManager::sharedSaveDataManager()->getMiniMapDataFromLocalStrage();
    if (m_saved.empty() || isDrawn(m_saved.back().roomIndex)) {
        return -1;
    }
    int room = m_saved.back().roomIndex;
    createRoom(room);
    createRoomSamll(room);
    return room;
}

#include "map/RoomSprite.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/CCDirector.h"
#include "engine/sprites/CCSpriteBatchNode.h"
#include "engine/sprites/InitAndAutorelease.h"
#include "map/AnimTile.h"
#include "map/DamageFloorSprite.h"
#include "map/EffTile.h"
#include "map/MovableFloorSprite.h"
#include "map/NormalTile.h"

using namespace engine;

namespace {

bool isDamageFloor(int id) { return BaseTile::kindOfImageId(id) == BaseTile::kDamageFloor; }
bool isMovingFloor(int id) { return BaseTile::kindOfImageId(id) == BaseTile::kMovableFloor; }

int damageKind(int id)
{
    if (id == 90721041) {
        return MAP_DAMAGE_KIND2;
    }
    if (id == 90721021) {
        return MAP_DAMAGE_KIND3;
    }
    return id > 90821040 ? MAP_DAMAGE_KIND4 : MAP_DAMAGE_NORMAL;
}

// The map's lift over the window: by the window's height.
float screenShift(float windowHeight)
{
    if (windowHeight == 568.f) {
        return 0.f;
    }
    return windowHeight == 480.f ? 70.f : 44.f;
}

bool active(const std::vector<MAP_ROOM_TILE_INFO>& states, size_t i)
{
    return i < states.size() && (states[i].flags & 1) != 0;
}

} // namespace

RoomSprite* RoomSprite::create()
{
    return initAndAutorelease<RoomSprite>([](RoomSprite* room) { return room->init(); });
}

RoomSprite::~RoomSprite()
{
    for (auto* list : {&m_still, &m_damage, &m_movable}) {
        for (BaseTile* tile : *list) {
            tile->release();
        }
    }
    for (AnimTile* tile : m_anim) {
        tile->release();
    }
    for (EffTile* tile : m_eff) {
        tile->release();
    }
}

template <class T>
T* RoomSprite::keep(T* tile, std::vector<T*>& list)
{
    tile->retain();
    list.push_back(tile);
    return tile;
}

CCSpriteBatchNode* RoomSprite::batchOf(int imageId) const
{
    for (const auto& entry : m_batches) {
        if (entry.first == imageId) {
            return entry.second;
        }
    }
    return nullptr;
}

void RoomSprite::initialize(const std::vector<MAP_ROOM_TILE>& tiles, int variationId, int roomNo)
{
    m_variationId = variationId;
    m_roomNo = roomNo;
    for (const MAP_ROOM_TILE& t : tiles) {
        if (t.stageId != variationId || batchOf(t.imageId) != nullptr) {
            continue;
        }
        char file[48];
        std::snprintf(file, sizeof file, "images/quest/map/mc%d.png", t.imageId);
        CCSpriteBatchNode* batch = CCSpriteBatchNode::create(file, 1);
        m_batches.emplace_back(t.imageId, batch);
        if (batch != nullptr && getParent() != nullptr) {
            getParent()->addChild(batch);
        }
    }
    const CCSize none;
    for (const MAP_ROOM_TILE& t : tiles) {
        if (t.stageId != variationId || t.roomNo != roomNo) {
            continue;
        }
        switch (BaseTile::kindOfImageId(t.imageId)) {
        case BaseTile::kMovableFloor:
            keep<BaseTile>(MovableFloorSprite::create(), m_movable);
            static_cast<StillTile*>(m_movable.back())->initialize(this, batchOf(t.imageId), t, none, t.type);
            break;
        case BaseTile::kDamageFloor:
            keep<BaseTile>(DamageFloorSprite::create(), m_damage);
            static_cast<StillTile*>(m_damage.back())->initialize(this, batchOf(t.imageId), t, none, t.type);
            break;
        case BaseTile::kEffect:
            keep(EffTile::create(), m_eff)->initialize(this, t, none);
            break;
        case BaseTile::kAnimated:
            keep(AnimTile::create(), m_anim)->initialize(this, t, none);
            break;
        case BaseTile::kStill:
            keep<BaseTile>(NormalTile::create(), m_still);
            static_cast<StillTile*>(m_still.back())->initialize(this, batchOf(t.imageId), t, none, t.type);
            break;
        }
    }
}

CCSize RoomSprite::getCorrectSize() const
{
    CCSize window = CCDirector::sharedDirector()->getWinSize();
    const CCSize& picture = getContentSize();
    return CCSize((window.width - picture.width) / 2, (window.width - picture.height) / 2);
}

std::pair<int, int> RoomSprite::getDamage(const std::vector<MAP_ROOM_TILE>& tiles,
                                          const std::vector<MAP_ROOM_TILE_INFO>& states, const CCPoint& point) const
{
    CCSize window = CCDirector::sharedDirector()->getWinSize();
    float s = screenShift(window.height);
    const CCSize& room = getContentSize();
    for (size_t i = 0; i < tiles.size(); ++i) {
        const MAP_ROOM_TILE& t = tiles[i];
        if (t.stageId != m_variationId || t.roomNo != m_roomNo || !isDamageFloor(t.imageId) || !active(states, i)) {
            continue;
        }
        float m = (window.width - room.width) / 2;
        float n = (window.height - 256.f + s - room.height) / 2;
        int column = static_cast<int>((point.x - m) * 0.0625f);
        if (column < 0 || column > 19) {
            return {0, 0};
        }
        int row = static_cast<int>((window.height - point.y - n) * 0.0625f);
        if (t.tileIndex == row * 20 + column + 1) {
            return {t.type, damageKind(t.imageId)};
        }
    }
    return {0, 0};
}

int RoomSprite::getMoveDirection(std::vector<MAP_ROOM_TILE>& tiles, const std::vector<MAP_ROOM_TILE_INFO>& states,
                                 const CCPoint& point, int& pendingRoom, int& pendingDirection) const
{
    if (pendingRoom != -1) {
        for (MAP_ROOM_TILE& t : tiles) {
            if (t.stageId == m_variationId && t.roomNo == pendingRoom && isMovingFloor(t.imageId)) {
                t.type = pendingDirection;
            }
        }
        pendingRoom = -1;
    }
    float s = screenShift(CCDirector::sharedDirector()->getWinSize().height);
    int c = static_cast<int>(std::lround((point.x - getCorrectSize().width - 16.f) / 16.f));
    int q = static_cast<int>(std::lround((point.y - 256.f + s + 24.f) / 16.f));
    int r = 20 - q;
    int edgeRow = std::min(std::max(r, 0), 19);
    int i = r * 20 + c + 1;
    for (size_t k = 0; k < tiles.size(); ++k) {
        const MAP_ROOM_TILE& t = tiles[k];
        if (t.stageId != m_variationId || t.roomNo != m_roomNo || !isMovingFloor(t.imageId) || !active(states, k)) {
            continue;
        }
        bool plain = t.type >= 1 && t.type <= 4;
        if (c <= 1) {
            if (t.tileIndex == edgeRow * 20 + 1 && plain) {
                return t.type == 4 ? 7 : t.type;
            }
        } else if (c >= 20) {
            if (t.tileIndex == edgeRow * 20 + 20 && plain) {
                return t.type == 2 ? 8 : t.type;
            }
        } else if (r <= 1) {
            if (t.tileIndex == i && plain) {
                return i <= 20 && t.type == 1 ? 5 : t.type;
            }
        } else if (r >= 20) {
            if (t.tileIndex == i - 20 && plain) {
                return i - 20 > 380 && t.type == 3 ? 6 : t.type;
            }
        } else if (t.tileIndex == i && plain) {
            return t.type;
        }
    }
    return 0;
}

void RoomSprite::setVisibleObj(int imageId, bool visible)
{
    for (auto* list : {&m_still, &m_damage, &m_movable}) {
        for (BaseTile* tile : *list) {
            if (tile->getImageId() == imageId) {
                tile->setVisible(visible);
            }
        }
    }
    for (AnimTile* tile : m_anim) {
        if (tile->getImageId() == imageId) {
            tile->setVisible(visible);
        }
    }
    for (EffTile* tile : m_eff) {
        if (tile->getImageId() == imageId) {
            tile->setVisible(visible);
        }
    }
}

void RoomSprite::playMotion(int imageId, int motion, const CCPoint& origin)
{
    for (AnimTile* tile : m_anim) {
        if (tile->getImageId() == imageId) {
            tile->playMotion(motion == 4 ? 0 : motion);
        }
    }
    for (EffTile* tile : m_eff) {
        if (tile->getImageId() == imageId) {
            tile->playMotion(motion == 4 ? 3 : motion, origin);
        }
    }
}

void RoomSprite::resumeAnim()
{
    for (AnimTile* tile : m_anim) {
        tile->resumeAnim();
    }
}

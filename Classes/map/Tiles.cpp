// The tile family of a dungeon room: still pictures, moving and damage floors, animated and
// effect tiles.

#include <cstdio>
#include <string>

#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCArray.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCEGLView.h"
#include "engine/sprites/CCAnimate.h"
#include "engine/sprites/CCAnimation.h"
#include "engine/sprites/CCSprite.h"
#include "engine/sprites/CCSpriteBatchNode.h"
#include "engine/sprites/CCSpriteFrame.h"
#include "engine/sprites/CCSpriteFrameCache.h"
#include "engine/sprites/InitAndAutorelease.h"
#include "map/AnimTile.h"
#include "map/DamageFloorSprite.h"
#include "map/EffTile.h"
#include "map/MovableFloorSprite.h"
#include "map/NormalTile.h"

using namespace engine;

namespace {

const float kFrameTime = 0.1f;
const int kMaxFrames = 99;
const int kEffectZ = 1500;

template <class T>
T* createTile()
{
    return initAndAutorelease<T>([](T* tile) { return tile->init(); });
}

std::string sheetBase(int imageId)
{
    char name[32];
    std::snprintf(name, sizeof name, "mc%d", imageId);
    return std::string("images/quest/map/") + name;
}

CCAction* keep(CCAction* action)
{
    action->retain();
    return action;
}

CCAnimate* animateOf(CCArray* frames)
{
    return CCAnimate::create(CCAnimation::createWithSpriteFrames(frames, kFrameTime));
}

} // namespace

std::vector<CCSpriteFrame*> BaseTile::loadSheetFrames(int imageId)
{
    CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
    cache->addSpriteFramesWithFile((sheetBase(imageId) + ".plist").c_str());
    std::vector<CCSpriteFrame*> frames;
    for (int n = 1; n <= kMaxFrames; ++n) {
        char name[48];
        std::snprintf(name, sizeof name, "mc%d_%02d.png", imageId, n);
        CCSpriteFrame* frame = cache->spriteFrameByName(name);
        if (frame == nullptr) {
            break;
        }
        frames.push_back(frame);
    }
    return frames;
}

std::string BaseTile::sheetPicture(int imageId) { return sheetBase(imageId) + ".png"; }

// ---- BaseTile ----

BaseTile::Kind BaseTile::kindOfImageId(int id)
{
    if (id > 90621000 && id <= 90621008) {
        return kMovableFloor;
    }
    if ((id > 90721000 && id <= 90721041) || (id > 90821040 && id <= 90821049)) {
        return kDamageFloor;
    }
    int digit = (id / 10000) % 10;
    if (id > 59999999 && digit == 4) {
        return kEffect;
    }
    if (id > 59999999 && digit == 3) {
        return kAnimated;
    }
    return kStill;
}

CCPoint BaseTile::cellTopLeft(CCNode* room, int tileIndex)
{
    const CCPoint& at = room->getPosition();
    const CCSize& size = room->getContentSize();
    return CCPoint(at.x - size.width / 2 + 16.f * columnOf(tileIndex),
                   at.y - size.height / 2 + 16.f * (20 - rowOf(tileIndex)));
}

bool BaseTile::init() { return CCNode::init(); }

void BaseTile::setVisible(bool visible)
{
    CCNode::setVisible(visible);
    if (m_sprite != nullptr) {
        m_sprite->setVisible(visible);
    }
}

// ---- Still tiles ----

NormalTile* NormalTile::create() { return createTile<NormalTile>(); }
MovableFloorSprite* MovableFloorSprite::create() { return createTile<MovableFloorSprite>(); }
DamageFloorSprite* DamageFloorSprite::create() { return createTile<DamageFloorSprite>(); }

void StillTile::initialize(CCNode* room, CCSpriteBatchNode* batch, const MAP_ROOM_TILE& tile, const CCSize&, int)
{
    m_imageId = tile.imageId;
    if (room == nullptr || batch == nullptr || room->getParent() == nullptr) {
        return;
    }
    m_sprite = CCSprite::createWithTexture(batch->getTexture());
    CCPoint corner = cellTopLeft(room, tile.tileIndex);
    if (anchorsTopLeft()) {
        m_sprite->setAnchorPoint(CCPoint(0, 1));
        m_sprite->setPosition(corner);
    } else {
        const CCSize& picture = m_sprite->getContentSize();
        m_sprite->setPosition(CCPoint(corner.x + picture.width / 2, corner.y - picture.height / 2));
    }
    m_sprite->setOpacity(255);
    room->getParent()->addChild(m_sprite, tile.zIndex);
}

// ---- AnimTile ----

AnimTile* AnimTile::create() { return createTile<AnimTile>(); }

AnimTile::~AnimTile()
{
    for (CCAction* action : {m_loop, m_forward, m_backward, m_still}) {
        if (action != nullptr) {
            action->release();
        }
    }
}

void AnimTile::addBatch(CCNode* room, CCSpriteBatchNode* batch, int zIndex)
{
    if (room->getParent() != nullptr) {
        room->getParent()->addChild(batch, zIndex);
    }
}

void AnimTile::initialize(CCNode* room, const MAP_ROOM_TILE& tile, const CCSize&)
{
    m_imageId = tile.imageId;
    if (room == nullptr) {
        return;
    }
    m_cell = tile.tileIndex - 1;
    std::vector<CCSpriteFrame*> frames = loadSheetFrames(tile.imageId);
    CCSpriteBatchNode* batch = CCSpriteBatchNode::create(sheetPicture(tile.imageId).c_str());
    if (batch == nullptr) {
        return;
    }
    addBatch(room, batch, tile.zIndex);
    m_sprite = CCSprite::createWithTexture(batch->getTexture());
    m_sprite->setAnchorPoint(CCPoint(0, 1));
    m_sprite->setPosition(cellTopLeft(room, tile.tileIndex));
    m_sprite->setOpacity(255);
    batch->addChild(m_sprite);

    CCArray* forward = CCArray::create();
    for (CCSpriteFrame* frame : frames) {
        forward->addObject(frame);
    }
    m_frameCount = static_cast<int>(frames.size());
    CCArray* backward = CCArray::create();
    for (int n = m_frameCount - 1; n >= 1; --n) {
        backward->addObject(frames[n - 1]);
    }
    m_backwardCount = static_cast<int>(backward->count());
    CCArray* still = CCArray::create();
    if (m_frameCount > 0) {
        still->addObject(frames[0]);
    }
    m_loop = keep(CCRepeatForever::create(animateOf(forward)));
    m_forward = keep(animateOf(forward));
    m_backward = keep(animateOf(backward));
    m_still = keep(animateOf(still));
    stop(m_loop);
    restart(m_still);
    m_looping = false;
}

void AnimTile::stop(CCAction* action)
{
    if (m_sprite != nullptr && action != nullptr) {
        m_sprite->stopAction(action);
    }
}

void AnimTile::restart(CCAction* action)
{
    if (m_sprite != nullptr && action != nullptr) {
        m_sprite->stopAction(action);
        m_sprite->runAction(action);
    }
}

void AnimTile::playMotion(int motion)
{
    m_motion = motion;
    stop(m_forward);
    switch (motion) {
    case 1:
        if (m_looping) {
            return;
        }
        restart(m_loop);
        m_looping = true;
        return;
    case 2:
        stop(m_loop);
        restart(m_backward);
        break;
    case 3:
        stop(m_loop);
        break;
    default:
        stop(m_loop);
        restart(m_forward);
        break;
    }
    m_looping = false;
}

void AnimTile::resumeAnim()
{
    if (m_motion != 1) {
        return;
    }
    restart(m_loop);
    if (m_sprite != nullptr) {
        m_sprite->resumeSchedulerAndActions();
    }
    m_looping = true;
}

// ---- EffTile ----

EffTile* EffTile::create() { return createTile<EffTile>(); }

void EffTile::addBatch(CCNode* room, CCSpriteBatchNode* batch, int zIndex)
{
    CCNode* parent = room->getParent();
    if (parent != nullptr && parent->getParent() != nullptr) {
        parent->getParent()->addChild(batch, zIndex + kEffectZ);
    }
}

void EffTile::initialize(CCNode* room, const MAP_ROOM_TILE& tile, const CCSize& size)
{
    AnimTile::initialize(room, tile, size);
    if (m_sprite != nullptr) {
        m_sprite->setVisible(false);
    }
}

void EffTile::playMotion(int motion, const CCPoint& origin)
{
    m_motion = motion;
    if (m_sprite != nullptr) {
        m_sprite->setVisible(true);
        float designHeight = CCDirector::sharedDirector()->getOpenGLView() != nullptr
                                 ? CCDirector::sharedDirector()->getOpenGLView()->getDesignResolutionSize().height
                                 : 0.f;
        float shift = designHeight == 480.f ? 72.f : designHeight == 512.f ? 46.f : 0.f;
        int column = m_cell % 20;
        int row = m_cell / 20;
        m_sprite->setPosition(CCPoint(origin.x + 16.f * column, origin.y + 256.f + 16.f * (20 - row) - shift));
    }
    stop(m_forward);
    stop(m_loop);
    if (motion == 2) {
        restart(m_backward);
    } else if (motion != 3) {
        restart(m_forward);
    }
    m_looping = false;
}

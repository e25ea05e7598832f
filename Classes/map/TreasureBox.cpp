#include "map/TreasureBox.h"

#include <string>

#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCArray.h"
#include "engine/sprites/CCAnimate.h"
#include "engine/sprites/CCAnimation.h"
#include "engine/sprites/CCSprite.h"
#include "engine/sprites/CCSpriteBatchNode.h"
#include "engine/sprites/CCSpriteFrame.h"
#include "engine/sprites/InitAndAutorelease.h"
#include "map/BaseTile.h"
#include "map/RoomSprite.h"

using namespace engine;

namespace {

const int kBoxZ = 100000;
const size_t kIdleFrames = 15;
const float kFrameTime = 0.1f;

// Frames [from, to) of the list as a kept animation; null when that is empty.
CCAction* animationOf(const std::vector<CCSpriteFrame*>& frames, size_t from, size_t to, bool forever)
{
    if (from >= to || from >= frames.size()) {
        return nullptr;
    }
    CCArray* list = CCArray::create();
    for (size_t i = from; i < to && i < frames.size(); ++i) {
        list->addObject(frames[i]);
    }
    CCActionInterval* animate = CCAnimate::create(CCAnimation::createWithSpriteFrames(list, kFrameTime));
    CCAction* action = forever ? static_cast<CCAction*>(CCRepeatForever::create(animate)) : animate;
    action->retain();
    return action;
}

} // namespace

TreasureBox::Look TreasureBox::lookOfImageId(int id)
{
    if (id == 80231003 || id == 80231004 || id == 80231006) {
        return kAnimated;
    }
    return id == 80231005 ? kLooping : kPicture;
}

TreasureBox* TreasureBox::create()
{
    return initAndAutorelease<TreasureBox>([](TreasureBox* box) { return box->init(); });
}

TreasureBox::~TreasureBox()
{
    for (CCAction* action : {m_opening, m_still, m_idle}) {
        if (action != nullptr) {
            action->release();
        }
    }
}

CCSprite* TreasureBox::pictureSprite(RoomSprite* room, const char* file, const MAP_TREASURE_BOX& box)
{
    CCSpriteBatchNode* batch = CCSpriteBatchNode::create((std::string("images/quest/map/") + file).c_str(), 1);
    if (batch == nullptr) {
        return nullptr;
    }
    room->getParent()->addChild(batch);
    CCSprite* sprite = CCSprite::createWithTexture(batch->getTexture());
    const CCPoint& at = room->getPosition();
    const CCSize& size = room->getContentSize();
    int cell = box.tileIndex - 1;
    sprite->setPosition(CCPoint(at.x - size.width / 2 + 16.f * (cell % 20 + 2),
                                at.y - size.height / 2 + 16.f * (18 - cell / 20)));
    sprite->setOpacity(255);
    room->getParent()->addChild(sprite, kBoxZ);
    return sprite;
}

void TreasureBox::initialize(RoomSprite* room, const MAP_TREASURE_BOX& box)
{
    m_roomNo = box.roomNo;
    m_tileIndex = box.tileIndex;
    m_imageId = box.imageId;
    if (room == nullptr || room->getParent() == nullptr) {
        return;
    }
    Look look = lookOfImageId(box.imageId);
    if (look == kPicture) {
        bool locked = box.enemyGroupId == -1 || box.itemId == -1;
        m_closed = pictureSprite(room, locked ? "chip_box_05.png" : "chip_box_01.png", box);
        m_opened = pictureSprite(room, locked ? "chip_box_06.png" : "chip_box_02.png", box);
        if (m_opened != nullptr) {
            m_opened->setVisible(false);
        }
        return;
    }
    std::vector<CCSpriteFrame*> frames = BaseTile::loadSheetFrames(box.imageId);
    CCSpriteBatchNode* batch = CCSpriteBatchNode::create(BaseTile::sheetPicture(box.imageId).c_str(), 29);
    if (batch == nullptr) {
        return;
    }
    room->getParent()->addChild(batch, kBoxZ);
    m_box = CCSprite::createWithTexture(batch->getTexture());
    m_box->setAnchorPoint(CCPoint(0, 1));
    m_box->setPosition(BaseTile::cellTopLeft(room, box.tileIndex));
    m_box->setOpacity(255);
    batch->addChild(m_box);
    if (look == kAnimated) {
        m_opening = animationOf(frames, 0, frames.size(), false);
        m_still = animationOf(frames, 0, 1, false);
        if (m_still != nullptr) {
            m_box->runAction(m_still);
        }
    } else {
        m_idle = animationOf(frames, 0, kIdleFrames, true);
        m_opening = animationOf(frames, kIdleFrames, frames.size(), false);
    }
}

void TreasureBox::onEnter()
{
    CCNode::onEnter();
    if (m_box != nullptr && m_idle != nullptr) {
        m_box->stopAllActions();
        m_box->runAction(m_idle);
        m_box->resumeSchedulerAndActions();
    }
}

void TreasureBox::opened()
{
    if (m_idle != nullptr) {
        if (m_box != nullptr) {
            m_box->stopAction(m_idle);
        }
        m_idle->release();
        m_idle = nullptr;
    }
    if (m_opening != nullptr && m_box != nullptr) {
        m_box->stopAction(m_opening);
        m_box->runAction(m_opening);
    } else if (m_closed != nullptr && m_opened != nullptr) {
        m_closed->setVisible(false);
        m_opened->setVisible(true);
    }
    m_open = true;
}

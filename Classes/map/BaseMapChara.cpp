#include "map/BaseMapChara.h"

#include <cmath>

#include "ccb/obj/CCBQuestMapMonster.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCArray.h"
#include "engine/sprites/CCAnimate.h"
#include "engine/sprites/CCAnimation.h"
#include "engine/sprites/CCSprite.h"
#include "engine/sprites/CCSpriteBatchNode.h"
#include "engine/sprites/CCSpriteFrame.h"

using namespace engine;

namespace {

const int kLookZ = 1000;
const float kWaitFrameTime = 0.25f;
const float kWalkFrameTime = 0.125f;
const float kFlashStep = 0.08f;

struct SheetRow {
    int wait;
    int walk;
    bool mirrored;
};

// Rows 0-4 wait up to down, 5-9 walk; left-facing poses mirror the right-facing rows.
SheetRow rowOf(int facing)
{
    static const SheetRow kRows[8] = {{0, 5, false}, {1, 6, false}, {2, 7, false}, {3, 8, false},
                                      {4, 9, false}, {3, 8, true},  {2, 7, true},  {1, 6, true}};
    return facing >= 0 && facing < 8 ? kRows[facing] : SheetRow{4, 4, false};
}

} // namespace

BaseMapChara::~BaseMapChara()
{
    if (m_loop != nullptr) {
        m_loop->release();
    }
    if (m_flash != nullptr) {
        m_flash->release();
    }
}

bool BaseMapChara::init()
{
    if (!CCNode::init()) {
        return false;
    }
    m_autoDirection = false;
    m_visible = true;
    m_nowPattern = m_prevPattern = BASEMAPCHARA_ANIMPATTERN_NONE;
    return true;
}

void BaseMapChara::initialize(CCSpriteBatchNode* batch, float cellSize, const X_Y_SCALE& placement)
{
    m_originalIndex = 0;
    m_cellSize = cellSize;
    m_placement = placement;
    m_sprite = CCSprite::createWithTexture(batch->getTexture(), CCRect(0, 0, 4 * cellSize, 10 * cellSize));
    m_sprite->setScale(m_sprite->getScale() * placement.scale);
    m_sprite->setPosition(CCPoint(placement.x, placement.y));
    addChild(m_sprite, kLookZ);
    waitImage(m_sprite, BASEMAPCHARA_ANIMPATTERN_DOWN);
    m_prevPattern = m_nowPattern;
    m_nowPattern = BASEMAPCHARA_ANIMPATTERN_NONE;
    m_motionState = 0;
    scheduleUpdate();
}

void BaseMapChara::initializeWidget(CCBQuestMapMonster* widget, const X_Y_SCALE& placement, bool tracking)
{
    m_originalIndex = 0;
    m_placement = placement;
    m_widget = widget;
    m_widget->setPosition(CCPoint(placement.x, placement.y));
    m_widget->setAnchorPoint(CCPoint(0, 0));
    addChild(m_widget, kLookZ);
    m_widget->runAnimationWaitDown();
    if (tracking) {
        m_autoDirection = true;
        m_lastPos = m_widget->getPosition();
        m_hasTrail = true;
        m_trail.clear();
    }
    m_prevPattern = m_nowPattern;
    m_nowPattern = BASEMAPCHARA_ANIMPATTERN_NONE;
    m_motionState = 0;
}

void BaseMapChara::initialize(int monsterId, const X_Y_SCALE& placement)
{
    initializeWidget(CCBQuestMapMonster::create(monsterId), placement, true);
}

void BaseMapChara::initializeCoffin(const X_Y_SCALE& placement)
{
    initializeWidget(CCBQuestMapMonster::createCoffin(), placement, false);
}

CCNode* BaseMapChara::look() const
{
    return m_sprite != nullptr ? static_cast<CCNode*>(m_sprite) : static_cast<CCNode*>(m_widget);
}

void BaseMapChara::setCharaPos(const CCPoint& position)
{
    if (CCNode* node = look()) {
        node->setPosition(position);
    }
}

CCPoint BaseMapChara::getCharaPos() const
{
    CCNode* node = look();
    return node != nullptr ? node->getPosition() : CCPoint();
}

void BaseMapChara::setCharaVisible(bool visible)
{
    if (CCNode* node = look()) {
        node->setVisible(visible);
    }
    m_visible = visible;
}

namespace {

using WidgetAnimation = void (CCBQuestMapMonster::*)();

// The widget has poses for up, right, down and left only.
void playWidget(CCBQuestMapMonster* widget, int facing, const WidgetAnimation (&byFacing)[4])
{
    if (widget != nullptr && facing >= 0 && facing < 8 && facing % 2 == 0) {
        (widget->*byFacing[facing / 2])();
    }
}

} // namespace

void BaseMapChara::waitImage(int facing)
{
    static const WidgetAnimation kWait[4] = {
        &CCBQuestMapMonster::runAnimationWaitUp, &CCBQuestMapMonster::runAnimationWaitRight,
        &CCBQuestMapMonster::runAnimationWaitDown, &CCBQuestMapMonster::runAnimationWaitLeft};
    playWidget(m_widget, facing, kWait);
}

void BaseMapChara::moveImage(int facing)
{
    static const WidgetAnimation kMove[4] = {
        &CCBQuestMapMonster::runAnimationMoveUp, &CCBQuestMapMonster::runAnimationMoveRight,
        &CCBQuestMapMonster::runAnimationMoveDown, &CCBQuestMapMonster::runAnimationMoveLeft};
    playWidget(m_widget, facing, kMove);
}

void BaseMapChara::waitImage(CCSprite* sprite, int facing) { animateSheet(sprite, facing, false); }
void BaseMapChara::moveImage(CCSprite* sprite, int facing) { animateSheet(sprite, facing, true); }

void BaseMapChara::animateSheet(CCSprite* sprite, int facing, bool walking)
{
    if (sprite == nullptr) {
        return;
    }
    if (m_loop != nullptr) {
        sprite->stopAction(m_loop);
        m_loop->release();
        m_loop = nullptr;
    }
    sprite->setAnchorPoint(CCPoint(0.5f, 0.f));
    SheetRow row = rowOf(facing);
    int r = walking ? row.walk : row.wait;
    sprite->setFlipX(row.mirrored);
    CCArray* frames = CCArray::create();
    float s = m_cellSize;
    for (int column = 0; column < 4; ++column) {
        frames->addObject(CCSpriteFrame::createWithTexture(sprite->getTexture(), CCRect(column * s, r * s, s, s)));
    }
    CCAnimation* animation = CCAnimation::createWithSpriteFrames(frames, walking ? kWalkFrameTime : kWaitFrameTime);
    m_loop = CCRepeatForever::create(CCAnimate::create(animation));
    m_loop->retain();
    sprite->runAction(m_loop);
}

void BaseMapChara::startWait(int facing)
{
    if (m_sprite != nullptr) {
        waitImage(m_sprite, facing);
    } else {
        waitImage(facing);
    }
}

void BaseMapChara::startMove(int facing)
{
    if (m_sprite != nullptr) {
        moveImage(m_sprite, facing);
    } else {
        moveImage(facing);
    }
}

void BaseMapChara::tint(int red, int green, int blue)
{
    ccColor3B colour{static_cast<GLubyte>(red), static_cast<GLubyte>(green), static_cast<GLubyte>(blue)};
    if (m_sprite != nullptr) {
        m_sprite->setColor(colour);
    } else if (m_widget != nullptr) {
        m_widget->setColor(colour);
    }
}

void BaseMapChara::doDamageFlash()
{
    CCNode* target = look();
    if (target == nullptr) {
        return;
    }
    // Tints run on the look itself: a call back to the character would hold it alive.
    if (m_flash == nullptr) {
        m_flash = CCSequence::create(CCDelayTime::create(kFlashStep), CCTintTo::create(0.f, 255, 0, 0),
                                     CCDelayTime::create(kFlashStep), CCTintTo::create(0.f, 255, 255, 255),
                                     CCDelayTime::create(kFlashStep), CCTintTo::create(0.f, 255, 0, 0),
                                     CCDelayTime::create(kFlashStep), CCTintTo::create(0.f, 255, 255, 255), nullptr);
        m_flash->retain();
    }
    target->stopAction(m_flash);
    target->runAction(m_flash);
}

void BaseMapChara::resetColor() { tint(255, 255, 255); }

void BaseMapChara::trackDirection()
{
    CCPoint now = getCharaPos();
    CCPoint d(now.x - m_lastPos.x, now.y - m_lastPos.y);
    if (d.x == 0.f && d.y == 0.f) {
        return;
    }
    // Only the larger axis counts; a tie is vertical.
    if (std::fabs(d.x) <= std::fabs(d.y)) {
        d.x = 0.f;
    } else {
        d.y = 0.f;
    }
    int facing = d.x > 0.f   ? BASEMAPCHARA_ANIMPATTERN_RIGHT
                 : d.x < 0.f ? BASEMAPCHARA_ANIMPATTERN_LEFT
                 : d.y > 0.f ? BASEMAPCHARA_ANIMPATTERN_UP
                             : BASEMAPCHARA_ANIMPATTERN_DOWN;
    m_prevPattern = m_nowPattern;
    m_nowPattern = facing;
    m_lastPos = now;
    if (m_hasTrail) {
        if (m_trail.size() >= kTrailLength) {
            m_trail.pop_front();
        }
        m_trail.push_back(m_lastPos);
    }
}

void BaseMapChara::update(float)
{
    if (look() == nullptr) {
        return;
    }
    if (m_autoDirection) {
        trackDirection();
    }
    switch (m_motionState) {
    case 0:
        if (m_visible) {
            look()->setVisible(true);
        }
        m_motionState = 1;
        break;
    case 1:
        startWait(m_nowPattern);
        m_motionState = 2;
        break;
    case 2:
        if (m_nowPattern != m_prevPattern) {
            startWait(m_nowPattern);
        }
        break;
    case 3:
        if (m_visible) {
            startMove(m_nowPattern);
        }
        m_motionState = 4;
        break;
    case 4:
        if (m_nowPattern != m_prevPattern && m_visible) {
            startMove(m_nowPattern);
        }
        break;
    case 5:
        startWait(m_nowPattern);
        break;
    default:
        break;
    }
}

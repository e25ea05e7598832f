// Touch, walking and gliding of the map layer: drags scroll both layers under the leader,
// crossing a room's side only where it is open; a glide is cut into 8-point steps.

#include <algorithm>
#include <cmath>

#include "ccb/scene/CCBSceneQuestMap.h"
#include "ccb/scenebase/SceneServices.h"
#include "common/CCLocalizedString.h"
#include "common/KvCommon.h"
#include "data/KvSaveDataManager.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCClock.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCTouch.h"
#include "map/BaseMapChara.h"
#include "map/EventManager.h"
#include "map/MapLayer.h"
#include "map/PlayingDungeonManager.h"
#include "map/PopupMessageLayer.h"
#include "map/RoomSprite.h"
#include "map/TreasureBox.h"

using namespace engine;

namespace {

const float kEdgeX = 160.f;
const float kEdgeY = 150.f;
const float kDamageStep = 16.f;
const float kFlickSpeed = 300.f;
const float kSlideStep = 16.f;
const float kSlideSeconds = 0.2f;
const float kFollowGap = 22.f;

PlayingDungeonManager* dungeon() { return PlayingDungeonManager::sharedPlayingDungeonManager(); }
EventManager* events() { return EventManager::sharedEventManager(); }

bool ignoresTouches(int mapState)
{
    return mapState == MAP_STATE_ENTERED || mapState == MAP_STATE_FADING_IN || mapState == MAP_STATE_BUSY ||
           mapState == MAP_STATE_MENU || mapState == MAP_STATE_RESUME_BATTLE || mapState == MAP_STATE_ENCOUNTER ||
           mapState == MAP_STATE_ENCOUNTER_DONE;
}

bool reversed() { return KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().moveType; }

float sign(float v) { return v < 0.f ? -1.f : 1.f; }

PopupMessageLayer* popupOf(CCNode* shown)
{
    return shown != nullptr ? dynamic_cast<PopupMessageLayer*>(shown->getChildByTag(PopupMessageLayer::kLayerTag))
                            : nullptr;
}

int facingOf(int direction)
{
    switch (direction) {
    case MAP_DIRECTION_RIGHT:
        return BASEMAPCHARA_ANIMPATTERN_RIGHT;
    case MAP_DIRECTION_LEFT:
        return BASEMAPCHARA_ANIMPATTERN_LEFT;
    case MAP_DIRECTION_DOWN:
        return BASEMAPCHARA_ANIMPATTERN_DOWN;
    case MAP_DIRECTION_UP:
        return BASEMAPCHARA_ANIMPATTERN_UP;
    default:
        return -1;
    }
}

} // namespace

void MapLayer::setFacing(BaseMapChara* chara, int facing)
{
    if (chara == nullptr || facing < 0) {
        return;
    }
    chara->turnTo(facing);
    chara->setMotionState(3);
}

void MapLayer::turnLeader(int facing) { setFacing(m_leader, facing); }

// ---- Touch ----

bool MapLayer::ccTouchBegan(CCTouch* touch, CCEvent* event)
{
    m_axisLock = 0;
    m_idleCountdown = 120;
    m_touchViewPoint = touch->getLocationInView();
    CCPoint p = convertTouchToNodeSpace(touch);
    m_touchDown = m_touchNow = p;
    if (m_slideRunning) {
        return true;
    }
    if (m_itemPopupState == 2) {
        return false;
    }
    if (m_itemPopupState == 1) {
        finishItemFlight();
    }
    CCNode* shown = getChildByTag(kPopupTag);
    if (!events()->isIdle()) {
        if (PopupMessageLayer* popup = popupOf(shown)) {
            SceneServices::playSE("se_00001");
            if (popup->getStatus() == MESSAGE_STATUS_FINISHED) {
                m_closedPopupRect = popup->getWinRect();
                m_hasClosedPopupRect = true;
                removeChildByTag(kPopupTag, true);
                events()->setActive(true);
            }
        }
        return true;
    }
    CCBSceneQuestMap* host = questMap();
    if (m_encountPending) {
        if (host != nullptr) {
            host->setFooterButtonEnable(false);
            host->setMenuButtonEnable(false);
        }
        return true;
    }
    if (m_mapState == MAP_STATE_MENU) {
        if (host != nullptr) {
            host->ccTouchBegan(touch, event);
        }
        return false;
    }
    if (ignoresTouches(m_mapState)) {
        return false;
    }
    if (m_touchStatus == TOUCH_STATUS_GLIDE || m_touchStatus == TOUCH_STATUS_GLIDE_INERTIA) {
        return true;
    }
    if (m_moving) {
        return false;
    }
    m_touchStatus = TOUCH_STATUS_DRAG;
    m_dragOrigin = m_prevPoint = m_prevPoint2 = p;
    PopupMessageLayer* popup = popupOf(shown);
    if (popup != nullptr && popup->getStatus() == MESSAGE_STATUS_FINISHED) {
        removeChildByTag(kPopupTag, true);
        SceneServices::playSE("se_00001");
        if (host != nullptr) {
            host->setTouchEnabled(true);
        }
        return true;
    }
    if (m_battleSerial != 0) {
        m_mapState = MAP_STATE_ENCOUNTER;
        doEncounter(false);
        return true;
    }
    m_moveTime = m_moveTimePrev = Clock::processClock();
    return true;
}

void MapLayer::ccTouchMoved(CCTouch* touch, CCEvent*)
{
    m_idleCountdown = 120;
    if (ignoresTouches(m_mapState) || !events()->isIdle()) {
        return;
    }
    if (m_mapState == MAP_STATE_WALKING && getChildByTag(kPopupTag) != nullptr) {
        return;
    }
    if (m_stairTaken || m_moving || KvCommon::isALittleDistance(touch, m_touchViewPoint)) {
        return;
    }
    CCPoint start = m_touchDown;
    CCPoint now = convertTouchToNodeSpace(touch);
    m_touchNow = now;
    if (m_touchStatus == TOUCH_STATUS_GLIDE_INERTIA) {
        m_dragOrigin = m_prevPoint = m_prevPoint2 = now;
        return;
    }
    if (m_touchStatus != TOUCH_STATUS_DRAG) {
        return;
    }
    float dx = now.x - m_dragOrigin.x;
    float dy = now.y - m_dragOrigin.y;
    if (reversed()) {
        dx = -dx;
        dy = -dy;
    }
    if (m_axisLock == 0) {
        CCPoint d = now - start;
        if (std::fabs(d.x) > std::fabs(d.y) && std::fabs(d.x) > 8.f) {
            m_axisLock = 2;
        } else if (std::fabs(d.y) > std::fabs(d.x) && std::fabs(d.y) > 8.f) {
            m_axisLock = 1;
        }
    }
    if (m_axisLock == 1) {
        dx = 0.f;
    } else if (m_axisLock == 2) {
        dy = 0.f;
    }
    if (std::fabs(now.x - m_prevPoint.x) >= 1.f || std::fabs(now.y - m_prevPoint.y) >= 1.f) {
        m_moveTimePrev = m_moveTime;
        m_moveTime = Clock::processClock();
        m_prevPoint2 = m_prevPoint;
        m_prevPoint = now;
    }

    CCPoint L = m_leader != nullptr ? m_leader->getPosition() : CCPoint();
    CCPoint H = m_leaderHome;
    CCPoint C = roomCentre(m_nowIndex);
    bool atHome = L.equals(H);
    bool vertical = (atHome && std::fabs(dx) <= std::fabs(dy)) || (L.x == H.x && L.y != H.y);
    bool horizontal = (atHome && std::fabs(dx) > std::fabs(dy)) || (L.y == H.y && L.x != H.x);
    bool alongX;
    if (L.equals(C)) {
        alongX = std::fabs(dx) > std::fabs(dy);
    } else if (L.y == C.y) {
        alongX = true;
    } else if (horizontal) {
        alongX = true;
    } else if (vertical) {
        alongX = false;
    } else {
        return;
    }
    walkAlong(alongX, alongX ? dx : dy, alongX ? dy : dx);
}

// One drag step along an axis: `delta` is the drag along it, `across` the drag across it.
void MapLayer::walkAlong(bool alongX, float delta, float across)
{
    CCPoint L = m_leader != nullptr ? m_leader->getPosition() : CCPoint();
    CCPoint H = m_leaderHome;
    CCPoint axis = alongX ? CCPoint(1, 0) : CCPoint(0, 1);
    float offset = alongX ? L.x - H.x : L.y - H.y;
    float edge = alongX ? kEdgeX : kEdgeY;
    float span = alongX ? windowWidth() : m_roomHeight;
    float K = offset - delta;
    if (K > edge || K < -edge) {
        // Leaving through a side: right or top for K > 0 (the leader moves that way).
        bool positive = K > 0;
        MAP_DIRECTION_TYPE dir = alongX ? (positive ? MAP_DIRECTION_RIGHT : MAP_DIRECTION_LEFT)
                                        : (positive ? MAP_DIRECTION_UP : MAP_DIRECTION_DOWN);
        if (canMove(m_roomHome + axis * delta) != dir) {
            return;
        }
        float s = positive ? 1.f : -1.f;
        CCPoint tile = checkMoveTileBetweenPos(L, H + axis * (s * (edge - 1.f)));
        if (!tile.equals(CCPoint())) {
            putLeaderOnSlide(tile);
            return;
        }
        CCPoint entry = checkMoveTileBetweenPos(roomCentre(m_nowIndex) + axis * (s * span / 2), dir);
        CCPoint shift = axis * (-s * span);
        if (!entry.equals(CCPoint())) {
            moveToBothLayer(m_charaHome + shift, m_roomHome + shift, entry, dir, false, -1.f, false);
        } else {
            moveToBothLayer(m_charaHome + shift, m_roomHome + shift, m_leaderHome - shift, dir, false, -1.f, true);
            turnLeader(facingOf(dir));
        }
        return;
    }
    if (delta == 0.f) {
        return;
    }
    if (std::fabs(delta) > std::fabs(across) && canMove(m_roomLayer->getPosition() + axis * delta) != 0) {
        // The next point of the 22-point grid from the leader's home, the way the leader goes.
        float step = -sign(delta) * kGridStep;
        float gridOffset = std::trunc(offset / kGridStep) * kGridStep + step;
        CCPoint O = H + axis * gridOffset;
        CCPoint dragged = alongX ? CCPoint(delta, across) : CCPoint(across, delta);
        CCPoint tile = checkMoveTileBetweenPos(L, L - dragged);
        if (tile.equals(CCPoint()) && !nextPositionIsMovableFloor(O, m_leaderHome, m_charaHome)) {
            CCPoint by = axis * delta;
            m_charaLayer->setPosition(m_charaLayer->getPosition() + by);
            m_roomLayer->setPosition(m_roomLayer->getPosition() + by);
            if (m_leader != nullptr) {
                if (m_leader->getMotionState() != 4) {
                    m_leader->setMotionState(3);
                }
                int facing = alongX ? (delta > 0 ? BASEMAPCHARA_ANIMPATTERN_LEFT : BASEMAPCHARA_ANIMPATTERN_RIGHT)
                                    : (delta > 0 ? BASEMAPCHARA_ANIMPATTERN_DOWN : BASEMAPCHARA_ANIMPATTERN_UP);
                if (m_leader->getNowPattern() != facing) {
                    m_leader->turnTo(facing);
                }
                // The leader walks against the drag, hurt by the floor at every whole 16 points.
                float left = std::fabs(delta);
                float dirSign = -sign(delta);
                while (left > 0.f) {
                    float part = std::min(left, kDamageStep);
                    m_leader->setPosition(m_leader->getPosition() + axis * (dirSign * part));
                    left -= part;
                    if (part == kDamageStep) {
                        damageCharacterForTile(m_nowIndex, m_charaHome, m_leaderHome);
                    }
                }
            }
            m_dragOrigin = m_touchNow;
            float& acc = alongX ? m_accX : m_accY;
            acc += delta;
            if (std::fabs(acc) >= kDamageStep) {
                damageCharacterForTile(m_nowIndex, m_charaHome, m_leaderHome);
                acc = 0.f;
            }
        } else {
            putLeaderOnSlide(tile.equals(CCPoint()) ? O : tile);
        }
        return;
    }
    // Mostly across: past 50 points the drag turns onto the other axis.
    float acrossMoved = alongX ? m_touchNow.y - m_touchDown.y : m_touchNow.x - m_touchDown.x;
    if (std::fabs(delta) <= std::fabs(across) && std::fabs(alongX ? acrossMoved : across) > 50.f) {
        float limit = alongX ? kEdgeY : kEdgeX;
        float A = std::max(-limit, std::min(limit, across));
        CCPoint other = alongX ? CCPoint(0, A) : CCPoint(A, 0);
        if (canMove(m_roomHome + other) != 0) {
            m_touchDown = m_dragOrigin = m_touchNow - other;
            m_prevPoint2 = m_prevPoint;
            m_prevPoint = m_dragOrigin;
            m_inertia = other;
            if (!alongX) {
                moveToDefault(true);
            }
        }
    }
}

void MapLayer::putLeaderOnSlide(const CCPoint& point)
{
    if (m_leader != nullptr) {
        m_leader->setPosition(point);
    }
    m_touchStatus = TOUCH_STATUS_GLIDE;
    moveToDefaultWithoutChara();
    moveCharactorForTile(false);
}

void MapLayer::ccTouchEnded(CCTouch* touch, CCEvent*)
{
    m_touchUp = convertTouchToNodeSpace(touch);
    m_touchEnded = true;
    if (ignoresTouches(m_mapState) || !events()->isIdle() || m_slideRunning || m_meState != 2) {
        return;
    }
    if (m_encountPending) {
        if (CCBSceneQuestMap* host = questMap()) {
            host->setFooterButtonEnable(false);
            host->setMenuButtonEnable(false);
        }
    }
    if (getChildByTag(kPopupTag) != nullptr) {
        return;
    }
    if (m_touchStatus == TOUCH_STATUS_GLIDE_INERTIA) {
        m_touchStatus = TOUCH_STATUS_RELEASED_INERTIA;
    }
    if (m_touchStatus != TOUCH_STATUS_DRAG || m_moving) {
        return;
    }
    // A flick: 300 points a second along the larger axis; no time elapsed is no flick.
    CCPoint d = m_touchNow - m_prevPoint2;
    double t = static_cast<double>(Clock::processClock() - m_moveTimePrev) / static_cast<double>(CLOCKS_PER_SEC);
    int flickX = 0;
    int flickY = 0;
    if (t > 0.0) {
        if (std::fabs(d.x) > std::fabs(d.y) && std::fabs(d.x) / t >= kFlickSpeed) {
            flickX = d.x > 0 ? 1 : -1;
        } else if (std::fabs(d.y) > std::fabs(d.x) && std::fabs(d.y) / t >= kFlickSpeed) {
            flickY = d.y > 0 ? 1 : -1;
        }
    }
    if (reversed()) {
        flickX = -flickX;
        flickY = -flickY;
    }
    CCPoint o = m_roomLayer->getPosition() - m_roomHome;
    CCPoint moved = m_touchNow - m_touchDown;
    float W = windowWidth();
    float Hgt = m_roomHeight;
    auto goHome = [this](int facing) {
        if (m_nowRoom != m_prevRoom) {
            m_nowRoom = m_prevRoom;
            m_nowIndex = m_prevIndex;
        }
        moveToDefault(false);
        turnLeader(facing);
    };
    if (o.x > 0.f) {
        if ((std::fabs(moved.x) > W / 2 || flickX > 0) && canMove(m_roomHome + CCPoint(W, 0)) != 0) {
            glide(CCPoint(W, 0), CCPoint(-W, 0), MAP_DIRECTION_LEFT, true);
            turnLeader(BASEMAPCHARA_ANIMPATTERN_LEFT);
        } else {
            goHome(BASEMAPCHARA_ANIMPATTERN_RIGHT);
        }
    } else if (o.x < 0.f) {
        if ((std::fabs(moved.x) > W / 2 || flickX < 0) && canMove(m_roomHome - CCPoint(W, 0)) != 0) {
            glide(CCPoint(-W, 0), CCPoint(W, 0), MAP_DIRECTION_RIGHT, true);
            turnLeader(BASEMAPCHARA_ANIMPATTERN_RIGHT);
        } else {
            goHome(BASEMAPCHARA_ANIMPATTERN_LEFT);
        }
    } else if (o.y > 0.f) {
        if ((std::fabs(moved.y) > Hgt || flickY > 0) && canMove(m_roomHome + CCPoint(0, Hgt)) != 0) {
            glide(CCPoint(0, Hgt), CCPoint(0, -Hgt), MAP_DIRECTION_DOWN, true);
            turnLeader(BASEMAPCHARA_ANIMPATTERN_DOWN);
        } else {
            goHome(BASEMAPCHARA_ANIMPATTERN_UP);
        }
    } else if (o.y < 0.f) {
        if ((std::fabs(moved.y) > Hgt || flickY < 0) && canMove(m_roomHome - CCPoint(0, Hgt)) != 0) {
            glide(CCPoint(0, -Hgt), CCPoint(0, Hgt), MAP_DIRECTION_UP, true);
            turnLeader(BASEMAPCHARA_ANIMPATTERN_UP);
        } else {
            goHome(BASEMAPCHARA_ANIMPATTERN_DOWN);
        }
    }
    if (m_touchStatus == TOUCH_STATUS_DRAG) {
        m_touchStatus = TOUCH_STATUS_IDLE;
    }
}

void MapLayer::ccTouchCancelled(CCTouch* touch, CCEvent* event) { ccTouchEnded(touch, event); }

// A glide to the neighbour: both layers by layerShift, the leader's home by leaderShift.
void MapLayer::glide(const CCPoint& layerShift, const CCPoint& leaderShift, MAP_DIRECTION_TYPE direction,
                     bool countsAsStep)
{
    moveToBothLayer(m_charaHome + layerShift, m_roomHome + layerShift, m_leaderHome + leaderShift, direction, false,
                    -1.f, countsAsStep && m_glideCountsAsStep);
}

// ---- Gliding both layers ----

void MapLayer::moveToBothLayer(const CCPoint& charaTarget, const CCPoint& roomTarget, const CCPoint& leaderTarget,
                               MAP_DIRECTION_TYPE direction, bool inertia, float duration, bool countsAsStep)
{
    if (direction != MAP_DIRECTION_NONE && m_touchStatus != TOUCH_STATUS_GLIDE &&
        m_touchStatus != TOUCH_STATUS_GLIDE_INERTIA) {
        SceneServices::playSE("se_00051");
    }
    m_touchStatus = inertia ? TOUCH_STATUS_GLIDE_INERTIA : TOUCH_STATUS_GLIDE;
    m_inertiaGlide = inertia;
    int dest = searchRoomIndex(m_nowRoom, direction, !m_slideEntry);
    m_destRoom = dest >= 0 ? m_roomList[static_cast<size_t>(dest)].roomNo : m_nowRoom;
    m_encountPending = isEncount(dest);

    CCPoint leaderTo = leaderTarget;
    bool slideEntry = slideEntryPoint(dest, direction, charaTarget, leaderTo);
    m_slideEntry = slideEntry;
    m_charaTarget = charaTarget;
    m_leaderTarget = leaderTo;

    bool defaultDuration = duration < 0.f;
    if (defaultDuration) {
        duration = inertia ? 0.1f : 0.2f;
    }
    CCArray* charaSeq = CCArray::create();
    CCArray* roomSeq = CCArray::create();
    CCArray* leaderSeq = CCArray::create();
    float stepTime = addGlideSteps(charaSeq, roomSeq, leaderSeq, charaTarget, roomTarget, leaderTo, duration);
    charaSeq->addObject(CCCallFunc::create(this, callfunc_selector(MapLayer::moveToBothLayerFuncBase)));
    roomSeq->addObject(CCCallFunc::create(
        this, slideEntry ? callfunc_selector(MapLayer::moveToBothLayerFuncBackTrue)
                         : callfunc_selector(MapLayer::moveToBothLayerFuncBackFalse)));
    leaderSeq->addObject(CCCallFunc::create(this, callfunc_selector(MapLayer::moveToBothLayerFuncChara)));
    if (inertia) {
        addInertiaSlide(charaSeq, roomSeq, leaderSeq, stepTime);
    }
    setGlideMotions(direction, defaultDuration);
    m_charaLayer->stopAllActions();
    m_roomLayer->stopAllActions();
    if (m_leader != nullptr) {
        m_leader->stopAllActions();
        m_leader->resetColor();
    }
    m_moving = true;
    m_roomEndPending = true;
    m_leaderEndPending = true;
    m_endCounter = 1;
    if (!slideEntry) {
        roomSeq->addObject(CCCallFunc::create(this, callfunc_selector(MapLayer::moveEnd)));
        leaderSeq->addObject(
            CCCallFuncO::create(this, callfuncO_selector(MapLayer::moveEndChara), CCBool::create(countsAsStep)));
    }
    m_charaLayer->runAction(CCSequence::create(charaSeq));
    m_roomLayer->runAction(CCSequence::create(roomSeq));
    if (m_leader != nullptr) {
        m_leader->runAction(CCSequence::create(leaderSeq));
    } else if (!slideEntry) {
        m_leaderEndPending = false;
        m_endCounter = 0;
    }
}

bool MapLayer::slideEntryPoint(int dest, MAP_DIRECTION_TYPE direction, const CCPoint& charaTarget,
                               CCPoint& leaderTo)
{
    RoomSprite* destSprite = roomSpriteAt(dest);
    if (direction == MAP_DIRECTION_NONE || destSprite == nullptr) {
        return false;
    }
    CCPoint c = roomCentre(m_nowIndex);
    CCSize corrected = destSprite->getCorrectSize();
    float w = windowWidth() / 2 + corrected.width + 16.f;
    float h = m_roomHeight / 2 + corrected.height + 16.f;
    CCPoint entry = c;
    switch (direction) {
    case MAP_DIRECTION_RIGHT:
        entry.x += w;
        break;
    case MAP_DIRECTION_LEFT:
        entry.x -= w;
        break;
    case MAP_DIRECTION_DOWN:
        entry.y -= h;
        break;
    case MAP_DIRECTION_UP:
        entry.y += h;
        break;
    default:
        break;
    }
    int pendingRoom = -1;
    int pendingDirection = 0;
    if (destSprite->getMoveDirection(m_tiles, m_tileInfo, entry + charaTarget, pendingRoom, pendingDirection) == 0) {
        return false;
    }
    leaderTo = entry;
    return true;
}

float MapLayer::addGlideSteps(CCArray* charaSeq, CCArray* roomSeq, CCArray* leaderSeq, const CCPoint& charaTarget,
                              const CCPoint& roomTarget, const CCPoint& leaderTo, float duration)
{
    CCPoint charaFrom = m_charaLayer->getPosition();
    CCPoint roomFrom = m_roomLayer->getPosition();
    CCPoint leaderFrom = m_leader != nullptr ? m_leader->getPosition() : CCPoint();
    CCPoint way = leaderTo - leaderFrom;
    int n = static_cast<int>(std::fabs(way.x != 0.f ? way.x : way.y) / 8.f);
    int steps = std::max(n, 1);
    float stepTime = duration / static_cast<float>(steps);
    for (int k = 1; k <= steps; ++k) {
        float f = static_cast<float>(k) / static_cast<float>(steps);
        bool last = k == steps;
        charaSeq->addObject(CCMoveTo::create(stepTime, last ? charaTarget : charaFrom + (charaTarget - charaFrom) * f));
        roomSeq->addObject(CCMoveTo::create(stepTime, last ? roomTarget : roomFrom + (roomTarget - roomFrom) * f));
        leaderSeq->addObject(CCMoveTo::create(stepTime, last ? leaderTo : leaderFrom + way * f));
        charaSeq->addObject(CCCallFunc::create(this, callfunc_selector(MapLayer::moveToBothLayerFuncBlank)));
        roomSeq->addObject(CCCallFunc::create(this, callfunc_selector(MapLayer::moveToBothLayerFuncBlank)));
        leaderSeq->addObject(CCCallFunc::create(this, callfunc_selector(MapLayer::moveToBothLayerFuncMove)));
    }
    return stepTime;
}

void MapLayer::addInertiaSlide(CCArray* charaSeq, CCArray* roomSeq, CCArray* leaderSeq, float stepTime)
{
    RoomSprite* room = currentRoomSprite();
    if (room == nullptr || room->getMovableTiles().empty()) {
        charaSeq->addObject(CCMoveBy::create(stepTime, m_inertia));
        roomSeq->addObject(CCMoveBy::create(stepTime, m_inertia));
        leaderSeq->addObject(CCMoveBy::create(stepTime, CCPoint() - m_inertia));
    } else {
        if (m_inertia.x != 0.f) {
            m_inertia.x = m_inertia.x > 0 ? 16.f : -16.f;
        }
        if (m_inertia.y != 0.f) {
            m_inertia.y = m_inertia.y > 0 ? 16.f : -16.f;
        }
    }
    leaderSeq->addObject(CCCallFunc::create(this, callfunc_selector(MapLayer::moveToBothLayerFuncR)));
    if (m_leader != nullptr) {
        changeDirectionAnim(m_leader, m_leader->getPosition() - m_inertia);
    }
}

void MapLayer::setGlideMotions(MAP_DIRECTION_TYPE direction, bool defaultDuration)
{
    if (m_leader == nullptr) {
        return;
    }
    if (defaultDuration) {
        m_leader->setMotionState(3);
        if (facingOf(direction) >= 0) {
            m_leader->turnTo(facingOf(direction));
        }
    } else {
        m_leader->stopAllActions();
        m_leader->setMotionState(5);
        for (BaseMapChara* f : m_followers) {
            f->stopAllActions();
            f->setMotionState(5);
        }
    }
}

void MapLayer::moveToBothLayerFuncBase() { m_charaHome = m_charaLayer->getPosition(); }

void MapLayer::moveToBothLayerFuncChara()
{
    if (m_leader != nullptr) {
        m_leaderHome = m_leader->getPosition();
    }
}

void MapLayer::moveToBothLayerFuncMove()
{
    m_roomChanged = true;
    dungeon()->setRoomStatus(m_destRoom);
    markVisited(m_destRoom);
    updateMiniMapRoom(getRoomIndexFromRoomNo(m_destRoom));
    RoomSprite* room = roomSpriteAt(getRoomIndexFromRoomNo(m_destRoom));
    if (m_leader != nullptr && isMovableFloor(room) &&
        nextPositionIsMovableFloor(m_leader->getPosition(), m_leaderTarget, m_charaTarget)) {
        moveCharactorForTile(false);
    } else {
        damageCharacterForTile(getRoomIndexFromRoomNo(m_destRoom), m_charaTarget, m_leaderTarget);
    }
}

void MapLayer::moveToBothLayerFuncBack(bool slideEntry)
{
    m_roomHome = m_roomLayer->getPosition();
    if (m_leader != nullptr) {
        m_leader->setMotionState(1);
    }
    for (BaseMapChara* f : m_followers) {
        f->setMotionState(1);
    }
    int destIndex = getRoomIndexFromRoomNo(m_destRoom);
    int destEvent = destIndex >= 0 ? m_roomList[static_cast<size_t>(destIndex)].eventId : 0;
    if (!slideEntry && isStairEvent(destEvent) && !m_stairTaken) {
        // The stair room is the current room from here on.
        m_nowRoom = m_destRoom;
        m_nowIndex = destIndex;
        if (isPitfallEvent(destEvent)) {
            m_eventLock = true;
            scheduleOnce(schedule_selector(MapLayer::doPitfallEventDelay), 0.1f);
        } else {
            dungeon()->setVirtualStairUsed(false);
            m_autoMoving = true;
            ReachedStair();
            m_mapState = MAP_STATE_BUSY;
        }
    }
    for (const TreasureBox* box : m_boxes) {
        if (box->getRoomNo() == m_destRoom) {
            showTreasureHelpMessage();
        }
    }
    if (!m_inertiaGlide && !m_encountPending) {
        m_touchStatus = TOUCH_STATUS_IDLE;
    }
}

void MapLayer::moveToBothLayerFuncBackTrue()
{
    moveToBothLayerFuncBack(true);
    // The slide floor at the entry takes the party on.
    m_roomChanged = true;
    m_nowRoom = m_destRoom;
    m_nowIndex = getRoomIndexFromRoomNo(m_nowRoom);
    rememberHomes();
    m_moving = false;
    m_roomEndPending = m_leaderEndPending = false;
    m_endCounter = 0;
    moveCharactorForTile(false);
}

void MapLayer::moveToBothLayerFuncBackFalse() { moveToBothLayerFuncBack(false); }

void MapLayer::moveToBothLayerFuncR()
{
    if (m_leader != nullptr && nextPositionIsMovableFloor(m_leader->getPosition(), m_leaderHome, m_charaHome)) {
        m_touchStatus = TOUCH_STATUS_GLIDE;
        moveCharactorForTile(false);
    } else if (m_touchStatus == TOUCH_STATUS_RELEASED_INERTIA) {
        m_moving = false;
        moveToDefault(false);
    } else {
        m_touchStatus = TOUCH_STATUS_DRAG;
    }
    damageCharacterForTile(m_nowIndex, m_charaHome, m_leaderHome);
}

void MapLayer::moveEnd()
{
    if (!m_autoMoving) {
        m_touchStatus = TOUCH_STATUS_ENDED;
    }
    m_roomEndPending = false;
    if (!m_leaderEndPending) {
        m_moving = false;
        m_arrived = true;
    }
}

void MapLayer::moveEndChara(CCObject* countsAsStep)
{
    if (!m_autoMoving) {
        m_touchStatus = TOUCH_STATUS_ENDED;
    }
    if (--m_endCounter <= 0) {
        m_endCounter = 0;
        m_leaderEndPending = false;
    }
    if (!m_roomEndPending && !m_leaderEndPending) {
        m_moving = false;
        m_arrived = true;
    }
    auto* step = dynamic_cast<CCBool*>(countsAsStep);
    int charges = dungeon()->getRemainFloorwardCount();
    if (step != nullptr && step->getValue() && charges > 0) {
        dungeon()->setRemainFloorwardCount(charges - 1);
        if (charges == 1) {
            showPopupMessage(CCLocalizedString("MAPLAYER_4023_0", ""));
        }
    }
}

void MapLayer::moveToDefault(bool inertia)
{
    if (m_leader != nullptr) {
        changeDirectionAnim(m_leader, m_leaderHome);
    }
    moveToBothLayer(m_charaHome, m_roomHome, m_leaderHome, MAP_DIRECTION_NONE, inertia, -1.f, false);
}

void MapLayer::moveToDefaultWithoutChara()
{
    if (m_leader != nullptr) {
        changeDirectionAnim(m_leader, m_leaderHome);
    }
    m_charaLayer->runAction(CCMoveTo::create(0.2f, m_charaHome));
    m_roomLayer->runAction(CCMoveTo::create(0.2f, m_roomHome));
}

// ---- Slide floors ----

// A room without moving floors answers no direction anywhere: its query (a scan of the whole
// floor's tiles) is skipped. A pending direction change still waits for a room that has some.
bool MapLayer::hasSlideFloors(RoomSprite* room) const { return !room->getMovableTiles().empty(); }

int MapLayer::slideDirectionAt(const CCPoint& charaLayerPoint)
{
    RoomSprite* room = currentRoomSprite();
    if (room == nullptr || !hasSlideFloors(room)) {
        return 0;
    }
    return room->getMoveDirection(m_tiles, m_tileInfo, charaLayerPoint + m_charaHome, m_slideChangeRoom,
                                  m_slideChangeDirection);
}

void MapLayer::moveCharactorForTile(bool withoutCorrect)
{
    if (m_slideRunning || m_leader == nullptr) {
        return;
    }
    m_autoMoving = true;
    CCPoint at = m_leader->getPosition() + (m_charaTarget - m_charaHome);
    int direction = slideDirectionAt(at);
    if (direction == 0) {
        m_leader->setPosition(roomCentre(m_nowIndex));
        m_touchStatus = TOUCH_STATUS_ENDED;
        m_autoMoving = false;
        events()->setEventTriggerRoomCenter(96000000 + m_nowRoom);
        events()->setEventTriggerStairRoomIn(96000000 + m_nowRoom);
        saveLocally();
        m_encountAllowed = true;
        m_arrived = false;
        m_moving = false;
        m_prevRoom = m_nowRoom;
        m_prevIndex = m_nowIndex;
        rememberHomes();
        return;
    }
    if (direction >= 1 && direction <= 4) {
        static const CCPoint kSteps[4] = {CCPoint(0, kSlideStep), CCPoint(kSlideStep, 0), CCPoint(0, -kSlideStep),
                                          CCPoint(-kSlideStep, 0)};
        std::string cue = events()->getSoundName(4);
        if (!cue.empty()) {
            SceneServices::playSE(cue);
        }
        m_slideRunning = true;
        SEL_CallFunc next = withoutCorrect ? callfunc_selector(MapLayer::moveCharactorForTileFuncIsWithoutCorrectTrue)
                                           : callfunc_selector(MapLayer::moveCharactorForTileFuncIsWithoutCorrectFalse);
        m_leader->runAction(CCSequence::create(CCMoveBy::create(kSlideSeconds, kSteps[direction - 1]),
                                               CCCallFunc::create(this, callfunc_selector(MapLayer::resetMoveTile)),
                                               CCCallFunc::create(this, next), nullptr));
        return;
    }
    // 5-8: out of the room up, down, left or right.
    static const MAP_DIRECTION_TYPE kOut[4] = {MAP_DIRECTION_UP, MAP_DIRECTION_DOWN, MAP_DIRECTION_LEFT,
                                               MAP_DIRECTION_RIGHT};
    MAP_DIRECTION_TYPE dir = kOut[direction - 5];
    CCPoint unit = dir == MAP_DIRECTION_UP     ? CCPoint(0, 1)
                   : dir == MAP_DIRECTION_DOWN ? CCPoint(0, -1)
                   : dir == MAP_DIRECTION_LEFT ? CCPoint(-1, 0)
                                               : CCPoint(1, 0);
    CCPoint leaderTo = roomCentre(m_nowIndex) + unit * kRoomWidth;
    float span = unit.x != 0.f ? windowWidth() : m_roomHeight;
    CCPoint charaTo = m_charaHome - unit * span;
    CCPoint roomTo = m_roomHome - unit * span;
    CCPoint reference(windowWidth() / 2, windowHeight() / 2 + 128.f - screenShift() / 2);
    CCPoint landed = leaderTo + charaTo;
    if (!landed.equals(reference)) {
        CCPoint diff = reference - landed;
        charaTo = charaTo + diff;
        roomTo = roomTo + diff;
    }
    m_slideEntry = true;
    moveToBothLayer(charaTo, roomTo, leaderTo, dir, false, -1.f, false);
    int dest = getRoomIndexFromRoomNo(m_destRoom);
    if (dest >= 0) {
        m_nowRoom = m_destRoom;
        m_nowIndex = dest;
    }
    m_autoMoving = false;
}

void MapLayer::moveCharactorForTileFuncIsWithoutCorrectTrue() { moveCharactorForTile(true); }
void MapLayer::moveCharactorForTileFuncIsWithoutCorrectFalse() { moveCharactorForTile(false); }
void MapLayer::resetMoveTile() { m_slideRunning = false; }

CCPoint MapLayer::checkMoveTileBetweenPos(const CCPoint& from, const CCPoint& to)
{
    CCPoint p = from;
    for (int guard = 0; guard < 64; ++guard) {
        if (slideDirectionAt(p) != 0) {
            return p;
        }
        if (p.equals(to)) {
            break;
        }
        float nx = p.x < to.x ? std::min(p.x + 16.f, to.x) : std::max(p.x - 16.f, to.x);
        float ny = p.y < to.y ? std::min(p.y + 16.f, to.y) : std::max(p.y - 16.f, to.y);
        p = CCPoint(nx, ny);
    }
    return CCPoint();
}

CCPoint MapLayer::checkMoveTileBetweenPos(const CCPoint& from, MAP_DIRECTION_TYPE direction)
{
    int neighbour = searchRoomIndex(m_nowRoom, direction, false);
    RoomSprite* room = roomSpriteAt(neighbour);
    if (room == nullptr || neighbour == m_nowIndex) {
        return CCPoint();
    }
    CCPoint offset = calcMoveVec(m_roomList[static_cast<size_t>(neighbour)].roomNo);
    CCPoint unit = offset.x != 0.f ? CCPoint(offset.x > 0 ? 1.f : -1.f, 0) : CCPoint(0, offset.y > 0 ? 1.f : -1.f);
    float span = offset.x != 0.f ? kRoomWidth : m_roomHeight;
    for (float moved = 0.f; moved <= span; moved += 16.f) {
        CCPoint p = from + unit * moved;
        int pendingRoom = -1;
        int pendingDirection = 0;
        if (room->getMoveDirection(m_tiles, m_tileInfo, p - offset + m_charaHome, pendingRoom, pendingDirection) != 0) {
            return p;
        }
    }
    return CCPoint();
}

bool MapLayer::nextPositionIsMovableFloor(const CCPoint& position, const CCPoint&, const CCPoint& charaHome)
{
    RoomSprite* room = currentRoomSprite();
    if (room == nullptr || !hasSlideFloors(room)) {
        return false;
    }
    int pendingRoom = -1;
    int pendingDirection = 0;
    return room->getMoveDirection(m_tiles, m_tileInfo, position + charaHome, pendingRoom, pendingDirection) != 0;
}

bool MapLayer::isMovableFloor(CCNode* node)
{
    auto* room = dynamic_cast<RoomSprite*>(node);
    if (room == nullptr || m_leader == nullptr || !hasSlideFloors(room)) {
        return false;
    }
    int pendingRoom = -1;
    int pendingDirection = 0;
    return room->getMoveDirection(m_tiles, m_tileInfo, m_leader->getPosition() + m_charaHome, pendingRoom,
                                  pendingDirection) != 0;
}

// ---- Followers ----

void MapLayer::doMoveOption(float)
{
    if (m_eventLock) {
        unschedule(schedule_selector(MapLayer::doMoveOption));
        return;
    }
    BaseMapChara* ahead = m_leader;
    int zBase = 10;
    for (BaseMapChara* f : m_followers) {
        if (ahead == nullptr) {
            break;
        }
        doMoveOption(ahead, f, zBase--);
        ahead = f;
    }
}

void MapLayer::doMoveOption(BaseMapChara* ahead, BaseMapChara* follower, int zBase)
{
    if (events()->isReviseCenter() || m_eventLock) {
        return;
    }
    auto running = m_sequences.find(follower->getTag());
    if (running != m_sequences.end()) {
        if (!running->second->isDone()) {
            return;
        }
        running->second->release();
        m_sequences.erase(running);
    }
    CCPoint A = ahead->getPosition();
    CCPoint F = follower->getPosition();
    CCPoint target = F;
    float duration = 0.f;
    if (nextPositionIsMovableFloor(F, m_leaderHome, m_charaHome)) {
        int pendingRoom = -1;
        int pendingDirection = 0;
        RoomSprite* room = currentRoomSprite();
        int d = room->getMoveDirection(m_tiles, m_tileInfo, F + m_charaHome, pendingRoom, pendingDirection);
        CCPoint step = (d == 1 || d == 5)   ? CCPoint(0, kSlideStep)
                       : (d == 3 || d == 6) ? CCPoint(0, -kSlideStep)
                       : (d == 4 || d == 7) ? CCPoint(-kSlideStep, 0)
                                            : CCPoint(kSlideStep, 0);
        target = F + step;
        target.x -= std::fmod(target.x - m_leaderHome.x, 16.f);
        target.y -= std::fmod(target.y - m_leaderHome.y, 16.f);
        duration = kSlideSeconds;
        ahead->setTargetPos(target);
        ahead->setLeavePos(A);
    } else {
        int dx = std::abs(static_cast<int>(A.x - F.x));
        int dy = std::abs(static_cast<int>(A.y - F.y));
        int facing = follower->getNowPattern();
        bool sideways = facing == BASEMAPCHARA_ANIMPATTERN_LEFT || facing == BASEMAPCHARA_ANIMPATTERN_RIGHT;
        bool upDown = facing == BASEMAPCHARA_ANIMPATTERN_UP || facing == BASEMAPCHARA_ANIMPATTERN_DOWN;
        if (dx <= kFollowGap && dy <= kFollowGap) {
            return;
        }
        if (dx != 0 && sideways) {
            target = dy == 0 ? CCPoint(A.x > F.x ? A.x - kFollowGap : A.x + kFollowGap, A.y) : A;
        } else if (dx != 0 && dy != 0 && upDown) {
            target = A;
        } else if (dx == 0 && dy != 0) {
            if (sideways && dy <= kFollowGap) {
                return;
            }
            target = CCPoint(A.x, A.y > F.y ? A.y - kFollowGap : A.y + kFollowGap);
        } else if (dy == 0) {
            target = CCPoint(A.x > F.x ? A.x - kFollowGap : A.x + kFollowGap, A.y);
        } else {
            target = A;
        }
    }
    changeDirectionAnim(follower, target);
    // Walking up the one behind is nearer and drawn over the one ahead; walking down, under it.
    int aheadFacing = ahead->getNowPattern();
    if (aheadFacing == BASEMAPCHARA_ANIMPATTERN_UP) {
        ahead->setZOrder(-zBase);
        follower->setZOrder(-zBase + 1);
    } else if (aheadFacing == BASEMAPCHARA_ANIMPATTERN_DOWN) {
        ahead->setZOrder(zBase);
        follower->setZOrder(zBase - 1);
    }
    CCAction* move = CCSequence::create(CCMoveTo::create(duration, target),
                                        CCCallFuncN::create(this, callfuncN_selector(MapLayer::doMoveOptionFunc)),
                                        nullptr);
    move->retain();
    m_sequences[follower->getTag()] = move;
    follower->runAction(move);
}

void MapLayer::doMoveOptionFunc(CCNode* node)
{
    auto* follower = dynamic_cast<BaseMapChara*>(node);
    if (follower != nullptr && m_leader != nullptr && m_leader->getMotionState() == 2) {
        follower->setMotionState(1);
    }
}

void MapLayer::changeDirectionAnim(BaseMapChara* chara, const CCPoint& point)
{
    CCPoint p = chara->getPosition();
    if (point.equals(p)) {
        return;
    }
    if (chara->getMotionState() != 3 && chara->getMotionState() != 4) {
        chara->setMotionState(3);
    }
    int facing = point.x < p.x   ? BASEMAPCHARA_ANIMPATTERN_LEFT
                 : point.x > p.x ? BASEMAPCHARA_ANIMPATTERN_RIGHT
                 : point.y < p.y ? BASEMAPCHARA_ANIMPATTERN_DOWN
                                 : BASEMAPCHARA_ANIMPATTERN_UP;
    if (chara->getNowPattern() != facing) {
        chara->turnTo(facing);
    }
}

// ---- Room geometry ----

int MapLayer::canMove(const CCPoint& roomLayerPosition)
{
    int index = getRoomIndexFromNowRoomNo();
    int movable = index >= 0 ? m_roomList[static_cast<size_t>(index)].movable : 0;
    const CCPoint& p = roomLayerPosition;
    if (p.y > m_roomHome.y) {
        return movable & MAP_DIRECTION_DOWN;
    }
    if (p.y < m_roomHome.y) {
        return movable & MAP_DIRECTION_UP;
    }
    if (p.x > m_roomHome.x) {
        return movable & MAP_DIRECTION_LEFT;
    }
    if (p.x < m_roomHome.x) {
        return movable & MAP_DIRECTION_RIGHT;
    }
    return 0;
}

int MapLayer::searchRoomIndex(int roomNo, int direction, bool masked)
{
    int index = getRoomIndexFromRoomNo(roomNo);
    if (index < 0) {
        return -1;
    }
    if (masked) {
        direction &= m_roomList[static_cast<size_t>(index)].movable;
    }
    int target = roomNo;
    switch (direction) {
    case MAP_DIRECTION_NONE:
        break;
    case MAP_DIRECTION_RIGHT:
        target = roomNo + 1;
        break;
    case MAP_DIRECTION_LEFT:
        target = roomNo - 1;
        break;
    case MAP_DIRECTION_DOWN:
        target = roomNo + m_perRow;
        break;
    case MAP_DIRECTION_UP:
        target = roomNo - m_perRow;
        break;
    default:
        return -1;
    }
    return getRoomIndexFromRoomNo(target);
}

CCPoint MapLayer::calcMoveVec(int room)
{
    int index = getRoomIndexFromRoomNo(room);
    if (index < 0 || roomSpriteAt(index) == nullptr || currentRoomSprite() == nullptr) {
        return CCPoint();
    }
    return roomCentre(index) - roomCentre(m_nowIndex);
}

CCPoint MapLayer::getPositionWithTileID(int tile)
{
    return CCPoint(8.f + static_cast<float>((tile - 1) % 20) * 16.f, 320.f - static_cast<float>((tile - 1) / 20) * 16.f - 8.f);
}

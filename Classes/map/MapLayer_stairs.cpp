// The map layer's reading of room event ids: the start room, the entries and landing sites
// that match the stair taken on the floor before, stairs, pitfalls and return stairs.

#include "ccb/scene/CCBSceneQuestMap.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/scenebase/SceneServices.h"
#include "common/CriManager.h"
#include "data/KvSaveDataManager.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCLayer.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/sprites/CCSprite.h"
#include "map/BaseMapChara.h"
#include "map/EventManager.h"
#include "map/MapLayer.h"
#include "map/MiniMapLayer.h"
#include "map/PlayingDungeonManager.h"

using namespace engine;

namespace {

const int kStartRoom = 90921001;
const int kMainStair = 90921002;
const int kEntryBase = 90922000;
const int kStairBase = 90923000;
const int kStairKind1Base = 90924000;
const int kPitfallBase = 90925000;
const int kLandingBase = 90926000;
const int kReturnStairBase = 90927000;
const int kReturnStairKind1Base = 90928000;

const int kFirstTutorialStage = 999901010;
const int kClearPartTag = 3000;
const int kClearPartZ = 9000;
const int kFadeLayerZ = 9010;
const char* const kClearPart = "interface/sceneparts/CCBScenePartsQuestClear.ccbi";
const char* const kClearJingle = "me_0012";

PlayingDungeonManager* dungeon() { return PlayingDungeonManager::sharedPlayingDungeonManager(); }

// Ids base + 1 to base + 8 (one per stair of a floor).
bool inRange(int eventId, int base) { return eventId > base && eventId <= base + 8; }

} // namespace

bool MapLayer::isStartEvent(int eventId) const { return eventId == kStartRoom; }

bool MapLayer::isStartEntry(int eventId) const
{
    int last = GetLastUseStair();
    if (inRange(eventId, kEntryBase)) {
        return !isPitfallEvent(last) && eventId == kEntryBase + getStairIndex(last);
    }
    if (inRange(eventId, kLandingBase)) {
        return isPitfallEvent(last) && eventId == kLandingBase + getStairIndex(last);
    }
    return false;
}

bool MapLayer::isStairEvent(int eventId) const
{
    return eventId == kMainStair || inRange(eventId, kStairBase) || inRange(eventId, kStairKind1Base) ||
           isReturnStairEvent(eventId);
}

bool MapLayer::isReturnStairEvent(int eventId)
{
    return inRange(eventId, kPitfallBase) || inRange(eventId, kReturnStairBase) ||
           inRange(eventId, kReturnStairKind1Base);
}

bool MapLayer::isPitfallEvent(int eventId) const { return inRange(eventId, kPitfallBase); }

bool MapLayer::isLandingSiteEvent(int eventId) const { return inRange(eventId, kLandingBase); }

bool MapLayer::isEndStairEvent() const
{
    return PlayingDungeonManager::sharedPlayingDungeonManager()->getNextFloorId() == -1;
}

int MapLayer::getStairIndex(int eventId) const
{
    if (eventId == kMainStair) {
        return 0;
    }
    return isStairEvent(eventId) ? eventId % 10 : -1;
}

int MapLayer::getStairTypeId(int eventId) const
{
    if (eventId == kMainStair || inRange(eventId, kStairBase) || inRange(eventId, kReturnStairBase)) {
        return 0;
    }
    if (inRange(eventId, kStairKind1Base) || inRange(eventId, kReturnStairKind1Base)) {
        return 1;
    }
    return inRange(eventId, kPitfallBase) ? 2 : -1;
}

int MapLayer::getStairRoomIndex(int eventId) const
{
    int index = 0;
    for (const MAP_ROOM& room : m_roomList) {
        if (room.stageId != m_stageId) {
            continue;
        }
        if (room.eventId == eventId) {
            return index;
        }
        ++index;
    }
    return -1;
}

int MapLayer::GetLastUseStair() const
{
    return PlayingDungeonManager::sharedPlayingDungeonManager()->getFloorExitNumber();
}

void MapLayer::SetLastUseStair(int eventId)
{
    dungeon()->setFloorExitNumber(eventId);
    saveLocally();
}

// ---- Stairs ----

void MapLayer::ReachedStair()
{
    int eventId = getEventIDFromNowRoomNo();
    if (!isStairEvent(eventId)) {
        return;
    }
    if (m_miniMap != nullptr) {
        m_miniMap->showStairRoomMark(m_nowIndex, getStairIndex(eventId), getStairTypeId(eventId));
    }
    CCBSceneQuestMap* host = questMap();
    if (host != nullptr && host->isMenuVisible()) {
        return;
    }
    if (isPitfallEvent(eventId)) {
        doStairFunc();
    } else if (host != nullptr) {
        if (!isEndStairEvent()) {
            host->showClearConfirmWindow(false);
        } else if (isBeatBoss()) {
            host->showClearConfirmWindow(true);
        } else {
            host->openDontBeatBossConfirmDialog();
        }
    }
    m_autoMoving = false;
}

void MapLayer::doNextFloorEvent(float)
{
    m_autoMoving = true;
    ReachedStair();
    m_mapState = MAP_STATE_BUSY;
}

bool MapLayer::isBeatBoss()
{
    if (m_stageId == kFirstTutorialStage) {
        return true;
    }
    for (const MAP_ENEMY_GROUP& g : dungeon()->getMapEnemyGroupList()) {
        for (const MAP_ENEMY_SLOT& s : g.slots) {
            if (s.enemy.bossFlag && s.enemy.result != 0) {
                return true;
            }
        }
    }
    return false;
}

void MapLayer::doStairFunc()
{
    m_stairTaken = true;
    scheduleOnce(schedule_selector(MapLayer::changeStatusEventStair), 0.5f);
}

void MapLayer::changeStatusEventStair(float) { m_mapState = MAP_STATE_STAIR; }

void MapLayer::stairFunc()
{
    CCBSceneQuestMap* host = questMap();
    int eventId = getEventIDFromNowRoomNo();
    bool pitfall = isPitfallEvent(eventId);
    switch (m_mapState) {
    case MAP_STATE_STAIR:
        if (isEndStairEvent() && !pitfall) {
            m_mapState = MAP_STATE_CLEAR_START;
            if (host != nullptr) {
                host->setFooterButtonEnable(false);
                host->setMenuButtonEnable(false);
            }
        } else {
            if (!pitfall) {
                SceneServices::playSE("se_00018");
            }
            SetLastUseStair(eventId);
            if (host != nullptr) {
                host->floorClear();
            }
            m_mapState = MAP_STATE_NEXT_FLOOR;
        }
        break;
    case MAP_STATE_CLEAR_START: {
        m_mapState = MAP_STATE_CLEAR_JINGLE;
        if (CCNode* part = CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(kClearPart)) {
            part->setPosition(CCPoint(windowWidth() / 2, windowHeight() * 3 / 4));
            addChild(part, kClearPartZ, kClearPartTag);
        }
        CriManager* cri = CriManager::sharedCriManager();
        cri->playADXME(kClearJingle, true, 0.2f);
        m_meState = -1;
        float wait = static_cast<float>(cri->getMELength(kClearJingle) + 200 + 100) / 1000.f;
        scheduleOnce(schedule_selector(MapLayer::onCheckSound), wait);
        if (host != nullptr && host->getZoomButton() != nullptr) {
            host->getZoomButton()->setTouchEnabled(false);
        }
        break;
    }
    case MAP_STATE_CLEAR_FADE:
        if (m_meState == 2) {
            SceneServices::playSE("se_00018");
            m_mapState = MAP_STATE_CLEAR_END;
            CCLayerColor* black = CCLayerColor::create(ccc4(0, 0, 0, 0));
            addChild(black, kFadeLayerZ);
            black->runAction(CCSequence::create(CCFadeIn::create(1.f),
                                                CCCallFunc::create(this, callfunc_selector(MapLayer::stairFunc)), nullptr));
        }
        break;
    case MAP_STATE_CLEAR_END:
        if (isReturnStairEvent(eventId)) {
            SetLastUseStair(eventId);
            if (host != nullptr) {
                host->floorReturn();
            }
            m_mapState = MAP_STATE_NEXT_FLOOR;
        } else {
            if (host != nullptr) {
                host->dungeonClear();
            }
            m_mapState = MAP_STATE_DUNGEON_FINISH;
        }
        break;
    default:
        break;
    }
}

void MapLayer::onCheckSound(float)
{
    CriManager::sharedCriManager()->forceStopADXME();
    m_meState = 2;
    CCBSceneQuestMap* host = questMap();
    if (host != nullptr && host->getZoomButton() != nullptr) {
        host->getZoomButton()->setTouchEnabled(true);
    }
    if (m_mapState == MAP_STATE_CLEAR_JINGLE) {
        m_mapState = MAP_STATE_CLEAR_FADE;
        stairFunc();
    }
}

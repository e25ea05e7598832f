// From the map into a battle: the roads in (an attacking group, a box monster, a script, a
// resumed battle), the flash and battle-in animations, the line-up handed to the battle
// engine, and what a tap on the map hits.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "battle/BattleCharacter.h"
#include "battle/BattleManager.h"
#include "battle/CharacterManager.h"
#include "ccb/scene/CCBSceneBattle.h"
#include "ccb/scene/CCBSceneQuestMap.h"
#include "common/CriManager.h"
#include "data/DungeonClearInfo.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterEnemyGroupData.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCLog.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCEGLView.h"
#include "engine/core/CCScene.h"
#include "engine/sprites/CCAnimate.h"
#include "engine/sprites/CCAnimation.h"
#include "engine/sprites/CCSprite.h"
#include "map/BaseMapChara.h"
#include "map/EncounterLayer.h"
#include "map/EventManager.h"
#include "map/MapLayer.h"
#include "map/PlayingDungeonManager.h"
#include "map/RoomSprite.h"
#include "map/TreasureBox.h"

using namespace engine;

namespace {

const int kWhiteTag = 10001;
const int kWhiteZ = 10001;
const int kBattleInFrames = 14;
const float kHitDistanceSq = 2304.f;
const float kTapSlop = 15.f;

PlayingDungeonManager* dungeon() { return PlayingDungeonManager::sharedPlayingDungeonManager(); }
EventManager* events() { return EventManager::sharedEventManager(); }

} // namespace

STAGE_INFO MapLayer::stageInfoOf(const MAP_ENEMY& e)
{
    STAGE_INFO s;
    s.monsterId = e.monsterId;
    s.level = e.level;
    s.bossFlag = e.bossFlag;
    s.eventFlag = e.eventFlag;
    s.fellowLevel = e.fellowLevel;
    s.addFellowRatio = static_cast<float>(e.fellowRatio);
    s.addEscapeRatio = static_cast<float>(e.escapeRatio);
    s.enemySerial = e.serial;
    s.enemyId = e.enemyId;
    return s;
}

// ---- Roads into a battle ----

void MapLayer::moveToBothLayerFuncEncount()
{
    m_mapState = MAP_STATE_ENCOUNTER;
    if (m_touchStatus == TOUCH_STATUS_ENDED) {
        doEncounter(false);
    } else {
        schedule(schedule_selector(MapLayer::scheduleMoveWaitForEncount));
    }
}

void MapLayer::scheduleMoveWaitForEncount(float)
{
    if (m_touchStatus == TOUCH_STATUS_ENDED || m_mapState == MAP_STATE_ENCOUNTER) {
        unschedule(schedule_selector(MapLayer::scheduleMoveWaitForEncount));
        doEncounter(false);
    }
}

void MapLayer::doMimicBattle(float)
{
    m_mapState = MAP_STATE_ENCOUNTER;
    doEncounter(false);
}

bool MapLayer::isResumingBattleHere() const
{
    return dungeon()->isStartUpDungeon() && dungeon()->isStartUpBattle() && dungeon()->getNowRoomNo() == m_nowRoom;
}

std::vector<STAGE_INFO> MapLayer::serialLineUp(int serial, int* groupId) const
{
    for (const MAP_ENEMY_GROUP& g : m_enemyGroups) {
        if (g.slots[0].enemy.serial == serial) {
            *groupId = g.groupId;
            return {stageInfoOf(g.slots[0].enemy)};
        }
    }
    *groupId = 0;
    return {};
}

void MapLayer::doEncounter(bool skipSaves)
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    if (!skipSaves) {
        saveLocally();
    }
    m_arrived = m_moving = false;
    m_roomEndPending = m_leaderEndPending = false;
    CCBSceneQuestMap* host = questMap();
    if (host != nullptr) {
        host->setTouchEnabled(false);
    }

    bool boss = existBossEnemy();
    Log::writef(LogLevel::Info, "map", "encounter in room %d", m_nowRoom);
    if (host != nullptr) {
        host->setFooterButtonEnable(false);
        host->setMenuButtonEnable(false);
    }
    std::string cue = boss ? dungeon()->getBossBattleBgm() : dungeon()->getBattleBgm();
    CriManager::sharedCriManager()->playADXBGM(cue.c_str(), true, 0.2f);
    bBattleIsBoss = boss;

    writePartyBack();
    if (std::find(m_beaten.begin(), m_beaten.end(), m_nowIndex) == m_beaten.end()) {
        m_beaten.push_back(m_nowIndex);
    }
    if (isResumingBattleHere()) {
        scheduleOnce(schedule_selector(MapLayer::encounterAnimation), 0.2f);
        return;
    }
    if (!skipSaves) {
        save->setDungeonDataFromLocalStrage(dungeon()->getPrevRoomNo(), nullptr, nullptr, nullptr, 0, 0);
    }
    if (m_battleSerial != 0) {
        int groupId = 0;
        std::vector<STAGE_INFO> lineUp = serialLineUp(m_battleSerial, &groupId);
        BattleManager* battle = BattleManager::sharedBattleManager();
        if (groupId == -1) {
            battle->setEscapeRate(0);
        } else {
            MasterEnemyGroupData group;
            bool found = KvMasterDataManager::sharedMasterDataManager()->getEnemyGroupData(groupId, &group);
            battle->setEscapeRate(found ? group.escape_rate : 0);
        }
        CCArray* allies = createFriendsInfo();
        CCArray* enemies = createEnemiesInfo(lineUp);
        CCArray* all = CCArray::create();
        all->addObjectsFromArray(allies);
        all->addObjectsFromArray(enemies);
        save->setDungeonDataFromLocalStrage(m_nowRoom, allies, enemies, all, 0, 0);
    }
    scheduleOnce(schedule_selector(MapLayer::encounterAnimation), 0.2f);
}

// ---- Flash and battle-in ----

CCSprite* MapLayer::whiteSprite()
{
    CCSprite* white = CCSprite::create("images/quest/white.png");
    if (white == nullptr) {
        white = CCSprite::create();
    }
    white->setOpacity(128);
    const CCSize size = white->getContentSize();
    if (size.width > 0.f && size.height > 0.f) {
        white->setScaleX(windowWidth() / size.width);
        white->setScaleY(windowHeight() / size.height);
    }
    white->setPosition(CCPoint(windowWidth() / 2, windowHeight() / 2));
    CCNode* parent = questMap() != nullptr ? static_cast<CCNode*>(questMap()) : static_cast<CCNode*>(this);
    parent->addChild(white, kWhiteZ, kWhiteTag);
    return white;
}

void MapLayer::encounterAnimation(float)
{
    CCSprite* white = whiteSprite();
    white->runAction(CCSequence::create(CCCallFunc::create(this, callfunc_selector(MapLayer::doEnemyAttackFunc)),
                                        CCBlink::create(0.3f, 3),
                                        CCCallFuncO::create(this, callfuncO_selector(MapLayer::doEncounterFuncE), white),
                                        CCDelayTime::create(0.5f),
                                        CCCallFuncO::create(this, callfuncO_selector(MapLayer::doEncounterFunc), white),
                                        nullptr));
}

void MapLayer::doEnemyAttackFunc()
{
    CCPoint centre = roomCentre(m_nowIndex);
    for (int slot = 0; slot < 5; ++slot) {
        auto* enemy = dynamic_cast<BaseMapChara*>(m_roomLayer->getChildByTag(m_nowRoom * 10 + slot));
        if (enemy == nullptr) {
            continue;
        }
        enemy->setMotionState(3);
        CCPoint p = enemy->getPosition();
        enemy->runAction(CCMoveTo::create(1.f, p + (centre - p) * (1.f / 3.f)));
    }
}

void MapLayer::doEncounterFuncE(CCObject* object)
{
    auto* sprite = dynamic_cast<CCSprite*>(object);
    if (sprite == nullptr) {
        return;
    }
    sprite->setVisible(true);
    sprite->setOpacity(255);
    if (CCEGLView::sharedOpenGLView()->getFrameSize().height == 568.f) {
        sprite->setScaleX(4.8f);
        sprite->setScaleY(4.f);
        sprite->setPosition(CCPoint(160, 300));
    } else {
        sprite->setScale(4.f);
        sprite->setPosition(CCPoint(160, 240));
    }
    CCAnimation* animation = CCAnimation::create();
    char file[64];
    for (int i = 1; i <= kBattleInFrames; ++i) {
        std::snprintf(file, sizeof file, bBattleIsBoss ? "images/quest/bossin_%02d.png" : "images/quest/battlein_%02d.png",
                      i);
        animation->addSpriteFrameWithFileName(file);
    }
    animation->setDelayPerUnit(0.5f / kBattleInFrames);
    sprite->runAction(CCAnimate::create(animation));
}

void MapLayer::doEncounterFunc(CCObject* object)
{
    if (auto* sprite = dynamic_cast<CCSprite*>(object)) {
        sprite->setOpacity(255);
        sprite->setColor(ccc3(0, 0, 0));
    }
    m_mapState = MAP_STATE_ENCOUNTER_DONE;
}

void MapLayer::whiteAnimation()
{
    CCSprite* white = whiteSprite();
    white->runAction(CCSequence::create(
        CCBlink::create(0.3f, 3), CCDelayTime::create(0.3f),
        CCCallFuncO::create(this, callfuncO_selector(MapLayer::whiteAnimationEndFunc), white), nullptr));
}

void MapLayer::whiteAnimationEndFunc(CCObject* object)
{
    if (auto* sprite = dynamic_cast<CCSprite*>(object)) {
        sprite->setVisible(false);
        sprite->removeFromParentAndCleanup(true);
    }
}

// ---- Battle set-up ----

bool MapLayer::existBossEnemy()
{
    int roomNo = getNowRoomNo(m_nowRoom);
    for (const MAP_ENEMY_GROUP& g : m_enemyGroups) {
        if (g.roomNo != roomNo) {
            continue;
        }
        for (const MAP_ENEMY_SLOT& s : g.slots) {
            if (s.enemy.bossFlag) {
                return true;
            }
        }
    }
    return false;
}

void MapLayer::setUpBattle()
{
    std::vector<STAGE_INFO> lineUp;
    int groupId = 0;
    if (m_battleSerial != 0) {
        lineUp = serialLineUp(m_battleSerial, &groupId);
        if (CCBSceneQuestMap* host = questMap()) {
            host->setFooterButtonEnable(true);
            host->setMenuButtonEnable(true);
        }
        m_battleSerial = 0;
    } else {
        int roomNo = getNowRoomNo(m_nowRoom);
        for (int slot = 0; slot < 5; ++slot) {
            MAP_ENEMY e = getMonsterInfoFromRoomID(roomNo, slot, 0);
            if (e.monsterId <= 0) {
                break;
            }
            lineUp.push_back(stageInfoOf(e));
        }
        for (const MAP_ENEMY_GROUP& g : m_enemyGroups) {
            if (g.roomNo == m_nowRoom && g.boxFlag == 0) {
                groupId = g.groupId;
                break;
            }
        }
    }
    BattleManager* battle = BattleManager::sharedBattleManager();
    bool resuming = isResumingBattleHere();
    if (groupId == -1) {
        battle->setEscapeRate(0);
    } else if (!resuming) {
        MasterEnemyGroupData group;
        bool found = KvMasterDataManager::sharedMasterDataManager()->getEnemyGroupData(groupId, &group);
        battle->setEscapeRate(found ? group.escape_rate : 0);
    }
    battle->setEnemy(lineUp);
    if (resuming) {
        battle->setIsStartingBattle(true);
    }
    CCDirector::sharedDirector()->pushScene(CCTransitionFade::create(0.f, EncounterLayer::scene()));
    setTouchEnabled(true);
    m_mapState = MAP_STATE_WALKING;
}

CCArray* MapLayer::createFriendsInfo()
{
    CCArray* allies = CCArray::create();
    for (const savemonsterdata& m : m_party) {
        BattleCharacter* c = BattleCharacter::create();
        if (m.isHelper) {
            int friendId = BattleManager::sharedBattleManager()->getSupportFriendID();
            if (friendId < 1) {
                continue;
            }
            c->initializeSupportCharacter(friendId);
        } else {
            c->initialize(m.inventoryId, m, true);
        }
        allies->addObject(c);
    }
    return allies;
}

int MapLayer::checkEnemySizeEnemiesInfo(const std::vector<STAGE_INFO>& enemies)
{
    return CCBSceneBattle::checkEnemySizeEnemiesInfo(enemies);
}

std::vector<STAGE_INFO> MapLayer::sortEnemiesInfo(const std::vector<STAGE_INFO>& enemies)
{
    return CCBSceneBattle::sortEnemiesInfo(enemies);
}

CCArray* MapLayer::createEnemiesInfo(std::vector<STAGE_INFO>& enemies)
{
    enemies = sortEnemiesInfo(enemies);
    std::vector<bool> large;
    for (const STAGE_INFO& s : enemies) {
        large.push_back(CCBSceneBattle::isLargeEnemy(s));
    }
    const char* suffix = DungeonClearInfo::getCurrentLanguage() == 0 ? " %X" : "%X";
    std::vector<int> met = dungeon()->getEncounteredEnemyList();
    float W = windowWidth();
    float y = windowHeight() * 0.67f;
    CCArray* list = CCArray::create();
    for (size_t i = 0; i < enemies.size(); ++i) {
        const STAGE_INFO& s = enemies[i];
        BattleCharacter* c = BattleCharacter::create();
        c->initialize(s.monsterId, s.level, false, s.bossFlag, s.eventFlag, s.fellowLevel, s.addFellowRatio,
                      s.addEscapeRatio, s.enemySerial, static_cast<int>(i));
        c->updateEnemyId(s.enemyId);
        auto same = [&s](const STAGE_INFO& o) { return o.monsterId == s.monsterId; };
        if (std::count_if(enemies.begin(), enemies.end(), same) > 1) {
            int k = static_cast<int>(std::count_if(enemies.begin(), enemies.begin() + static_cast<long>(i) + 1, same));
            char name[8];
            std::snprintf(name, sizeof name, suffix, k + 9);
            c->setAppendName(name);
        }
        if (std::find(met.begin(), met.end(), s.monsterId) == met.end()) {
            met.push_back(s.monsterId);
            dungeon()->setEncounteredEnemyList(met);
        }
        c->setPosition(CCPoint(CCBSceneBattle::enemyX(large, static_cast<int>(i), W), y));
        list->addObject(c);
    }
    return list;
}

// ---- Taps ----

CCPoint MapLayer::tilePoint(int tile)
{
    RoomSprite* room = currentRoomSprite();
    CCSize roomSize = room != nullptr ? room->getContentSize() : CCSize(kRoomWidth, m_roomHeight);
    CCSize layer = getContentSize();
    float col = static_cast<float>((tile - 1) % 20);
    float row = static_cast<float>((tile - 1) / 20);
    return CCPoint(layer.width / 2 - roomSize.width / 2 + col * 16 + 16,
                   layer.height - (layer.height - 256 - roomSize.height) / 2 - screenShift() - row * 16);
}

bool MapLayer::isHit(const CCPoint& point, int tile, const CCSize* size)
{
    CCPoint target = tilePoint(tile);
    target = size != nullptr ? target + CCPoint(size->width / 2, -(size->height + 32) / 2) : target + CCPoint(-8, 0);
    CCPoint d = point - target;
    return d.x * d.x + d.y * d.y < kHitDistanceSq;
}

TreasureBox* MapLayer::boxUnderTap(float minY)
{
    const CCSize boxSize(32, 32);
    CCPoint moved = m_touchUp - m_touchDown;
    if (std::fabs(moved.x) > kTapSlop || std::fabs(moved.y) > kTapSlop || m_touchUp.y < minY) {
        return nullptr;
    }
    for (TreasureBox* box : m_boxes) {
        if (box->getRoomNo() == m_nowRoom && !box->isOpen() && isHit(m_touchUp, box->getTileIndex(), &boxSize)) {
            return box;
        }
    }
    return nullptr;
}

bool MapLayer::raiseEnemyTap(const CCSize* size)
{
    int eventId = getEventIDFromNowRoomNo();
    for (const MAP_MONSTER_EVENT& e : m_monsterEvents) {
        if (e.stageId != m_stageId || e.roomNo != m_nowRoom || e.actionFlag != 0) {
            continue;
        }
        for (const MAP_ENEMY_GROUP& g : m_enemyGroups) {
            if (g.groupId != e.groupId) {
                continue;
            }
            for (const MAP_ENEMY_SLOT& s : g.slots) {
                if (s.enemy.monsterId > 0 && isHit(m_touchUp, s.enemy.position, size)) {
                    events()->setEventTriggerTapTile(eventId, m_nowRoom, s.enemy.position);
                    m_touchEnded = false;
                    return true;
                }
            }
        }
    }
    return false;
}

bool MapLayer::raiseTileTap(int passedOverImage)
{
    const CCSize tileSize(32, 32);
    for (const MAP_ROOM_TILE& t : m_tilesSorted) {
        if (t.stageId == m_stageId && t.roomNo == m_nowRoom && t.imageId != passedOverImage &&
            isHit(m_touchUp, t.tileIndex, &tileSize)) {
            events()->setEventTriggerTapTile(t.imageId, m_nowRoom, t.tileIndex);
            m_touchEnded = false;
            return true;
        }
    }
    return false;
}

void MapLayer::touchObjectCheck()
{
    if (!m_touchEnded || m_moving || m_slideRunning) {
        return;
    }
    if (m_hasClosedPopupRect) {
        bool inside = m_touchUp.y >= m_closedPopupRect.getMinY() && m_touchUp.y <= m_closedPopupRect.getMaxY();
        m_hasClosedPopupRect = false;
        if (inside) {
            return;
        }
    }
    float h = windowHeight();
    if (TreasureBox* box = boxUnderTap(h == 568.f ? 256.f : (h == 480.f ? 186.f : 212.f))) {
        m_touchEnded = false;
        doTreasureOpen(box);
        return;
    }
    if (!raiseEnemyTap(nullptr)) {
        raiseTileTap(-1);
    }
}

// Falling through a pitfall, landing on a new floor, and opening treasure boxes: the locked
// box, keys, event items, gold, tools, the empty box and the box with a monster inside.

#include <algorithm>
#include <cstdio>
#include <vector>

#include "battle/BattleManager.h"
#include "battle/ToolManager.h"
#include "ccb/scene/CCBSceneQuestMap.h"
#include "ccb/scenebase/SceneServices.h"
#include "common/DataTextFormat.h"
#include "data/KvMasterDataManager.h"
#include "data/MapMessage.h"
#include "data/MasterMonsterData.h"
#include "engine/actions/CCActionEase.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCArray.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCEGLView.h"
#include "engine/core/CCScene.h"
#include "engine/sprites/CCSprite.h"
#include "map/BaseMapChara.h"
#include "map/EventManager.h"
#include "map/MapLayer.h"
#include "map/MiniMapLayer.h"
#include "map/PlayingDungeonManager.h"
#include "map/PopupMessageLayer.h"
#include "map/TreasureBox.h"

using namespace engine;

namespace {

const int kTreasureKey = 900500;
const int kDoorKey = 900501;
const int kEventItem1 = 900502;
const int kEventItem2 = 900503;
const int kGold = 900504;
const int kPictureQuiet = 80231003;
const int kPictureJingle = 80231004;
const int kPictureItemSound = 80231005;
const int kPictureMonster = 80231006;
const int kPopupZ = 1000;
const int kItemIconZ = 10000;
const int kFadeSteps = 5;
const float kFollowGap = 22.f;

PlayingDungeonManager* dungeon() { return PlayingDungeonManager::sharedPlayingDungeonManager(); }
EventManager* events() { return EventManager::sharedEventManager(); }

bool isSpecialPicture(int imageId) { return imageId >= kPictureQuiet && imageId <= kPictureMonster; }

bool hasTreasureKey() { return ToolManager::sharedToolManager()->existToolByToolType(kTreasureKey); }

// Every sprite under the node takes the colour and blending.
void paintSprites(CCNode* node, const ccColor3B& colour, const ccBlendFunc& blend)
{
    if (node == nullptr || node->getChildren() == nullptr) {
        return;
    }
    CCObject* child = nullptr;
    CCARRAY_FOREACH(node->getChildren(), child)
    {
        auto* n = static_cast<CCNode*>(child);
        if (auto* sprite = dynamic_cast<CCSprite*>(n)) {
            sprite->setColor(colour);
            sprite->setBlendFunc(blend);
        }
        paintSprites(n, colour, blend);
    }
}

} // namespace

// ---- Pitfalls ----

void MapLayer::doPitfallEvent()
{
    m_eventLock = true;
    if (CCBSceneQuestMap* host = questMap()) {
        host->setFooterButtonEnable(false);
        host->setMenuButtonEnable(false);
    }
    CCPoint centre = m_leaderHome;
    if (m_leader != nullptr) {
        m_leader->setPosition(centre);
        m_fadeValues[m_leader] = 255;
        CCArray* steps = CCArray::create();
        steps->addObject(CCDelayTime::create(0.1f));
        for (int i = 0; i < kFadeSteps; ++i) {
            if (i > 0) {
                steps->addObject(CCDelayTime::create(0.1f));
            }
            steps->addObject(CCCallFuncN::create(this, callfuncN_selector(MapLayer::partyMonsterFadeLeader)));
        }
        m_leader->runAction(CCSequence::create(steps));
    }
    for (size_t c = 0; c < m_followers.size(); ++c) {
        BaseMapChara* f = m_followers[c];
        CCPoint p = f->getPosition();
        float gap = kFollowGap * static_cast<float>(c + 1);
        if (p.x != centre.x) {
            f->setPosition(centre + CCPoint(p.x > centre.x ? gap : -gap, 0));
        } else {
            f->setPosition(centre + CCPoint(0, p.y < centre.y ? -gap : gap));
        }
        m_fadeValues[f] = 255;
        CCArray* steps = CCArray::create();
        steps->addObject(CCDelayTime::create(0.2f));
        steps->addObject(CCMoveTo::create(static_cast<float>(c) * 0.2f, centre));
        steps->addObject(CCDelayTime::create(0.1f));
        for (int i = 0; i < kFadeSteps; ++i) {
            if (i > 0) {
                steps->addObject(CCDelayTime::create(0.1f));
            }
            steps->addObject(CCCallFuncN::create(this, callfuncN_selector(MapLayer::partyMonsterFadeFollower)));
        }
        f->runAction(CCSequence::create(steps));
    }
    SceneServices::playSE("se_00022");
}

void MapLayer::partyMonsterFadeFollower(CCNode* chara)
{
    for (size_t c = 0; c < m_followers.size(); ++c) {
        if (m_followers[c] == chara) {
            partyMonsterFade(chara, static_cast<int>(c));
        }
    }
}

void MapLayer::partyMonsterFade(CCNode* chara, int)
{
    auto found = m_fadeValues.find(chara);
    if (found == m_fadeValues.end()) {
        return;
    }
    found->second = std::max(0, found->second - 51);
    auto v = static_cast<GLubyte>(found->second);
    paintSprites(chara, ccc3(v, v, v), ccBlendFunc{GL_SRC_ALPHA, GL_ONE});
}

int MapLayer::getFadeValue(CCNode* chara) const
{
    auto found = m_fadeValues.find(chara);
    return found != m_fadeValues.end() ? found->second : 255;
}

// ---- Landing ----

void MapLayer::doCommandLandingEvent()
{
    std::vector<BaseMapChara*> party = m_followers;
    if (m_leader != nullptr) {
        party.insert(party.begin(), m_leader);
    }
    for (BaseMapChara* c : party) {
        paintSprites(c, ccc3(255, 255, 255), ccBlendFunc{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA});
        c->setCharaVisible(false);
    }
    m_eventLock = true;
    doLandingSiteEvent();
}

void MapLayer::doLandingSiteEvent()
{
    CCPoint centre = m_leaderHome;
    CCPoint above = centre + CCPoint(0, 300);
    if (m_leader != nullptr) {
        m_leader->runAction(CCSequence::create(
            CCMoveTo::create(0.1f, above), CCDelayTime::create(0.2f),
            CCCallFunc::create(this, callfunc_selector(MapLayer::setPitFallCharaVisible)), CCMoveTo::create(0.5f, centre),
            nullptr));
    }
    float lastWait = 0.f;
    for (size_t d = 0; d < m_followers.size(); ++d) {
        lastWait = 0.4f + 0.2f * static_cast<float>(d);
        m_followers[d]->runAction(CCSequence::create(CCMoveTo::create(0.1f, above), CCDelayTime::create(lastWait),
                                                     CCMoveTo::create(0.5f, centre), nullptr));
    }
    scheduleOnce(schedule_selector(MapLayer::endLandingSiteEvent), lastWait + 1.f);
}

void MapLayer::setPitFallCharaVisible()
{
    if (m_leader != nullptr) {
        m_leader->setCharaVisible(true);
    }
    for (BaseMapChara* f : m_followers) {
        f->setCharaVisible(true);
    }
}

void MapLayer::endLandingSiteEvent(float)
{
    m_eventLock = false;
    schedule(schedule_selector(MapLayer::doMoveOption));
    setTouchEnabled(true);
    if (CCBSceneQuestMap* host = questMap()) {
        host->setFooterButtonEnable(true);
        host->setMenuButtonEnable(true);
    }
}

// ---- Treasure boxes ----

const MAP_TREASURE_BOX* MapLayer::boxRecord(const TreasureBox* box) const
{
    for (const MAP_TREASURE_BOX& b : m_boxRecords) {
        if (b.stageId == m_stageId && b.roomNo == box->getRoomNo() && b.tileIndex == box->getTileIndex()) {
            return &b;
        }
    }
    return nullptr;
}

std::string MapLayer::talk(const char* id) const
{
    MapMessage message;
    return KvMasterDataManager::sharedMasterDataManager()->getMapTalkData(id, &message) ? message.message : "";
}

void MapLayer::setButtonsEnabled(bool enabled)
{
    if (CCBSceneQuestMap* host = questMap()) {
        host->setFooterButtonEnable(enabled);
        host->setMenuButtonEnable(enabled);
    }
}

void MapLayer::adaptPosition(CCNode* node)
{
    float h = CCEGLView::sharedOpenGLView()->getFrameSize().height;
    if (h == 480.f) {
        node->setPosition(node->getPosition() + CCPoint(0, 45));
    } else if (h == 512.f) {
        node->setPosition(node->getPosition() + CCPoint(0, 35));
    }
}

void MapLayer::showPopupMessage(const std::string& text)
{
    removeChildByTag(kPopupTag, true);
    CCScene* popup = PopupMessageLayer::scene(text.c_str(), 0);
    adaptPosition(popup);
    addChild(popup, kPopupZ, kPopupTag);
}

void MapLayer::doTreasureOpen(TreasureBox* box)
{
    const MAP_TREASURE_BOX* record = boxRecord(box);
    float wait = 0.1f;
    if (record != nullptr && record->itemId != -1 && record->enemyGroupId != -1) {
        if (record->enemyGroupId > 0) {
            if (record->imageId != kPictureQuiet && record->imageId != kPictureMonster) {
                SceneServices::playSE("se_00015");
                wait = 0.8f;
            }
        } else if (record->imageId == 0) {
            SceneServices::playSE("se_00015");
        } else if (record->imageId == kPictureItemSound && record->itemId > 0) {
            SceneServices::playSE("se_00139");
        }
    }
    runBoxOpening(box, wait);
}

void MapLayer::runBoxOpening(TreasureBox* box, float wait)
{
    box->runAction(CCSequence::create(CCCallFuncO::create(this, callfuncO_selector(MapLayer::showOpenMessage), box),
                                      CCDelayTime::create(wait),
                                      CCCallFuncO::create(this, callfuncO_selector(MapLayer::showMessage), box), nullptr));
}

void MapLayer::showOpenMessage(CCObject* object)
{
    auto* box = dynamic_cast<TreasureBox*>(object);
    const MAP_TREASURE_BOX* record = box != nullptr ? boxRecord(box) : nullptr;
    if (record == nullptr) {
        return;
    }
    bool locked = record->enemyGroupId == -1;
    if (record->itemId == -1 || (locked && !hasTreasureKey())) {
        setButtonsEnabled(false);
        showPopupMessage(talk("121001"));
        return;
    }
    doTreasureItemPopup(record->itemId, box);
    if (record->imageId == kPictureQuiet || record->imageId == kPictureMonster) {
        SceneServices::playSE("se_00042");
    } else if (record->imageId == kPictureJingle) {
        SceneServices::playSE("se_00043");
    } else if (record->imageId == 0) {
        setButtonsEnabled(false);
        showPopupMessage(talk(locked ? "121003" : "121004"));
    }
    m_mapState = MAP_STATE_BUSY;
}

void MapLayer::showMessage(CCObject* object)
{
    auto* box = dynamic_cast<TreasureBox*>(object);
    const MAP_TREASURE_BOX* found = box != nullptr ? boxRecord(box) : nullptr;
    if (found == nullptr) {
        return;
    }
    const MAP_TREASURE_BOX record = *found;
    bool locked = record.enemyGroupId == -1;
    if (record.itemId == -1 || (locked && !hasTreasureKey())) {
        return;
    }
    std::string base = talk(locked ? "121003" : "121004");
    bool special = isSpecialPicture(record.imageId);
    box->opened();
    box->setOpen(true);
    if (record.enemyGroupId > 0) {
        setButtonsEnabled(false);
        MAP_ENEMY slot;
        for (const MAP_ENEMY_GROUP& g : m_enemyGroups) {
            if (g.roomNo == record.roomNo && g.boxFlag == 1 && g.boxTileIndex == record.tileIndex) {
                slot = g.slots[0].enemy;
                break;
            }
        }
        MasterMonsterData monster;
        KvMasterDataManager::sharedMasterDataManager()->getMonsterData(slot.monsterId, &monster);
        std::string text = talk(record.imageId == kPictureMonster ? "122005" : "121009");
        showPopupMessage(DataTextFormat::format(text, {monster.name}));
        scheduleOnce(schedule_selector(MapLayer::doMimicBattle), 0.8f);
        m_battleSerial = slot.serial;
        dungeon()->setTreasureBoxStatus(record.roomNo, record.tileIndex);
        return;
    }
    if (record.itemId > 0) {
        setButtonsEnabled(false);
        dungeon()->setTreasureBoxStatus(record.roomNo, record.tileIndex);
        switch (record.itemId) {
        case kTreasureKey:
            events()->setEventTriggerGetTreasureKey(96101001, m_nowRoom);
            break;
        case kDoorKey:
            events()->setEventTriggerGetDoorKey(96101002, m_nowRoom);
            break;
        case kEventItem1:
            events()->setEventTriggerGetItem(96101003, m_nowRoom);
            break;
        case kEventItem2:
            events()->setEventTriggerGetItem(96101004, m_nowRoom);
            break;
        default:
            break;
        }
        if (record.itemId == kGold) {
            std::string gold = DataTextFormat::format(talk("121006"), {static_cast<int64_t>(record.num)});
            showPopupMessage(special ? gold : base + gold);
            BattleManager* battle = BattleManager::sharedBattleManager();
            int total = battle->getTotalGetGold() + record.num;
            if (CCBSceneQuestMap* host = questMap()) {
                host->setGetGold(total);
            }
            battle->setTotalGetGold(total);
            saveLocally();
            m_mapState = MAP_STATE_WALKING;
            return;
        }
        TOOL_PARAM param = box->getItemParam(record.itemId);
        std::string got = DataTextFormat::format(talk("121005"), {param.name});
        showPopupMessage(special ? got : base + got);
        m_tools.push_back(record.itemId);
        ToolManager::sharedToolManager()->addTool(record.itemId);
        if (m_itemPopupState == 0) {
            m_mapState = MAP_STATE_WALKING;
        }
        saveLocally();
        return;
    }
    dungeon()->setTreasureBoxStatus(record.roomNo, record.tileIndex);
    if (special) {
        if (CCBSceneQuestMap* host = questMap()) {
            host->setTouchEnabled(true);
        }
    } else {
        showPopupMessage(base + talk("121007"));
    }
    m_mapState = MAP_STATE_WALKING;
    saveLocally();
}

// ---- The item's flight into the bag ----

void MapLayer::doTreasureItemPopup(int itemId, TreasureBox* box)
{
    if (itemId == 0) {
        return;
    }
    m_itemId = itemId;
    m_itemPopupState = 2;
    if (m_itemIcon != nullptr) {
        m_itemIcon->removeFromParentAndCleanup(true);
        m_itemIcon->release();
    }
    char file[64];
    std::snprintf(file, sizeof file, "images/icon/item/get_%d.png", itemId);
    m_itemIcon = CCSprite::create(file);
    if (m_itemIcon == nullptr) {
        m_itemIcon = CCSprite::create();
    }
    m_itemIcon->retain();
    bool tallQuest =
        dungeon()->getQuestId() >= 99990000 && CCEGLView::sharedOpenGLView()->getFrameSize().height != 480.f;
    m_itemIcon->setPosition(tilePoint(box->getTileIndex()) + CCPoint(10, tallQuest ? -158 : -138));
    m_itemIcon->setScale(0.5f);
    m_itemIcon->setOpacity(0);
    m_itemIcon->runAction(CCSequence::create(
        CCSpawn::create(CCScaleTo::create(0.35f, 1.6f), CCFadeIn::create(0.35f),
                        CCMoveBy::create(0.35f, CCPoint(0, 55)), nullptr),
        CCSpawn::create(CCScaleTo::create(0.1f, 1.4f), CCMoveBy::create(0.1f, CCPoint(0, -5)), nullptr),
        CCDelayTime::create(0.25f), CCCallFunc::create(this, callfunc_selector(MapLayer::doTreasureItemPopupEnd)),
        nullptr));
    scheduleOnce(schedule_selector(MapLayer::onSoundItemIn), 0.35f);
    CCNode* parent = m_miniMap != nullptr ? static_cast<CCNode*>(m_miniMap) : static_cast<CCNode*>(this);
    parent->addChild(m_itemIcon, kItemIconZ);
}

void MapLayer::doTreasureItemPopupEnd()
{
    doMoveInBox();
    m_itemPopupState = 1;
}

void MapLayer::doMoveInBox()
{
    if (m_itemIcon == nullptr) {
        return;
    }
    if (m_itemId == kGold) {
        doMoveOnBox();
        m_itemIcon->setVisible(false);
        return;
    }
    m_itemPopupState = 2;
    CCPoint start = m_itemIcon->getPosition();
    float endY = dungeon()->getQuestId() >= 99990000 ? -50.f : -40.f;
    if (CCEGLView::sharedOpenGLView()->getFrameSize().height == 480.f) {
        endY += 20.f;
    }
    float side = start.x > 160.f ? -100.f : 100.f;
    ccBezierConfig path;
    path.controlPoint_1 = CCPoint(start.x + side, start.y);
    path.controlPoint_2 = CCPoint(start.x + side, 0);
    path.endPosition = CCPoint(110, endY);
    releaseItemSequence();
    m_itemSequence = CCSequence::create(
        CCEaseIn::create(CCSpawn::create(CCBezierTo::create(0.3f, path), CCScaleTo::create(0.3f, 1.4f), nullptr), 2.f),
        CCDelayTime::create(0.1f), CCCallFunc::create(this, callfunc_selector(MapLayer::doMoveOnBox)),
        CCBlink::create(0.35f, 2), CCCallFunc::create(this, callfunc_selector(MapLayer::doMoveInBoxEnd)), nullptr);
    m_itemSequence->retain();
    m_itemIcon->runAction(m_itemSequence);
    scheduleOnce(schedule_selector(MapLayer::onSoundItemPopout), 0.3f);
}

void MapLayer::releaseItemSequence()
{
    if (m_itemSequence != nullptr) {
        m_itemSequence->release();
        m_itemSequence = nullptr;
    }
}

void MapLayer::doMoveOnBox()
{
    m_itemPopupState = 0;
    m_mapState = MAP_STATE_WALKING;
}

void MapLayer::doMoveInBoxEnd()
{
    if (m_itemIcon != nullptr) {
        m_itemIcon->setVisible(false);
    }
    releaseItemSequence();
}

void MapLayer::finishItemFlight()
{
    if (m_itemIcon != nullptr) {
        m_itemIcon->stopAllActions();
        m_itemIcon->setVisible(false);
    }
    releaseItemSequence();
    unschedule(schedule_selector(MapLayer::onSoundItemPopout));
    doMoveOnBox();
}

void MapLayer::onSoundItemIn(float) { SceneServices::playSE("se_00124"); }

void MapLayer::onSoundItemPopout(float) { SceneServices::playSE("se_00123"); }

#include "map/TutorialMapLayer.h"

#include "battle/BattleManager.h"
#include "battle/CharacterManager.h"
#include "ccb/obj/CCBTutorialNavigateCursor.h"
#include "ccb/scene/CCBSceneQuestMap.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/scenebase/ConnectStatus.h"
#include "ccb/scenebase/SceneServices.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/KvCommon.h"
#include "data/KvSaveDataManager.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCLog.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCEGLView.h"
#include "engine/core/CCScene.h"
#include "engine/core/CCTouch.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/sprites/CCSprite.h"
#include "map/BaseMapChara.h"
#include "map/EventManager.h"
#include "map/PlayingDungeonManager.h"
#include "map/PopupMessageLayer.h"
#include "map/RoomSprite.h"
#include "map/TreasureBox.h"
#include "map/TutorialEncountLayer.h"
#include "map/TutorialQuestSequenceDelegate.h"

using namespace engine;

namespace {

const char* const kNavigatorFile = "interface/obj/CCBTutorialNavigateCursor.ccbi";
const int kNavigatorZ = 100;
const int kPictureItemSound = 80231005;
const float kTutorialTapMinY = 256.f;
const int kNameLength = 7;  // longer names keep their first 7 characters

PlayingDungeonManager* dungeon() { return PlayingDungeonManager::sharedPlayingDungeonManager(); }
EventManager* events() { return EventManager::sharedEventManager(); }

} // namespace

TutorialMapLayer* TutorialMapLayer::create()
{
    auto* layer = new TutorialMapLayer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

TutorialMapLayer::~TutorialMapLayer() { setTutorialDelegate(nullptr); }

bool TutorialMapLayer::init()
{
    setTutorialDelegate(nullptr);
    m_canMove = m_firstMove = m_signboardDisregarded = m_signboardTapped = m_lookIn = false;
    m_boxFound = m_strangerFound = m_friendDied = m_bossMet = m_switchPressed = m_fadedIn = false;
    m_glideCountsAsStep = false;
    m_afterBattleBgmFade = 0.1f;
    return MapLayer::init();
}

void TutorialMapLayer::setTutorialDelegate(TutorialQuestSequenceDelegate* delegate)
{
    if (m_delegateHold != nullptr) {
        m_delegateHold->release();
    }
    m_delegate = delegate;
    m_delegateHold = dynamic_cast<CCObject*>(delegate);
    if (m_delegateHold != nullptr) {
        m_delegateHold->retain();
    }
}

void TutorialMapLayer::report(bool& once, void (TutorialQuestSequenceDelegate::*moment)())
{
    if (!once && m_delegate != nullptr) {
        once = true;
        (m_delegate->*moment)();
    }
}

// ---- Entering and leaving ----

void TutorialMapLayer::onEnter()
{
    MapLayer::onEnter();
    // The tutorial keeps its touches on while it enters.
    setTouchEnabled(true);
    m_firstQuest = m_stageId == kFirstQuestStage;
    m_secondQuest = m_stageId == kSecondQuestStage;
    BattleManager::sharedBattleManager()->setFirstTutorial(m_firstQuest);
    BattleManager::sharedBattleManager()->setSecondTutorial(m_secondQuest);
    if (m_firstQuest && m_nowRoom == 16 && m_delegate != nullptr) {
        Log::writef(LogLevel::Info, "map", "first battle ended, looked in: %s", m_lookIn ? "yes" : "no");
        m_delegate->FirstBattleEnded(m_lookIn);
        m_lookIn = true;
    }
    m_treasureHelp = true;
    m_meState = 2;
    if (!dungeon()->isStartUpBattle()) {
        m_canMove = true;
    }
}

void TutorialMapLayer::onExit()
{
    setTutorialDelegate(nullptr);
    MapLayer::onExit();
}

void TutorialMapLayer::onEnterTransitionDidFinishDelay(float) { setButtonsEnabled(true); }

void TutorialMapLayer::doEndFadeIn(float)
{
    if (m_mapState == MAP_STATE_FADING_IN) {
        m_mapState = MAP_STATE_WALKING;
    }
    if (CCBSceneQuestMap* host = questMap()) {
        host->mapFadeInEnd();
    }
}

// ---- Frame update ----

void TutorialMapLayer::update(float dt)
{
    switch (m_mapState) {
    case MAP_STATE_ENTERED:
        initEncounter();
        scheduleOnce(schedule_selector(TutorialMapLayer::doEndFadeIn), 1.f);
        m_mapState = MAP_STATE_FADING_IN;
        if (CCBSceneQuestMap* host = questMap()) {
            host->mapFadeInStart();
        }
        break;
    case MAP_STATE_ENCOUNTER_DONE:
        setUpTutorialBattle();
        break;
    case MAP_STATE_DUNGEON_FINISH: {
        CCBSceneQuestMap* host = questMap();
        ConnectStatus* guard = host != nullptr ? host->getConnectStatus() : nullptr;
        if (guard == nullptr || (!guard->getFlag() && !guard->getError())) {
            CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneTutorialQuestResult.ccbi", nullptr, nullptr);
            m_mapState = MAP_STATE_LEAVING;
        }
        break;
    }
    default:
        MapLayer::update(dt);
        break;
    }
}

void TutorialMapLayer::setUpTutorialBattle()
{
    std::vector<STAGE_INFO> lineUp;
    for (int slot = 0; slot < 5; ++slot) {
        MAP_ENEMY e = getMonsterInfoFromRoomID(m_nowRoom, slot, 0);
        if (e.monsterId < 1) {
            break;
        }
        lineUp.push_back(stageInfoOf(e));
    }
    m_battleSerial = 0;
    BattleManager* battle = BattleManager::sharedBattleManager();
    battle->setEnemy(lineUp);
    if (isResumingBattleHere()) {
        battle->setIsStartingBattle(true);
    }
    CCDirector::sharedDirector()->pushScene(CCTransitionFade::create(0.f, TutorialEncountLayer::scene()));
    m_mapState = MAP_STATE_WALKING;
}

void TutorialMapLayer::doEncounter(bool boss)
{
    setButtonsEnabled(false);
    Log::writef(LogLevel::Info, "map", "encounter in room %d", m_nowRoom);
    std::string cue = boss ? dungeon()->getBossBattleBgm() : dungeon()->getBattleBgm();
    CriManager::sharedCriManager()->playADXBGM(cue.c_str(), true, 0.1f);
    bBattleIsBoss = boss;
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    for (const savemonsterdata& m : m_party) {
        if (!m.isHelper) {
            save->setMonsterDataFromInventoryId(m.inventoryId, &m);
        }
    }
    CCSprite* white = whiteSprite();
    white->runAction(CCSequence::create(
        CCBlink::create(0.3f, 3), CCCallFuncO::create(this, callfuncO_selector(MapLayer::doEncounterFuncE), white),
        CCDelayTime::create(0.5f), CCCallFuncO::create(this, callfuncO_selector(MapLayer::doEncounterFunc), white),
        nullptr));
}

// ---- Touches ----

bool TutorialMapLayer::ccTouchBegan(CCTouch* touch, CCEvent* event)
{
    return m_canMove ? MapLayer::ccTouchBegan(touch, event) : true;
}

void TutorialMapLayer::ccTouchMoved(CCTouch* touch, CCEvent* event)
{
    if (m_firstQuest && m_nowRoom == 20) {
        if (!m_signboardTapped) {
            return;
        }
        RoomSprite* room = currentRoomSprite();
        if (!KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().moveType && !m_lookIn &&
            room != nullptr && m_leader != nullptr) {
            // The leader's place on the layer, in the frame of its home and of the room sprites.
            CCPoint R = room->getPosition();
            CCPoint L = m_leader->getPosition();
            CCPoint H = m_leaderHome;
            float y = convertTouchToNodeSpace(touch).y;
            float o = m_dragOrigin.y;
            if (L.x != R.x || L.y < R.y) {
                return;
            }
            if (L.y > R.y && L.y > H.y && (L.y - H.y) - (y - o) > kLookInDistance && m_delegate != nullptr) {
                m_delegate->FirstLookInSuccess();
                m_lookIn = true;
            }
        }
    }
    if (m_canMove) {
        MapLayer::ccTouchMoved(touch, event);
    }
}

void TutorialMapLayer::ccTouchEnded(CCTouch* touch, CCEvent* event)
{
    bool glideDecided = true;
    if (m_canMove) {
        m_touchUp = convertTouchToNodeSpace(touch);
        m_touchEnded = true;
        const int state = m_mapState;
        CCSize chara = m_charaLayer->getContentSize();
        if (state == MAP_STATE_ENTERED || state == MAP_STATE_BUSY || state == MAP_STATE_RESUME_BATTLE ||
            state == MAP_STATE_ENCOUNTER || state == MAP_STATE_ENCOUNTER_DONE || !events()->isIdle() || m_meState != 2) {
            glideDecided = false;
        } else if (state == MAP_STATE_CLEAR_JINGLE) {
            m_mapState = MAP_STATE_CLEAR_FADE;
            stairFunc();
            glideDecided = false;
        } else if (m_touchUp.x > chara.width - 32 && m_touchUp.y > chara.height - 64) {
            glideDecided = false;
        } else if (getChildByTag(kPopupTag) != nullptr) {
            glideDecided = false;
        } else {
            glideDecided = m_touchStatus == TOUCH_STATUS_DRAG;
            MapLayer::ccTouchEnded(touch, event);
            if (glideDecided) {
                // The tutorial's party waits as it glides.
                for (BaseMapChara* c : m_followers) {
                    c->setMotionState(1);
                }
                if (m_leader != nullptr) {
                    m_leader->setMotionState(1);
                }
            }
        }
    }
    if (glideDecided && m_firstMove && m_destRoom != 20 && m_delegate != nullptr) {
        m_delegate->closeTouchLeading();
    }
    auto* cursor = dynamic_cast<CCBTutorialNavigateCursor*>(m_roomLayer->getChildByTag(kSignboardImage));
    if (cursor != nullptr && cursor->isVisible() && hasSignboard() &&
        cursor->getGlobalRect().containsPoint(touch->getLocation())) {
        m_signboardTapped = true;
        if (m_delegate != nullptr) {
            m_delegate->TapSignBoard();
        }
        removeTutorialNavigator();
        setEnableMessageCommand(false);
    }
}

void TutorialMapLayer::moveToBothLayerFuncMove()
{
    if (m_firstQuest) {
        if (m_nowRoom != m_destRoom && !m_firstMove) {
            m_firstMove = true;
            if (m_delegate != nullptr) {
                m_delegate->FirstCharacterMovedEnded();
            }
        }
        if (m_destRoom == 20 && m_roomLayer->getChildByTag(kSignboardImage) == nullptr && !m_signboardDisregarded) {
            m_signboardDisregarded = true;
            if (m_delegate != nullptr) {
                m_delegate->DisregardSignBoard();
            }
        }
    }
    if (m_secondQuest && m_destRoom != m_nowRoom) {
        switch (m_destRoom) {
        case 16:
            report(m_bossMet, &TutorialQuestSequenceDelegate::EncounterBoss);
            break;
        case 23:
            report(m_strangerFound, &TutorialQuestSequenceDelegate::NPCDiscoverd);
            break;
        case 27:
            report(m_boxFound, &TutorialQuestSequenceDelegate::TreasureBoxDiscoverd);
            break;
        case 29:
            report(m_switchPressed, &TutorialQuestSequenceDelegate::PressSwitch);
            break;
        default:
            break;
        }
    }
    MapLayer::moveToBothLayerFuncMove();
}

// ---- Taps and boxes ----

void TutorialMapLayer::touchObjectCheck()
{
    if (!m_touchEnded || m_touchStatus == TOUCH_STATUS_GLIDE) {
        return;
    }
    if (TreasureBox* box = boxUnderTap(kTutorialTapMinY)) {
        doTreasureOpen(box);
        m_touchEnded = false;
        return;
    }
    const CCSize size(32, 32);
    if (!raiseEnemyTap(&size)) {
        raiseTileTap(m_nowRoom == 20 && !m_signboardTapped ? kSignboardImage : -1);
    }
}

void TutorialMapLayer::doTreasureOpen(TreasureBox* box)
{
    runBoxOpening(box, 0.1f);
    const MAP_TREASURE_BOX* record = boxRecord(box);
    if (record == nullptr || record->itemId == -1 || record->enemyGroupId == -1 || record->enemyGroupId > 0) {
        return;
    }
    if (record->imageId == 0) {
        SceneServices::playSE("se_00015");
    } else if (record->imageId == kPictureItemSound && record->itemId >= 1) {
        SceneServices::playSE("se_00139");
    }
}

// ---- The party ----

void TutorialMapLayer::changeCharacterByStatus(float delay, bool)
{
    if (m_delegate != nullptr && !m_friendDied && !m_party.empty()) {
        std::vector<BaseMapChara*> figures = m_followers;
        if (m_leader != nullptr) {
            figures.insert(figures.begin(), m_leader);
        }
        for (BaseMapChara* c : figures) {
            size_t index = std::min(static_cast<size_t>(std::max(0, c->getOriginalIndex())), m_party.size() - 1);
            if (m_party[index].now_hp <= 0 && c->getMonsterData().now_hp > 0) {
                report(m_friendDied, &TutorialQuestSequenceDelegate::FriendDied);
                break;
            }
        }
    }
    MapLayer::changeCharacterByStatus(delay, false);
}

bool TutorialMapLayer::supportMember(savemonsterdata* out)
{
    return CharacterManager::sharedCharacterManager()->getTutorialSupportMonsterParam(out);
}

void TutorialMapLayer::addMemberLabels(int slot, const savemonsterdata& m)
{
    float x = 32.f + 51.f * static_cast<float>(slot);
    float h = m_partyWindow->getContentSize().height;
    if (m.lv >= KvCommon::getRealMaxLevel(m)) {
        m_partyWindow->addChild(partyLabel("Lv:", "LANGUAGEFONT_S", CCPoint(x - 14, h - 57)));
        m_partyWindow->addChild(
            partyLabel(CCLocalizedString("TUTORIALMAPLAYER_523_0", ""), "LANGUAGEFONT_S", CCPoint(x + 4, h - 57)));
    } else {
        m_partyWindow->addChild(partyLabel(levelText(m.lv), "LANGUAGEFONT_S", CCPoint(x - 4, h - 57)));
    }
    float design = CCEGLView::sharedOpenGLView()->getDesignResolutionSize().height;
    float y = design == 480.f ? 472.f : design == 512.f ? 502.f : 554.f;
    std::string text = m.name;
    CCLabelTTF* name = partyLabel(KvCommon::mbSubstrWith3ByteChara(text, 0, kNameLength), "LANGUAGEFONT_SS", CCPoint(x, y));
    name->setScale(0.8f);
    name->setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_statusLayer->addChild(name);
}

void TutorialMapLayer::fadeInCharacter()
{
    if (m_fadedIn) {
        return;
    }
    m_fadedIn = true;
    fadeinEnded();
}

void TutorialMapLayer::fadeinEnded()
{
    if (m_leader != nullptr) {
        m_leader->setNowPattern(BASEMAPCHARA_ANIMPATTERN_LEFT);
        m_leader->turnTo(BASEMAPCHARA_ANIMPATTERN_DOWN);
        m_leader->setMotionState(1);
    }
    if (m_delegate != nullptr) {
        m_delegate->FirstCharacterFadeinEnded();
    }
}

// ---- The signboard ----

bool TutorialMapLayer::hasSignboard() const
{
    for (const MAP_ROOM_TILE& t : m_tiles) {
        if (t.stageId == m_stageId && t.roomNo == m_nowRoom && t.imageId == kSignboardImage) {
            return true;
        }
    }
    return false;
}

void TutorialMapLayer::addTutorialNavigator()
{
    RoomSprite* room = currentRoomSprite();
    if (room == nullptr) {
        return;
    }
    for (const MAP_ROOM_TILE& t : m_tiles) {
        if (t.stageId != m_stageId || t.roomNo != m_nowRoom || t.imageId != kSignboardImage) {
            continue;
        }
        auto* cursor =
            dynamic_cast<CCBTutorialNavigateCursor*>(CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(kNavigatorFile));
        if (cursor == nullptr) {
            return;
        }
        const CCSize size = room->getContentSize();
        CCPoint corner = room->getPosition() - CCPoint(size.width / 2, size.height / 2);
        cursor->setPosition(getPositionWithTileID(t.tileIndex) + corner + CCPoint(24, -24));
        float design = CCEGLView::sharedOpenGLView()->getDesignResolutionSize().height;
        if (design == 480.f || design == 512.f) {
            cursor->setArrowRotation(180.f);
        }
        m_roomLayer->addChild(cursor, kNavigatorZ, kSignboardImage);
        m_canMove = false;
        const CCRect shown = cursor->getGlobalRect();
        Log::writef(LogLevel::Info, "map", "signboard cursor at (%.0f, %.0f)", shown.getMidX(), shown.getMidY());
        return;
    }
}

void TutorialMapLayer::removeTutorialNavigator()
{
    if (CCNode* cursor = m_roomLayer->getChildByTag(kSignboardImage)) {
        cursor->setVisible(false);
    }
    m_canMove = true;
}

void TutorialMapLayer::removeSignboardObject()
{
    CCNode* shown = getChildByTag(kPopupTag);
    auto* popup =
        shown != nullptr ? dynamic_cast<PopupMessageLayer*>(shown->getChildByTag(PopupMessageLayer::kLayerTag)) : nullptr;
    if (popup == nullptr || popup->getStatus() != MESSAGE_STATUS_FINISHED) {
        return;
    }
    m_closedPopupRect = popup->getWinRect();
    m_hasClosedPopupRect = true;
    removeChildByTag(kPopupTag, true);
    events()->setActive(true);
}

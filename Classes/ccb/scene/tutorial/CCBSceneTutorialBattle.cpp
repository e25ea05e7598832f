#include "ccb/scene/tutorial/CCBSceneTutorialBattle.h"

#include <string>
#include <utility>

#include "battle/BattleCharacter.h"
#include "battle/BattleManager.h"
#include "ccb/scene/CCBSceneBattleNodes.h"
#include "ccb/obj/CCBTutorialNavigateCursor.h"
#include "ccb/sceneparts/CCBScenePartsCommonWindow.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "data/KvSaveDataManager.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/KvCommon.h"
#include "data/savemonsterdata.h"
#include "engine/base/CCLog.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScheduler.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

namespace {

constexpr int kCommandButtons = 6;
constexpr int kPhaseInput = 1;
constexpr int kSelectByTap = 12;
constexpr int kPhaseDefeat = 8;
constexpr int kPhaseRevival = 9;
constexpr int kPhaseRevivalTarget = 10;
constexpr float kNavigatorDelay = 1.f;
constexpr int kLayerTouchPriority = 10;

} // namespace

CCBSceneTutorialBattle::~CCBSceneTutorialBattle() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBSceneTutorialBattle::boundMembers()
{
    return {
        boundMember("_supportMessage", _supportMessage),
        boundMember("_pickUp", _pickUp),
        boundMember("_menuButtonText", _menuButtonText),
        boundMember("_escapeButtonText", _escapeButtonText),
    };
}

bool CCBSceneTutorialBattle::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                       CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneBattle::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

bool CCBSceneTutorialBattle::hasBoss()
{
    for (const STAGE_INFO& enemy : BattleManager::sharedBattleManager()->getEnemy()) {
        if (enemy.bossFlag) {
            return true;
        }
    }
    return false;
}

void CCBSceneTutorialBattle::onEnter()
{
    const bool first = !m_entered;
    CCBSceneBattle::onEnter();
    if (!first) {
        return;
    }
    setTouchPriority(kLayerTouchPriority);
    const bool fast = KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().battleFlag2;
    CCDirector::sharedDirector()->getScheduler()->setTimeScale(fast ? 2.f : 1.f);
    if (CCBScenePartsCommonWindow* skills = listWindow("_ccbSkillWindow")) {
        skills->setVisible(false);
        skills->setEnabled(false);
    }
    if (_supportMessage) {
        _supportMessage->setVisible(false);
    }
    battle_nodes::show(member("_ccbIconTap"), false);
    setEnabledCommandButton(false, false);
    const struct {
        const char* name;
        int z;
    } orders[] = {{"_maskBack", 9},        {"_messageWindow", 11},   {"_thumbnail", 12},
                  {"_DescriptionWin", 20}, {"_DescriptionWinF", 20}};
    for (const auto& order : orders) {
        if (CCNode* node = member(order.name)) {
            node->setZOrder(order.z);
        }
    }
    if (_supportMessage) {
        _supportMessage->setZOrder(19);
    }
    BattleManager* battle = BattleManager::sharedBattleManager();
    CriManager::sharedCriManager()->playADXBGM(battle->isBoss() ? "bg_0017" : "bg_0016", true, 1.f);
    battle->setNowTutorial(true);
    // The navigator comes before the battle in the first battle and the second tutorial's boss.
    if (battle->getFirstTutorial()) {
        unschedule(schedule_selector(CCBSceneTutorialBattle::startBattle));
        scheduleOnce(schedule_selector(CCBSceneTutorialBattle::viewPreBattleMessage), kNavigatorDelay);
    } else if (battle->getSecondTutorial() && hasBoss()) {
        unschedule(schedule_selector(CCBSceneTutorialBattle::startBattle));
        scheduleOnce(schedule_selector(CCBSceneTutorialBattle::viewPreSecondBattleMessage), kNavigatorDelay);
    }
}

void CCBSceneTutorialBattle::createFriendsInfo()
{
    CCBSceneBattle::createFriendsInfo();
    if (!isShortDesign()) {
        return;
    }
    growMaskBack();
    for (const auto& move : {std::make_pair("_backGround", 25.f), std::make_pair("_maskBack", 40.f)}) {
        if (CCNode* node = member(move.first)) {
            node->setPositionY(node->getPositionY() + move.second);
        }
    }
}

void CCBSceneTutorialBattle::addLevelLabel(CCNode* status, float x, const savemonsterdata& record)
{
    const ccColor3B yellow = ccc3(255, 255, 0);
    placeLevelLabel(status, x, record, CCLocalizedString("CCBSCENETUTORIALBATTLE_543_0", ""), &yellow);
}

bool CCBSceneTutorialBattle::isShortDesign()
{
    const float height = CCDirector::sharedDirector()->getWinSize().height;
    return height == 480.f || height == 512.f;
}

void CCBSceneTutorialBattle::growMaskBack()
{
    if (CCNode* mask = member("_maskBack")) {
        const CCSize size = mask->getContentSize();
        mask->setContentSize(CCSize(size.width, size.height + 22.f));
        mask->setPositionY(mask->getPositionY() - 11.f);
    }
}

void CCBSceneTutorialBattle::layoutForWindowHeight()
{
    if (!isShortDesign()) {
        return;
    }
    const struct {
        const char* name;
        float dy;
    } moves[] = {{"_status", -22.f},       {"_commandPanelMask", -22.f}, {"_messageWindow", -47.f},
                 {"_DescriptionWinF", -47.f}, {"_thumbnail", -32.f}};
    for (const auto& move : moves) {
        if (CCNode* node = member(move.name)) {
            node->setPositionY(node->getPositionY() + move.dy);
        }
    }
    growMaskBack();
    if (_supportMessage) {
        _supportMessage->setPositionY(_supportMessage->getPositionY() - 35.f);
    }
}

void CCBSceneTutorialBattle::showNavigator(int kind)
{
    battle_nodes::show(member("_messageWindow"), false);
    if (_supportMessage) {
        _supportMessage->setVisible(true);
        _supportMessage->showMessage(kind);
        engine::Log::writef(engine::LogLevel::Info, battle_nodes::kLogTag, "navigator %d shown", kind);
    }
}

void CCBSceneTutorialBattle::viewPreBattleMessage(float) { showNavigator(11); }

void CCBSceneTutorialBattle::viewPreSecondBattleMessage(float) { showNavigator(13); }

void CCBSceneTutorialBattle::startLater()
{
    scheduleOnce(schedule_selector(CCBSceneTutorialBattle::startBattle), kNavigatorDelay);
}

bool CCBSceneTutorialBattle::ccTouchBegan(CCTouch* touch, CCEvent* event)
{
    if (isNavigatorShown()) {
        const bool lineLeft = _supportMessage->nextMessage();
        engine::Log::writef(engine::LogLevel::Info, battle_nodes::kLogTag, "navigator %d %s",
                            _supportMessage->getNowMessage(), lineLeft ? "paged" : "closed");
        if (lineLeft) {
            m_touchUsed = true;
            return false;
        }
        _supportMessage->setVisible(false);
        const int kind = _supportMessage->getNowMessage();
        if (kind == 11 || kind == 13) {
            startLater();
        }
        if (kind == 14) {
            _supportMessage->clearNowMessage();  // shown once, not at every later turn
        }
        if (kind == 12 || kind == 13 || kind == 14) {
            battle_nodes::show(_pickUp, false);
            battle_nodes::show(member("_messageWindow"), true);
            return CCBSceneBattle::ccTouchBegan(touch, event);
        }
        battle_nodes::show(member("_messageWindow"), true);
        m_touchUsed = true;
        return false;
    }
    if (_supportMessage && _supportMessage->getNowMessage() == 14 && getChildByTag(kCursorTag) == nullptr &&
        m_battlePhase != kPhaseInput) {
        battle_nodes::show(member("_messageWindow"), false);
        m_touchUsed = true;
        return false;
    }
    if (getChildByTag(kCursorTag)) {
        return false;
    }
    return CCBSceneBattle::ccTouchBegan(touch, event);
}

void CCBSceneTutorialBattle::battleNextActionEvent(BattleCharacter* character)
{
    battle_nodes::show(member("_menuWindow"), false);
    m_touchUsed = false;
    m_battlePhase = kPhaseInput;
    m_selectMode = kSelectByTap;
    m_actorTag = character ? character->getTag() : -1;
    if (BattleManager::sharedBattleManager()->getFirstTutorial()) {
        battle_nodes::show(_pickUp, true);
        showNavigator(12);
    }
    const int kind = _supportMessage ? _supportMessage->getNowMessage() : 0;
    if (kind == 13) {
        if (!getChildByTag(kCursorTag)) {
            CCNode* enemy = getChildByTag(kEnemyTagBase);
            if (CCBTutorialNavigateCursor* cursor = CCBTutorialNavigateCursor::readObjFile()) {
                const CCPoint at = enemy ? enemy->getPosition() : CCPointZero;
                cursor->setPosition(CCPoint(at.x, at.y + 40.f));
                cursor->setCursolFrameSize(CCSize(100, 100));
                if (CCSprite* arrow = cursor->getArrow()) {
                    arrow->setPosition(CCPoint(0, 30));
                }
                addChild(cursor, 1, kCursorTag);
            }
            setEnabledCommandButton(false, true);
        }
    } else if (kind == 14) {
        showNavigator(14);
    } else {
        setEnabledCommandButton(true, false);
    }
}

bool CCBSceneTutorialBattle::iconTouchesIgnored() const
{
    return BattleManager::sharedBattleManager()->getFirstTutorial() || getChildByTag(kCursorTag) != nullptr;
}

void CCBSceneTutorialBattle::eventTouchEnd(CCObject* sender, CCTouch* touch)
{
    if (!iconTouchesIgnored()) {
        CCBSceneBattle::eventTouchEnd(sender, touch);
    }
}

void CCBSceneTutorialBattle::ccTouchMoved(CCTouch* touch, CCEvent* event)
{
    if (!iconTouchesIgnored()) {
        CCBSceneBattle::ccTouchMoved(touch, event);
    }
}

void CCBSceneTutorialBattle::characterTouchEnded(CCNode* character)
{
    if (getChildByTag(kCursorTag)) {
        removeChildByTag(kCursorTag, true);
        if (_supportMessage) {
            _supportMessage->showMessage(14);
            _supportMessage->setVisible(false);
        }
    }
    CCBSceneBattle::characterTouchEnded(character);
}

bool CCBSceneTutorialBattle::isNavigatorShown() const { return _supportMessage && _supportMessage->isVisible(); }

void CCBSceneTutorialBattle::ccTouchEnded(CCTouch* touch, CCEvent* event)
{
    if (m_touchUsed || isNavigatorShown()) {
        return;
    }
    BattleManager* battle = BattleManager::sharedBattleManager();
    if (!battle->getFirstTutorial()) {
        if (!getChildByTag(kCursorTag)) {
            CCBSceneBattle::ccTouchEnded(touch, event);
        }
        return;
    }
    // The defeat is the ordinary battle's.
    if (m_battlePhase == kPhaseDefeat) {
        CCBSceneBattle::ccTouchEnded(touch, event);
    } else {
        victoryTap(true);
    }
}

void CCBSceneTutorialBattle::keyBackClicked()
{
    // The revival is the ordinary battle's, its back key too.
    if (m_battlePhase == kPhaseRevival || m_battlePhase == kPhaseRevivalTarget) {
        CCBSceneBattle::keyBackClicked();
        return;
    }
    if (closeTopWindow()) {
        return;
    }
    for (const char* name : {"_ccbSkillWindow", "_ccbSkillWindowF", "_ccbItemWindow", "_ccbItemWindowF",
                             "_ccbTargetWindow", "_commandF", "_DescriptionWinF"}) {
        if (CCNode* node = member(name); node && node->isVisible()) {
            m_touchUsed = false;
            commandCanceled();
            return;
        }
    }
}

void CCBSceneTutorialBattle::pressedCommand(CCObject* sender, CCControlEvent event)
{
    auto* button = dynamic_cast<CCNode*>(sender);
    if (isNavigatorShown()) {
        return;
    }
    if (BattleManager::sharedBattleManager()->getFirstTutorial() && (!button || button->getTag() != kAttackTag)) {
        return;
    }
    CCBSceneBattle::pressedCommand(sender, event);
}

void CCBSceneTutorialBattle::setEnabledCommandButton(bool enable, bool panelF)
{
    CCBSceneBattle::setEnabledCommandButton(enable, panelF);
    if (BattleManager::sharedBattleManager()->getFirstTutorial()) {
        if (CCNode* command = member("_command")) {
            for (int tag = kAttackTag + 1; tag < kCommandButtons; ++tag) {
                battle_nodes::enable(command->getChildByTag(tag), false);
            }
        }
    }
    battle_nodes::enable(member("_menuButton"), false);
    battle_nodes::enable(member("_escapeButton"), false);
}

void CCBSceneTutorialBattle::onExit()
{
    BattleManager* battle = BattleManager::sharedBattleManager();
    const bool first = battle->getFirstTutorial();
    const bool secondBoss = battle->getSecondTutorial() && hasBoss();
    CCBSceneBattle::onExit();
    if (first) {
        battle->setFirstTutorial(false);
        battle->setSecondTutorial(true);
        battle->setNowTutorial(true);
    } else if (secondBoss) {
        battle->setSecondTutorial(false);
        battle->setNowTutorial(false);
    }
}

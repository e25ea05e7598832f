#include "ccb/scene/tutorial/CCBSceneTutorialQuestMap.h"

#include <string>

#include "battle/BattleManager.h"
#include "battle/LeaderSkillManager.h"
#include "battle/SkillManager.h"
#include "battle/ToolManager.h"
#include "ccb/sceneparts/CCBScenePartsCommandMenu.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "ccb/sceneparts/CCBScenePartsTouchLeading.h"
#include "data/KvSaveDataManager.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCLog.h"
#include "engine/extensions/CCControlButton.h"
#include "map/EventManager.h"
#include "map/PlayingDungeonManager.h"
#include "map/TutorialMapLayer.h"

using namespace engine;

namespace {

constexpr int kSkillButton = 0;
constexpr int kItemButton = 1;
constexpr int kTacticsButton = 2;
constexpr float kRevivalDelay = 1.f;
constexpr int kKeptButtonTag = 999;
constexpr float kZoomedOutPickUpScale = 0.5f;
constexpr int kMessageWindowClose = 2;

// The step the clear of a tutorial quest leads to; the step itself otherwise.
int stepAfterClear(int step)
{
    return step == 20 ? 30 : step == 40 ? 70 : step;
}

void setButton(CCControlButton* button, bool enabled, bool touchable)
{
    if (button) {
        button->setEnabled(enabled);
        button->setTouchEnabled(touchable);
    }
}

} // namespace

CCBSceneTutorialQuestMap::~CCBSceneTutorialQuestMap() { releaseBoundMembers(boundMembers()); }

MapLayer* CCBSceneTutorialQuestMap::newMapLayer() { return TutorialMapLayer::create(); }

BoundMembers CCBSceneTutorialQuestMap::boundMembers()
{
    return {
        boundMember("_supportMessage", _supportMessage),
        boundMember("_touchLeading", _touchLeading),
        boundMember("_pickUp", _pickUp),
        boundMember("_escape", _escape),
    };
}

bool CCBSceneTutorialQuestMap::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                         CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneQuestMap::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

TutorialMapLayer* CCBSceneTutorialQuestMap::tutorialLayer() const
{
    return dynamic_cast<TutorialMapLayer*>(getMapLayer());
}

// ---- Entry ----

void CCBSceneTutorialQuestMap::onEnter()
{
    const bool fresh = getMapLayer() == nullptr;
    m_revived.clear();
    if (fresh) {
        // A new run draws its own mini map.
        KvSaveDataManager::sharedSaveDataManager()->deleteMiniMapDataFromLocalStrage();
    } else if (TutorialMapLayer* layer = tutorialLayer()) {
        // Back from a battle: the layer left its delegate on exit and reports the battle's end as it enters.
        layer->setTutorialDelegate(this);
    }
    CCBSceneQuestMap::onEnter();
    CCLayer::setTouchMode(kCCTouchesOneByOne);
    CCLayer::setTouchEnabled(true);
    if (TutorialMapLayer* layer = tutorialLayer()) {
        layer->setTutorialDelegate(this);
    }
    if (fresh) {
        showFirstMessage();
    }
    setFooterButtonEnable(false);
    if (_touchLeading) {
        _touchLeading->setVisible(false);
    }
    if (_pickUp) {
        _pickUp->setVisible(false);
    }
    setButton(_escape, false, false);
    setMenuButtonEnable(false);
}

void CCBSceneTutorialQuestMap::showFirstMessage()
{
    TutorialMapLayer* layer = tutorialLayer();
    if (layer && layer->isFirstQuest()) {
        showKind(4);
    } else if (layer && layer->isSecondQuest()) {
        showKind(17);
    } else if (PlayingDungeonManager::sharedPlayingDungeonManager()->isStartUpDungeon()) {
        if (_supportMessage) {
            _supportMessage->setVisible(false);
        }
    } else {
        showKind(23);
    }
    EventManager::sharedEventManager()->setEnableMessageCommand(true);
}

void CCBSceneTutorialQuestMap::showKind(int kind)
{
    if (_supportMessage) {
        _supportMessage->showMessage(kind);
        Log::writef(LogLevel::Info, "map", "navigator %d shown", kind);
    }
}

void CCBSceneTutorialQuestMap::setCanMove(bool canMove)
{
    if (TutorialMapLayer* layer = tutorialLayer()) {
        layer->setCanMove(canMove);
    }
}

// ---- Command bar ----

unsigned CCBSceneTutorialQuestMap::allowedCommands(bool enable, bool mapBuilt, QuestKind quest, bool items)
{
    unsigned allowed = 0;
    if (enable && items) {
        allowed |= 1u << kItemButton;
    }
    if (enable && mapBuilt && quest != kFirstQuest) {
        allowed |= 1u << kTacticsButton;
        if (quest != kSecondQuest) {
            allowed |= 1u << kSkillButton;
        }
    }
    return allowed;
}

void CCBSceneTutorialQuestMap::setFooterButtonEnable(bool enable)
{
    CCBSceneQuestMap::setFooterButtonEnable(false);
    CCNode* footer = getBoundNode("_ccbFooterCommand");
    if (!footer) {
        return;
    }
    TutorialMapLayer* layer = tutorialLayer();
    const QuestKind quest = layer && layer->isFirstQuest()    ? kFirstQuest
                            : layer && layer->isSecondQuest() ? kSecondQuest
                                                              : kLaterDungeon;
    CCArray* tools = ToolManager::sharedToolManager()->getTools();
    const unsigned allowed = allowedCommands(enable, getMiniMapLayer() != nullptr, quest, tools && tools->count() > 0);
    for (int tag : {kSkillButton, kItemButton, kTacticsButton}) {
        if (allowed & (1u << tag)) {
            setButton(dynamic_cast<CCControlButton*>(footer->getChildByTag(tag)), true, true);
        }
    }
}

void CCBSceneTutorialQuestMap::menuButtonEnabled(CCNode* node, bool enabled)
{
    CCArray* children = node ? node->getChildren() : nullptr;
    for (unsigned int i = 0; children && i < children->count(); ++i) {
        auto* button = dynamic_cast<CCControlButton*>(children->objectAtIndex(i));
        if (button && button != _escape && button->getTag() != kKeptButtonTag) {
            button->setEnabled(enabled);
        }
    }
}

void CCBSceneTutorialQuestMap::setTouchEnabled(bool enabled) { applyTouchEnabled(enabled); }

void CCBSceneTutorialQuestMap::pressedZoom(CCObject* sender, CCControlEvent event)
{
    TutorialMapLayer* layer = tutorialLayer();
    if (!layer || !layer->getCanMove()) {
        return;
    }
    CCBSceneQuestMap::pressedZoom(sender, event);
    if (_pickUp) {
        _pickUp->setScale(isZoomed() ? kZoomedOutPickUpScale : 1.f);
    }
}

void CCBSceneTutorialQuestMap::pressedClose(CCNode* sender)
{
    const int state = getCommandState();
    const bool refused = isCloseRefused(sender);
    CCBSceneQuestMap::pressedClose(sender);
    if (refused || sender->getTag() != kMessageWindowClose) {
        return;
    }
    // Whichever step the message window closes into, the target icons take no taps.
    getCommandMenu()->setTargetIconTapEnable(false);
    // The ordinary close is silent when the message window steps back inside a flow.
    if (state != kCommandSkillUser) {
        playSE("se_00003");
    }
}

// ---- Back key and clear ----

void CCBSceneTutorialQuestMap::keyBackClicked()
{
    CCNode* clear = getBoundNode("_ccbClearConfirmWindow");
    CCBScenePartsCommandMenu* menu = getCommandMenu();
    const bool commandOpen = menu && menu->isVisible() &&
                             (menu->isMessageWindowVisible() || menu->isItemWindowOpen() ||
                              menu->isTacticsWindowOpen() || menu->isSkillWindowOpen());
    const bool clearShown = clear && clear->getParent() && clear->getParent()->isVisible();
    if (isMenuVisible() || clearShown || commandOpen || getShownConfirmation() != 0) {
        CCBSceneQuestMap::keyBackClicked();
    }
}

void CCBSceneTutorialQuestMap::dungeonClear()
{
    CCBSceneQuestMap::dungeonClear();
    const int step = getTutorialStep();
    if (stepAfterClear(step) != step) {
        setTutorialStep(stepAfterClear(step));
        Log::writef(LogLevel::Info, "tutorial", "dungeon clear: step %d stored", getTutorialStep());
    }
}

// ---- The floor's reports ----

void CCBSceneTutorialQuestMap::FirstCharacterFadeinEnded() { showKind(4); }

void CCBSceneTutorialQuestMap::FirstCharacterMovedEnded()
{
    setCanMove(false);
    CCLayer::setTouchEnabled(true);
    showKind(5);
    if (_touchLeading) {
        _touchLeading->hide();
    }
    if (_pickUp) {
        _pickUp->setVisible(true);
    }
}

void CCBSceneTutorialQuestMap::DisregardSignBoard() { showKind(6); }

void CCBSceneTutorialQuestMap::TapSignBoard() { showKind(7); }

void CCBSceneTutorialQuestMap::FirstLookIn()
{
    if (_touchLeading) {
        _touchLeading->setVisible(true);
        _touchLeading->runDownUpReleaseAnimation();
    }
}

void CCBSceneTutorialQuestMap::FirstLookInSuccess()
{
    if (_touchLeading) {
        _touchLeading->hide();
    }
    showKind(8);
}

void CCBSceneTutorialQuestMap::FirstBattleEnded(bool lookedIn) { showKind(lookedIn ? 9 : 10); }

void CCBSceneTutorialQuestMap::TreasureBoxDiscoverd() { showKind(18); }

void CCBSceneTutorialQuestMap::NPCDiscoverd() { showKind(19); }

void CCBSceneTutorialQuestMap::FriendDied() { showKind(20); }

void CCBSceneTutorialQuestMap::EncounterBoss() { showKind(21); }

void CCBSceneTutorialQuestMap::PressSwitch() { showKind(22); }

void CCBSceneTutorialQuestMap::openTouchLeading()
{
    if (_touchLeading && !_touchLeading->isVisible()) {
        _touchLeading->setVisible(true);
        _touchLeading->runUpDownAnimation();
    }
}

void CCBSceneTutorialQuestMap::closeTouchLeading()
{
    if (_touchLeading && _touchLeading->isVisible()) {
        _touchLeading->hide();
    }
}

// ---- Navigator ----

bool CCBSceneTutorialQuestMap::ccTouchBegan(CCTouch*, CCEvent*)
{
    TutorialMapLayer* layer = tutorialLayer();
    if (!_supportMessage || !_supportMessage->isVisible()) {
        if (_pickUp) {
            _pickUp->setVisible(false);
        }
        if (!getChildByTag(kPopupTag)) {
            return false;
        }
        while (getChildByTag(kPopupTag)) {
            removeChildByTag(kPopupTag, true);
        }
        playSE("se_00001");
        closeAllCommandWindow();
        setFooterButtonEnable(true);
        return true;
    }
    if (!layer) {
        return false;
    }
    const bool lineLeft = _supportMessage->nextMessage();
    bool canMove = !lineLeft;
    Log::writef(LogLevel::Info, "map", "navigator %d %s", _supportMessage->getNowMessage(),
                lineLeft ? "paged" : "closed");
    switch (_supportMessage->getNowMessage()) {
    case 3:
        layer->fadeInCharacter();
        break;
    case 4:
        if (lineLeft) {
            if (_touchLeading) {
                _touchLeading->hide();
            }
        } else if (_touchLeading) {
            _touchLeading->setVisible(true);
            _touchLeading->runLeftRightAnimation();
        }
        break;
    case 5:
        if (!lineLeft && _pickUp) {
            _pickUp->setVisible(false);
        }
        break;
    case 6:
        if (!lineLeft) {
            layer->addTutorialNavigator();
        }
        break;
    case 7:
        if (!lineLeft) {
            FirstLookIn();
            EventManager::sharedEventManager()->setEnableMessageCommand(true);
        }
        layer->removeSignboardObject();
        break;
    case 20:
        if (!lineLeft) {
            reviveFallenMembers();
            return false;
        }
        [[fallthrough]];
    default:
        if (_touchLeading) {
            _touchLeading->hide();
        }
        if (_pickUp) {
            _pickUp->setVisible(false);
        }
        break;
    }
    layer->setCanMove(canMove);
    return false;
}

// ---- Revival after the fall ----

void CCBSceneTutorialQuestMap::reviveFallenMembers()
{
    std::vector<savemonsterdata> party = getPartyStatus(false);
    const std::vector<int> leaders = partyLeaders(party);
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    for (savemonsterdata& member : party) {
        if (member.serialid <= 0 || member.inventoryId < 0 || member.now_hp >= 1) {
            continue;
        }
        member.now_hp = LeaderSkillManager::sharedLeaderSkillManager()->getCorrectHp(leaders, member, party);
        m_revived.push_back(member);
        if (member.isHelper) {
            save->setFriendMonsterData(std::to_string(BattleManager::sharedBattleManager()->getSupportFriendID()),
                                       &member);
        } else {
            save->setMonsterDataFromInventoryId(member.inventoryId, &member);
        }
    }
    runAction(CCSequence::create(CCDelayTime::create(kRevivalDelay),
                                 CCCallFunc::create(this, callfunc_selector(CCBSceneTutorialQuestMap::showRevival)),
                                 nullptr));
}

void CCBSceneTutorialQuestMap::showRevival()
{
    removeChildByTag(kPopupTag, true);
    SkillManager* skills = SkillManager::sharedSkillManager();
    const BATTLE_SKILL_PARAMETER skill = skills->getSkillParam(kRevivalSkill);
    std::string lines;
    for (const savemonsterdata& member : m_revived) {
        const std::string name = member.nick_name.empty() ? member.name : member.nick_name;
        const std::string line = skills->getSkillResultMessage(skill, name, member.now_hp);
        lines += (lines.empty() ? "" : "\n") + line;
    }
    if (!lines.empty()) {
        showPopupMessage(lines);
    }
    if (!skill.master.sound.empty()) {
        playSE(skill.master.sound.c_str());
    }
    setTouchEnabled(true);
    setCanMove(true);
    if (MapLayer* layer = getMapLayer()) {
        layer->updateGage(getPartyStatus(true));
        layer->changeCharacterByStatus(0.1f, false);
    }
}

// The dungeon scene's command half: tactics, field skills and carried items over the command
// menu, their effects written into the saved party and reported in the pop-up message.

#include <algorithm>

#include "battle/BattleCalculation.h"
#include "battle/BattleCharacter.h"
#include "battle/BattleManager.h"
#include "battle/LeaderSkillManager.h"
#include "battle/SkillEffect.h"
#include "battle/SkillManager.h"
#include "battle/ToolEffect.h"
#include "battle/ToolManager.h"
#include "ccb/scene/CCBSceneQuestMap.h"
#include "ccb/sceneparts/CCBScenePartsCommandMenu.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "common/KvMacro.h"
#include "common/LocalizedText.h"
#include "data/DungeonClearInfo.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterMonsterData.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCClock.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScene.h"
#include "map/MapLayer.h"
#include "map/MiniMapLayer.h"
#include "map/PlayingDungeonManager.h"
#include "map/PopupMessageLayer.h"
#include "platform/android/Achievement.h"
#include "sprite/CCSpriteButtonSkill.h"
#include "sprite/CCSpriteItemIcon.h"
#include "sprite/CCSpriteQuestIcon.h"

using namespace engine;

namespace {

const float kStepDelay = 1.0f;
const float kTargetChoiceDelay = 0.5f;
const float kLeaderChangeDelay = 0.2f;
const int kPopupZ = 1000;
const int kEffectZ = 1;
const int kOneMember = 4;
const int kWholeParty = 5;
const int kRecovery = 1;
const int kFieldSkill = 10;
const int kFloorGuard = 9;
const int kHelperIndex = 5;
const int kPartySize = 6;
const int kConfirmedPartyItem = 105138;
const int kRollRange = 101;   // the success roll, 0 to 100
const int kSpreadBase = 95;   // the spread, 95 to 105 %
const int kSpreadRange = 11;

enum ToolKind { kFixedRecovery = 0, kPartyRecovery = 1, kRevival = 2 };
enum ToolMode { kNotOnMap = 2, kDescriptionOnly = 3 };

bool isRevivalItem(int id) { return id == 901022 || id == 104142; }
bool isPartyItem(int id) { return id == 902023 || id == kConfirmedPartyItem; }
// The skill id's fifth and sixth digits.
int targetClassOf(int skillId) { return skillId / 100000 % 100; }
int partyIndexOf(CCNode* icon)
{
    int tag = icon->getTag();
    return tag > 99 ? tag - 100 : tag;
}
bool isPartyIcon(CCNode* node) { return dynamic_cast<CCSpriteQuestIcon*>(node) != nullptr; }
bool isItemIcon(CCNode* node) { return dynamic_cast<CCSpriteItemIcon*>(node) != nullptr; }
std::string formatted(const std::string& format, const std::vector<DataTextFormat::Arg>& args)
{
    return DataTextFormat::format(format, args);
}
int roll(int range) { return static_cast<int>(Random::arc4random() % static_cast<uint32_t>(range)); }

} // namespace

CCBScenePartsCommandMenu* CCBSceneQuestMap::getCommandMenu() const
{
    return dynamic_cast<CCBScenePartsCommandMenu*>(getBoundNode("_ccbCommandMenu"));
}

// ---- The party's rules ----

std::vector<int> CCBSceneQuestMap::partyLeaders(const std::vector<savemonsterdata>& party)
{
    std::vector<int> leaders;
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    auto add = [&](const savemonsterdata& record) {
        MasterMonsterData row;
        if (record.serialid > 0 && master->getMonsterData(record.serialid, &row) && row.leader_skill > 0) {
            leaders.push_back(row.leader_skill);
        }
    };
    if (!party.empty()) {
        add(party.front());
    }
    if (party.size() == kPartySize && party[kHelperIndex].isHelper && party[kHelperIndex].friendType == 1) {
        add(party[kHelperIndex]);
    }
    return leaders;
}

int CCBSceneQuestMap::maxHpOf(const savemonsterdata& member, const std::vector<savemonsterdata>& party) const
{
    return LeaderSkillManager::sharedLeaderSkillManager()->getCorrectHp(partyLeaders(party), member, party);
}

int CCBSceneQuestMap::maxMpOf(const savemonsterdata& member, const std::vector<savemonsterdata>& party) const
{
    return LeaderSkillManager::sharedLeaderSkillManager()->getCorrectMp(partyLeaders(party), member, party);
}

int CCBSceneQuestMap::mpCost(const BATTLE_SKILL_PARAMETER& skill, const savemonsterdata& user,
                             const std::vector<int>& leaders) const
{
    int cost = BattleCalculation::calcPropertyMp(skill.master, user, skill.master.use_mp);
    return LeaderSkillManager::sharedLeaderSkillManager()->getCorrectUseMp(leaders, user, cost);
}

int CCBSceneQuestMap::skillRecoveryAmount(const BATTLE_SKILL_PARAMETER& skill, const savemonsterdata& user,
                                          const savemonsterdata& target, int maxHp, bool onePercentRule,
                                          const std::vector<int>& leaders)
{
    int amount = skill.master.value_friend_1;
    if (onePercentRule) {
        if (skill.master.value_type_1 == 1) {
            amount = maxHp * skill.master.value_friend_1 / 100;
        }
        if (roll(kRollRange) > skill.master.success_rate_1) {
            amount = 0;
        }
    }
    if (skill.rebirthMark) {
        return amount;
    }
    amount = BattleCalculation::calcSkillCorrectInt(skill.master, user, target, amount, 1, true);
    amount = amount * (kSpreadBase + roll(kSpreadRange)) / 100;
    return LeaderSkillManager::sharedLeaderSkillManager()->getCorrectRecovery(leaders, user, amount);
}

void CCBSceneQuestMap::saveParty(const std::vector<savemonsterdata>& party)
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    for (size_t i = 0; i < party.size(); ++i) {
        if (party[i].serialid <= 0) {
            continue;
        }
        if (i == kHelperIndex) {
            save->setFriendMonsterData(std::to_string(BattleManager::sharedBattleManager()->getSupportFriendID()),
                                       &party[i]);
        } else {
            save->setMonsterDataFromInventoryId(party[i].inventoryId, &party[i]);
        }
    }
}

void CCBSceneQuestMap::rewriteDungeonFile()
{
    int room = _mapLayer != nullptr ? _mapLayer->getCurrentRoomNo() : 0;
    KvSaveDataManager::sharedSaveDataManager()->setDungeonDataFromLocalStrage(room, nullptr, nullptr, nullptr, 0, 0);
}

void CCBSceneQuestMap::refreshMapParty()
{
    if (_mapLayer != nullptr) {
        _mapLayer->updateGage(getPartyStatus(true));
        _mapLayer->changeCharacterByStatus(kLeaderChangeDelay, false);
    }
}

void CCBSceneQuestMap::runTimed(SEL_CallFunc first, SEL_CallFunc second)
{
    runAction(CCSequence::create(CCDelayTime::create(kStepDelay), CCCallFunc::create(this, first),
                                 CCDelayTime::create(kStepDelay), CCCallFunc::create(this, second), nullptr));
}

// ---- Pop-up message ----

void CCBSceneQuestMap::showPopupMessage(const std::string& message)
{
    removePopup();
    CCScene* popup = PopupMessageLayer::scene(message.c_str(), 0);
    if (popup == nullptr) {
        return;
    }
    float height = CCDirector::sharedDirector()->getWinSize().height;
    float up = height == 480.f ? 101.f : height == 512.f ? 37.f : 0.f;
    popup->setPositionY(popup->getPositionY() + up);
    addChild(popup, kPopupZ, kPopupTag);
    if (CCBScenePartsCommandMenu* menu = getCommandMenu()) {
        menu->setExplainWindowVisible(false);
    }
}

void CCBSceneQuestMap::removePopup() { removeChildByTag(kPopupTag, true); }

std::string CCBSceneQuestMap::getPopupText() const
{
    CCNode* popup = getChildByTag(kPopupTag);
    auto* layer = popup != nullptr ? dynamic_cast<PopupMessageLayer*>(popup->getChildByTag(PopupMessageLayer::kLayerTag))
                                   : nullptr;
    std::string out;
    for (const std::string& line : layer != nullptr ? layer->getMessages() : std::vector<std::string>()) {
        out += line;
    }
    return out;
}

// ---- Tactics ----

CCBScenePartsCommandMenu* CCBSceneQuestMap::showCommandMenu()
{
    CCBScenePartsCommandMenu* menu = getCommandMenu();
    if (menu != nullptr) {
        menu->setVisible(true);
        menu->setListener(this);
        menu->setCloseCallback(callfuncN_selector(CCBSceneQuestMap::pressedClose));
    }
    return menu;
}

void CCBSceneQuestMap::openTacticsWindow()
{
    CCBScenePartsCommandMenu* menu = showCommandMenu();
    if (menu == nullptr) {
        return;
    }
    menu->openTargetWindow();
    menu->openTacticsWindow();
    menu->setTacticsCallback(callfuncN_selector(CCBSceneQuestMap::pressedTactics));
    hideMapWindows();
}

void CCBSceneQuestMap::pressedTactics(CCNode* sender)
{
    static const int kTactics[4] = {0, 1, 3, 2};  // buttons 10 to 13
    if (m_skillWait || sender == nullptr) {
        return;
    }
    int button = sender->getTag() - CCBScenePartsCommandMenu::kTacticButtonBase;
    if (button < 0 || button > 3) {
        return;
    }
    playSE("se_00001");
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    save->getSaveOptionData().battleTactic = kTactics[button];
    save->saveOptionData();
    setMenuButtonEnable(true);
    closeAllCommandWindow();
}

// ---- Skills ----

void CCBSceneQuestMap::openSkillFlow()
{
    CCBScenePartsCommandMenu* menu = showCommandMenu();
    if (menu == nullptr) {
        return;
    }
    menu->setTargetIconTapEnable(true);
    menu->openSkillMessageWindow();
    menu->openTargetWindow();
    m_skillId = -1;
    m_userIndex = -1;
    CC_SAFE_RELEASE_NULL(m_user);
    menu->setTapCallback(callfuncN_selector(CCBSceneQuestMap::selectSkillUseChara));
    hideMapWindows();
    m_commandState = kCommandSkillUser;
}

void CCBSceneQuestMap::selectSkillUseChara(CCNode* icon)
{
    CCBScenePartsCommandMenu* menu = getCommandMenu();
    if (m_skillWait || menu == nullptr || !isPartyIcon(icon)) {
        return;
    }
    std::vector<savemonsterdata> party = getPartyStatus(false);
    int index = partyIndexOf(icon);
    if (index < 0 || index >= static_cast<int>(party.size()) || party[index].now_hp <= 0) {
        return;
    }
    const savemonsterdata& record = party[index];
    bool usable = false;
    for (int skill : record.skill) {
        if (skill > 0 && SkillManager::sharedSkillManager()->getSkillParam(skill).master.available_type != 0) {
            usable = true;
            break;
        }
    }
    if (!usable) {
        return;
    }
    BattleCharacter* user = BattleCharacter::create();
    if (index == kHelperIndex) {
        user->initializeSupportCharacter(BattleManager::sharedBattleManager()->getSupportFriendID());
    } else {
        user->initialize(record.inventoryId, record, true);
    }
    playSE("se_00001");
    CC_SAFE_RELEASE(m_user);
    m_user = user;
    m_user->retain();
    m_userIndex = index;
    menu->invisibleTargetWindow();
    menu->openSkillWindow(m_user);
    menu->openTargetWindow();
    menu->setTapCallback(callfuncN_selector(CCBSceneQuestMap::selectSkill));
    hideMapWindows();
}

void CCBSceneQuestMap::selectSkill(CCNode* sender)
{
    CCBScenePartsCommandMenu* menu = getCommandMenu();
    if (m_skillWait || menu == nullptr || sender == nullptr) {
        return;
    }
    playSE("se_00001");
    removePopup();
    if (isPartyIcon(sender)) {
        if (menu->isVisibleConfirmWindow()) {
            pressedConfirmYes(sender);
        } else {
            selectSkillUseChara(sender);
        }
        return;
    }
    auto* button = dynamic_cast<CCSpriteButtonSkill*>(sender);
    if (button == nullptr) {
        return;
    }
    m_skillId = button->getSkillId();
    switch (targetClassOf(m_skillId)) {
    case kOneMember:
        menu->setTargetIconTapEnable(true);
        menu->openSkillMessageWindow(button);
        menu->setSkillIconTapEnable(false);
        menu->setTapCallback(callfuncN_selector(CCBSceneQuestMap::selectSkillTarget));
        m_commandState = kCommandSkillTarget;
        break;
    case kWholeParty:
        if (m_confirmAll) {
            menu->openAllSkillMessageWindow(button);
            menu->setSkillIconTapEnable(false);
            menu->setTargetIconTapEnable(true);
            menu->setConfirmYesCallback(callfuncN_selector(CCBSceneQuestMap::pressedConfirmYes));
            menu->setConfirmNoCallback(callfuncN_selector(CCBSceneQuestMap::pressedConfirmNo));
            menu->setEnableConfirmWindow(true);
            if (_mapLayer != nullptr) {
                _mapLayer->setMapState(MAP_STATE_MENU);
            }
            m_commandState = kCommandSkillConfirm;
        } else {
            selectSkillTarget(nullptr);
            m_commandState = kCommandSkillUser;
        }
        break;
    default:
        break;
    }
}

void CCBSceneQuestMap::selectSkillTarget(CCNode* icon)
{
    CCBScenePartsCommandMenu* menu = getCommandMenu();
    if (m_skillWait || menu == nullptr || m_skillId <= 0 || !m_inputAllowed || (icon != nullptr && isItemIcon(icon))) {
        return;
    }
    m_targetIndex = icon != nullptr ? partyIndexOf(icon) : 0;
    if (m_targetIndex < 0 || m_targetIndex >= kPartySize) {
        return;
    }
    BATTLE_SKILL_PARAMETER skill = SkillManager::sharedSkillManager()->getSkillParam(m_skillId);
    if (static_cast<int>(skill.master.process_type_1) == kFieldSkill) {
        m_inputAllowed = false;
        playSE("se_00001");
        playSE("se_00009");
        m_skillWait = true;
        runTimed(callfunc_selector(CCBSceneQuestMap::delayUseFieldSkill),
                 callfunc_selector(CCBSceneQuestMap::AfterUseSkillWait));
        menu->setTapCallback(nullptr);
        if (skill.master.process_id_1 == kFloorGuard && _mapLayer != nullptr) {
            _mapLayer->whiteAnimation();
        }
        return;
    }
    Achievement::getAchievementSkillData.push_back(m_skillId);
    if (targetClassOf(m_skillId) == kOneMember && !skill.rebirthMark &&
        getPartyStatus(false)[m_targetIndex].now_hp <= 0) {
        return;
    }
    menu->setTargetIconTapEnable(false);
    m_inputAllowed = false;
    playSE("se_00001");
    playSE("se_00009");
    m_skillWait = true;
    runTimed(callfunc_selector(CCBSceneQuestMap::delayUseSkill), callfunc_selector(CCBSceneQuestMap::AfterUseSkillWait));
    menu->setTapCallback(nullptr);
}

void CCBSceneQuestMap::delayUseSkill()
{
    CCBScenePartsCommandMenu* menu = getCommandMenu();
    std::vector<savemonsterdata> party = getPartyStatus(false);
    if (menu == nullptr || m_userIndex < 0 || m_userIndex >= kPartySize || m_skillId <= 0) {
        return;
    }
    BATTLE_SKILL_PARAMETER skill = SkillManager::sharedSkillManager()->getSkillParam(m_skillId);
    std::vector<int> leaders = partyLeaders(party);
    savemonsterdata& user = party[m_userIndex];
    savemonsterdata& target = party[m_targetIndex];
    const std::string userName = user.name;
    int maxHp = maxHpOf(target, party);
    m_lastAmount = 0;
    std::string message;
    auto addEffect = [&](int index, bool delegate) {
        if (CCNode* holder = menu->getIcon(index)) {
            SkillEffect* effect = SkillEffect::create();
            holder->addChild(effect, kEffectZ, kEffectTag);
            effect->execMotion(skill.master.effect_id, skill.master.sound, delegate ? this : nullptr);
        }
    };
    auto spend = [&] {
        int cost = mpCost(skill, user, leaders);
        user.now_mp = std::max(0, user.now_mp - cost);
        menu->consumeMP(m_userIndex, cost);
    };
    int kind = targetClassOf(m_skillId);
    if (kind == kOneMember) {
        bool fallen = target.now_hp <= 0;
        if (!skill.rebirthMark && fallen) {
            return;
        }
        if (skill.rebirthMark && !fallen) {
            // Revival of the living: spent for nothing.
            saveParty(party);
            m_lastTarget = target;
            m_inputLock = true;
            scheduleOnce(schedule_selector(CCBSceneQuestMap::voidSkillStep), kStepDelay);
            refreshMapParty();
            showPopupMessage(SkillManager::sharedSkillManager()->getSkillUseMessage(skill, userName));
            return;
        }
        if (skill.rebirthMark || target.now_hp < maxHp) {
            int amount = skillRecoveryAmount(skill, user, target, maxHp, true, leaders);
            int before = std::max(0, target.now_hp);
            target.now_hp = std::min(maxHp, before + amount);
            m_lastAmount = target.now_hp - before;
            spend();
            menu->recoveryHP(m_targetIndex, m_lastAmount);
            addEffect(m_targetIndex, true);
        }
        message = SkillManager::sharedSkillManager()->getSkillUseMessage(skill, userName);
    } else if (kind == kWholeParty) {
        spend();
        bool first = true;
        for (int i = 0; i < static_cast<int>(party.size()); ++i) {
            savemonsterdata& member = party[i];
            int memberMax = maxHpOf(member, party);
            if (member.now_hp <= 0 || member.now_hp >= memberMax) {
                continue;
            }
            int amount = skillRecoveryAmount(skill, user, member, memberMax, false, leaders);
            int before = member.now_hp;
            member.now_hp = std::min(memberMax, before + amount);
            m_lastAmount = member.now_hp - before;
            menu->recoveryHP(i, m_lastAmount);
            addEffect(i, first);
            first = false;
            m_targetIndex = i;
        }
        message = SkillManager::sharedSkillManager()->getSkillUseMessage(skill, userName);
    }
    saveParty(party);
    rewriteDungeonFile();
    m_lastTarget = party[m_targetIndex];
    m_inputLock = true;
    scheduleOnce(schedule_selector(CCBSceneQuestMap::skillResultStep), kStepDelay);
    refreshMapParty();
    showPopupMessage(message);
}

void CCBSceneQuestMap::delayUseFieldSkill()
{
    std::vector<savemonsterdata> party = getPartyStatus(false);
    if (m_userIndex < 0 || m_userIndex >= kPartySize || m_skillId <= 0) {
        return;
    }
    BATTLE_SKILL_PARAMETER skill = SkillManager::sharedSkillManager()->getSkillParam(m_skillId);
    savemonsterdata& user = party[m_userIndex];
    std::string message;
    if (skill.master.process_id_1 == kFloorGuard) {
        int cost = mpCost(skill, user, partyLeaders(party));
        user.now_mp = std::max(0, user.now_mp - cost);
        if (CCBScenePartsCommandMenu* menu = getCommandMenu()) {
            menu->consumeMP(m_userIndex, cost);
        }
        PlayingDungeonManager::sharedPlayingDungeonManager()->setRemainFloorwardCount(skill.master.value_friend_1);
        message = SkillManager::sharedSkillManager()->getSkillUseMessage(skill, user.name);
    }
    saveParty(party);
    rewriteDungeonFile();
    m_lastTarget = party[m_targetIndex];
    m_inputLock = true;
    scheduleOnce(schedule_selector(CCBSceneQuestMap::skillResultStep), kStepDelay);
    refreshMapParty();
    showPopupMessage(message);
}

void CCBSceneQuestMap::skillResultStep(float) { usedSkillProcess(); }

void CCBSceneQuestMap::voidSkillStep(float) { usedVoidSkillProcess(); }

void CCBSceneQuestMap::usedSkillProcess()
{
    removePopup();
    if (m_skillId > 0) {
        SkillManager* skills = SkillManager::sharedSkillManager();
        BATTLE_SKILL_PARAMETER skill = skills->getSkillParam(m_skillId);
        std::string userName = m_userIndex >= 0 ? getPartyStatus(false)[m_userIndex].name : "";
        showPopupMessage(skill.category == kRecovery && m_lastAmount == 0
                             ? skills->getSkillMissMessage(m_skillId, m_lastTarget.name)
                             : skills->getSkillResultMessage(m_skillId, userName, m_lastTarget.name, m_lastAmount));
    }
    finishSkillUse();
}

void CCBSceneQuestMap::usedVoidSkillProcess()
{
    removePopup();
    showPopupMessage(text("CCBSCENEQUESTMAP_2695_0"));
    finishSkillUse();
}

void CCBSceneQuestMap::finishSkillUse()
{
    m_inputLock = false;
    setTouchEnabled(false);
    CC_SAFE_RELEASE_NULL(m_user);
    m_skillId = -1;
    m_userIndex = -1;
    openSkillFlow();
}

void CCBSceneQuestMap::AfterUseSkillWait()
{
    m_skillWait = false;
    setTouchEnabled(false);
    m_inputAllowed = true;
}

// ---- Confirmation ----

void CCBSceneQuestMap::pressedConfirmYes(CCNode*)
{
    CCBScenePartsCommandMenu* menu = getCommandMenu();
    if (m_skillWait || menu == nullptr) {
        return;
    }
    if (m_commandState == kCommandSkillConfirm) {
        if (_mapLayer != nullptr) {
            _mapLayer->setMapState(MAP_STATE_BUSY);
        }
        menu->setEnableConfirmWindow(false);
        m_commandState = kCommandSkillUser;
        selectSkillTarget(nullptr);
    } else if (m_commandState == kCommandItemConfirm) {
        applyPartyItem(ToolManager::sharedToolManager()->getToolParam(kConfirmedPartyItem), true);
    }
}

void CCBSceneQuestMap::pressedConfirmNo(CCNode*)
{
    CCBScenePartsCommandMenu* menu = getCommandMenu();
    if (m_skillWait || menu == nullptr) {
        return;
    }
    if (m_commandState == kCommandSkillConfirm) {
        if (_mapLayer != nullptr) {
            _mapLayer->setMapState(MAP_STATE_BUSY);
        }
        closeAllCommandWindow();
        m_commandState = kCommandNone;
    } else if (m_commandState == kCommandItemConfirm) {
        menu->closeConfirmWindow();
        menu->openItemWindow();
        menu->openTargetWindow();
        menu->setTapCallback(callfuncN_selector(CCBSceneQuestMap::selectItem));
        menu->setCloseCallback(callfuncN_selector(CCBSceneQuestMap::pressedClose));
        menu->setTargetIconTapEnable(false);
        hideMapWindows();
        m_commandState = kCommandItemAgain;
    }
}

// ---- Items ----

void CCBSceneQuestMap::openItemFlow()
{
    CCBScenePartsCommandMenu* menu = showCommandMenu();
    if (menu == nullptr) {
        return;
    }
    menu->openItemWindow();
    menu->openTargetWindow();
    menu->setTapCallback(callfuncN_selector(CCBSceneQuestMap::selectItem));
    menu->setTargetIconTapEnable(false);
    hideMapWindows();
}

void CCBSceneQuestMap::selectItem(CCNode* sender)
{
    CCBScenePartsCommandMenu* menu = getCommandMenu();
    if (m_skillWait || menu == nullptr || sender == nullptr || sender->getTag() == CCBScenePartsCommandMenu::kArrowPrevious ||
        sender->getTag() == CCBScenePartsCommandMenu::kArrowNext) {
        return;
    }
    removePopup();
    const std::vector<int>& tools = ToolManager::sharedToolManager()->getToolIds();
    int index = sender->getTag();
    if (index < 0 || index >= static_cast<int>(tools.size())) {
        return;
    }
    m_itemIndex = index;
    m_itemId = tools[index];
    TOOL_PARAM tool = ToolManager::sharedToolManager()->getToolParam(m_itemId);
    auto choose = [&] {
        menu->setItemIconTapEnable(false);
        menu->setTapCallback(nullptr);
        scheduleOnce(schedule_selector(CCBSceneQuestMap::targetChoiceStep), kTargetChoiceDelay);
        playSE("se_00001");
    };
    if (isRevivalItem(m_itemId)) {
        menu->setTargetIconTapEnable(true, 1);
        menu->openMessageWindow(tool.name, tool.description, text("CCBSCENEQUESTMAP_1349_0"));
        m_commandState = kCommandItemTarget;
        choose();
    } else if (isPartyItem(m_itemId) && m_confirmAll) {
        menu->setTargetIconTapEnable(false);
        menu->setItemIconTapEnable(false);
        for (int i = 0; i < kPartySize; ++i) {
            menu->setTargetIconMask(i);
        }
        menu->setConfirmYesCallback(callfuncN_selector(CCBSceneQuestMap::pressedConfirmYes));
        menu->setConfirmNoCallback(callfuncN_selector(CCBSceneQuestMap::pressedConfirmNo));
        menu->setEnableConfirmWindow(true);
        menu->openAllItemMessageWindow(m_itemId);
        menu->invisibleItemWindow();
        menu->invisibleTargetWindow();
        if (_mapLayer != nullptr) {
            _mapLayer->setMapState(MAP_STATE_MENU);
        }
        m_commandState = kCommandItemConfirm;
        setFooterButtonEnable(false);
        menu->setTapCallback(nullptr);
        playSE("se_00001");
    } else if (isPartyItem(m_itemId)) {
        if (applyPartyItem(tool, false)) {
            choose();
        }
    } else if (tool.targetMode == kDescriptionOnly) {
        menu->openMessageWindow(tool.name, tool.description, tool.message1);
        choose();
    } else if (tool.targetMode == kNotOnMap) {
        showPopupMessage(text("CCBSCENEQUESTMAP_1519_0"));
        menu->setItemIconTapEnable(true);
    } else {
        menu->setTargetIconTapEnable(true, 0);
        std::vector<savemonsterdata> party = getPartyStatus(false);
        for (int i = 0; i < static_cast<int>(party.size()); ++i) {
            if (party[i].serialid > 0 && party[i].now_hp < 1) {
                menu->setTargetIconMask(i);
            }
        }
        menu->openMessageWindow(m_itemId);
        m_commandState = kCommandItemTarget;
        choose();
    }
}

void CCBSceneQuestMap::targetChoiceStep(float) { validSelectTarget(); }

void CCBSceneQuestMap::validSelectTarget()
{
    if (CCBScenePartsCommandMenu* menu = getCommandMenu()) {
        menu->setTapCallback(callfuncN_selector(CCBSceneQuestMap::selectTarget));
    }
}

bool CCBSceneQuestMap::applyPartyItem(const TOOL_PARAM& tool, bool confirmed)
{
    CCBScenePartsCommandMenu* menu = getCommandMenu();
    std::vector<savemonsterdata> party = getPartyStatus(false);
    bool healed = false;
    bool first = true;
    for (int i = 0; i < static_cast<int>(party.size()); ++i) {
        savemonsterdata& member = party[i];
        if (member.serialid <= 0) {
            continue;
        }
        if (menu != nullptr) {
            menu->setTargetIconTapEnable(i, false);
        }
        int maxHp = maxHpOf(member, party);
        if (member.now_hp <= 0 || member.now_hp >= maxHp) {
            continue;
        }
        int gain = maxHp - member.now_hp;
        member.now_hp = maxHp;
        healed = true;
        if (menu == nullptr) {
            continue;
        }
        menu->recoveryHP(i, gain);
        CCNode* holder = menu->getIcon(i);
        if (tool.effectId >= 1 && holder != nullptr) {
            ToolEffect* effect = ToolEffect::create();
            holder->addChild(effect, kEffectZ, kEffectTag);
            effect->execMotion(tool.effectId, tool.sound, first ? this : nullptr);
            first = false;
        }
    }
    saveParty(party);
    if (healed) {
        if (confirmed && _mapLayer != nullptr) {
            _mapLayer->setMapState(MAP_STATE_BUSY);
        }
        m_commandState = kCommandNone;
        m_skillWait = true;
        scheduleOnce(schedule_selector(CCBSceneQuestMap::itemResultStep), kStepDelay);
        setTouchEnabled(true);
        if (_mapLayer != nullptr) {
            _mapLayer->updateGageByTool(getPartyStatus(true), true);
        }
        showPopupMessage(formatted(tool.message2, {}));
    } else {
        std::vector<DataTextFormat::Arg> args;
        if (DungeonClearInfo::getCurrentLanguage() == 0) {
            args.emplace_back(KvMacro::getArticleStr(tool.name.c_str(), 1));
        }
        args.emplace_back(tool.name);
        showPopupMessage(formatted(text(confirmed ? "CCBSCENEQUESTMAP_1189_0" : "CCBSCENEQUESTMAP_1492_0"), args));
        if (menu != nullptr) {
            menu->setItemIconTapEnable(true);
        }
        if (confirmed) {
            closeAllCommandWindow();
        }
    }
    if (confirmed) {
        setFooterButtonEnable(true);
        m_commandState = kCommandNone;
    }
    return healed;
}

void CCBSceneQuestMap::selectTarget(CCNode* icon)
{
    CCBScenePartsCommandMenu* menu = getCommandMenu();
    if (m_skillWait || menu == nullptr || m_itemIndex < 0 || icon == nullptr || isItemIcon(icon)) {
        return;
    }
    std::vector<savemonsterdata> party = getPartyStatus(false);
    int index = partyIndexOf(icon);
    if (index < 0 || index >= static_cast<int>(party.size())) {
        return;
    }
    savemonsterdata& member = party[index];
    TOOL_PARAM tool = ToolManager::sharedToolManager()->getToolParam(m_itemId);
    int maxHp = maxHpOf(member, party);
    int maxMp = maxMpOf(member, party);
    auto refuse = [&](const char* key) {
        showPopupMessage(text(key));
        menu->setItemIconTapEnable(true);
    };
    bool mpItem = tool.stat == 1;
    if (mpItem ? member.now_mp >= maxMp : member.now_hp >= maxHp) {
        refuse("CCBSCENEQUESTMAP_1645_0");
        return;
    }
    std::string message;
    if (tool.kind == kRevival) {
        if (member.now_hp > 0) {
            refuse("CCBSCENEQUESTMAP_1722_0");
            return;
        }
        m_lastAmount = maxHp;
        member.now_hp = maxHp;
        menu->recoveryHP(index, m_lastAmount);
        message = formatted(tool.message2, {member.name});
    } else if (tool.kind == kFixedRecovery && member.now_hp > 0) {
        int& stat = mpItem ? member.now_mp : member.now_hp;
        int before = stat;
        stat = std::min(mpItem ? maxMp : maxHp, before + tool.amount);
        m_lastAmount = stat - before;
        if (mpItem) {
            menu->recoveryMP(index, m_lastAmount);
        } else {
            menu->recoveryHP(index, m_lastAmount);
        }
        message = formatted(tool.message1, {});
    } else {
        menu->setItemIconTapEnable(true);
        return;
    }
    saveParty(party);
    if (tool.effectId >= 1) {
        if (CCNode* holder = menu->getIcon(index)) {
            ToolEffect* effect = ToolEffect::create();
            holder->addChild(effect, kEffectZ, kEffectTag);
            effect->execMotion(tool.effectId, tool.sound, this);
        }
    } else {
        playSE(tool.sound.c_str());
    }
    m_lastTarget = member;
    m_inputLock = true;
    m_skillWait = true;
    scheduleOnce(schedule_selector(CCBSceneQuestMap::itemResultStep), kStepDelay);
    setTouchEnabled(false);
    refreshMapParty();
    showPopupMessage(message);
    menu->setTapCallback(callfuncN_selector(CCBSceneQuestMap::selectItem));
    menu->updateTargetGage();
    playSE("se_00001");
}

void CCBSceneQuestMap::itemResultStep(float) { usedItemProcess(); }

void CCBSceneQuestMap::usedItemProcess()
{
    removePopup();
    ToolManager* tools = ToolManager::sharedToolManager();
    TOOL_PARAM tool = tools->getToolParam(m_itemId);
    std::vector<DataTextFormat::Arg> args;
    if (tool.kind == kRevival) {
        args.emplace_back(m_lastTarget.name);
    } else if (tool.kind == kFixedRecovery) {
        args.emplace_back(m_lastTarget.name);
        args.emplace_back(static_cast<int64_t>(m_lastAmount));
    }
    tools->useTool(m_itemIndex);
    CCBScenePartsCommandMenu* menu = getCommandMenu();
    if (menu != nullptr) {
        menu->setItemWindow();
    }
    m_inputLock = false;
    m_skillWait = false;
    setTouchEnabled(false);
    m_itemIndex = -1;
    if (menu != nullptr) {
        menu->closeMessageWindow();
        menu->setItemIconTapEnable(true);
        menu->setTargetIconTapEnable(false);
    }
    if (isPartyItem(m_itemId) || tools->getToolIds().empty()) {
        closeAllCommandWindow();
    }
    // Written before the result shows: a restart keeps what the item did.
    rewriteDungeonFile();
    showPopupMessage(formatted(tool.message2, args));
}

// ---- Closing ----

bool CCBSceneQuestMap::isCloseRefused(CCNode* sender) const
{
    return m_skillWait || getCommandMenu() == nullptr || sender == nullptr ||
           m_commandState == kCommandSkillConfirm || m_commandState == kCommandItemConfirm;
}

void CCBSceneQuestMap::pressedClose(CCNode* sender)
{
    CCBScenePartsCommandMenu* menu = getCommandMenu();
    if (isCloseRefused(sender)) {
        return;
    }
    removePopup();
    switch (sender->getTag()) {
    case 0:
        menu->closeItemWindow();
        menu->closeTargetWindow();
        menu->setItemIconTapEnable(false);
        menu->setTargetIconTapEnable(false);
        restoreMap();
        playSE("se_00003");
        break;
    case 1:
        menu->closeTacticsWindow();
        menu->closeTargetWindow();
        restoreMap();
        playSE("se_00003");
        break;
    case 2:
        menu->closeMessageWindow();
        if (m_commandState == kCommandSkillUser) {
            menu->setVisible(false);
            menu->invisibleTargetWindow();
            restoreMap();
            m_commandState = kCommandNone;
            playSE("se_00003");
        } else if (m_commandState == kCommandSkillTarget) {
            menu->setSkillIconTapEnable(true);
            menu->setTapCallback(callfuncN_selector(CCBSceneQuestMap::selectSkill));
            m_commandState = kCommandSkillUser;
        } else if (m_commandState == kCommandItemTarget) {
            menu->setItemIconTapEnable(true);
            menu->setTapCallback(callfuncN_selector(CCBSceneQuestMap::selectItem));
            m_commandState = kCommandItemAgain;
        } else {
            menu->setItemWindow();
            menu->setItemIconTapEnable(true);
            menu->setTapCallback(callfuncN_selector(CCBSceneQuestMap::selectItem));
        }
        break;
    case 3:
        openSkillFlow();
        setFooterButtonEnable(false);
        playSE("se_00003");
        break;
    default:
        break;
    }
}

void CCBSceneQuestMap::closeAllCommandWindow()
{
    if (CCBScenePartsCommandMenu* menu = getCommandMenu()) {
        menu->closeMessageWindow();
        menu->closeTargetWindow();
        menu->closeItemWindow();
        menu->closeConfirmWindow();
        menu->setVisible(false);
        menu->setTapCallback(nullptr);
        menu->setCloseCallback(nullptr);
        menu->setTacticsCallback(nullptr);
    }
    restoreMap();
}

void CCBSceneQuestMap::skillEffectEnded()
{
    if (CCBScenePartsCommandMenu* menu = getCommandMenu()) {
        menu->removeAllEffect(kEffectTag);
    }
}

void CCBSceneQuestMap::toolEffectEnded() { skillEffectEnded(); }

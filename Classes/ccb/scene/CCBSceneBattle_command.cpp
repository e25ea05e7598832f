// The battle scene's command input: the two command panels, the skill, item and target
// lists, enemy and party-icon taps, the all-target confirmation, drag-to-defend, tactics,
// the battle menu and the back key.

#include "ccb/scene/CCBSceneBattle.h"
#include "ccb/scene/CCBSceneBattleNodes.h"

#include <cstdint>
#include <cstdio>

#include "battle/BattleCalculation.h"
#include "battle/BattleCharacter.h"
#include "battle/BattleManager.h"
#include "battle/LeaderSkillManager.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scenebase/ConnectStatus.h"
#include "ccb/sceneparts/CCBScenePartsCommonWindow.h"
#include "ccb/sceneparts/CCBScenePartsListQuestMission.h"
#include "ccb/sceneparts/CCBScenePartsOptionNode.h"
#include "ccb/sceneparts/CCBScenePartsPopAgeConfirm.h"
#include "ccb/sceneparts/CCBScenePartsTacticsChange.h"
#include "ccb/sceneparts/CCBScenePartsTargetListWindow.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/DataTextFormat.h"
#include "common/KvMacro.h"
#include "data/DungeonClearInfo.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MissionGroupData.h"
#include "data/MissionManager.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCLog.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCTouch.h"
#include "engine/extensions/CCControl.h"
#include "engine/extensions/CCScrollView.h"
#include "engine/labels/CCLabelProtocol.h"
#include "engine/sprites/CCSprite.h"
#include "engine/textures/CCTextureCache.h"
#include "map/MapLayer.h"
#include "map/PlayingDungeonManager.h"
#include "platform/android/Achievement.h"
#include "sprite/CCSpriteButtonSkill.h"
#include "sprite/CCSpriteItemIcon.h"
#include "sprite/CCSpriteQuestIcon.h"
#include "sprite/CCSpriteTargetFinger.h"

using namespace engine;

namespace {

// Selection modes.
enum {
    kModeAttack = 0,
    kModeSkillLiving = 1,
    kModeSkillFallen = 2,
    kModeSkillEnemy = 3,
    kModeSkillParty = 4,
    kModeSkillAllFallen = 5,
    kModeSkillAllEnemies = 6,
    kModeSkillEveryone = 7,
    kModeItemLiving = 8,
    kModeItemParty = 9,
    kModeItemFallen = 10,
    kModeItemEnemy = 11,
    kModeIdle = 12,
};

// Target kinds of the target windows, masks and fingers.
enum { kKindLiving = 0, kKindFallen = 1, kKindEnemies = 2, kKindParty = 5, kKindEveryone = 6 };

// Battle messages.
enum {
    kMessagePrompt = 1,
    kMessageDefend = 20,
    kMessageAttackTarget = 29,
    kMessageChooseItem = 31,
    kMessageChooseSkill = 33,
    kMessageNoItem = 34,
    kMessageNoMp = 35,
};

const int kCloseTag = 1000;
const int kManualTactic = 5;
const int kFingerTag = 5000;
const int kPartyFingerBase = 5001;
const int kEnemyFingerBase = 5007;
const int kLastFingerTag = 5012;
const int kPartyTags = 6;
const int kEnemyTagSpan = 6;
const int kMpAllProcess = 11;
const float kDefendDrop = 5.f;
const float kDragRise = 10.f;
const float kEnemyFingerRise = 80.f;

using battle_nodes::enable;
using battle_nodes::show;
using battle_nodes::visible;

// The node and the holder it is shown and hidden with.
void showWithParent(CCNode* node, bool on)
{
    show(node, on);
    if (node && node->getParent()) {
        node->getParent()->setVisible(on);
    }
}

// The battlers tagged from the base that exist.
CCArray* candidatesFrom(CCNode* scene, int base, int span)
{
    CCArray* candidates = CCArray::create();
    for (int tag = base; tag < base + span; ++tag) {
        if (CCNode* c = scene->getChildByTag(tag)) {
            candidates->addObject(c);
        }
    }
    return candidates;
}

std::string skillDescription(const BATTLE_SKILL_PARAMETER& skill)
{
    return DataTextFormat::format(CCLocalizedString("CCBSCENEBATTLE_97_0", ""),
                                  {skill.master.skill_name, skill.master.use_mp, skill.master.skill_description});
}

// A party icon's point in the scene, raised for the finger.
CCPoint fingerPoint(CCNode* icon, float rise)
{
    const CCPoint at = icon->getParent() ? icon->getParent()->convertToWorldSpace(icon->getPosition()) : icon->getPosition();
    return CCPoint(at.x, at.y + rise);
}

float partyFingerRise()
{
    const float height = CCDirector::sharedDirector()->getWinSize().height;
    return height == 480.f || height == 512.f ? -5.f : 25.f;
}

void setText(CCNode* node, const std::string& text)
{
    if (auto* label = dynamic_cast<CCLabelProtocol*>(node)) {
        label->setString(text.c_str());
    }
}

int dataOf(CCNode* node) { return node ? static_cast<int>(reinterpret_cast<intptr_t>(node->getUserData())) : 0; }

void setData(CCNode* node, int value) { node->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(value))); }

BattleManager* manager() { return BattleManager::sharedBattleManager(); }

bool isInputPhase(int phase) { return phase == 1 || phase == 2 || phase == 9; }

}  // namespace

// ---- Small accessors ----

BattleCharacter* CCBSceneBattle::actor() const { return dynamic_cast<BattleCharacter*>(getChildByTag(m_actorTag)); }

CCBScenePartsCommonWindow* CCBSceneBattle::listWindow(const char* name) const
{
    return dynamic_cast<CCBScenePartsCommonWindow*>(member(name));
}

CCBScenePartsTargetListWindow* CCBSceneBattle::targetWindow() const
{
    return dynamic_cast<CCBScenePartsTargetListWindow*>(member("_ccbTargetWindow"));
}

CCBScenePartsTacticsChange* CCBSceneBattle::tacticsPanel() const
{
    return dynamic_cast<CCBScenePartsTacticsChange*>(member("_ccbTacticsChange"));
}

void CCBSceneBattle::setSelectedCommand(CCNode* node)
{
    if (node) {
        node->retain();
    }
    CC_SAFE_RELEASE(m_selectedCommand);
    m_selectedCommand = node;
}

int CCBSceneBattle::selectedData() const { return dataOf(m_selectedCommand); }

void CCBSceneBattle::hideLists()
{
    for (const char* name : {"_ccbSkillWindow", "_ccbSkillWindowF", "_ccbItemWindow", "_ccbItemWindowF"}) {
        if (CCBScenePartsCommonWindow* w = listWindow(name)) {
            w->setVisible(false);
            w->setEnabled(false);
            w->initListItem();
        }
    }
}

void CCBSceneBattle::hideTargetList()
{
    if (CCBScenePartsTargetListWindow* w = targetWindow()) {
        w->setVisible(false);
        w->setEnabled(false);
        w->initList();
    }
}

void CCBSceneBattle::hideDescriptions()
{
    show(member("_DescriptionWinF"), false);
    show(member("_DescriptionWin"), false);
}

void CCBSceneBattle::showMessageWindow(bool on) { show(member("_messageWindow"), on); }

void CCBSceneBattle::promptActor(int message)
{
    BattleCharacter* a = actor();
    manager()->setMessage(message, a ? a->getDisplayName() : std::string());
}

int CCBSceneBattle::skillCost(const BATTLE_SKILL_PARAMETER& skill, BattleCharacter* actor)
{
    if (!actor) {
        return skill.useMp;
    }
    const int cost = BattleCalculation::calcPropertyMp(skill, actor, skill.useMp);
    return LeaderSkillManager::sharedLeaderSkillManager()->getCorrectUseMp(actor->getExecuteLeaderSkillList(),
                                                                            actor->getParam(), cost);
}

// ---- Command buttons ----

void CCBSceneBattle::pressedCommand(CCObject* sender, CCControlEvent)
{
    auto* button = dynamic_cast<CCNode*>(sender);
    const int tag = button ? button->getTag() : -1;
    const bool tacticButton = tag == 5;
    if (!isInputPhase(m_battlePhase) && !tacticButton) {
        return;
    }
    if (m_touchUsed && !(tacticButton && !visible(member("_tacticsChange")))) {
        return;
    }
    m_touchUsed = true;
    static const char* const kCommandNames[] = {"attack", "defend", "automatic battle", "skill", "item", "tactics"};
    if (tag >= 0 && tag < 200 && tag % 100 <= 5) {
        Log::writef(LogLevel::Info, battle_nodes::kLogTag, "command: %s", kCommandNames[tag % 100]);
    }
    manager()->hideEnemyName();
    // Tags 0 to 5 are the command bar's buttons; 100, 101, 103 and 104 the same commands on the
    // second bar ("_commandF"), which closes as its command opens.
    const bool second = tag == 100 || tag == 101 || tag == 103 || tag == 104;
    if (second) {
        show(member("_commandF"), false);
    }
    switch (tag) {
    case 0:
    case 100:
        commandAttack(second);
        break;
    case 1:
    case 101:
        commandDefend();
        break;
    case 2:
        commandAutomatic();
        break;
    case 3:
    case 103:
        openSkillList(second);
        break;
    case 4:
    case 104:
        openItemList(second);
        break;
    case 5:
        commandTactics();
        break;
    case kCloseTag:
        closeSecondCommands();
        return;
    default:
        break;
    }
    playSE("se_00001");
}

void CCBSceneBattle::commandAttack(bool second)
{
    manager()->setMessage(kMessageAttackTarget);
    setEnabledCommandButton(false, false);
    m_selectMode = kModeAttack;
    setTargetWindow(kKindEnemies, !second, nullptr);
}

void CCBSceneBattle::commandDefend()
{
    promptActor(kMessageDefend);
    m_battlePhase = 0;
    setEnabledCommandButton(false, false);
    manager()->commandDefenseSelected();
}

void CCBSceneBattle::commandAutomatic()
{
    setEnabledCommandButton(false, false);
    CCNode* command = member("_command");
    enable(command ? command->getChildByTag(5) : nullptr, true);
    show(member("_commandPanelMask"), false);
    m_battlePhase = 0;
    manager()->commandSetAI(m_tactic);
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    save->getSaveOptionData().battleTactic = m_tactic;
    save->saveOptionData();
    show(member("_tacticsChange"), false);
    show(member("_tacticsOff"), true);
}

void CCBSceneBattle::openSkillList(bool second)
{
    BattleCharacter* a = actor();
    CCBScenePartsCommonWindow* w = listWindow(second ? "_ccbSkillWindowF" : "_ccbSkillWindow");
    if (w) {
        w->initListSkill();
    }
    manager()->setMessage(kMessageChooseSkill);
    bool listed = false;
    const savemonsterdata record = a ? a->getParam() : savemonsterdata();
    for (int slot = 0; a && slot < 4; ++slot) {
        const int id = record.skill[slot];
        BATTLE_SKILL_PARAMETER skill;
        if (!battle_nodes::listedSkill(id, &skill)) {
            continue;
        }
        const bool allMp = skill.master.process_id_1 == kMpAllProcess || skill.master.process_id_2 == kMpAllProcess;
        const int cost = allMp ? record.now_mp : skillCost(skill, a);
        const int useType = a->getUseSkillType(id);
        const bool usable = record.now_mp >= cost && useType == 0;
        CCSpriteButtonSkill* entry = battle_nodes::skillEntry(second, id, usable, cost, useType);
        setData(entry, slot);
        if (w) {
            w->addListSkill(entry);
            w->setListSkillTag(entry, slot);
        }
        listed = true;
    }
    if (w) {
        const std::string title = second || !a ? std::string() : a->getDisplayName();
        const CCSize size = second ? CCSize(64.f, 50.f) : CCSize(67.f, 55.f);
        w->initWithSkillwindow(4, size, title.c_str(), !listed);
        w->setCallback(this, callfuncN_selector(CCBSceneBattle::usedSkill));
    }
    setEnabledCommandButton(false, false);
    if (w) {
        w->setVisible(true);
        w->setEnabled(true);
    }
}

void CCBSceneBattle::openItemList(bool second)
{
    manager()->setMessage(kMessageChooseItem);
    CCBScenePartsCommonWindow* w = listWindow(second ? "_ccbItemWindowF" : "_ccbItemWindow");
    if (w) {
        w->initListItem();
    }
    const CCSize size = second ? CCSize(66.f, 56.f) : CCSize(70.f, 96.f);
    int added = 0;
    m_tools = ToolManager::sharedToolManager()->getToolIds();
    for (size_t i = 0; i < m_tools.size(); ++i) {
        const TOOL_PARAM param = ToolManager::sharedToolManager()->getToolParam(m_tools[i]);
        if (param.usageClass == 3) {
            continue;
        }
        CCSpriteItemIcon* entry = CCSpriteItemIcon::create();
        if (second) {
            entry->initializeSmallButton(m_tools[i]);
        } else {
            entry->initializeNormalButton(m_tools[i]);
        }
        entry->setContentSize(size);
        setData(entry, static_cast<int>(i));
        if (w) {
            w->addListItem(entry);
        }
        ++added;
    }
    if (added == 0) {
        manager()->setMessage(kMessageNoItem);
    }
    if (w) {
        w->initWithItemWindow(4, size, second ? "" : CCLocalizedString("CCBSCENEBATTLE_2270_0", ""), this);
        w->setCallback(this, callfuncN_selector(CCBSceneBattle::usedItem));
    }
    setEnabledCommandButton(false, false);
    if (w) {
        w->setVisible(true);
        w->setEnabled(true);
    }
}

void CCBSceneBattle::commandTactics()
{
    if (visible(member("_tacticsChange"))) {
        if (CCBScenePartsTacticsChange* panel = tacticsPanel()) {
            panel->setVisible(true);
            panel->setEnabled(true);
            panel->setSelectedButton(m_tactic);
        }
    } else {
        if (m_battlePhase == 0 || m_battlePhase == 3) {
            manager()->commandSetAI(kManualTactic);
        }
        show(member("_tacticsChange"), true);
        show(member("_tacticsOff"), false);
    }
    setEnabledCommandButton(false, false);
}

void CCBSceneBattle::closeSecondCommands()
{
    playSE("se_00003");
    setEnabledCommandButton(false, false);
    show(member("_commandF"), false);
    hideDescriptions();
    showMessageWindow(true);
    m_touchUsed = false;
}

// ---- Skill and item choice ----

void CCBSceneBattle::usedSkill(CCNode* sender)
{
    if (m_touchUsed) {
        return;
    }
    if (!sender) {
        m_touchUsed = true;
        return;
    }
    if (sender->getTag() == kCloseTag) {
        if (visible(member("_AllCheckWin"))) {
            m_touchUsed = true;
            return;
        }
        playSE("se_00003");
        for (const char* name : {"_ccbSkillWindow", "_ccbSkillWindowF"}) {
            if (CCBScenePartsCommonWindow* w = listWindow(name)) {
                w->initListSkill();
            }
        }
        commandCanceled();
        return;
    }
    playSE("se_00001");
    BattleCharacter* a = actor();
    if (!a) {
        return;
    }
    const int slot = dataOf(sender);
    const int id = a->getParam().skill[slot < 0 || slot > 3 ? 0 : slot];
    const BATTLE_SKILL_PARAMETER skill = SkillManager::sharedSkillManager()->getSkillParam(id);
    if (a->getUseSkillType(id) != 0) {
        return;
    }
    setSelectedCommand(sender);
    const int nowMp = a->getParam().now_mp;
    const int cost = skill.useMpType == 1 ? skill.useMp / 100 * nowMp : skillCost(skill, a);
    if (nowMp < cost) {
        m_touchUsed = true;
        manager()->setMessage(kMessageNoMp);
        return;
    }
    const bool listShown = visible(listWindow("_ccbSkillWindow"));
    const bool allTarget = skill.targetClass == 2 || skill.targetClass == 5 || skill.targetClass == 6;
    if (skill.targetClass == 1) {
        setTargetWindowForSkill(kKindEnemies, listShown, skill);
        m_selectMode = kModeSkillEnemy;
    } else if (skill.targetClass == 4) {
        m_selectMode = skill.rebirthMark ? kModeSkillFallen : kModeSkillLiving;
        setTargetWindowForSkill(skill.rebirthMark ? kKindFallen : kKindLiving, listShown, skill);
    } else if (allTarget && m_confirmAllTargets) {
        if (skill.targetClass == 2) {
            m_selectMode = kModeSkillAllEnemies;
            setTargetWindowForAllSkill(kKindEnemies, true, skill);
        } else if (skill.targetClass == 5) {
            m_selectMode = skill.rebirthMark ? kModeSkillAllFallen : kModeSkillParty;
            setTargetWindowForAllSkill(skill.rebirthMark ? kKindFallen : kKindLiving, true, skill);
        } else {
            m_selectMode = kModeSkillEveryone;
            setTargetWindowForAllSkill(kKindEveryone, true, skill);
        }
    } else {
        m_battlePhase = 0;
        // The actor's own skill names it; any other names the leader.
        BattleCharacter* target = skill.targetClass == 3 ? a : dynamic_cast<BattleCharacter*>(getChildByTag(kPartyTagBase));
        manager()->commandSkillSelected(target, slot);
        initEventTouch();
    }
    m_touchUsed = true;
    for (const char* name : {"_ccbSkillWindow", "_ccbSkillWindowF"}) {
        if (CCBScenePartsCommonWindow* w = listWindow(name)) {
            w->initListSkill();
        }
    }
}

void CCBSceneBattle::usedItem(CCNode* sender)
{
    if (!isInputPhase(m_battlePhase) || m_touchUsed) {
        return;
    }
    if (!sender) {
        m_touchUsed = true;
        return;
    }
    if (sender->getTag() == kCloseTag || dataOf(sender) == kCloseTag) {
        playSE("se_00003");
        for (const char* name : {"_ccbItemWindow", "_ccbItemWindowF"}) {
            if (CCBScenePartsCommonWindow* w = listWindow(name)) {
                w->initListItem();
            }
        }
        commandCanceled();
        return;
    }
    playSE("se_00001");
    const int index = dataOf(sender);
    const int id = index >= 0 && index < static_cast<int>(m_tools.size()) ? m_tools[static_cast<size_t>(index)] : 0;
    const TOOL_PARAM item = ToolManager::sharedToolManager()->getToolParam(id);
    const bool listShown = visible(listWindow("_ccbItemWindow"));
    bool selects = true;
    if (item.targetKind == 0) {
        setTargetWindow(kKindLiving, listShown, &item);
        m_selectMode = kModeItemLiving;
    } else if (item.targetKind == 1 && m_confirmAllTargets) {
        setTargetWindowForAll(kKindLiving, true, item);
        m_selectMode = kModeItemParty;
    } else if (item.targetKind == 2) {
        setTargetWindow(kKindFallen, listShown, &item);
        m_selectMode = kModeItemFallen;
    } else {
        // Any other kind is used at once; the engine reads the acting member as its target.
        selects = false;
        m_battlePhase = 0;
        manager()->commandToolSelected(actor(), index, sender);
        initEventTouch();
    }
    if (selects) {
        setSelectedCommand(sender);
    }
    for (const char* name : {"_ccbItemWindow", "_ccbItemWindowF"}) {
        if (CCBScenePartsCommonWindow* w = listWindow(name)) {
            w->setEnabled(false);
        }
    }
    m_touchUsed = true;
}

void CCBSceneBattle::scrollEnded(int) { m_touchUsed = true; }

void CCBSceneBattle::scrollViewDidScroll(CCScrollView* view)
{
    if (auto* bar = dynamic_cast<CCBScrollbarObj*>(member("_ccbMissionScrollBar")); bar && m_missionBuilt) {
        bar->scrollViewDidScroll(view);
    }
}

// ---- Target windows ----

void CCBSceneBattle::setTargetWindow(int kind, bool showList, const TOOL_PARAM* item)
{
    CCNode* icon = member("_descriptionIcon");
    if (icon) {
        icon->removeAllChildrenWithCleanup(true);
    }
    std::string title;
    if (m_battlePhase == 9) {
        title = CCLocalizedString("CCBSCENEBATTLE_93_0", "");
    } else if (kind == kKindEnemies) {
        show(member("_DescriptionWinF"), !showList);
        setText(member("_descriptionTextYF"), CCLocalizedString("CCBSCENEBATTLE_92_0", ""));
        show(member("_descriptionTextYF"), true);
        show(member("_descriptionTextWF"), false);
        title = CCLocalizedString("CCBSCENEBATTLE_92_0", "");
    } else {
        showMessageWindow(false);
        show(member("_DescriptionWinF"), true);
        show(member("_DescriptionClose"), !showList);
        enable(member("_DescriptionClose"), !showList);
        if (item) {
            setText(member("_descriptionTextWF"), item->name + "\n" + item->description);
        }
        show(member("_descriptionTextWF"), true);
        title = CCLocalizedString(kind == kKindFallen ? "CCBSCENEBATTLE_94_0" : "CCBSCENEBATTLE_93_0", "");
        if (icon) {
            icon->addChild(CCSprite::create("images/layout/icon_dougu.png"));
        }
    }
    if (fillTargetList(kind, showList, title.c_str(), kind == kKindEnemies, 0)) {
        showFinger(kind);
    }
}

bool CCBSceneBattle::fillTargetList(int kind, bool showList, const char* title, bool wideCells, int skillId)
{
    CCBScenePartsTargetListWindow* list = targetWindow();
    if (showList && list) {
        list->initList();
        list->setString(title);
        CCArray* candidates = candidatesFrom(this, kind == kKindEnemies ? kEnemyTagBase : kPartyTagBase, kPartyTags);
        BattleCharacter* a = actor();
        list->addList(candidates, kind, !a || a->getIsFriend(), m_battlePhase == 9, skillId, skillId ? a : nullptr);
        if (wideCells) {
            list->initItems(5, CCSize(55.f, 51.f));
        } else {
            list->initItems(6, CCSize(50.f, 50.f));
        }
        list->removeChildByTag(4000, true);
    }
    if (list && showList && list->getCount() == 0) {
        return false;
    }
    changeMask(true, kind);
    m_targetListWanted = showList;
    delayShowTargetWindow();
    return true;
}

void CCBSceneBattle::setTargetWindowForSkill(int kind, bool showList, const BATTLE_SKILL_PARAMETER& skill)
{
    CCNode* icon = member("_descriptionIcon");
    if (icon) {
        icon->removeAllChildrenWithCleanup(true);
    }
    if (m_battlePhase != 9) {
        show(member("_DescriptionWinF"), true);
        setText(member("_descriptionTextWF"), skillDescription(skill));
        show(member("_descriptionTextWF"), true);
        show(member("_DescriptionClose"), !showList);
        enable(member("_DescriptionClose"), !showList);
        if (icon) {
            char path[96];
            std::snprintf(path, sizeof path, "images/layout/icon_tokugi_%d.png", skill.master.bg_color);
            icon->addChild(CCSprite::create(path));
        }
    }
    const char* title = skill.category == 0   ? "CCBSCENEBATTLE_92_0"
                        : skill.category == 1 ? "CCBSCENEBATTLE_93_0"
                                              : "CCBSCENEBATTLE_95_0";
    if (fillTargetList(kind, showList, CCLocalizedString(title, ""), skill.category == 0, skill.id)) {
        showFinger(kind);
        manager()->showResistanceEffect(skill.id);
    }
}

void CCBSceneBattle::setTargetWindowForAllSkill(int kind, bool showWindow, const BATTLE_SKILL_PARAMETER& skill)
{
    show(member("_DescriptionWinF"), true);
    setText(member("_descriptionTextWF"),
            skillDescription(skill));
    if (showWindow) {
        const char* message = skill.targetClass == 2                ? "CCBSCENEBATTLE_100_0"
                              : skill.targetClass == 5              ? "CCBSCENEBATTLE_99_0"
                              : skill.master.original_id == 506079 ? "CCBSCENEBATTLE_105_0"
                                                                    : "CCBSCENEBATTLE_101_0";
        setText(member("_AllCheckWinMessage"), CCLocalizedString(message, ""));
        setText(member("_AllCheckWinSkillName"),
                DataTextFormat::format(CCLocalizedString("CCBSCENEBATTLE_1410_0", ""), {skill.master.skill_name}));
        show(member("_AllCheckWin"), true);
    }
    if (skill.targetClass == 2) {
        changeMask(true, kKindEnemies);
    }
    showFingerAll(kind);
    manager()->showResistanceEffect(skill.id);
}

void CCBSceneBattle::setTargetWindowForAll(int kind, bool showWindow, const TOOL_PARAM& item)
{
    show(member("_DescriptionWinF"), true);
    setText(member("_descriptionTextWF"), item.name + "\n" + item.description);
    if (showWindow) {
        setText(member("_AllCheckWinMessage"),
                CCLocalizedString(kind == kKindEnemies ? "CCBSCENEBATTLE_103_0" : "CCBSCENEBATTLE_102_0", ""));
        const std::string article = DungeonClearInfo::getCurrentLanguage() == 0
                                        ? KvMacro::getArticleStr(item.name.c_str(), 1)
                                        : std::string();
        const std::string name =
            article.empty()
                ? DataTextFormat::format(CCLocalizedString("CCBSCENEBATTLE_1673_0", ""), {item.name})
                : DataTextFormat::format(CCLocalizedString("CCBSCENEBATTLE_1671_0", ""), {article, item.name});
        setText(member("_AllCheckWinSkillName"), name);
        show(member("_AllCheckWin"), true);
        hideLists();
    }
    changeMask(true, kKindEnemies);
    showFingerAll(kind);
}

void CCBSceneBattle::delayShowTargetWindow()
{
    if (CCBScenePartsTargetListWindow* list = targetWindow(); list && m_targetListWanted) {
        list->setVisible(true);
        list->setEnabled(true);
    }
    hideLists();
}

void CCBSceneBattle::changeMask(bool on, int kind)
{
    CCNode* back = member("_maskBack");
    for (int slot = 0; slot < kPartyTags; ++slot) {
        auto* c = dynamic_cast<BattleCharacter*>(getChildByTag(kPartyTagBase + slot));
        CCSpriteQuestIcon* icon = c ? c->getIcon() : nullptr;
        if (!icon) {
            continue;
        }
        const bool dead = c->isDied();
        if (!on) {
            icon->masked(false);
            if (m_battlePhase == 9) {
                c->setLifeFlame(false);
            }
        } else if (kind == kKindLiving) {
            icon->masked(dead);
        } else if (kind == kKindFallen) {
            icon->masked(!dead);
            if (dead && m_battlePhase == 9) {
                icon->changeColor(false);
            }
        } else if (kind == kKindEnemies || kind == kKindParty) {
            icon->masked(true);
            if (kind == kKindParty && m_battlePhase == 9) {
                c->setLifeFlame(false);
            }
        }
    }
    show(back, on && kind != kKindEnemies);
}

void CCBSceneBattle::showFinger(int kind)
{
    CCSpriteTargetFinger* finger = battle_nodes::targetFinger(this, kFingerTag, kFingerTag, true);
    std::vector<CCPoint> points;
    if (kind == kKindEnemies) {
        for (int tag = kEnemyTagBase; tag < kEnemyTagBase + kEnemyTagSpan; ++tag) {
            if (auto* e = dynamic_cast<BattleCharacter*>(getChildByTag(tag)); e && !e->isDied()) {
                points.push_back(CCPoint(e->getPositionX(), e->getPositionY() + kEnemyFingerRise));
            }
        }
    } else {
        for (int slot = 0; slot < kPartyTags; ++slot) {
            auto* c = dynamic_cast<BattleCharacter*>(getChildByTag(kPartyTagBase + slot));
            CCSpriteQuestIcon* icon = c ? c->getIcon() : nullptr;
            if (icon && c->isDied() == (kind == kKindFallen)) {
                points.push_back(fingerPoint(icon, partyFingerRise()));
            }
        }
    }
    finger->showFinger(points);
}

void CCBSceneBattle::showFingerAll(int kind)
{
    auto place = [this](int tag, const CCPoint& at) {
        battle_nodes::targetFinger(this, tag, kFingerTag, false)->show(at);
    };
    if (kind != kKindEnemies) {
        for (int slot = 0; slot < kPartyTags; ++slot) {
            auto* c = dynamic_cast<BattleCharacter*>(getChildByTag(kPartyTagBase + slot));
            CCSpriteQuestIcon* icon = c ? c->getIcon() : nullptr;
            if (icon && (kind == kKindEveryone || c->isDied() == (kind == kKindFallen))) {
                place(kPartyFingerBase + slot, fingerPoint(icon, partyFingerRise()));
            }
        }
    }
    if (kind == kKindEnemies || kind == kKindEveryone) {
        for (int i = 0; i < kEnemyTagSpan; ++i) {
            if (auto* e = dynamic_cast<BattleCharacter*>(getChildByTag(kEnemyTagBase + i)); e && !e->isDied()) {
                place(kEnemyFingerBase + i, CCPoint(e->getPositionX(), e->getPositionY() + kEnemyFingerRise));
            }
        }
    }
}

void CCBSceneBattle::hideFinger() { battle_nodes::hideFingers(this, kFingerTag, kLastFingerTag); }

int CCBSceneBattle::reviceTagNo(int n, int baseTag, bool fallen) const
{
    return battle_nodes::nthOfKind(this, n, baseTag, kPartyTags, fallen);
}

// ---- Target choice ----

void CCBSceneBattle::selectTarget(CCNode* sender)
{
    if (m_touchUsed || !sender) {
        return;
    }
    if (sender->getTag() == kCloseTag) {
        m_selectMode = kModeIdle;
        hideLists();
        hideTargetList();
        if (m_battlePhase == 9) {
            changeMask(true, kKindParty);
            if (_priest) {
                _priest->backTarget();
            }
        } else {
            m_battlePhase = 1;
            changeMask(false, 0);
            setEnabledCommandButton(true, false);
            promptActor(kMessagePrompt);
        }
        playSE("se_00003");
        m_touchUsed = true;
        return;
    }
    const int n = sender->getTag();
    const bool fallenChoice = m_selectMode == kModeSkillFallen || m_selectMode == kModeItemFallen;
    const bool enemyChoice = m_selectMode == kModeAttack || m_selectMode == kModeSkillEnemy || m_selectMode == kModeItemEnemy;
    const int base = enemyChoice ? kEnemyTagBase : kPartyTagBase;
    auto* target = dynamic_cast<BattleCharacter*>(getChildByTag(base + reviceTagNo(n, base, fallenChoice)));
    bool commanded = false;
    switch (m_selectMode) {
    case kModeAttack:
        manager()->commandAttackSelected(target);
        commanded = true;
        break;
    case kModeSkillLiving:
    case kModeSkillFallen:
        if (m_battlePhase == 9) {
            m_battlePhase = 10;
            if (_priest) {
                _priest->targetSelected(target);
            }
        } else {
            manager()->commandSkillSelected(target, selectedData());
            commanded = true;
        }
        break;
    case kModeSkillEnemy:
        manager()->commandSkillSelected(target, selectedData());
        commanded = true;
        break;
    case kModeItemLiving:
    case kModeItemFallen:
    case kModeItemEnemy:
        manager()->commandToolSelected(target, selectedData(), m_selectedCommand);
        commanded = true;
        break;
    default:
        break;
    }
    if (commanded) {
        m_battlePhase = 0;
    }
    if (m_battlePhase != 1) {
        if (m_battlePhase != 10) {
            setSelectedCommand(nullptr);
            m_selectMode = kModeIdle;
            initEventTouch();
            setEnabledCommandButton(false, false);
        }
    }
    m_touchUsed = true;
    if (commanded) {
        playSE("se_00001");
    }
    hideTargetList();
    if (m_battlePhase != 9 && m_battlePhase != 10) {
        showMessageWindow(true);
        hideDescriptions();
    }
    hideFinger();
    manager()->hideResistanceEffect();
}

void CCBSceneBattle::characterTouchEnded(CCNode* character)
{
    if (visible(member("_commandF")) || visible(member("_ccbSkillWindowF")) || visible(member("_ccbItemWindowF")) ||
        m_battlePhase != 1) {
        return;
    }
    auto* enemy = dynamic_cast<BattleCharacter*>(character);
    switch (m_selectMode) {
    case kModeAttack:
    case kModeIdle:
        manager()->commandAttackSelected(enemy);
        break;
    case kModeSkillEnemy:
        manager()->commandSkillSelected(enemy, selectedData());
        break;
    case kModeItemEnemy:
        manager()->commandToolSelected(enemy, selectedData(), m_selectedCommand);
        break;
    case kModeSkillAllEnemies:
    case kModeSkillEveryone:
        if (m_confirmAllTargets) {
            manager()->commandSkillSelected(enemy, selectedData());
            initEventTouch();
            show(member("_AllCheckWin"), false);
            m_battlePhase = 0;
        }
        return;
    default:
        return;
    }
    m_touchUsed = true;
    hideFinger();
    manager()->hideResistanceEffect();
    changeMask(false, 0);
    if (enemy) {
        enemy->viewTargetCursor();
    }
    manager()->hideEnemyName();
    m_battlePhase = 0;
    setSelectedCommand(nullptr);
    m_selectMode = kModeIdle;
    initEventTouch();
    hideTargetList();
    show(member("_commandF"), false);
    hideLists();
    setEnabledCommandButton(false, false);
    showMessageWindow(true);
    hideDescriptions();
}

void CCBSceneBattle::eventTouchEnd(CCObject* sender, CCTouch*)
{
    if (!isInputPhase(m_battlePhase) || m_touchUsed) {
        return;
    }
    auto* icon = dynamic_cast<CCNode*>(sender);
    auto* member = icon ? dynamic_cast<BattleCharacter*>(getChildByTag(kPartyTagBase + icon->getTag())) : nullptr;
    switch (m_selectMode) {
    case kModeSkillLiving:
    case kModeSkillFallen:
        if (m_battlePhase == 9) {
            if (member && member->isDied() == (m_selectMode == kModeSkillFallen)) {
                m_battlePhase = 10;
                if (_priest) {
                    _priest->targetSelected(member);
                }
            }
            return;
        }
        manager()->commandSkillSelected(member, m_selectedCommand ? m_selectedCommand->getTag() : 0);
        setEnabledCommandButton(false, false);
        playSE("se_00001");
        break;
    case kModeSkillParty:
    case kModeSkillAllFallen:
    case kModeSkillEveryone:
        if (m_confirmAllTargets) {
            m_battlePhase = 0;
            manager()->commandSkillSelected(dynamic_cast<BattleCharacter*>(getChildByTag(kPartyTagBase)), selectedData());
            initEventTouch();
            show(this->member("_AllCheckWin"), false);
        }
        return;
    case kModeSkillAllEnemies:
    case kModeItemParty:
        return;
    case kModeItemLiving:
    case kModeItemFallen:
        manager()->commandToolSelected(member, selectedData(), m_selectedCommand);
        m_battlePhase = 0;
        setEnabledCommandButton(false, false);
        playSE("se_00001");
        break;
    case kModeIdle: {
        CCNode* thumbnail = this->member("_thumbnail");
        if (member && member->getTag() == m_actorTag && icon->getParent() == thumbnail && !m_dragging &&
            m_battlePhase != 9 && m_battlePhase != 10) {
            playSE("se_00001");
            show(this->member("_commandF"), true);
            showMessageWindow(false);
            hideLists();
            hideTargetList();
            show(tacticsPanel(), false);
            setEnabledCommandButton(false, true);
            m_touchUsed = true;
        }
        return;
    }
    default:
        setEnabledCommandButton(true, false);
        break;
    }
    setSelectedCommand(nullptr);
    m_selectMode = kModeIdle;
    initEventTouch();
    hideDescriptions();
    m_touchUsed = true;
}

// ---- All-target confirmation and cancel ----

void CCBSceneBattle::pressedAllCheckYes(CCObject*, CCControlEvent)
{
    if (m_selectMode >= kModeSkillParty && m_selectMode <= kModeSkillEveryone) {
        m_battlePhase = 0;
        manager()->commandSkillSelected(dynamic_cast<BattleCharacter*>(getChildByTag(kPartyTagBase)), selectedData());
        initEventTouch();
    } else if (m_selectMode == kModeItemParty) {
        m_battlePhase = 0;
        manager()->doUseToolForTargetAll(selectedData());
        initEventTouch();
    }
    show(member("_AllCheckWin"), false);
}

void CCBSceneBattle::pressedAllCheckNo(CCObject*, CCControlEvent)
{
    scheduleOnce(schedule_selector(CCBSceneBattle::commandCanceled), 0.f);
}

void CCBSceneBattle::commandCanceled(float)
{
    if (!isInputPhase(m_battlePhase) || m_touchUsed) {
        return;
    }
    m_touchUsed = true;
    m_selectMode = kModeIdle;
    hideLists();
    hideTargetList();
    show(member("_commandF"), false);
    show(tacticsPanel(), false);
    show(member("_maskBack"), false);
    hideFinger();
    manager()->hideResistanceEffect();
    changeMask(false, 0);
    promptActor(kMessagePrompt);
    showMessageWindow(true);
    hideDescriptions();
    show(member("_AllCheckWin"), false);
    setEnabledCommandButton(true, false);
}

void CCBSceneBattle::initEventTouch()
{
    m_selectMode = kModeIdle;
    setSelectedCommand(nullptr);
    hideTargetList();
    hideLists();
    for (const char* name : {"_descriptionTextYF", "_descriptionTextWF", "_DescriptionWinF", "_commandPanelMask"}) {
        show(member(name), false);
    }
    if (m_battlePhase != 9 && m_battlePhase != 10) {
        showMessageWindow(true);
        changeMask(false, 0);
    }
    hideFinger();
    manager()->hideResistanceEffect();
}

// ---- Touches: drag-to-defend ----

void CCBSceneBattle::ccTouchMoved(CCTouch* touch, CCEvent*)
{
    if (!m_dragging || m_selectMode != kModeIdle || !touch) {
        return;
    }
    CCNode* thumbnail = member("_thumbnail");
    CCNode* icon = thumbnail ? thumbnail->getChildByTag(m_dragTag) : nullptr;
    if (!icon) {
        return;
    }
    const float dy = touch->getLocation().y - touch->getStartLocation().y;
    const float y = std::max(m_iconRestY - kDefendDrop, std::min(m_iconRestY + kDragRise, m_iconRestY + dy));
    icon->setPositionY(y);
}

// ---- Tactics ----

void CCBSceneBattle::changeTactics(CCNode* sender)
{
    m_touchUsed = true;
    const int tag = sender ? sender->getTag() : 4;
    if (tag >= 0 && tag <= 3) {
        show(member("_commandPanelMask"), false);
        setEnabledCommandButton(true, false);
        m_tactic = tag;
        changeTacticsLabel(m_tactic);
        playSE("se_00001");
    } else if (tag == 4 || tag == 5) {
        playSE("se_00003");
        setEnabledCommandButton(true, false);
    } else {
        playSE("se_00001");
    }
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    save->getSaveOptionData().battleTactic = m_tactic;
    save->saveOptionData();
    setEnabledCommandButton(true, false);
    if (CCBScenePartsTacticsChange* panel = tacticsPanel()) {
        panel->setVisible(false);
        panel->setEnabled(false);
    }
}

void CCBSceneBattle::changeTacticsLabel(int tactic)
{
    show(member("_vehemogo"), tactic == 0);
    show(member("_lifeguardo"), tactic == 2);
    show(member("_spellnomago"), tactic == 3);
    show(member("_allsteado"), tactic != 0 && tactic != 2 && tactic != 3);
}

// ---- The battle menu ----

void CCBSceneBattle::menuButtonEnabled(CCNode* node, bool on)
{
    if (!node || !node->getChildren()) {
        return;
    }
    CCArray* children = node->getChildren();
    for (unsigned int i = 0; i < children->count(); ++i) {
        auto* child = static_cast<CCNode*>(children->objectAtIndex(i));
        enable(child, on);
        menuButtonEnabled(child, on);
    }
}

void CCBSceneBattle::menuButtonsEnabled(bool on) { menuButtonEnabled(member("_menuWindow"), on); }

void CCBSceneBattle::confirmButtonsEnabled(bool on)
{
    menuButtonEnabled(member("_confirmWindow"), on);
    menuButtonEnabled(member("_confirmWindowMap"), on);
}

CCNode* CCBSceneBattle::retireConfirmation() const
{
    return member(PlayingDungeonManager::sharedPlayingDungeonManager()->getQuestId() > kMapQuestIdFloor
                      ? "_confirmWindowMap"
                      : "_confirmWindow");
}

void CCBSceneBattle::pressedMenu(CCObject*, CCControlEvent)
{
    if (m_battlePhase != 1) {
        return;
    }
    playSE("se_00001");
    m_battlePhase = 11;
    KvSaveDataManager::sharedSaveDataManager()->getMissionDataFromLocalStrage();
    MissionParam param;
    MissionManager::sharedMissionManager()->getParam(param);
    MissionGroupData group;
    const bool found = KvMasterDataManager::sharedMasterDataManager()->getMissionData(
        PlayingDungeonManager::sharedPlayingDungeonManager()->getQuestId(), &group);
    if (!found || group.missions.empty()) {
        show(member("_ccbButtonMission"), false);
        show(member("_ccbLabelMissionText"), false);
    }
    CCNode* menu = member("_menuWindow");
    showWithParent(menu, true);
    setEnabledCommandButton(false, false);
    menuButtonsEnabled(true);
}

void CCBSceneBattle::pressedMenuClose(CCObject*, CCControlEvent)
{
    playSE("se_00003");
    m_battlePhase = 1;
    CCNode* menu = member("_menuWindow");
    showWithParent(menu, false);
    setEnabledCommandButton(true, false);
    menuButtonsEnabled(false);
}

void CCBSceneBattle::pressedMenuEscape(CCObject*, CCControlEvent)
{
    playSE("se_00001");
    CCNode* confirm = retireConfirmation();
    showWithParent(confirm, true);
    menuButtonsEnabled(false);
    confirmButtonsEnabled(true);
}

void CCBSceneBattle::pressedMenuConfirmNo(CCObject*, CCControlEvent)
{
    playSE("se_00003");
    show(retireConfirmation(), false);
    menuButtonsEnabled(true);
    confirmButtonsEnabled(false);
}

void CCBSceneBattle::pressedMenuConfirmYes(CCObject*, CCControlEvent)
{
    if (ConnectStatus* status = getConnectStatus(); status && status->getFlag()) {
        return;
    }
    playSE("se_00002");
    sendRetire();
}

void CCBSceneBattle::pressedMenuOption(CCObject*, CCControlEvent)
{
    playSE("se_00001");
    showOptionWindow();
}

void CCBSceneBattle::showOptionWindow()
{
    CCNode* host = member("_ccbOptionNode");
    if (host && host->getParent()) {
        host->getParent()->setVisible(true);
        host->getParent()->setZOrder(10000);
    }
    createOptionNode();
    CCNode* menu = member("_menuWindow");
    if (menu && menu->getParent()) {
        menu->getParent()->setVisible(false);
    }
    if (m_optionNode && m_optionNode->getDialogSize().height > 0.f) {
        if (CCNode* close = member("_ccbCloseButton")) {
            const CCPoint at = m_optionNode->getDialogPosition();
            close->setPositionY(at.y + m_optionNode->getDialogSize().height / 2.f);
        }
    }
    show(member("m_ccbScrollBar"), false);
}

void CCBSceneBattle::createOptionNode()
{
    CCNode* host = member("_ccbOptionNode");
    if (m_optionNode || !host) {
        return;
    }
    m_optionNode = CCBScenePartsOptionNode::create();
    m_optionNode->retain();
    m_optionNode->setAnchorPoint(CCPoint(0.5f, 0.5f));
    const float height = CCDirector::sharedDirector()->getWinSize().height;
    m_optionNode->setPosition(CCPoint(0.f, height == 480.f ? 74.f : height == 512.f ? 54.f : 34.f));
    host->addChild(m_optionNode);
    m_optionNode->openOptionDialog(false, false, 0);
}

void CCBSceneBattle::pressedOptionClose(CCObject*, CCControlEvent)
{
    playSE("se_00001");
    closeOptionWindow();
}

void CCBSceneBattle::closeOptionWindow()
{
    applyRecordedSpeed();
    m_confirmAllTargets = KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().battleFlag3;
    CCNode* menu = member("_menuWindow");
    if (menu && menu->getParent()) {
        menu->getParent()->setVisible(true);
    }
    if (m_optionNode) {
        m_optionNode->removeFromParentAndCleanup(true);
        CC_SAFE_RELEASE_NULL(m_optionNode);
    }
    CCNode* host = member("_ccbOptionNode");
    if (host && host->getParent()) {
        host->getParent()->setVisible(false);
    }
}

void CCBSceneBattle::pressedMenuMission(CCObject*, CCControlEvent)
{
    playSE("se_00001");
    openMissionWindow();
}

void CCBSceneBattle::openMissionWindow()
{
    auto* view = dynamic_cast<CCScrollView*>(member("_ccbMissionScrollView"));
    auto* list = view ? dynamic_cast<CCBScenePartsListQuestMission*>(view->getContainer()) : nullptr;
    if (!m_missionBuilt && view) {
        view->setContentOffset(view->minContainerOffset(), false);
        view->setDelegate(this);
        if (list) {
            list->reloadContainer();
        }
        show(member("_ccbMissionScrollBar"), false);
        m_missionBuilt = true;
    }
    PlayingDungeonManager* dungeon = PlayingDungeonManager::sharedPlayingDungeonManager();
    if (list) {
        for (int id : MissionManager::sharedMissionManager()->getNonCompleteMission(dungeon->getQuestId())) {
            list->setMissionStateString(id, dungeon->getMissionStateString(id));
        }
    }
    if (CCNode* frame = member("_ccbMissionFrame")) {
        const float listHeight = view ? view->getViewSize().height : 0.f;
        frame->setContentSize(CCSize(304.f, listHeight + 50.f));
    }
    CCNode* window = member("_ccbMissionWindow");
    show(window, true);
    if (window && window->getParent()) {
        window->getParent()->setVisible(true);
        if (CCNode* menu = member("_menuWindow"); menu && menu->getParent()) {
            window->getParent()->setZOrder(menu->getParent()->getZOrder() + 1);
        }
    }
    menuButtonsEnabled(false);
}

void CCBSceneBattle::pressedMissionClose(CCObject*, CCControlEvent)
{
    playSE("se_00001");
    closeMissionWindow();
}

void CCBSceneBattle::closeMissionWindow()
{
    CCNode* window = member("_ccbMissionWindow");
    showWithParent(window, false);
    menuButtonsEnabled(true);
}

// ---- The back key ----

bool CCBSceneBattle::closeTopWindow()
{
    if (m_optionNode) {
        closeOptionWindow();
    } else if (visible(member("_ccbMissionWindow"))) {
        closeMissionWindow();
    } else if (visible(retireConfirmation())) {
        pressedMenuConfirmNo(nullptr, 0);
    } else if (visible(member("_menuWindow"))) {
        pressedMenuClose(nullptr, 0);
    } else if (visible(tacticsPanel())) {
        CCNode* cancel = CCNode::create();
        cancel->setTag(4);
        changeTactics(cancel);
    } else {
        return false;
    }
    return true;
}

void CCBSceneBattle::keyBackClicked()
{
    if (m_webViewOpen || closeTopWindow()) {
        return;
    }
    if (visible(listWindow("_ccbSkillWindow")) || visible(listWindow("_ccbItemWindow"))) {
        m_touchUsed = false;
        commandCanceled();
    } else if (visible(targetWindow())) {
        if (m_battlePhase == 9) {
            if (_priest) {
                _priest->backTarget();
            }
        } else {
            m_touchUsed = false;
            commandCanceled();
        }
    } else if (visible(member("_commandF")) || visible(member("_DescriptionWinF")) ||
               visible(listWindow("_ccbSkillWindowF")) || visible(listWindow("_ccbItemWindowF"))) {
        m_touchUsed = false;
        commandCanceled();
    } else if (visible(_priest)) {
        if (_priest->isPopupWindowVisible()) {
            _priest->closePopupWindowFromBackKey();
        } else if (visible(_ccbPopAgeConfirm)) {
            if (m_ageConfirmStep && _ccbPopAgeConfirm) {
                _ccbPopAgeConfirm->pressedConfirmNo(nullptr, 0);
            } else {
                _priest->pressedBack(nullptr);
            }
        } else {
            _priest->commandCancel();
        }
    } else if (visible(member("_AllCheckWin"))) {
        pressedAllCheckNo(nullptr, 0);
    } else if (auto* button = dynamic_cast<CCControl*>(member("_menuButton")); button && button->isEnabled()) {
        pressedMenu(nullptr, 0);
    }
}

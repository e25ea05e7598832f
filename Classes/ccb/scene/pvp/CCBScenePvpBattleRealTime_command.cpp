// The PvP battle scene's command input: the command panels, the skill window, target windows
// and fingers, rival and party-icon taps, drag-to-defend, the all-target confirmation and
// the cancel rules; then the party list for tactics and the input confirmation.

#include "ccb/scene/pvp/CCBScenePvpBattleRealTime.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "battle/BattleCalculation.h"
#include "battle/BattleCharacter.h"
#include "battle/BattleKinds.h"
#include "battle/LeaderSkillManager.h"
#include "battle/PvpBattleRealTimeManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/scene/CCBSceneBattleNodes.h"
#include "ccb/sceneparts/CCBScenePartsCommonWindow.h"
#include "ccb/sceneparts/CCBScenePartsPvpBattleTacticsChange.h"
#include "ccb/sceneparts/CCBScenePartsPvpTargetListWindow.h"
#include "ccb/sceneparts/CCBScenePartsTargetListWindow.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "engine/engine.h"
#include "sprite/CCSpriteBattleMessageWindow.h"
#include "sprite/CCSpriteButtonSkill.h"
#include "sprite/CCSpriteQuestIcon.h"
#include "sprite/CCSpriteTargetFinger.h"

using namespace engine;

namespace {

using battle_nodes::enable;
using battle_nodes::show;
using battle_nodes::visible;

// What the chosen command still needs.
enum {
    kKindAttack = 0,
    kKindAllyLiving = 1,
    kKindAllyFallen = 2,
    kKindRival = 3,
    kKindAllLiving = 4,
    kKindAllFallen = 5,
    kKindAllRivals = 6,
    kKindEveryone = 7,
    kKindNone = 12,
};

// Target window, mask and finger types.
enum {
    kTypeLiving = 0,
    kTypeFallen = 1,
    kTypeRivals = 2,
    kTypeTactics = 3,
    kTypeCommandCheck = 4,
    kTypeAll = 5,
    kTypeBoth = 6
};

enum { kMessagePrompt = 1, kMessageAttackTarget = 29, kMessageNoMp = 35, kMessageUseType = 36 };

const int kCloseTag = 1000;
// The list's child dropped whenever it is filled for tactics.
const int kListDropTag = 4000;
const int kFingerTag = 5000;
const int kPartyFingerBase = 5001;
const int kRivalFingerBase = 5007;
const int kLastFingerTag = 5012;
const int kSideTags = 6;
const int kTagWalk = 100;
const int kSkillSlots = 4;
const int kNoAI = 5;
const float kFrame = 1.f / 60.f;
const float kDefendDrop = 5.f;
const float kDragRise = 10.f;
const float kRivalFingerRise = 80.f;
const float kConfirmHold = 1.5f;

PvpBattleRealTimeManager* manager() { return PvpBattleRealTimeManager::sharedInstance(); }

BattleManager* battle() { return BattleManager::sharedBattleManager(); }

void setText(CCNode* node, const std::string& text)
{
    if (auto* label = dynamic_cast<CCLabelProtocol*>(node)) {
        label->setString(text.c_str());
    }
}

int slotOf(CCNode* node) { return node ? static_cast<int>(reinterpret_cast<intptr_t>(node->getUserData())) : -1; }

CCPoint raised(CCNode* node, float dy)
{
    CCPoint at = node->getPosition();
    if (node->getParent()) {
        at = node->getParent()->convertToWorldSpace(at);
    }
    return CCPoint(at.x, at.y + dy);
}

float allyFingerRise()
{
    const float height = CCDirector::sharedDirector()->getWinSize().height;
    return height == 480.f || height == 512.f ? -5.f : 25.f;
}

void enableControls(CCNode* node, bool on)
{
    CCArray* children = node ? node->getChildren() : nullptr;
    for (unsigned int i = 0; children && i < children->count(); ++i) {
        enable(static_cast<CCNode*>(children->objectAtIndex(i)), on);
    }
}

} // namespace

// ---- Small helpers ----

BattleCharacter* CCBScenePvpBattleRealTime::actor_() const
{
    return dynamic_cast<BattleCharacter*>(getChildByTag(m_actingTag));
}

bool CCBScenePvpBattleRealTime::isContinuePressed_() const
{
    const BattleManager* running = battle();
    return running && m_pressTurn == running->getTurnNo() && (!m_realTime || m_timerRunning);
}

void CCBScenePvpBattleRealTime::nextMember_()
{
    const BattleManager* running = battle();
    if (running && !running->getIsCompletePartyActionSelect()) {
        scheduleOnce(schedule_selector(CCBScenePvpBattleRealTime::setupPartyAction), kFrame);
    }
}

void CCBScenePvpBattleRealTime::command_(int action, BattleCharacter* target, int skillSlot)
{
    BattleManager* running = battle();
    if (!running) {
        return;
    }
    // The battle takes commands while it gathers the party's: they are recorded by position.
    if (action == BATTLE_ACTION_DEFENSE) {
        running->commandDefenseSelected();
    } else if (action == BATTLE_ACTION_SKILL) {
        running->commandSkillSelected(target, skillSlot);
    } else {
        running->commandAttackSelected(target);
    }
}

int CCBScenePvpBattleRealTime::skillCost_(const BATTLE_SKILL_PARAMETER& skill, BattleCharacter* member) const
{
    if (!member) {
        return skill.useMp;
    }
    const savemonsterdata record = member->getParam();
    if (skill.useMpType == 1) {
        return skill.useMp / 100 * record.now_mp;
    }
    const int cost = BattleCalculation::calcPropertyMp(skill, member, skill.useMp);
    return LeaderSkillManager::sharedLeaderSkillManager()->getCorrectUseMp(member->getExecuteLeaderSkillList(), record,
                                                                            cost);
}

void CCBScenePvpBattleRealTime::setSelectedCommand_(CCNode* node)
{
    CC_SAFE_RETAIN(node);
    CC_SAFE_RELEASE(m_selectedCommand);
    m_selectedCommand = node;
}

int CCBScenePvpBattleRealTime::selectedSlot_() const { return slotOf(m_selectedCommand); }

void CCBScenePvpBattleRealTime::hideLists_()
{
    for (Member m : {kSkillWindow, kSkillWindowF, kItemWindow, kItemWindowF}) {
        if (auto* window = as<CCBScenePartsCommonWindow>(m)) {
            window->setVisible(false);
            window->setEnabled(false);
            window->initListItem();
        }
    }
}

void CCBScenePvpBattleRealTime::hideTargetWindow_()
{
    if (auto* target = as<CCBScenePartsTargetListWindow>(kTargetWindow)) {
        target->setVisible(false);
        target->setEnabled(false);
        target->initList();
    }
}

void CCBScenePvpBattleRealTime::hideDescriptions_()
{
    show(member(kDescriptionWinF), false);
    show(member(kDescriptionWin), false);
}

void CCBScenePvpBattleRealTime::setPartyIconsTappable_()
{
    for (int i = 0; i < kMemberSlots; ++i) {
        if (BattleCharacter* c = party(i); c && c->getIcon()) {
            c->getIcon()->setTapEnable(true);
        }
    }
}

// ---- The command panels ----

void CCBScenePvpBattleRealTime::pressedCommand(CCObject* sender, CCControlEvent)
{
    auto* button = dynamic_cast<CCNode*>(sender);
    if (!button) {
        return;
    }
    const int tag = button->getTag();
    if (!isContinuePressed_()) {
        enable(button, false);
        return;
    }
    if ((m_inputState != 1 && tag != kCommandTactics) || m_touchTaken) {
        return;
    }
    m_touchTaken = true;
    battle()->hideEnemyName();
    battle()->setIconDefault();
    switch (tag) {
    case 0:
    case 100:
        if (tag == 100) {
            show(member(kCommandF), false);
        }
        battle()->setMessage(kMessageAttackTarget);
        setEnabledCommandButton(false, false);
        m_commandKind = kKindAttack;
        setTargetWindow(kTypeRivals, tag == 0);
        break;
    case 1:
    case 101:
        if (tag == 101) {
            show(member(kCommandF), false);
        }
        show(member(kMessageWindow), true);
        m_inputState = 0;
        setEnabledCommandButton(false, false);
        command_(BATTLE_ACTION_DEFENSE, nullptr, -1);
        nextMember_();
        break;
    case 2:
        setEnabledCommandButton(false, false);
        m_inputState = 0;
        battle()->updateAllCharacterActionInfo_AI();
        show(member(kTacticsChangeLabel), true);
        nextMember_();
        break;
    case kCommandSkill:
    case kCommandFSkill:
        openSkillWindow_(tag == kCommandFSkill);
        break;
    case kCommandBack:
    case kCommandFBack:
        if (tag == kCommandFBack) {
            show(member(kCommandF), false);
            show(member(kMessageWindow), true);
        }
        battle()->backtoPrevCharacter();
        nextMember_();
        break;
    case kCommandTactics:
        if (visible(member(kTacticsChangeLabel))) {
            // With every command chosen, the list shows the chosen commands.
            setTargetWindowForPvp(battle()->getIsCompletePartyActionSelect() ? kTypeCommandCheck : kTypeTactics,
                                  true);
        } else {
            if (BattleCharacter* a = actor_()) {
                battle()->commandSetPersonalAI(kNoAI, std::vector<BattleCharacter*>{a});
            }
            show(member(kTacticsChangeLabel), true);
        }
        setEnabledCommandButton(false, false);
        break;
    case kCloseTag:
        playSE("se_00003");
        setEnabledCommandButton(false, false);
        show(member(kCommandF), false);
        hideDescriptions_();
        show(member(kMessageWindow), true);
        m_touchTaken = false;
        return;
    default:
        break;
    }
    playSE("se_00001");
}

// ---- The skill window ----

void CCBScenePvpBattleRealTime::openSkillWindow_(bool second)
{
    if (second) {
        show(member(kCommandF), false);
    }
    auto* window = as<CCBScenePartsCommonWindow>(second ? kSkillWindowF : kSkillWindow);
    BattleCharacter* a = actor_();
    if (!window || !a) {
        return;
    }
    window->initListSkill();
    const savemonsterdata record = a->getParam();
    bool listed = false;
    for (int slot = 0; slot < kSkillSlots; ++slot) {
        const int id = record.skill[slot];
        BATTLE_SKILL_PARAMETER skill;
        if (!battle_nodes::listedSkill(id, &skill)) {
            continue;
        }
        const int cost = skillCost_(skill, a);
        const int useType = a->getUseSkillType(id);
        const bool usable = record.now_mp >= cost && useType == 0;
        CCSpriteButtonSkill* entry = battle_nodes::skillEntry(second, id, usable, cost, useType);
        entry->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(slot)));
        window->addListSkill(entry);
        listed = true;
    }
    const std::string header = second ? std::string() : a->getDisplayName();
    // A cell is the button widened by 2.
    const CCSize size = second ? CCSize(64.f, 48.f) : CCSize(67.f, 53.f);
    window->initWithSkillwindow(4, size, header.c_str(), !listed);
    window->setCallback(this, callfuncN_selector(CCBScenePvpBattleRealTime::usedSkill));
    setEnabledCommandButton(false, false);
    window->setVisible(true);
    window->setEnabled(true);
}

void CCBScenePvpBattleRealTime::usedSkill(CCNode* button)
{
    if (m_touchTaken) {
        return;
    }
    if (!button) {
        m_touchTaken = true;
        return;
    }
    setPartyIconsTappable_();
    if (button->getTag() == kCloseTag) {
        if (visible(member(kAllCheckWin))) {
            m_touchTaken = true;
            return;
        }
        playSE("se_00003");
        hideLists_();
        commandCanceled(0.f);
        return;
    }
    BattleCharacter* a = actor_();
    const int slot = slotOf(button);
    if (!a || slot < 0 || slot >= kSkillSlots) {
        return;
    }
    playSE("se_00001");
    const int id = a->getParam().skill[slot];
    const int useType = a->getUseSkillType(id);
    if (useType == 3) {
        battle()->setMessage(kMessageUseType);
        m_touchTaken = true;
        return;
    }
    if (useType != 0) {
        return;
    }
    setSelectedCommand_(button);
    const BATTLE_SKILL_PARAMETER skill = SkillManager::sharedSkillManager()->getSkillParam(id);
    if (a->getParam().now_mp < skillCost_(skill, a)) {
        battle()->setMessage(kMessageNoMp);
        m_touchTaken = true;
        return;
    }
    const bool listShown = visible(member(kSkillWindow));
    BattleCharacter* target = nullptr;  // set for a skill given at once
    switch (skill.targetClass) {
    case 1:
        setTargetWindowForSkill(kTypeRivals, listShown, skill);
        m_commandKind = kKindRival;
        break;
    case 2:
        if (m_confirmAllTargets) {
            setTargetWindowForAllSkill(kTypeRivals, true, skill);
            m_commandKind = kKindAllRivals;
        } else {
            target = party(0);
        }
        break;
    case 3:
        target = a;
        break;
    case 4:
        m_commandKind = skill.rebirthMark ? kKindAllyFallen : kKindAllyLiving;
        setTargetWindowForSkill(skill.rebirthMark ? kTypeFallen : kTypeLiving,
                                listShown || (skill.rebirthMark && listsFallenAlways_()), skill);
        setThumWindowEnabledForCoverswap(a, skill);
        break;
    case 5:
        if (m_confirmAllTargets) {
            m_commandKind = skill.rebirthMark ? kKindAllFallen : kKindAllLiving;
            setTargetWindowForAllSkill(skill.rebirthMark ? kTypeFallen : kTypeLiving, true, skill);
        } else {
            target = party(0);
        }
        break;
    case 6:
        if (m_confirmAllTargets) {
            setTargetWindowForAllSkill(kTypeBoth, true, skill);
            m_commandKind = kKindEveryone;
        } else {
            target = party(0);
        }
        break;
    default:
        target = party(0);
        break;
    }
    if (target) {
        m_inputState = 0;
        initEventTouch();
        command_(BATTLE_ACTION_SKILL, target, slot);
        nextMember_();
    }
    for (Member m : {kSkillWindow, kSkillWindowF}) {
        if (auto* window = as<CCBScenePartsCommonWindow>(m)) {
            window->initListSkill();
        }
    }
    m_touchTaken = true;
}

// ---- Target windows ----

void CCBScenePvpBattleRealTime::setTargetWindowForSkill(int type, bool show_, const BATTLE_SKILL_PARAMETER& skill)
{
    setTargetWindowForSkill_(type, show_, skill, false);
}

void CCBScenePvpBattleRealTime::setTargetWindowForAllSkill(int type, bool show_,
                                                           const BATTLE_SKILL_PARAMETER& skill)
{
    setTargetWindowForSkill_(type, show_, skill, true);
}

const CCBScenePvpBattleRealTime::TargetTexts& CCBScenePvpBattleRealTime::texts_() const
{
    static const TargetTexts texts = {"CCBSCENEPVPBATTLEREALTIME_96_0",
                                      {"CCBSCENEPVPBATTLEREALTIME_91_0", "CCBSCENEPVPBATTLEREALTIME_92_0",
                                       "CCBSCENEPVPBATTLEREALTIME_94_0"},
                                      "CCBSCENEPVPBATTLEREALTIME_99_0",
                                      "CCBSCENEPVPBATTLEREALTIME_98_0",
                                      "CCBSCENEPVPBATTLEREALTIME_107_0",
                                      "CCBSCENEPVPBATTLEREALTIME_100_0",
                                      "CCBSCENEPVPBATTLEREALTIME_1661_0",
                                      "CCBSCENEPVPBATTLEREALTIME_91_0",
                                      "CCBSCENEPVPBATTLEREALTIME_104_0",
                                      "CCBSCENEPVPBATTLEREALTIME_105_0"};
    return texts;
}

void CCBScenePvpBattleRealTime::setTargetWindowForSkill_(int type, bool showList, const BATTLE_SKILL_PARAMETER& skill,
                                                         bool all)
{
    CCNode* icon = member(kDescriptionIcon);
    if (icon) {
        icon->removeAllChildrenWithCleanup(true);
    }
    show(member(kMessageWindow), false);
    m_targetListShown = showList;
    if (!all) {
        m_targetWindowPending = true;
        scheduleOnce(schedule_selector(CCBScenePvpBattleRealTime::delayShowTargetWindow), 0.f);
    }
    show(member(kDescriptionWinF), true);
    show(member(kDescriptionClose), !showList);
    enable(member(kDescriptionClose), !showList);
    show(member(kDescriptionTextYF), false);
    setText(member(kDescriptionTextWF),
            DataTextFormat::format(CCLocalizedString(texts_().skillDescription, ""),
                                   {skill.master.skill_name, skillCost_(skill, actor_()), skill.master.skill_description}));
    show(member(kDescriptionTextWF), true);
    if (icon) {
        char path[64];
        std::snprintf(path, sizeof path, "images/layout/icon_tokugi_%d.png", skill.iconNo);
        if (CCSprite* picture = CCSprite::create(path)) {
            icon->addChild(picture);
        }
    }
    if (all) {
        if (showList) {
            const TargetTexts& texts = texts_();
            const char* key = skill.targetClass == 2                ? texts.allRivals
                              : skill.targetClass == 5              ? texts.allParty
                              : skill.master.original_id == 506079 ? texts.everyoneSpecial
                                                                    : texts.everyone;
            setText(member(kAllCheckWinMessage), CCLocalizedString(key, ""));
            setText(member(kAllCheckWinSkillName),
                    DataTextFormat::format(CCLocalizedString(texts_().allSkillName, ""),
                                           {skill.master.skill_name}));
            show(member(kAllCheckWin), true);
            hideLists_();
        }
        for (int i = 0; i < kMemberSlots; ++i) {
            if (BattleCharacter* c = party(i); c && c->getIcon()) {
                c->getIcon()->masked(true);
            }
        }
        showFingerAll(type);
    } else {
        auto* target = as<CCBScenePartsTargetListWindow>(kTargetWindow);
        if (target) {
            target->initList();
        }
        if (target && showList) {
            CCArray* candidates = CCArray::create();
            const int base = type == kTypeRivals ? kRivalTagBase : kPartyTagBase;
            for (int tag = base; tag < base + kSideTags; ++tag) {
                if (CCNode* c = getChildByTag(tag)) {
                    candidates->addObject(c);
                }
            }
            BattleCharacter* a = actor_();
            target->addList(candidates, type, !a || a->getIsFriend(), false, skill.id, a);
            const char* caption = texts_().sideCaption[skill.category == 0 ? 0 : skill.category == 1 ? 1 : 2];
            target->setString(CCLocalizedString(caption, ""));
            if (skill.category == 0) {
                target->initItems(5, CCSize(55.f, 51.f));
            } else {
                target->initItems(6, CCSize(50.f, 50.f));
            }
        }
        showTargets_(type, showList);
    }
    battle()->showResistanceEffect(skill.id);
}

void CCBScenePvpBattleRealTime::setTargetWindow(int type, bool showList)
{
    if (CCNode* icon = member(kDescriptionIcon)) {
        icon->removeAllChildrenWithCleanup(true);
    }
    m_targetListShown = showList;
    m_targetWindowPending = true;
    scheduleOnce(schedule_selector(CCBScenePvpBattleRealTime::delayShowTargetWindow), 0.f);
    const std::string caption = CCLocalizedString(texts_().chooseRival, "");
    show(member(kDescriptionWinF), !showList);
    setText(member(kDescriptionTextYF), caption);
    show(member(kDescriptionTextYF), true);
    show(member(kDescriptionTextWF), false);
    auto* target = as<CCBScenePartsTargetListWindow>(kTargetWindow);
    if (target) {
        target->initList();
        target->setString(caption.c_str());
    }
    if (target && showList) {
        BattleCharacter* a = actor_();
        target->addList(m_rivals, type, !a || a->getIsFriend(), false, 0, nullptr);
        target->initItems(5, CCSize(55.f, 51.f));
    }
    showTargets_(type, showList);
}

void CCBScenePvpBattleRealTime::showTargets_(int type, bool showList)
{
    auto* target = as<CCBScenePartsTargetListWindow>(kTargetWindow);
    if (showList && (!target || target->getCount() == 0)) {
        return;
    }
    changeMask(true, type);
    showFinger(type);
}

void CCBScenePvpBattleRealTime::delayShowTargetWindow(float)
{
    if (m_targetListShown && m_targetWindowPending) {
        if (auto* target = as<CCBScenePartsTargetListWindow>(kTargetWindow)) {
            target->setVisible(true);
            target->setEnabled(true);
        }
    }
    m_targetListShown = false;
    m_targetWindowPending = false;
    hideLists_();
}

void CCBScenePvpBattleRealTime::setThumWindowEnabledForCoverswap(BattleCharacter* memberOf,
                                                                 const BATTLE_SKILL_PARAMETER& skill)
{
    auto* target = as<CCBScenePartsTargetListWindow>(kTargetWindow);
    for (int tag = kPartyTagBase; target && tag < kPartyTagBase + kSideTags; ++tag) {
        auto* candidate = dynamic_cast<BattleCharacter*>(getChildByTag(tag));
        if (candidate && candidate->getIcon() && target->coverswapJudge(candidate, memberOf, skill.id)) {
            candidate->getIcon()->masked(true);
            candidate->getIcon()->setTapEnable(false);
            return;
        }
    }
}

int CCBScenePvpBattleRealTime::reviceTagNo(int n, int baseTag, bool fallen) const
{
    return battle_nodes::nthOfKind(this, n, baseTag, kTagWalk, fallen);
}

void CCBScenePvpBattleRealTime::selectTarget(CCNode* button)
{
    if (m_touchTaken || !button || !isContinuePressed_()) {
        return;
    }
    m_touchTaken = true;
    if (button->getTag() == kCloseTag) {
        m_commandKind = kKindNone;
        hideLists_();
        hideTargetWindow_();
        m_inputState = 1;
        changeMask(false, 0);
        setEnabledCommandButton(true, false);
        targetListClosed_();
        playSE("se_00003");
    } else {
        const int n = button->getTag();
        const bool onRival = m_commandKind == kKindAttack || m_commandKind == kKindRival;
        const bool fallen = m_commandKind == kKindAllyFallen;
        const int base = onRival ? kRivalTagBase : kPartyTagBase;
        auto* target = dynamic_cast<BattleCharacter*>(getChildByTag(base + reviceTagNo(n, base, fallen)));
        if (m_commandKind == kKindAttack) {
            m_inputState = 0;
            command_(BATTLE_ACTION_ATTACK, target, -1);
        } else if (m_commandKind == kKindRival || m_commandKind == kKindAllyLiving || fallen) {
            m_inputState = 0;
            command_(BATTLE_ACTION_SKILL, target, selectedSlot_());
        }
        if (m_inputState != 1) {
            setSelectedCommand_(nullptr);
            m_commandKind = kKindNone;
            initEventTouch();
            setEnabledCommandButton(false, false);
        }
        playSE("se_00001");
    }
    hideTargetWindow_();
    show(member(kMessageWindow), true);
    hideDescriptions_();
    hideFinger();
    battle()->hideResistanceEffect();
    nextMember_();
}

// ---- Fingers and masks ----

void CCBScenePvpBattleRealTime::showFinger(int type)
{
    CCSpriteTargetFinger* finger = battle_nodes::targetFinger(this, kFingerTag, kFingerTag, true);
    std::vector<CCPoint> points;
    for (int i = 0; type == kTypeRivals && i < kSideTags; ++i) {
        if (BattleCharacter* r = rival(i); r && !r->isDied()) {
            points.push_back(CCPoint(r->getPositionX(), r->getPositionY() + kRivalFingerRise));
        }
    }
    for (int i = 0; (type == kTypeLiving || type == kTypeFallen) && i < kSideTags; ++i) {
        if (BattleCharacter* c = party(i); c && c->getIcon() && c->isDied() == (type == kTypeFallen)) {
            points.push_back(raised(c->getIcon(), allyFingerRise()));
        }
    }
    finger->showFinger(points);
}

void CCBScenePvpBattleRealTime::showFingerAll(int type)
{
    auto place = [this](int tag, const CCPoint& at) {
        battle_nodes::targetFinger(this, tag, kFingerTag, false)->show(at);
    };
    for (int i = 0; type != kTypeRivals && i < kSideTags; ++i) {
        BattleCharacter* c = party(i);
        if (c && c->getIcon() && (type == kTypeBoth || c->isDied() == (type == kTypeFallen))) {
            place(kPartyFingerBase + i, raised(c->getIcon(), allyFingerRise()));
        }
    }
    for (int i = 0; (type == kTypeRivals || type == kTypeBoth) && i < kSideTags; ++i) {
        if (BattleCharacter* r = rival(i); r && !r->isDied()) {
            place(kRivalFingerBase + i, CCPoint(r->getPositionX(), r->getPositionY() + kRivalFingerRise));
        }
    }
}

void CCBScenePvpBattleRealTime::hideFinger() { battle_nodes::hideFingers(this, kFingerTag, kLastFingerTag); }

void CCBScenePvpBattleRealTime::changeMask(bool on, int type)
{
    if (on && type != kTypeLiving && type != kTypeFallen && type != kTypeRivals && type != kTypeAll) {
        return;
    }
    show(member(kMaskBack), on && type != kTypeRivals);
    for (int i = 0; i < kSideTags; ++i) {
        BattleCharacter* c = party(i);
        CCSpriteQuestIcon* icon = c ? c->getIcon() : nullptr;
        if (!icon) {
            continue;
        }
        const bool masked = !on ? false : type == kTypeLiving ? c->isDied() : type == kTypeFallen ? !c->isDied() : true;
        icon->masked(masked);
    }
}

// ---- Taps on the field and the icons ----

void CCBScenePvpBattleRealTime::characterTouchEnded(CCNode* character)
{
    for (Member m : {kCommandF, kSkillWindowF, kItemWindowF, kPvpTargetWindow, kTacticsChangeWindow}) {
        if (visible(member(m))) {
            return;
        }
    }
    if (!visible(member(kStatus)) || m_inputState != 1) {
        return;
    }
    auto* touched = dynamic_cast<BattleCharacter*>(character);
    bool chosen = false;
    if (m_commandKind == kKindNone || m_commandKind == kKindAttack) {
        command_(BATTLE_ACTION_ATTACK, touched, -1);
        chosen = true;
    } else if (m_commandKind == kKindRival) {
        command_(BATTLE_ACTION_SKILL, touched, selectedSlot_());
        chosen = true;
    } else if ((m_commandKind == kKindAllRivals || m_commandKind == kKindEveryone) && m_confirmAllTargets) {
        if (isContinuePressed_()) {
            commitAllTargets_(allCheckTarget_(touched));
        }
        initEventTouch();
        show(member(kAllCheckWin), false);
        m_inputState = 0;
        return;
    }
    if (chosen) {
        m_touchTaken = true;
        hideFinger();
        battle()->hideResistanceEffect();
        changeMask(false, 0);
        if (touched) {
            touched->viewTargetCursor();
        }
        battle()->hideEnemyName();
        m_inputState = 0;
        setSelectedCommand_(nullptr);
        m_commandKind = kKindNone;
        initEventTouch();
        hideTargetWindow_();
        show(member(kCommandF), false);
        hideLists_();
        for (Member m : {kPvpTargetWindow, kTacticsChangeWindow}) {
            show(member(m), false);
        }
        setEnabledCommandButton(false, false);
        show(member(kMessageWindow), true);
        hideDescriptions_();
    }
    if (visible(member(kAllCheckWin)) || battle()->getIsCompletePartyActionSelect()) {
        return;
    }
    m_pressTurn = battle()->getTurnNo();
    if (touched) {
        touched->setIsActionSetup(true);
    }
    nextMember_();
}

void CCBScenePvpBattleRealTime::eventTouchEnd(CCObject* sender, CCTouch*)
{
    auto* icon = dynamic_cast<CCNode*>(sender);
    if (m_inputState != 1 || m_touchTaken || !icon) {
        return;
    }
    BattleCharacter* tapped = party(icon->getTag());
    if (m_commandKind == kKindAllyLiving || m_commandKind == kKindAllyFallen) {
        if (!tapped || tapped->isDied() != (m_commandKind == kKindAllyFallen)) {
            return;
        }
        m_inputState = 0;
        command_(BATTLE_ACTION_SKILL, tapped, selectedSlot_());
        setEnabledCommandButton(false, false);
        playSE("se_00001");
        nextMember_();
    } else if (m_commandKind == kKindNone) {
        // A drag of the actor's icon is decided when the touch ends on the scene.
        if (!m_dragging) {
            m_touchTaken = true;
        }
        return;
    } else {
        show(member(kAllCheckWin), false);
        setEnabledCommandButton(true, false);
    }
    setSelectedCommand_(nullptr);
    m_commandKind = kKindNone;
    initEventTouch();
    hideDescriptions_();
    m_touchTaken = true;
}

// ---- Touches: drag-to-defend and the cancel check ----

bool CCBScenePvpBattleRealTime::ccTouchBegan(CCTouch* touch, CCEvent*)
{
    m_touchDown = true;
    if (auto* window = as<CCSpriteBattleMessageWindow>(kMessageWindow); window && window->existMessage()) {
        window->viewNextMessageWithTap();
    }
    m_touchTaken = false;
    m_dragging = false;
    m_dragTag = -1;
    if (m_inputState != 1 || visible(member(kTargetWindow)) || !touch) {
        return true;
    }
    if (m_targetWindowPending) {
        m_targetWindowPending = false;
        return true;
    }
    CCNode* thumbnail = member(kThumbnail);
    if (!thumbnail) {
        return true;
    }
    const CCPoint at = thumbnail->convertToNodeSpace(touch->getLocation());
    for (int slot = 0; slot < kMemberSlots; ++slot) {
        CCNode* icon = thumbnail->getChildByTag(slot);
        if (!icon || kPartyTagBase + slot != m_actingTag) {
            continue;
        }
        const CCSize size = icon->getContentSize();
        const CCRect area(icon->getPositionX() - size.width / 2.f, icon->getPositionY() - size.height / 2.f,
                          size.width, size.height);
        if (area.containsPoint(at)) {
            m_dragStart = touch->getLocation();
            m_dragging = true;
            m_dragTag = slot;
        }
    }
    return true;
}

void CCBScenePvpBattleRealTime::ccTouchMoved(CCTouch* touch, CCEvent*)
{
    m_touchDown = true;
    CCNode* thumbnail = member(kThumbnail);
    CCNode* icon = thumbnail && m_dragging ? thumbnail->getChildByTag(m_dragTag) : nullptr;
    if (!icon || m_commandKind != kKindNone || !touch) {
        return;
    }
    const float y = thumbnail->convertToNodeSpace(touch->getLocation()).y;
    icon->setPositionY(std::max(m_thumbnailRestY - kDefendDrop, std::min(m_thumbnailRestY + kDragRise, y)));
}

void CCBScenePvpBattleRealTime::ccTouchEnded(CCTouch* touch, CCEvent*)
{
    m_touchDown = false;
    if (battleEndTouchEnded_() || m_touchTaken) {
        return;
    }
    CCNode* thumbnail = member(kThumbnail);
    if (m_inputState == 1 && m_dragging && m_commandKind == kKindNone && thumbnail && touch) {
        auto* icon = dynamic_cast<CCSpriteQuestIcon*>(thumbnail->getChildByTag(m_dragTag));
        if (thumbnail->convertToNodeSpace(touch->getLocation()).y < m_thumbnailRestY - kDefendDrop) {
            playSE("se_00001");
            m_inputState = 0;
            setEnabledCommandButton(false, false);
            if (icon) {
                icon->unSelected();
            }
            command_(BATTLE_ACTION_DEFENSE, nullptr, -1);
            nextMember_();
        } else if (icon) {
            icon->selected();
        }
        show(member(kCommandF), false);
        hideLists_();
        hideTargetWindow_();
        for (Member m : {kPvpTargetWindow, kTacticsChangeWindow}) {
            show(member(m), false);
        }
        hideFinger();
        battle()->hideResistanceEffect();
        changeMask(false, 0);
        show(member(kMessageWindow), true);
    }
    m_dragging = false;
    if (!visible(member(kAllCheckWin))) {
        scheduleOnce(schedule_selector(CCBScenePvpBattleRealTime::commandCanceled), 0.f);
    }
}

void CCBScenePvpBattleRealTime::commandCanceled(float)
{
    PvpSetupManager* setup = PvpSetupManager::getInstance();
    const bool retired = setup && (setup->getIsRetire() || setup->getIsRivalRetire());
    if (m_inputState != 1 || !visible(member(kStatus)) || m_touchTaken || (m_realTime && !m_timerRunning) ||
        retired) {
        return;
    }
    m_touchTaken = true;
    m_commandKind = kKindNone;
    hideLists_();
    hideTargetWindow_();
    show(member(kCommandF), false);
    show(member(kAllCheckWin), false);
    auto* tactics = as<CCBScenePartsPvpBattleTacticsChange>(kTacticsChangeWindow);
    auto* list = as<CCBScenePartsPvpTargetListWindow>(kPvpTargetWindow);
    if (tactics && tactics->isVisible()) {
        tactics->setVisible(false);
        tactics->setEnabled(false);
        if (list) {
            list->setVisible(true);
            list->setEnabled(true);
        }
        return;
    }
    if (visible(list)) {
        return;
    }
    if (list) {
        list->setVisible(false);
        list->setEnabled(false);
    }
    if (battle()->getIsCompletePartyActionSelect()) {
        showInputConfirmWindow();
        return;
    }
    show(member(kMaskBack), false);
    hideFinger();
    battle()->hideResistanceEffect();
    BattleCharacter* a = actor_();
    battle()->setMessage(kMessagePrompt, a ? a->getDisplayName() : std::string());
    changeMask(false, 0);
    show(member(kCommandF), false);
    hideDescriptions_();
    show(member(kMessageWindow), true);
    setEnabledCommandButton(true, false);
}

void CCBScenePvpBattleRealTime::initEventTouch()
{
    m_commandKind = kKindNone;
    setSelectedCommand_(nullptr);
    hideTargetWindow_();
    hideLists_();
    for (Member m : {kDescriptionTextYF, kDescriptionTextWF, kDescriptionWinF, kCommandPanelMask}) {
        show(member(m), false);
    }
    show(member(kMessageWindow), true);
    changeMask(false, 0);
    hideFinger();
    battle()->hideResistanceEffect();
}

// ---- The all-target confirmation ----

void CCBScenePvpBattleRealTime::pressedAllCheckYes(CCObject*, CCControlEvent)
{
    if (isContinuePressed_()) {
        commitAllTargets_(allCheckTarget_(nullptr));
    }
}

BattleCharacter* CCBScenePvpBattleRealTime::allCheckTarget_(BattleCharacter*) const
{
    return m_commandKind == kKindAllRivals ? rival(0) : party(0);
}

void CCBScenePvpBattleRealTime::commitAllTargets_(BattleCharacter* target)
{
    if (m_commandKind >= kKindAllLiving && m_commandKind <= kKindEveryone) {
        m_inputState = 0;
        command_(BATTLE_ACTION_SKILL, target, selectedSlot_());
        initEventTouch();
    }
    show(member(kAllCheckWin), false);
    nextMember_();
}

void CCBScenePvpBattleRealTime::pressedAllCheckNo(CCObject*, CCControlEvent)
{
    if (isContinuePressed_()) {
        commandCanceled(0.f);
    }
}

// ---- The party list for tactics ----

void CCBScenePvpBattleRealTime::setTargetWindowForPvp(int type, bool showList)
{
    if (CCNode* icon = member(kDescriptionIcon)) {
        icon->removeAllChildrenWithCleanup(true);
    }
    m_targetListShown = showList;
    if (auto* list = as<CCBScenePartsPvpTargetListWindow>(kPvpTargetWindow)) {
        list->addList(m_party, static_cast<TARGET_WINDOW_TYPE>(type));
        list->setString(
            CCLocalizedString(type == kTypeCommandCheck ? texts_().commandCheck : texts_().tacticsList, ""));
        list->removeChildByTag(kListDropTag, true);
    }
    scheduleOnce(schedule_selector(CCBScenePvpBattleRealTime::delayShowPvpTargetWindow), 0.f);
}

void CCBScenePvpBattleRealTime::delayShowPvpTargetWindow(float)
{
    hideLists_();
    closeInputConfirm_();
    if (auto* list = as<CCBScenePartsPvpTargetListWindow>(kPvpTargetWindow); list && m_targetListShown) {
        list->setVisible(true);
        list->setEnabled(true);
    }
}

void CCBScenePvpBattleRealTime::selectTargetTactics(CCNode* button)
{
    if (m_touchTaken || !button || !isContinuePressed_()) {
        return;
    }
    m_touchTaken = true;
    auto* list = as<CCBScenePartsPvpTargetListWindow>(kPvpTargetWindow);
    if (button->getTag() == kCloseTag) {
        m_commandKind = kKindNone;
        hideLists_();
        m_inputState = 1;
        if (battle()->getIsCompletePartyActionSelect()) {
            if (list) {
                list->setVisible(false);
                list->setEnabled(false);
            }
            showInputConfirmWindow();
        } else {
            changeMask(false, 0);
            setEnabledCommandButton(true, false);
        }
        playSE("se_00003");
    } else {
        strategyCallback(button->getUserObject());
        playSE("se_00001");
    }
    if (list) {
        list->setVisible(false);
        list->setEnabled(false);
    }
    show(member(kMessageWindow), true);
    hideDescriptions_();
}

// ---- The input confirmation ----

void CCBScenePvpBattleRealTime::enableInputConfirmNo_()
{
    PvpBattleRealTimeManager* running = manager();
    enable(member(kInputConfirmNo), running && !running->isAllFriendUnableAction());
}

void CCBScenePvpBattleRealTime::closeInputConfirm_()
{
    CCNode* window = member(kInputConfirmWindow);
    if (window && window->getParent()) {
        window->getParent()->setVisible(false);
    }
    enableControls(window, false);
    m_inputConfirmShown = false;
}

void CCBScenePvpBattleRealTime::showInputConfirmWindow()
{
    showMessage_(CCLocalizedString("CCBSCENEPVPBATTLEREALTIME_6104_0", ""));
    if (m_realTime) {
        m_timerRunning = true;
    }
    CCNode* window = member(kInputConfirmWindow);
    show(window, true);
    if (window && window->getParent()) {
        window->getParent()->setVisible(true);
    }
    enableControls(window, true);
    m_inputConfirmShown = true;
    enableInputConfirmNo_();
}

void CCBScenePvpBattleRealTime::pressedInputConfirmYes(CCObject*, CCControlEvent)
{
    CCNode* window = member(kInputConfirmWindow);
    if (!m_inputConfirmShown || !isContinuePressed_() || !window || !visible(window->getParent())) {
        return;
    }
    playSE("se_00001");
    closeInputConfirm_();
    if (m_realTime) {
        if (auto* messages = as<CCSpriteBattleMessageWindow>(kMessageWindow)) {
            messages->setMessage(CCLocalizedString("CCBSCENEPVPBATTLEREALTIME_7582_0_135", ""), kConfirmHold);
        }
        m_timerRunning = false;
    }
    enable(member(kMenuButton), false);
    m_inputState = 0;
    battle()->waitStartingBattle();
}

void CCBScenePvpBattleRealTime::pressedInputConfirmNo(CCObject*, CCControlEvent)
{
    if (!m_inputConfirmShown) {
        return;
    }
    if (!isContinuePressed_()) {
        enableInputConfirmNo_();
        return;
    }
    playSE("se_00003");
    closeInputConfirm_();
    battle()->backtoPrevCharacter();
    if (auto* messages = as<CCSpriteBattleMessageWindow>(kMessageWindow)) {
        messages->viewNextMessageWithTap();
    }
    setEnabledCommandButton(true, true);
    nextMember_();
}

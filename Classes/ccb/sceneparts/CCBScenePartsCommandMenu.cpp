#include "ccb/sceneparts/CCBScenePartsCommandMenu.h"

#include <algorithm>

#include <cstdio>

#include "battle/BattleCalculation.h"
#include "battle/BattleCharacter.h"
#include "battle/BattleManager.h"
#include "battle/LeaderSkillManager.h"
#include "battle/PopupWindow.h"
#include "battle/SkillManager.h"
#include "battle/ToolManager.h"
#include "ccb/scenebase/SceneServices.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "common/KvCommon.h"
#include "common/KvMacro.h"
#include "common/LocalizedText.h"
#include "data/DungeonClearInfo.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterMonsterData.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCLayer.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelTTF.h"
#include "sprite/CCSpriteButtonSkill.h"
#include "sprite/CCSpriteGage.h"
#include "sprite/CCSpriteItemIcon.h"
#include "sprite/CCSpriteQuestIcon.h"
#include "sprite/CCSpriteTargetFinger.h"
#include "sprite/IconPictures.h"

using namespace engine;

namespace {

const char* const kToolPicture = "images/layout/icon_dougu.png";
const char* const kSkillPicture = "images/layout/icon_tokugi_%d.png";
const char* const kSkillButton = "images/button/button_tokugi_%d.png";
const char* const kSkillButtonBlank = "images/button/button_tokugi_blank_%d.png";
const float kIconSize = 51.f;
const float kMessageIconScale = 0.9f;

// Saved tactic to its button (the label is the button + 4).
const int kTacticButtons[4] = {10, 11, 13, 12};

std::string formatted(const char* key, const std::vector<DataTextFormat::Arg>& args)
{
    return DataTextFormat::format(text(key), args);
}

void setText(CCLabelTTF* label, const std::string& value)
{
    if (label) {
        label->setString(value.c_str());
    }
}

void setShown(CCNode* node, int shown)
{
    if (node && shown >= 0) {
        node->setVisible(shown != 0);
    }
}

int leaderSkillOf(int monsterId)
{
    MasterMonsterData master;
    return KvMasterDataManager::sharedMasterDataManager()->getMonsterData(monsterId, &master) ? master.leader_skill
                                                                                             : 0;
}

bool hasListedSkill(const savemonsterdata& record)
{
    for (int id : record.skill) {
        if (id > 0 && SkillManager::sharedSkillManager()->getSkillParam(id).master.available_type != 0) {
            return true;
        }
    }
    return false;
}

CCLabelTTF* levelLabel(const std::string& value, float x)
{
    CCLabelTTF* label = CCLabelTTF::create(value.c_str(), CCLocalizedString("LANGUAGEFONT_S", ""), 12.f);
    label->setPosition(CCPoint(x, -79));
    return label;
}

} // namespace

// ---- Team records ----

std::vector<savemonsterdata> CCBScenePartsCommandMenu::Party::members() const
{
    std::vector<savemonsterdata> out;
    for (int i = 0; i < kPositions; ++i) {
        if (present[i]) {
            out.push_back(records[i]);
        }
    }
    return out;
}

CCBScenePartsCommandMenu::Party CCBScenePartsCommandMenu::readParty()
{
    Party party;
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SavePlayerData player;
    save->getPlayerData(&player);
    SaveTeamData team;
    save->getTeamDataFromSlotId(player.teamSlot, &team);
    const int ids[5] = {team.leader, team.member1, team.member2, team.member3, team.member4};
    for (int i = 0; i < 5; ++i) {
        party.present[i] = ids[i] >= 0 && save->getMonsterDataFromInventoryId(ids[i], &party.records[i], false);
    }
    const int friendId = BattleManager::sharedBattleManager()->getSupportFriendID();
    SaveFriendData helper;
    if (friendId >= 0 && save->getFriendData(std::to_string(friendId), &helper, false)) {
        party.records[5] = helper.leader;
        party.records[5].isHelper = true;
        party.present[5] = true;
    }
    if (party.present[0]) {
        const int id = leaderSkillOf(party.records[0].serialid);
        if (id > 0) {
            party.leaderSkills.push_back(id);
        }
    }
    if (party.present[5] && party.records[5].isHelper && party.records[5].friendType == 1) {
        const int id = leaderSkillOf(party.records[5].serialid);
        if (id > 0) {
            party.leaderSkills.push_back(id);
        }
    }
    return party;
}

// ---- Binding and lifecycle ----

CCBScenePartsCommandMenu::~CCBScenePartsCommandMenu()
{
    if (m_itemScrollView) {
        emptyList(m_itemScrollView);
    }
    for (int i = 0; m_iconsBuilt && i < kPositions; ++i) {
        if (CCNode* holder = getIcon(i)) {
            holder->removeChildByTag(kHpGaugeTag, true);
            holder->removeChildByTag(kMpGaugeTag, true);
        }
    }
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBScenePartsCommandMenu::boundMembers()
{
    return {
        boundMember("_ccbItemWindow", m_itemWindow),
        boundMember("_ccbSkillWindow", m_skillWindow),
        boundMember("_ccbTacticsWindow", m_tacticsWindow),
        boundMember("_ccbTargetWindow", m_targetWindow),
        boundMember("_ccbTargetNode", m_targetNode),
        boundMember("_ccbMessageWindow", m_messageWindow),
        boundMember("_ccbItemIcon", m_itemIcon),
        boundMember("_ccbItemText", m_itemText),
        boundMember("_ccbMessage", m_messageText),
        boundMember("_ccbSkillUserName", m_skillUserName),
        boundMember("_ccbSkillText", m_skillText),
        boundMember("_ccbExplainWindow", m_explainWindow),
        boundMember("_ccbBlackFilter", m_blackFilter),
        boundMember("_ccbItemScrollView", m_itemScrollView),
        boundMember("_ccbSkillScrollView", m_skillScrollView),
        boundMember("_ccbSpriteLeft", m_spriteLeft),
        boundMember("_ccbSpriteRight", m_spriteRight),
        boundMember("_ccbConfirmWindow", m_confirmWindow),
        boundMember("_ccbConfirmWindowMessage", m_confirmMessage),
        boundMember("_ccbConfirmWindowDetail", m_confirmDetail),
    };
}

bool CCBScenePartsCommandMenu::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                         CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

SEL_CCControlHandler CCBScenePartsCommandMenu::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                             const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedClose:", CCBScenePartsCommandMenu::pressedClose);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedTactics:", CCBScenePartsCommandMenu::pressedTactics);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedConfirmYes:", CCBScenePartsCommandMenu::pressedConfirmYes);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedConfirmNo:", CCBScenePartsCommandMenu::pressedConfirmNo);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressed:", CCBScenePartsCommandMenu::pressed);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

void CCBScenePartsCommandMenu::onEnter()
{
    CCBSceneLayer::onEnter();
    showWindows({0, 0, 0, 0, 0, -1, 0, 0});
    if (m_itemScrollView) {
        m_itemScrollView->setScrollDelegate(this);
    }
}

void CCBScenePartsCommandMenu::onExit()
{
    if (m_itemScrollView) {
        m_itemScrollView->setScrollDelegate(nullptr);
    }
    for (CCSpriteButtonBase* arrow : {m_spriteLeft, m_spriteRight}) {
        if (arrow) {
            arrow->setDelegate(nullptr);
        }
    }
    CCBSceneLayer::onExit();
}

void CCBScenePartsCommandMenu::showWindows(const std::array<int, 8>& shown)
{
    CCNode* windows[8] = {m_itemWindow,    m_skillWindow,   m_tacticsWindow, m_targetWindow,
                          m_messageWindow, m_explainWindow, m_confirmWindow, m_blackFilter};
    for (int i = 0; i < 8; ++i) {
        setShown(windows[i], shown[i]);
    }
}

void CCBScenePartsCommandMenu::call(SEL_CallFuncN callback, CCObject* sender)
{
    if (m_listener && callback) {
        (m_listener->*callback)(dynamic_cast<CCNode*>(sender));
    }
}

void CCBScenePartsCommandMenu::pressedClose(CCObject* sender, CCControlEvent) { call(m_close, sender); }
void CCBScenePartsCommandMenu::pressedTactics(CCObject* sender, CCControlEvent) { call(m_tactics, sender); }
void CCBScenePartsCommandMenu::pressedConfirmYes(CCObject* sender, CCControlEvent) { call(m_confirmYes, sender); }
void CCBScenePartsCommandMenu::pressedConfirmNo(CCObject* sender, CCControlEvent) { call(m_confirmNo, sender); }

// ---- Item window ----

void CCBScenePartsCommandMenu::emptyList(CCBScenePartsCommonListView* list)
{
    if (CCArray* entries = list->getThumbnailList()) {
        for (unsigned int i = 0; i < entries->count(); ++i) {
            if (auto* button = dynamic_cast<CCSpriteButtonBase*>(entries->objectAtIndex(i))) {
                button->setDelegate(nullptr);
            }
        }
    }
    list->initListItem();
}

void CCBScenePartsCommandMenu::invisibleItemWindow()
{
    if (m_itemScrollView) {
        emptyList(m_itemScrollView);
    }
}

void CCBScenePartsCommandMenu::initItemList() { invisibleItemWindow(); }

void CCBScenePartsCommandMenu::setItemWindow()
{
    if (!m_itemScrollView) {
        return;
    }
    emptyList(m_itemScrollView);
    CCArray* tools = ToolManager::sharedToolManager()->getTools();
    for (unsigned int i = 0; i < tools->count(); ++i) {
        auto* id = dynamic_cast<CCInteger*>(tools->objectAtIndex(i));
        CCSpriteItemIcon* icon = CCSpriteItemIcon::create();
        if (!id || !icon->initializeNormalButton(id->getValue())) {
            continue;
        }
        icon->setContentSize(CCSize(65, 53));
        icon->setDelegate(this);
        m_itemScrollView->addListItem(icon);
    }
    m_itemScrollView->initListFewMargin(kItemsPerPage, CCSize(70, 90), 0);
    const int count = m_itemScrollView->getItemCount();
    if (m_spriteLeft) {
        m_spriteLeft->setDelegate(this);
        m_spriteLeft->setTag(kArrowPrevious);
        m_spriteLeft->setVisible(false);
    }
    if (m_spriteRight) {
        m_spriteRight->setDelegate(this);
        m_spriteRight->setTag(kArrowNext);
        m_spriteRight->setVisible(count > kItemsPerPage);
    }
    m_itemScrollView->setScrollLock(count <= kItemsPerPage);
    // The page the player left, or the last one when the list has become shorter.
    const int pages = (count + kItemsPerPage - 1) / kItemsPerPage;
    m_itemPage = std::max(0, std::min(m_itemPage, pages - 1));
    m_itemsPerPage = kItemsPerPage;
    scrollEnded(m_itemPage);
    setItemIconTapEnable(true);
}

void CCBScenePartsCommandMenu::openItemWindow()
{
    setItemWindow();
    showWindows({1, 0, 0, 0, 0, -1, 0, 1});
}

void CCBScenePartsCommandMenu::closeItemWindow()
{
    hideFinger();
    invisibleItemWindow();
    showWindows({0, -1, -1, -1, -1, -1, 0, 0});
}

bool CCBScenePartsCommandMenu::isItemWindowOpen() const { return m_itemWindow && m_itemWindow->isVisible(); }

void CCBScenePartsCommandMenu::setItemIconTapEnable(bool enable)
{
    if (!m_itemScrollView) {
        return;
    }
    if (enable) {
        m_itemScrollView->scrollPage(m_itemPage);
    } else if (CCArray* entries = m_itemScrollView->getThumbnailList()) {
        for (unsigned int i = 0; i < entries->count(); ++i) {
            if (auto* button = dynamic_cast<CCSpriteButtonBase*>(entries->objectAtIndex(i))) {
                button->setTapEnable(false);
            }
        }
    }
    m_itemScrollView->setTouchEnabled(enable);
}

void CCBScenePartsCommandMenu::scrollEnded(int page)
{
    m_itemPage = page;
    const int count = m_itemScrollView ? m_itemScrollView->getItemCount() : 0;
    if (m_spriteLeft) {
        m_spriteLeft->setVisible(page > 0);
    }
    if (m_spriteRight) {
        m_spriteRight->setVisible(m_itemsPerPage * (page + 1) < count);
    }
}

void CCBScenePartsCommandMenu::changePage(int page)
{
    setItemIconTapEnable(false);
    if (SceneServices::playSE) {
        SceneServices::playSE("se_00001");
    }
    m_itemPage = page;
    scrollEnded(page);
    if (m_itemScrollView) {
        m_itemScrollView->scrollPage(page);
    }
    setItemIconTapEnable(true);
}

void CCBScenePartsCommandMenu::eventTouchEnd(CCObject* sender, CCTouch*)
{
    auto* node = dynamic_cast<CCNode*>(sender);
    if (!node) {
        return;
    }
    const bool arrow = (node == m_spriteLeft && node->getTag() == kArrowPrevious) ||
                       (node == m_spriteRight && node->getTag() == kArrowNext);
    if (!arrow) {
        call(m_tap, node);
        return;
    }
    if (node->isVisible()) {
        changePage(m_itemPage + (node == m_spriteLeft ? -1 : 1));
    }
}

// ---- Skill window ----

void CCBScenePartsCommandMenu::initSkillList()
{
    if (m_skillScrollView) {
        emptyList(m_skillScrollView);
    }
}

void CCBScenePartsCommandMenu::openSkillWindow(BattleCharacter* character)
{
    initSkillList();
    if (!character || !m_skillScrollView) {
        return;
    }
    const Party party = readParty();
    const savemonsterdata record = character->getParam();
    std::vector<CCSpriteButtonSkill*> made;
    for (int id : record.skill) {
        if (id <= 0) {
            continue;
        }
        const BATTLE_SKILL_PARAMETER skill = SkillManager::sharedSkillManager()->getSkillParam(id);
        int cost = BattleCalculation::calcPropertyMp(skill, character, skill.useMp);
        cost = LeaderSkillManager::sharedLeaderSkillManager()->getCorrectUseMp(party.leaderSkills, record, cost);
        if (skill.master.available_type == 0) {
            continue;
        }
        const int colour = skill.master.bg_color;
        const bool usable = record.now_mp >= cost;
        CCSpriteButtonSkill* button = CCSpriteButtonSkill::create();
        const std::string picture = usable ? iconpictures::format(kSkillButton, colour)
                                           : iconpictures::format(kSkillButtonBlank, colour - colour % 10 + 1);
        if (!button->initializeButton(picture, skill.master, usable, 0, cost,
                                      usable ? CCSpriteButtonSkill::kStateNormal
                                             : CCSpriteButtonSkill::kStateLackingMp)) {
            continue;
        }
        button->setContentSize(CCSize(71, 53));
        button->setDelegate(usable ? this : nullptr);
        m_skillScrollView->addListItem(button);
        made.push_back(button);
    }
    if (m_skillText) {
        if (made.empty()) {
            m_skillText->setString(CCLocalizedString("CCBSCENEPARTSCOMMANDMENU_703_0", ""));
        }
        m_skillText->setVisible(made.empty());
    }
    setText(m_skillUserName, record.name + character->getAppendName());
    m_skillScrollView->initList(kItemsPerPage, CCSize(70, 90), 0);
    for (CCSpriteButtonSkill* button : made) {
        m_skillScrollView->setSkillTag(button, kSkillUserValue);
    }
    showWindows({-1, 1, -1, -1, 0, -1, 0, 1});
}

void CCBScenePartsCommandMenu::closeSkillWindow()
{
    hideFinger();
    initSkillList();
    showWindows({-1, 0, -1, -1, -1, -1, 0, 0});
}

bool CCBScenePartsCommandMenu::isSkillWindowOpen() const { return m_skillWindow && m_skillWindow->isVisible(); }

void CCBScenePartsCommandMenu::setSkillIconTapEnable(bool enable)
{
    CCArray* entries = m_skillScrollView ? m_skillScrollView->getThumbnailList() : nullptr;
    for (unsigned int i = 0; entries && i < entries->count(); ++i) {
        auto* button = dynamic_cast<CCSpriteButtonSkill*>(entries->objectAtIndex(i));
        if (button && button->getEnabled()) {
            button->setTapEnable(enable);
        }
    }
}

// ---- Tactics window ----

void CCBScenePartsCommandMenu::openTacticsWindow()
{
    if (m_tacticsWindow) {
        const int saved = KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().battleTactic;
        for (int tactic = 0; tactic < 4; ++tactic) {
            const int button = kTacticButtons[tactic];
            if (auto* control = dynamic_cast<CCControlButton*>(m_tacticsWindow->getChildByTag(button))) {
                control->setEnabled(true);
            }
            const int labelTag = button - kTacticButtonBase + kTacticLabelBase;
            if (auto* label = dynamic_cast<CCLabelTTF*>(m_tacticsWindow->getChildByTag(labelTag))) {
                label->setColor(tactic == saved ? ccYELLOW : ccWHITE);
            }
        }
    }
    showWindows({0, 0, 1, 1, 0, -1, 0, 1});
}

void CCBScenePartsCommandMenu::closeTacticsWindow()
{
    hideFinger();
    for (int button = kTacticButtonBase; m_tacticsWindow && button < kTacticButtonBase + 4; ++button) {
        if (auto* control = dynamic_cast<CCControlButton*>(m_tacticsWindow->getChildByTag(button))) {
            control->setEnabled(false);
        }
    }
    showWindows({-1, -1, 0, -1, -1, -1, 0, 0});
}

bool CCBScenePartsCommandMenu::isTacticsWindowOpen() const
{
    return m_tacticsWindow && m_tacticsWindow->isVisible();
}

// ---- Target window ----

CCNode* CCBScenePartsCommandMenu::getIcon(int index) const
{
    return m_targetNode ? m_targetNode->getChildByTag(index) : nullptr;
}

CCSpriteQuestIcon* CCBScenePartsCommandMenu::targetIcon(int index) const
{
    CCNode* holder = getIcon(index);
    return holder ? dynamic_cast<CCSpriteQuestIcon*>(holder->getChildByTag(index)) : nullptr;
}

void CCBScenePartsCommandMenu::setMarks(CCNode* holder, const savemonsterdata& record)
{
    CCNode* low = holder->getChildByTag(kLowHpMark);
    CCNode* fallen = holder->getChildByTag(kFallenMark);
    setShown(low, 0);
    setShown(fallen, 0);
    if (record.now_hp <= 0) {
        setShown(fallen, 1);
    } else if (record.max_hp > 0 &&
               static_cast<float>(record.now_hp) / static_cast<float>(record.max_hp) <= kLowHpRate) {
        setShown(low, 1);
    }
}

void CCBScenePartsCommandMenu::openTargetWindow()
{
    showWindows({-1, -1, -1, 1, -1, -1, -1, 1});
    if (m_iconsBuilt) {
        updateTargetGage();
        return;
    }
    const Party party = readParty();
    const std::vector<savemonsterdata> members = party.members();
    LeaderSkillManager* leaders = LeaderSkillManager::sharedLeaderSkillManager();
    for (int i = 0; i < kPositions; ++i) {
        CCNode* holder = getIcon(i);
        if (!party.present[i] || !holder) {
            continue;
        }
        const savemonsterdata& record = party.records[i];
        if (CCSpriteQuestIcon* icon = targetIcon(i)) {
            icon->initialize(iconpictures::monsterIcon(record.serialid));
            icon->setDelegate(this);
            icon->setContentSize(CCSize(kIconSize, kIconSize));
        }
        holder->removeChildByTag(kHpGaugeTag, true);
        holder->removeChildByTag(kMpGaugeTag, true);
        holder->removeChildByTag(kLevelTag, true);
        CCSpriteGage* hp = CCSpriteGage::create();
        hp->initHP(leaders->getCorrectHp(party.leaderSkills, record, members), false, false);
        hp->fixHP(record.now_hp);
        hp->setPosition(CCPoint(0, -49));
        holder->addChild(hp, 1, kHpGaugeTag);
        CCSpriteGage* mp = CCSpriteGage::create();
        mp->initMP(leaders->getCorrectMp(party.leaderSkills, record, members));
        mp->fixMP(record.now_mp);
        mp->setPosition(CCPoint(0, -65));
        holder->addChild(mp, 1, kMpGaugeTag);
        setMarks(holder, record);
        if (record.lv >= KvCommon::getRealMaxLevel(record)) {
            const std::pair<std::string, float> parts[] = {{"Lv:", -10.f},
                                                           {text("CCBSCENEPARTSCOMMANDMENU_968_0"), 10.f}};
            for (const auto& [value, x] : parts) {
                CCLabelTTF* label = levelLabel(value, x);
                label->setColor(ccYELLOW);
                holder->addChild(label, 1, kLevelTag);
            }
        } else {
            char level[16];
            std::snprintf(level, sizeof level, record.lv < 10 ? "Lv:%3d" : "Lv:%2d", record.lv);
            holder->addChild(levelLabel(level, 0), 1, kLevelTag);
        }
    }
    m_iconsBuilt = true;
}

void CCBScenePartsCommandMenu::updateTargetGage()
{
    const Party party = readParty();
    for (int i = 0; i < kPositions; ++i) {
        CCNode* holder = getIcon(i);
        if (!party.present[i] || !holder) {
            continue;
        }
        const savemonsterdata& record = party.records[i];
        if (CCSpriteQuestIcon* icon = targetIcon(i)) {
            icon->setDelegate(this);
        }
        if (auto* hp = dynamic_cast<CCSpriteGage*>(holder->getChildByTag(kHpGaugeTag))) {
            hp->fixHP(record.now_hp);
        }
        if (auto* mp = dynamic_cast<CCSpriteGage*>(holder->getChildByTag(kMpGaugeTag))) {
            mp->fixMP(record.now_mp);
        }
        setMarks(holder, record);
    }
}

void CCBScenePartsCommandMenu::closeTargetWindow()
{
    hideFinger();
    setShown(m_targetWindow, 0);
}

bool CCBScenePartsCommandMenu::isTargetWindowVisible() const
{
    return m_targetWindow && m_targetWindow->isVisible();
}

void CCBScenePartsCommandMenu::clearMessageIcons()
{
    for (int tag = kMessageIconBase; m_messageWindow && tag < kMessageIconBase + kPositions; ++tag) {
        if (auto* icon = dynamic_cast<CCSpriteButtonBase*>(m_messageWindow->getChildByTag(tag))) {
            icon->setDelegate(nullptr);
        }
        m_messageWindow->removeChildByTag(tag, true);
    }
}

void CCBScenePartsCommandMenu::invisibleTargetWindow()
{
    clearMessageIcons();
    setText(m_messageText, "");
}

void CCBScenePartsCommandMenu::addMessageIcon(int position, const savemonsterdata& record, float x, float scale)
{
    if (!m_messageWindow) {
        return;
    }
    CCSpriteQuestIcon* icon = CCSpriteQuestIcon::create();
    if (!icon->initializeTargetIcon(iconpictures::monsterIcon(record.serialid))) {
        return;
    }
    icon->setContentSize(CCSize(kIconSize, kIconSize));
    icon->setScale(scale);
    icon->setPosition(CCPoint(x, -25));
    icon->setDelegate(this);
    m_messageWindow->addChild(icon, 0, kMessageIconBase + position);
}

void CCBScenePartsCommandMenu::setTargetIconTapEnable(bool enable)
{
    for (int i = 0; i < kPositions; ++i) {
        setTargetIconTapEnable(i, enable);
    }
}

void CCBScenePartsCommandMenu::setTargetIconTapEnable(int index, bool enable)
{
    if (CCSpriteQuestIcon* icon = targetIcon(index)) {
        icon->setTapEnable(enable);
        icon->masked(!enable);
    }
}

void CCBScenePartsCommandMenu::setTargetIconTapEnable(bool enable, int windowType)
{
    setTargetIconTapEnable(enable);
    showFinger(windowType);
}

void CCBScenePartsCommandMenu::setTargetIconMask(int index)
{
    if (CCSpriteQuestIcon* icon = targetIcon(index)) {
        icon->masked(true);
    }
}

void CCBScenePartsCommandMenu::removeAllEffect(int tag)
{
    for (int i = 0; i < kPositions; ++i) {
        if (CCNode* holder = getIcon(i)) {
            holder->removeChildByTag(tag, true);
        }
    }
}

void CCBScenePartsCommandMenu::recoveryHP(int index, int amount) { showRecovery(index, amount, true); }

void CCBScenePartsCommandMenu::recoveryMP(int index, int amount) { showRecovery(index, amount, false); }

void CCBScenePartsCommandMenu::showRecovery(int index, int amount, bool hp)
{
    CCNode* holder = getIcon(index);
    if (!holder) {
        return;
    }
    const int tag = hp ? kHealPopupTag : kMpPopupTag;
    holder->removeChildByTag(tag, true);
    PopupWindow* popup = PopupWindow::create();
    popup->initialize(true, false, false, hp, holder, tag, this);
    if (auto* gauge = dynamic_cast<CCSpriteGage*>(holder->getChildByTag(hp ? kHpGaugeTag : kMpGaugeTag))) {
        if (hp) {
            gauge->recoveryHP(amount);
        } else {
            gauge->recoveryMP(amount);
        }
    }
    popup->fadeIn(amount, CCPoint(0, 0), false);
}

void CCBScenePartsCommandMenu::consumeMP(int index, int amount)
{
    CCNode* holder = getIcon(index);
    if (auto* gauge = holder ? dynamic_cast<CCSpriteGage*>(holder->getChildByTag(kMpGaugeTag)) : nullptr) {
        gauge->consumeMP(amount);
    }
}

// ---- Finger guide ----

CCSpriteTargetFinger* CCBScenePartsCommandMenu::getFinger() const
{
    return dynamic_cast<CCSpriteTargetFinger*>(getChildByTag(kFingerTag));
}

void CCBScenePartsCommandMenu::showFinger(int windowType)
{
    CCSpriteTargetFinger* finger = getFinger();
    if (!finger) {
        finger = CCSpriteTargetFinger::create();
        finger->setVisible(false);
        addChild(finger, kFingerTag, kFingerTag);
    }
    const Party party = readParty();
    std::vector<CCPoint> points;
    for (int i = 0; i < kPositions; ++i) {
        if (!party.present[i]) {
            continue;
        }
        const int hp = party.records[i].now_hp;
        const bool taken = (windowType == 0 && hp >= 1) || (windowType == 1 && hp <= 0);
        if (!taken) {
            continue;
        }
        const float a = static_cast<float>(points.size());
        points.push_back(CCPoint(-125.f + 50.f * static_cast<float>(i), 175.f));
        if (windowType == 0) {
            addMessageIcon(i, party.records[i], a * 50.f - 125.f, kMessageIconScale);
        } else {
            addMessageIcon(i, party.records[i], a * 50.f - 120.f, 1.f);
        }
    }
    finger->showFinger(points);
}

void CCBScenePartsCommandMenu::hideFinger()
{
    if (CCSpriteTargetFinger* finger = getFinger()) {
        finger->hideFinger();
        clearMessageIcons();
    }
}

// ---- Message and confirmation windows ----

void CCBScenePartsCommandMenu::showToolText(const TOOL_PARAM& tool)
{
    iconpictures::setWholePicture(m_itemIcon, kToolPicture);
    char both[1024];
    std::snprintf(both, sizeof both, "%s\n%s", tool.name.c_str(), tool.description.c_str());
    setText(m_itemText, both);
}

void CCBScenePartsCommandMenu::openMessageWindow(int toolId)
{
    showToolText(ToolManager::sharedToolManager()->getToolParam(toolId));
    setText(m_messageText, text("CCBSCENEPARTSCOMMANDMENU_1012_0"));
    showWindows({1, 0, 0, 1, 1, 1, 0, 1});
}

void CCBScenePartsCommandMenu::openMessageWindow(const std::string& first, const std::string& second,
                                                 const std::string& third)
{
    iconpictures::setWholePicture(m_itemIcon, kToolPicture);
    setText(m_itemText, first + "\n" + second);
    setText(m_messageText, third);
    showWindows({1, -1, 0, 1, 1, -1, 0, 1});
}

void CCBScenePartsCommandMenu::openAllItemMessageWindow(int toolId)
{
    const TOOL_PARAM tool = ToolManager::sharedToolManager()->getToolParam(toolId);
    showToolText(tool);
    setText(m_confirmMessage, text("CCBSCENEPARTSCOMMANDMENU_80_0"));
    if (DungeonClearInfo::getCurrentLanguage() == 0) {
        setText(m_confirmDetail, formatted("CCBSCENEPARTSCOMMANDMENU_1043_0",
                                           {KvMacro::getArticleStr(tool.name.c_str(), 1, 1), tool.name}));
    } else {
        setText(m_confirmDetail, formatted("CCBSCENEPARTSCOMMANDMENU_1043_0", {tool.name}));
    }
    showWindows({1, 0, 0, 1, 1, 1, 1, 1});
}

void CCBScenePartsCommandMenu::openSkillMessageWindow()
{
    clearMessageIcons();
    const Party party = readParty();
    int made = 0;
    for (int i = 0; i < kPositions; ++i) {
        if (!party.present[i]) {
            continue;
        }
        const savemonsterdata& record = party.records[i];
        if (record.now_hp > 0 && hasListedSkill(record)) {
            addMessageIcon(i, record, static_cast<float>(made) * 50.f - 125.f, kMessageIconScale);
            ++made;
        } else {
            setTargetIconMask(i);
        }
    }
    setText(m_messageText, text("CCBSCENEPARTSCOMMANDMENU_1344_0"));
    showWindows({0, 0, 0, 1, 1, 0, 0, 1});
}

void CCBScenePartsCommandMenu::showSkillText(CCSpriteButtonSkill* skill, BATTLE_SKILL_PARAMETER& param)
{
    param = SkillManager::sharedSkillManager()->getSkillParam(skill->getSkillId());
    iconpictures::setWholePicture(m_itemIcon, iconpictures::format(kSkillPicture, param.master.bg_color));
    setText(m_itemText, formatted("CCBSCENEPARTSCOMMANDMENU_83_0",
                                  {param.master.skill_name, int64_t{skill->getCost()}, param.master.skill_description}));
}

void CCBScenePartsCommandMenu::openSkillMessageWindow(CCSpriteButtonSkill* skill)
{
    clearMessageIcons();
    if (!skill) {
        return;
    }
    BATTLE_SKILL_PARAMETER param;
    showSkillText(skill, param);
    const Party party = readParty();
    const unsigned process = param.master.process_type_1;
    int made = 0;
    for (int i = 0; i < kPositions; ++i) {
        if (!party.present[i]) {
            continue;
        }
        const int hp = party.records[i].now_hp;
        const bool taken = (process == 4 || process == 10) ? hp >= 1 : process == 5 ? hp < 1 : true;
        if (taken) {
            addMessageIcon(i, party.records[i], static_cast<float>(made) * 50.f - 125.f, kMessageIconScale);
            ++made;
        } else {
            setTargetIconMask(i);
        }
    }
    setText(m_messageText, text("CCBSCENEPARTSCOMMANDMENU_1189_0"));
    showWindows({0, 1, 0, 1, 1, 1, 0, 1});
}

void CCBScenePartsCommandMenu::openAllSkillMessageWindow(CCSpriteButtonSkill* skill)
{
    if (!skill) {
        return;
    }
    BATTLE_SKILL_PARAMETER param;
    showSkillText(skill, param);
    const char* key = param.targetClass == 2   ? "CCBSCENEPARTSCOMMANDMENU_78_0"
                      : param.targetClass == 5 ? "CCBSCENEPARTSCOMMANDMENU_77_0"
                      : param.targetClass == 6 ? "CCBSCENEPARTSCOMMANDMENU_79_0"
                                               : nullptr;
    setText(m_confirmMessage, key ? text(key) : "");
    setText(m_confirmDetail, formatted("CCBSCENEPARTSCOMMANDMENU_1233_0", {param.master.skill_name}));
    showWindows({0, 1, 0, 1, 1, 1, 1, 1});
}

void CCBScenePartsCommandMenu::closeMessageWindow()
{
    hideFinger();
    setShown(m_messageWindow, 0);
}

bool CCBScenePartsCommandMenu::isMessageWindowVisible() const
{
    return m_messageWindow && m_messageWindow->isVisible();
}

void CCBScenePartsCommandMenu::setEnableConfirmWindow(bool enable)
{
    for (int tag : {kConfirmYes, kConfirmNo}) {
        auto* button = m_confirmWindow ? dynamic_cast<CCControlButton*>(m_confirmWindow->getChildByTag(tag)) : nullptr;
        if (button) {
            button->setEnabled(enable);
        }
    }
}

bool CCBScenePartsCommandMenu::isVisibleConfirmWindow() const
{
    return m_confirmWindow && m_confirmWindow->isVisible();
}

void CCBScenePartsCommandMenu::closeConfirmWindow() { setShown(m_confirmWindow, 0); }

void CCBScenePartsCommandMenu::setExplainWindowVisible(bool visible) { setShown(m_explainWindow, visible ? 1 : 0); }

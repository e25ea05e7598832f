#include "ccb/sceneparts/CCBScenePartsPvpPartyEditPanel.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ccb/obj/CCBCommonFadeChange.h"
#include "ccb/obj/CCBPvpPartyEditIcon.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/pvp/CCBScenePvpPartyEdit.h"
#include "ccb/scenebase/SceneServices.h"
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"
#include "ccb/sceneparts/CCBScenePartsMessageText.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "common/KvCommon.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterLeaderSkillData.h"
#include "data/MasterMonsterData.h"
#include "data/MasterSkillData.h"
#include "data/savemonsterdata.h"
#include "engine/actions/CCActions.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/CCSpriteButtonBase.h"
#include "sprite/CCSpriteGage.h"
#include "sprite/IconPictures.h"

using namespace engine;

const char* const CCBScenePartsPvpPartyEditPanel::kFile =
    "interface/sceneparts/pvp/CCBScenePartsPvpPartyEditPanel.ccbi";

namespace {

constexpr float kSkillCellHeight = 18.f;
constexpr float kSkillCellWidth = 100.f;
constexpr float kHpGaugeY = 22.f;
constexpr float kMpGaugeY = 5.f;
constexpr int kGaugeZOrder = 1000;
constexpr float kScrollBarInset = 50.f;
constexpr float kNoFamilyShift = 15.f;
constexpr int kWarningBlinkTag = 0x7e41;
const char* const kMemberTexts[] = {"_ccbMemberText1", "_ccbMemberText2", "_ccbMemberText3", "_ccbMemberText4",
                                    "_ccbMemberText5"};
const char* const kIcons[] = {"_ccbPartyIcon00", "_ccbPartyIcon01", "_ccbPartyIcon02", "_ccbPartyIcon03",
                              "_ccbPartyIcon04"};

std::string localized(const char* key) { return CCLocalizedString(key, ""); }

void show(CCNode* node, bool visible)
{
    if (node) {
        node->setVisible(visible);
    }
}

void enable(CCControlButton* button, bool on)
{
    if (button) {
        button->setEnabled(on);
    }
}

void* userData(int value) { return reinterpret_cast<void*>(static_cast<intptr_t>(value)); }

// HP, MP and level tags of member i under the status frame.
int statusTag(int member, int which) { return member * 100 + 1000 + which; }

std::string familyIcon(int family)
{
    return family == 0 ? std::string("images/icon/status/family_all.png")
                       : iconpictures::format("images/icon/status/family_%d.png", family);
}

SavePvpTeamData bufferParty(int slot)
{
    SavePvpTeamData party;
    CCBScenePvpPartyEdit::getLocalPartyData(slot, party);
    return party;
}

} // namespace

CCBScenePartsPvpPartyEditPanel::~CCBScenePartsPvpPartyEditPanel()
{
    releaseBoundMembers(boundMembers());
    CC_SAFE_RELEASE(m_ccbLabelLeaderSkill);
}

BoundMembers CCBScenePartsPvpPartyEditPanel::boundMembers()
{
    BoundMembers table = {
        boundMember("_ccbThumbnails", _ccbThumbnails),
        boundMember("_ccbStatusFrame", _ccbStatusFrame),
        boundMember("_ccbSkillFrame", _ccbSkillFrame),
        boundMember("_ccbSpriteLeft", _ccbSpriteLeft),
        boundMember("_ccbSpriteRight", _ccbSpriteRight),
        boundMember("_ccbIconPartyNumber", _ccbIconPartyNumber),
        boundMember("_ccbLevels", _ccbLevels),
        boundMember("_ScrollView", _ScrollView),
        boundMember("m_ccbScrollBar", m_ccbScrollBar),
        boundMember("_removeButtons", _removeButtons),
        boundMember("_strategyButtons", _strategyButtons),
        boundMember("_unusedskillButtons", _unusedskillButtons),
        boundMember("_ccbSelectPartySprite", _ccbSelectPartySprite),
        boundMember("_ccb_LeaderRoot", _ccb_LeaderRoot),
        boundMember("_txt_LeaderWarning", _txt_LeaderWarning),
        boundMember("_ccbLeaderSkillTypeIcon", _ccbLeaderSkillTypeIcon),
        boundMember("_ccb_ChangeToStrategy", _ccb_ChangeToStrategy),
        boundMember("_ccb_ChangeToPartyEdit", _ccb_ChangeToPartyEdit),
        boundMember("_ccb_ChangeToUnUsedSkill", _ccb_ChangeToUnUsedSkill),
        boundMember("_button_Party", _button_Party),
        boundMember("_sprite_Party", _sprite_Party),
        boundMember("_ccbMonsterTypes", _ccbMonsterTypes),
        boundMember("_ccbLevelAndType", _ccbLevelAndType),
        boundMember("_ccbLabelPartyAvgLevel", _ccbLabelPartyAvgLevel),
    };
    addBoundMembers(table, kMemberTexts, _ccbMemberText);
    addBoundMembers(table, kIcons, _ccbPartyIcon);
    return table;
}

bool CCBScenePartsPvpPartyEditPanel::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                               CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    // Bound by hand: the file's x of the leader skill text is kept as it binds.
    if (pTarget == this && std::strcmp(pMemberVariableName, "m_ccbLabelLeaderSkill") == 0) {
        if (!bindRetainedMember<CCBScenePartsMessageText>(m_ccbLabelLeaderSkill, pNode)) {
            CCBSceneHandler::logBindingError(__FILE__, __func__, __LINE__);
            return false;
        }
        m_leaderSkillX = m_ccbLabelLeaderSkill->getPositionX();
        return true;
    }
    return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

SEL_CCControlHandler CCBScenePartsPvpPartyEditPanel::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                                   const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedRemove:", CCBScenePartsPvpPartyEditPanel::pressedRemove);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedStrategy:", CCBScenePartsPvpPartyEditPanel::pressedStrategy);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedSetParty", CCBScenePartsPvpPartyEditPanel::pressedSetParty);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedUnUsedSkill:",
                                        CCBScenePartsPvpPartyEditPanel::pressedUnUsedSkill);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedChange:", CCBScenePartsPvpPartyEditPanel::pressedChange);
    return CCBSceneHandler::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

void CCBScenePartsPvpPartyEditPanel::onEnter()
{
    CCNode::onEnter();
    show(_button_Party, false);
    if (!m_owner) {
        return;
    }
    if (_ccbSpriteLeft) {
        _ccbSpriteLeft->setDelegate(m_owner);
        _ccbSpriteLeft->setTag(kTagLeftArrow);
    }
    if (_ccbSpriteRight) {
        _ccbSpriteRight->setDelegate(m_owner);
        _ccbSpriteRight->setTag(kTagRightArrow);
    }
}

void CCBScenePartsPvpPartyEditPanel::scrollViewDidScroll(CCScrollView* view)
{
    if (m_scrollBarReady && m_ccbScrollBar) {
        m_ccbScrollBar->scrollViewDidScroll(view);
    }
}

void CCBScenePartsPvpPartyEditPanel::init(SavePvpTeamData* party, int slot, CCBScenePvpPartyEdit* owner)
{
    m_owner = owner;
    m_slot = slot;
    refresh(party, slot);
    show(_ccbIconPartyNumber ? _ccbIconPartyNumber->getChildByTag(slot) : nullptr, true);
}

void CCBScenePartsPvpPartyEditPanel::refresh(SavePvpTeamData* party, int slot)
{
    const SavePvpTeamData shown = party ? *party : SavePvpTeamData();
    m_slot = slot;
    if (_ScrollView) {
        _ScrollView->initList(2, CCSize(_ScrollView->getViewSize().width * 0.5f, kSkillCellHeight), 0);
        _ScrollView->initListItem();
    }
    for (CCNode* node : {_ccbMonsterTypes, _ccbLevels}) {
        if (node) {
            node->removeAllChildrenWithCleanup(true);
        }
    }
    std::vector<int> shownSkills;
    int levels = 0;
    int filled = 0;
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    for (int i = 0; i < kMemberCount; ++i) {
        const int inventoryId = shown.members[i].inventoryId;
        if (CCBPvpPartyEditIcon* icon = _ccbPartyIcon[i]) {
            icon->setMonsterIcon(inventoryId, i);
            icon->setDelegate(m_owner);
            icon->setSlotData(slot);
            icon->setStrategySprite(shown.strategy(i));
        }
        savemonsterdata record;
        if (inventoryId != -1 && save->getMonsterDataFromInventoryId(inventoryId, &record)) {
            levels += record.lv;
            ++filled;
        }
        fillMember(i, shown, shownSkills);
    }
    const int average = filled ? (levels + filled - 1) / filled : 0;
    if (_ccbLabelPartyAvgLevel) {
        _ccbLabelPartyAvgLevel->setString(
            DataTextFormat::format(localized("CCBSCENEPARTSPVPPARTYEDITPANEL_29_0"), {int64_t{average}}).c_str());
    }
    if (_ScrollView) {
        _ScrollView->initList(2, CCSize(kSkillCellWidth, kSkillCellHeight), 0);
        if (m_ccbScrollBar) {
            m_ccbScrollBar->init(_ScrollView);
            m_ccbScrollBar->setPosition(CCPoint(_ScrollView->getPositionX() + _ScrollView->getViewSize().width -
                                                    kScrollBarInset,
                                                _ScrollView->getPositionY()));
            m_scrollBarReady = true;
            m_ccbScrollBar->setVisible(false);
        }
    }
    for (CCSpriteButtonBase* arrow : {_ccbSpriteLeft, _ccbSpriteRight}) {
        if (arrow) {
            arrow->setUserData(userData(slot));
        }
    }
}

void CCBScenePartsPvpPartyEditPanel::fillStatuses()
{
    const SavePvpTeamData party = bufferParty(m_slot);
    std::vector<int> shownSkills;
    if (_ScrollView) {
        _ScrollView->initListItem();
    }
    for (int i = 0; i < kMemberCount; ++i) {
        fillMember(i, party, shownSkills);
    }
}

void CCBScenePartsPvpPartyEditPanel::fillMember(int member, const SavePvpTeamData& party, std::vector<int>& shownSkills)
{
    const int tag = member + 1;
    const int inventoryId = party.members[member].inventoryId;
    savemonsterdata monster;
    const bool owned =
        inventoryId != -1 && KvSaveDataManager::sharedSaveDataManager()->getMonsterDataFromInventoryId(inventoryId, &monster);
    if (!owned) {
        if (member == 0) {
            show(_ccbLeaderSkillTypeIcon, false);
            if (m_ccbLabelLeaderSkill) {
                m_ccbLabelLeaderSkill->close();
                m_ccbLabelLeaderSkill->append(localized("CCBSCENEPARTSPVPPARTYEDITPANEL_909_0").c_str(), ccYELLOW);
                m_ccbLabelLeaderSkill->setVisible(true);
            }
            setLeaderExist(false);
        }
        if (_ccbStatusFrame) {
            for (int which = 1; which <= 3; ++which) {
                _ccbStatusFrame->removeChildByTag(statusTag(member, which), true);
            }
        }
        show(_ccbLevelAndType ? _ccbLevelAndType->getChildByTag(member) : nullptr, false);
        for (int r = 0; r < 3; ++r) {
            CCControlButton* button = getRowButton(r, tag);
            show(button, false);
            enable(button, false);
        }
        return;
    }
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    MasterMonsterData kind;
    master->getMonsterData(monster.serialid, &kind);
    if (member == 0) {
        showLeaderSkill(monster.serialid);
        setLeaderExist(true);
    }
    enable(getRowButton(0, tag), true);
    enable(getRowButton(1, tag), true);
    enable(getRowButton(2, tag), std::any_of(monster.skill, monster.skill + 4, [](int id) { return id > 0; }));
    for (int r = 0; r < 3; ++r) {
        show(getRowButton(r, tag), true);
    }
    if (_ccbStatusFrame) {
        const float x = _ccbPartyIcon[member] ? _ccbPartyIcon[member]->getPositionX() : 0.f;
        if (!_ccbStatusFrame->getChildByTag(statusTag(member, 1))) {
            CCSpriteGage* hp = CCSpriteGage::create();
            hp->initHP(monster.max_hp, false, false);
            hp->setPosition(CCPoint(x, kHpGaugeY));
            _ccbStatusFrame->addChild(hp, kGaugeZOrder, statusTag(member, 1));
        }
        if (!_ccbStatusFrame->getChildByTag(statusTag(member, 2))) {
            CCSpriteGage* mp = CCSpriteGage::create();
            mp->initMP(monster.max_mp);
            mp->setPosition(CCPoint(x, kMpGaugeY));
            _ccbStatusFrame->addChild(mp, kGaugeZOrder, statusTag(member, 2));
        }
    }
    if (auto* fade = _ccbLevelAndType ? dynamic_cast<CCBCommonFadeChange*>(_ccbLevelAndType->getChildByTag(member))
                                      : nullptr) {
        char level[32];
        std::snprintf(level, sizeof level, monster.lv < 10 ? "Lv:%3d" : "Lv:%2d", monster.lv);
        // The level colour as the shared rule gives it; the rule also writes its own text.
        CCLabelBMFont* colour = CCLabelBMFont::create("", "");
        KvCommon::setLabelColorForLevel(colour, monster.lv, monster.serialid, monster.step);
        fade->setTextFirst(level, colour->getColor(), CCPoint(0.5f, 0.5f), localized("LANGUAGEFONT_S").c_str());
        fade->setImageSecond(master->getMonsterTypeIcon(kind.monster_type));
        fade->setVisible(true);
    }
    if (_ScrollView) {
        const std::string font = localized("LANGUAGEFONT_M");
        std::vector<int> own;
        for (int id : monster.skill) {
            if (id <= 0 || std::find(own.begin(), own.end(), id) != own.end()) {
                continue;
            }
            own.push_back(id);
            MasterSkillData skill;
            master->getSkillData(id, &skill);
            CCLabelBMFont* label = CCLabelBMFont::create(skill.skill_name.c_str(), font.c_str());
            label->setAnchorPoint(CCPoint(0.f, 0.5f));
            _ScrollView->addListItem(label);
            shownSkills.push_back(id);
        }
    }
}

void CCBScenePartsPvpPartyEditPanel::showLeaderSkill(int monsterId)
{
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    MasterMonsterData kind;
    master->getMonsterData(monsterId, &kind);
    MasterLeaderSkillData skill;
    const bool found = master->getLeaderSkillData(kind.leader_skill, &skill);
    float x = m_leaderSkillX;
    if (found) {
        const int family = skill.target_select_type;
        if (family >= 0 && family <= 9) {
            iconpictures::setWholePicture(_ccbLeaderSkillTypeIcon, familyIcon(family));
            show(_ccbLeaderSkillTypeIcon, true);
        } else {
            show(_ccbLeaderSkillTypeIcon, false);
            x -= kNoFamilyShift;
        }
    } else {
        show(_ccbLeaderSkillTypeIcon, false);
    }
    if (m_ccbLabelLeaderSkill) {
        m_ccbLabelLeaderSkill->close();
        m_ccbLabelLeaderSkill->setPositionX(x);
        const std::string line =
            found ? skill.skill_name + "\xE3\x80\x80\xE3\x80\x80" : localized("CCBSCENEPARTSPVPPARTYEDITPANEL_1024_0");
        m_ccbLabelLeaderSkill->append(line.c_str(), ccYELLOW);
        m_ccbLabelLeaderSkill->setVisible(true);
    }
}

void CCBScenePartsPvpPartyEditPanel::setLeaderExist(bool exist)
{
    enable(_button_Party, false);
    if (exist) {
        if (_txt_LeaderWarning) {
            _txt_LeaderWarning->stopAllActions();
            _txt_LeaderWarning->setVisible(false);
        }
        show(_ccb_LeaderRoot, true);
        return;
    }
    show(_sprite_Party, false);
    show(_button_Party, false);
    if (_txt_LeaderWarning) {
        _txt_LeaderWarning->setString(localized("CCBSCENEPARTSPVPPARTYEDITPANEL_1298_0").c_str());
        _txt_LeaderWarning->setVisible(true);
        if (!_txt_LeaderWarning->getActionByTag(kWarningBlinkTag)) {
            CCArray* steps = CCArray::create();
            steps->addObject(CCFadeIn::create(0.2f));
            steps->addObject(CCDelayTime::create(0.75f));
            steps->addObject(CCFadeOut::create(0.2f));
            steps->addObject(CCDelayTime::create(0.75f));
            CCAction* blink = CCRepeatForever::create(CCSequence::create(steps));
            blink->setTag(kWarningBlinkTag);
            _txt_LeaderWarning->runAction(blink);
        }
    }
    show(_ccb_LeaderRoot, false);
}

// ---- Callbacks and modes ----

void CCBScenePartsPvpPartyEditPanel::setCallbackFunc(CCObject* target, SEL_MenuHandler selector)
{
    m_remove = {target, selector};
}

void CCBScenePartsPvpPartyEditPanel::setCallbackStrategyFunc(CCObject* target, SEL_MenuHandler selector)
{
    m_strategy = {target, selector};
}

void CCBScenePartsPvpPartyEditPanel::setCallbackSetPartyFunc(CCObject* target, SEL_MenuHandler selector)
{
    m_setParty = {target, selector};
}

void CCBScenePartsPvpPartyEditPanel::setCallbackUnUsedSkillFunc(CCObject* target, SEL_MenuHandler selector)
{
    m_unUsedSkill = {target, selector};
}

void CCBScenePartsPvpPartyEditPanel::pressedRemove(CCObject* sender, CCControlEvent) { m_remove.call(sender); }
void CCBScenePartsPvpPartyEditPanel::pressedStrategy(CCObject* sender, CCControlEvent) { m_strategy.call(sender); }
void CCBScenePartsPvpPartyEditPanel::pressedSetParty(CCObject* sender, CCControlEvent) { m_setParty.call(sender); }
void CCBScenePartsPvpPartyEditPanel::pressedUnUsedSkill(CCObject* sender, CCControlEvent)
{
    m_unUsedSkill.call(sender);
}

void CCBScenePartsPvpPartyEditPanel::pressedChange(CCObject*, CCControlEvent)
{
    SceneServices::playSE("se_00001");
    if (!m_owner || !m_owner->isTouchEnabled()) {
        return;
    }
    m_mode = (m_mode + 1) % 3;
    if (m_mode == kModeStrategy) {
        m_owner->setPanelsToStrategy();
    } else if (m_mode == kModeUnUsedSkill) {
        m_owner->setPanelsToUnUsedSkill();
    } else {
        m_owner->setPanelsToPartyEdit();
    }
}

CCNode* CCBScenePartsPvpPartyEditPanel::row(int r) const
{
    CCNode* const rows[3] = {_removeButtons, _strategyButtons, _unusedskillButtons};
    return r >= 0 && r < 3 ? rows[r] : nullptr;
}

CCControlButton* CCBScenePartsPvpPartyEditPanel::getRowButton(int r, int tag) const
{
    CCNode* holder = row(r);
    return holder ? dynamic_cast<CCControlButton*>(holder->getChildByTag(tag)) : nullptr;
}

CCNode* CCBScenePartsPvpPartyEditPanel::getModeButton(int mode) const
{
    CCNode* const buttons[3] = {_ccb_ChangeToStrategy, _ccb_ChangeToUnUsedSkill, _ccb_ChangeToPartyEdit};
    return mode >= 0 && mode < 3 ? buttons[mode] : nullptr;
}

CCBPvpPartyEditIcon* CCBScenePartsPvpPartyEditPanel::getIcon(int member) const
{
    return member >= 0 && member < kMemberCount ? _ccbPartyIcon[member] : nullptr;
}

void CCBScenePartsPvpPartyEditPanel::showMode(int mode)
{
    if (!_removeButtons || !_strategyButtons || !_unusedskillButtons) {
        return;
    }
    for (int r = 0; r < 3; ++r) {
        show(row(r), r == mode);
        show(getModeButton(r), r == mode);
    }
    for (CCBPvpPartyEditIcon* icon : _ccbPartyIcon) {
        if (icon) {
            icon->setStrategyVisibility(mode == kModeStrategy);
        }
    }
}

void CCBScenePartsPvpPartyEditPanel::setPanelToPartyEdit() { showMode(kModePartyEdit); }
void CCBScenePartsPvpPartyEditPanel::setPanelToStrategy() { showMode(kModeStrategy); }
void CCBScenePartsPvpPartyEditPanel::setPanelToUnUsedSkill() { showMode(kModeUnUsedSkill); }

void CCBScenePartsPvpPartyEditPanel::setRowEnabled(int r, bool on)
{
    for (int tag = 1; tag <= kMemberCount; ++tag) {
        enable(getRowButton(r, tag), on);
    }
}

void CCBScenePartsPvpPartyEditPanel::setEnabledDisplayButtons(bool on)
{
    for (CCControlButton* button : {_ccb_ChangeToStrategy, _ccb_ChangeToPartyEdit, _ccb_ChangeToUnUsedSkill}) {
        enable(button, on);
    }
}

void CCBScenePartsPvpPartyEditPanel::setArrowsUsable(bool on)
{
    for (CCSpriteButtonBase* arrow : {_ccbSpriteLeft, _ccbSpriteRight}) {
        if (arrow) {
            arrow->setVisible(on);
            arrow->setTapEnable(on);
        }
    }
}

void CCBScenePartsPvpPartyEditPanel::maskIcons(bool on, int exceptMember)
{
    for (int i = 0; i < kMemberCount; ++i) {
        if (CCBPvpPartyEditIcon* icon = _ccbPartyIcon[i]) {
            icon->setButtonEnable(!on);
            icon->masked(on && i != exceptMember);
        }
    }
}

void CCBScenePartsPvpPartyEditPanel::setStrategyMode(bool on, int member, int tactic)
{
    if (!on && getIcon(member)) {
        getIcon(member)->setStrategySprite(tactic);
    }
    maskIcons(on, member);
    setRowEnabled(1, !on);
    setEnabledDisplayButtons(!on);
    setArrowsUsable(!on);
}

void CCBScenePartsPvpPartyEditPanel::setUnUsedSkillMode(bool on, int member)
{
    fillStatuses();
    maskIcons(on, member);
    if (on) {
        setRowEnabled(2, false);
    }
    setEnabledDisplayButtons(!on);
    setArrowsUsable(!on);
}

void CCBScenePartsPvpPartyEditPanel::setScrollMode(bool on)
{
    for (int r = 0; r < 3; ++r) {
        setRowEnabled(r, !on);
    }
    if (!on) {
        fillStatuses();
    }
    setEnabledDisplayButtons(!on);
    enable(_button_Party, false);
}

void CCBScenePartsPvpPartyEditPanel::setConfirmMode(bool on)
{
    if (!_strategyButtons) {
        return;
    }
    for (int r = 0; r < 3; ++r) {
        setRowEnabled(r, !on);
    }
    if (!on) {
        fillStatuses();
    }
    setEnabledDisplayButtons(!on);
    setArrowsUsable(!on);
    enable(_button_Party, false);
}

void CCBScenePartsPvpPartyEditPanel::setRemoveButtonEnabled(int tag, bool on) { enable(getRowButton(0, tag), on); }

void CCBScenePartsPvpPartyEditPanel::setRemoveButtonEnabled(bool on) { setRowEnabled(0, on); }

void CCBScenePartsPvpPartyEditPanel::setLeftArrowVisible(bool visible) { show(_ccbSpriteLeft, visible); }
void CCBScenePartsPvpPartyEditPanel::setRightArrowVisible(bool visible) { show(_ccbSpriteRight, visible); }

void CCBScenePartsPvpPartyEditPanel::setCurrentParty(bool current)
{
    show(_sprite_Party, current);
    show(_button_Party, false);
}

void CCBScenePartsPvpPartyEditPanel::setPartyButtonEnable(bool enable_) { enable(_button_Party, enable_); }

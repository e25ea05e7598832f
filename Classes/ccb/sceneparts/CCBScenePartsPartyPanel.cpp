#include "ccb/sceneparts/CCBScenePartsPartyPanel.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "ccb/obj/CCBCommonFadeChange.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/obj/CCBTutorialNavigateCursor.h"
#include "ccb/scene/CCBSceneParty.h"
#include "ccb/scene/tutorial/CCBSceneTutorialParty.h"
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"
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
#include "sprite/CCSpriteGage.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "sprite/IconPictures.h"

using namespace engine;

const char* const CCBScenePartsPartyPanel::kFile = "interface/sceneparts/CCBScenePartsPartyPanel.ccbi";

namespace {

constexpr float kLeaderNameX = -71.f;
constexpr float kNoLeaderSkillX = -85.f;
constexpr float kSkillCellHeight = 18.f;
constexpr float kSkillCellWidth = 100.f;
constexpr float kHpGaugeY = 22.f;
constexpr float kMpGaugeY = 5.f;
constexpr int kGaugeZOrder = 1000;
constexpr int kMemberTextZOrder = 3;
constexpr int kIconStyle = 14;
constexpr int kCursorZOrder = 5;
constexpr float kScrollBarInset = 50.f;

std::string localized(const char* key) { return CCLocalizedString(key, ""); }

void show(CCNode* node, bool visible)
{
    if (node) {
        node->setVisible(visible);
    }
}

void* userData(int value) { return reinterpret_cast<void*>(static_cast<intptr_t>(value)); }

// The gauge tag of a slot: 3 + 100 × slot; the HP and MP gauges sit two and one below it.
int gaugeTag(int slot) { return 3 + 100 * slot; }

std::string familyIcon(int family)
{
    return family == 0 ? std::string("images/icon/status/family_all.png")
                       : iconpictures::format("images/icon/status/family_%d.png", family);
}

} // namespace

CCBScenePartsPartyPanel::~CCBScenePartsPartyPanel() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBScenePartsPartyPanel::boundMembers()
{
    return {
        boundMember("_ccbThumbnails", _ccbThumbnails),
        boundMember("_ccbStatusFrame", _ccbStatusFrame),
        boundMember("_ccbSkillFrame", _ccbSkillFrame),
        boundMember("_ccbSpriteLeft", _ccbSpriteLeft),
        boundMember("_ccbSpriteRight", _ccbSpriteRight),
        boundMember("_ccbLabelPartyNumber", _ccbLabelPartyNumber),
        boundMember("_ccbLevels", _ccbLevels),
        boundMember("_ccbMonsterTypes", _ccbMonsterTypes),
        boundMember("_ScrollView", _ScrollView),
        boundMember("m_ccbScrollBar", m_ccbScrollBar),
        boundMember("_removeButtons", _removeButtons),
        boundMember("_ccbMemberText1", _ccbMemberText1),
        boundMember("_ccbMemberText2", _ccbMemberText2),
        boundMember("_ccbMemberText3", _ccbMemberText3),
        boundMember("_ccbMemberText4", _ccbMemberText4),
        boundMember("_ccbMemberText5", _ccbMemberText5),
        boundMember("_ccbSelectPartySprite", _ccbSelectPartySprite),
        boundMember("_ccbLabelLeaderTokusei", _ccbLabelLeaderTokusei),
        boundMember("_ccbLabelLeaderSetsumei", _ccbLabelLeaderSetsumei),
        boundMember("_ccbLabelLeaderWarning", _ccbLabelLeaderWarning),
        boundMember("_ccbLeaderSkillTypeIcon", _ccbLeaderSkillTypeIcon),
        boundMember("_ccbLeaderTokuseiSprite", _ccbLeaderTokuseiSprite),
        boundMember("_ccbLevelAndType", _ccbLevelAndType),
        boundMember("_ccbLabelPartyAvgLevel", _ccbLabelPartyAvgLevel),
        boundMember("_ccbIconPartyNumber", _ccbIconPartyNumber),
    };
}

bool CCBScenePartsPartyPanel::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                        CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

SEL_CCControlHandler CCBScenePartsPartyPanel::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedRemove:", CCBScenePartsPartyPanel::pressedRemove);
    return CCBSceneHandler::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

CCObject* CCBScenePartsPartyPanel::sceneTarget() const
{
    if (m_tutorialScene) {
        return m_tutorialScene;
    }
    return m_partyScene;
}

void CCBScenePartsPartyPanel::onEnter()
{
    CCNode::onEnter();
    auto* delegate = dynamic_cast<SpriteButtonDelegate*>(sceneTarget());
    if (_ccbSpriteLeft) {
        _ccbSpriteLeft->setDelegate(delegate);
        _ccbSpriteLeft->setTag(kTagLeftArrow);
    }
    if (_ccbSpriteRight) {
        _ccbSpriteRight->setDelegate(delegate);
        _ccbSpriteRight->setTag(kTagRightArrow);
    }
    if (m_tutorialScene) {
        show(_ccbLabelLeaderTokusei, true);
        show(_ccbLabelLeaderWarning, false);
        setRemoveButtonEnabled(false);
    }
}

void CCBScenePartsPartyPanel::onExit() { CCNode::onExit(); }

void CCBScenePartsPartyPanel::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneHandler::completedAnimationSequenceNamed(name);
}

void CCBScenePartsPartyPanel::scrollViewDidScroll(CCScrollView* view)
{
    if (m_scrollBarReady && m_ccbScrollBar) {
        m_ccbScrollBar->scrollViewDidScroll(view);
    }
}

void CCBScenePartsPartyPanel::init(const SavePartyData& party, int partyIndex, CCBSceneParty* scene)
{
    m_partyScene = scene;
    refresh(party, partyIndex);
    show(_ccbIconPartyNumber ? _ccbIconPartyNumber->getChildByTag(partyIndex) : nullptr, true);
}

void CCBScenePartsPartyPanel::init(const SavePartyData& party, int partyIndex, CCBSceneTutorialParty* scene)
{
    m_tutorialScene = scene;
    refresh(party, partyIndex);
    show(_ccbIconPartyNumber ? _ccbIconPartyNumber->getChildByTag(partyIndex) : nullptr, true);
}

void CCBScenePartsPartyPanel::refresh(const SavePartyData& party, int partyIndex)
{
    std::vector<int> shownSkills;
    if (_ScrollView) {
        _ScrollView->initList(2, CCSize(_ScrollView->getViewSize().width * 0.5f, kSkillCellHeight), 0);
        _ScrollView->initListItem();
    }
    for (CCNode* node : {_ccbMonsterTypes, _ccbLevels}) {
        if (node) {
            node->removeAllChildrenWithCleanup(true);
        }
    }

    if (party.leader == -1) {
        setLeaderWarning(true);
    } else {
        showLeaderSkill(party.leader, shownSkills);
    }
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const int inventoryId = party.place(slot);
        if (inventoryId == -1) {
            showEmptySlot(slot, partyIndex);
        } else {
            showMember(slot, inventoryId, partyIndex, shownSkills);
        }
        auto* icon = _ccbThumbnails ? dynamic_cast<CCSpriteButtonBase*>(_ccbThumbnails->getChildByTag(slot)) : nullptr;
        if (icon) {
            icon->setDelegate(dynamic_cast<SpriteButtonDelegate*>(sceneTarget()));
        }
    }

    if (_ScrollView) {
        _ScrollView->initList(2, CCSize(kSkillCellWidth, kSkillCellHeight), 0);
        if (m_ccbScrollBar) {
            m_ccbScrollBar->init(_ScrollView);
            m_ccbScrollBar->setPosition(CCPoint(
                _ScrollView->getPositionX() + _ScrollView->getViewSize().width - kScrollBarInset, _ScrollView->getPositionY()));
            m_scrollBarReady = true;
            m_ccbScrollBar->setVisible(false);
        }
    }
    for (CCSpriteButtonBase* arrow : {_ccbSpriteLeft, _ccbSpriteRight}) {
        if (arrow) {
            arrow->setUserData(userData(partyIndex));
        }
    }
    if (_ccbLevels) {
        _ccbLevels->setPositionY(-2.f);
    }
    if (_ccbMonsterTypes) {
        _ccbMonsterTypes->setPositionY(-3.f);
    }
    if (_ccbLabelPartyAvgLevel) {
        const int average = KvSaveDataManager::sharedSaveDataManager()->computeSupporterLevelMax(&party);
        _ccbLabelPartyAvgLevel->setString(
            DataTextFormat::format(localized("CCBSCENEPARTSPARTYPANEL_27_0"), {int64_t{average}}).c_str());
    }
    stopActionByTag(kFadeShowTag);
    CCAction* later = CCSequence::createWithTwoActions(
        CCDelayTime::create(kFadeShowDelay), CCCallFunc::create(this, callfunc_selector(CCBScenePartsPartyPanel::dispFadeChange)));
    later->setTag(kFadeShowTag);
    runAction(later);
}

void CCBScenePartsPartyPanel::dispFadeChange() { show(_ccbLevelAndType, true); }

void CCBScenePartsPartyPanel::showLeaderSkill(int inventoryId, std::vector<int>& shownSkills)
{
    savemonsterdata leader;
    KvSaveDataManager::sharedSaveDataManager()->getMonsterDataFromInventoryId(inventoryId, &leader);
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    MasterMonsterData kind;
    master->getMonsterData(leader.serialid, &kind);
    setLeaderWarning(false);

    MasterLeaderSkillData skill;
    const bool found = kind.leader_skill != -1 && master->getLeaderSkillData(kind.leader_skill, &skill);
    if (found) {
        const int family = skill.target_select_type;
        const bool known = family >= 0 && family <= 9;
        if (known) {
            iconpictures::setWholePicture(_ccbLeaderSkillTypeIcon, familyIcon(family));
        }
        show(_ccbLeaderSkillTypeIcon, known);
    } else {
        show(_ccbLeaderSkillTypeIcon, false);
    }
    if (_ccbLabelLeaderTokusei) {
        _ccbLabelLeaderTokusei->setString(found ? skill.skill_name.c_str()
                                                : localized("CCBSCENEPARTSPARTYPANEL_321_0").c_str());
        _ccbLabelLeaderTokusei->setColor(ccYELLOW);
        _ccbLabelLeaderTokusei->setPositionX(found ? kLeaderNameX : kNoLeaderSkillX);
    }
    if (_ccbLabelLeaderSetsumei) {
        _ccbLabelLeaderSetsumei->setString(found ? " " : "");
    }
    addSkills(leader.skill, shownSkills);
}

void CCBScenePartsPartyPanel::addSkills(const int skills[4], std::vector<int>& shownSkills)
{
    if (!_ScrollView) {
        return;
    }
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    const std::string font = localized("LANGUAGEFONT_M");
    for (int i = 0; i < 4; ++i) {
        const int id = skills[i];
        if (id <= 0 || std::find(shownSkills.begin(), shownSkills.end(), id) != shownSkills.end()) {
            continue;
        }
        MasterSkillData skill;
        master->getSkillData(id, &skill);
        CCLabelBMFont* label = CCLabelBMFont::create(skill.skill_name.c_str(), font.c_str());
        label->setAnchorPoint(CCPoint(0.f, 0.5f));
        _ScrollView->addListItem(label);
        shownSkills.push_back(id);
    }
}

void CCBScenePartsPartyPanel::replaceThumbnail(int slot, CCNode* icon, int partyIndex)
{
    if (!_ccbThumbnails || !icon) {
        return;
    }
    CCNode* old = _ccbThumbnails->getChildByTag(slot);
    icon->setPosition(old ? old->getPosition() : CCPoint());
    icon->setVisible(true);
    icon->setUserData(userData(partyIndex));
    if (old) {
        old->removeFromParentAndCleanup(true);
    }
    _ccbThumbnails->addChild(icon, 0, slot);
}

void CCBScenePartsPartyPanel::removeGauges(int slot)
{
    if (!_ccbStatusFrame) {
        return;
    }
    for (int tag = gaugeTag(slot) - 2; tag <= gaugeTag(slot); ++tag) {
        _ccbStatusFrame->removeChildByTag(tag, true);
    }
}

void CCBScenePartsPartyPanel::showEmptySlot(int slot, int partyIndex)
{
    if (CCSprite* text = getMemberText(slot)) {
        text->setVisible(true);
        text->setZOrder(kMemberTextZOrder);
    }
    removeGauges(slot);
    CCSpriteMonsterIcon* icon = CCSpriteMonsterIcon::createWithEmptyFile();
    if (icon) {
        icon->setNewEnabled(false);
        icon->setFavoriteEnabled(false);
    }
    replaceThumbnail(slot, icon, partyIndex);
    setRemoveButtonEnabled(slot + 1, false);
}

void CCBScenePartsPartyPanel::showMember(int slot, int inventoryId, int partyIndex, std::vector<int>& shownSkills)
{
    savemonsterdata monster;
    KvSaveDataManager::sharedSaveDataManager()->getMonsterDataFromInventoryId(inventoryId, &monster);
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    MasterMonsterData kind;
    master->getMonsterData(monster.serialid, &kind);

    CCSpriteMonsterIcon* icon = CCSpriteMonsterIcon::createWithInventoryId(inventoryId, false);
    if (icon) {
        icon->setStyle(kIconStyle);
        icon->setNewEnabled(false);
        icon->setFavoriteEnabled(false);
    }
    replaceThumbnail(slot, icon, partyIndex);
    removeGauges(slot);
    CCNode* placed = _ccbThumbnails ? _ccbThumbnails->getChildByTag(slot) : nullptr;
    const float x = placed ? placed->getPositionX() : 0.f;
    if (_ccbStatusFrame) {
        CCSpriteGage* hp = CCSpriteGage::create();
        hp->initHP(monster.max_hp, false, false);
        hp->setPosition(CCPoint(x, kHpGaugeY));
        _ccbStatusFrame->addChild(hp, kGaugeZOrder, gaugeTag(slot) - 2);
        CCSpriteGage* mp = CCSpriteGage::create();
        mp->initMP(monster.max_mp);
        mp->setPosition(CCPoint(x, kMpGaugeY));
        _ccbStatusFrame->addChild(mp, kGaugeZOrder, gaugeTag(slot) - 1);
    }

    if (auto* fade = _ccbLevelAndType ? dynamic_cast<CCBCommonFadeChange*>(_ccbLevelAndType->getChildByTag(slot)) : nullptr) {
        const std::string font = localized("LANGUAGEFONT_S");
        if (monster.lv == KvCommon::getRealMaxLevel(monster)) {
            fade->setTextFirst(localized("CCBSCENEPARTSPARTYPANEL_461_0"), ccYELLOW, CCPoint(0.5f, 0.5f), font.c_str());
        } else {
            char level[32];
            std::snprintf(level, sizeof level, monster.lv < 10 ? "Lv:%3d" : "Lv:%2d", monster.lv);
            fade->setTextFirst(level, ccWHITE, CCPoint(0.5f, 0.5f), font.c_str());
        }
        fade->setImageSecond(master->getMonsterTypeIcon(kind.monster_type));
        fade->setVisible(true);
    }
    addSkills(monster.skill, shownSkills);
    setRemoveButtonEnabled(slot + 1, true);
    show(getMemberText(slot), false);
}

CCSprite* CCBScenePartsPartyPanel::getMemberText(int slot) const
{
    CCSprite* const texts[kSlotCount] = {_ccbMemberText1, _ccbMemberText2, _ccbMemberText3, _ccbMemberText4,
                                         _ccbMemberText5};
    return slot >= 0 && slot < kSlotCount ? texts[slot] : nullptr;
}

void CCBScenePartsPartyPanel::setCallbackFunc(CCObject* target, RemoveCallback callback)
{
    m_removeTarget = target;
    m_removeCallback = callback;
}

void CCBScenePartsPartyPanel::pressedRemove(CCObject* sender, CCControlEvent)
{
    if (m_removeTarget && m_removeCallback) {
        (m_removeTarget->*m_removeCallback)(dynamic_cast<CCControlButton*>(sender));
    }
}

void CCBScenePartsPartyPanel::setRemoveButtonEnabled(bool enabled)
{
    for (int tag = 1; tag <= kSlotCount; ++tag) {
        setRemoveButtonEnabled(tag, enabled);
    }
}

void CCBScenePartsPartyPanel::setRemoveButtonEnabled(int tag, bool enabled)
{
    auto* button = _removeButtons ? dynamic_cast<CCControlButton*>(_removeButtons->getChildByTag(tag)) : nullptr;
    if (button) {
        button->setEnabled(enabled);
    }
}

void CCBScenePartsPartyPanel::setEnabledChangeParty(bool enabled)
{
    for (CCSpriteButtonBase* arrow : {_ccbSpriteLeft, _ccbSpriteRight}) {
        if (arrow) {
            arrow->setTapEnable(enabled);
            arrow->setVisible(enabled);
        }
    }
}

void CCBScenePartsPartyPanel::setLeaderWarning(bool warn)
{
    show(_ccbLabelLeaderWarning, warn);
    for (CCNode* node : {static_cast<CCNode*>(_ccbLeaderSkillTypeIcon), static_cast<CCNode*>(_ccbLabelLeaderTokusei),
                         static_cast<CCNode*>(_ccbLabelLeaderSetsumei), static_cast<CCNode*>(_ccbLeaderTokuseiSprite)}) {
        show(node, !warn);
    }
}

void CCBScenePartsPartyPanel::setFadeDisplay(int slot, bool visible)
{
    show(_ccbLevelAndType ? _ccbLevelAndType->getChildByTag(slot) : nullptr, visible);
}

void CCBScenePartsPartyPanel::addNavigationCursol(int slot)
{
    CCNode* icon = _ccbThumbnails ? _ccbThumbnails->getChildByTag(slot) : nullptr;
    if (!icon) {
        return;
    }
    CCBTutorialNavigateCursor* cursor = CCBTutorialNavigateCursor::readObjFile();
    if (!cursor) {
        return;
    }
    CCPoint place = icon->getPosition() + _ccbThumbnails->getPosition();
    if (_ccbStatusFrame) {
        place = place + _ccbStatusFrame->getPosition();
    }
    cursor->setPosition(place);
    cursor->setCursolFrameSize(CCSize(icon->getContentSize().width + 8.f, icon->getContentSize().height + 8.f));
    addChild(cursor, kCursorZOrder);
}

void CCBScenePartsPartyPanel::alternateMessage()
{
    runAction(CCSequence::createWithTwoActions(
        CCDelayTime::create(0.1f), CCCallFunc::create(this, callfunc_selector(CCBScenePartsPartyPanel::alternateToLevels))));
}

void CCBScenePartsPartyPanel::fadeStep(CCNode* out, CCNode* in)
{
    if (!out || !in) {
        return;
    }
    out->runAction(CCSequence::create(CCFadeOut::create(0.2f), CCDelayTime::create(0.2f), CCHide::create(), nullptr));
    in->setVisible(true);
    in->runAction(CCSequence::createWithTwoActions(CCDelayTime::create(0.1f), CCFadeIn::create(0.4f)));
}

void CCBScenePartsPartyPanel::alternateToLevels()
{
    fadeStep(_ccbMonsterTypes, _ccbLevels);
    runAction(CCSequence::createWithTwoActions(
        CCDelayTime::create(1.f), CCCallFunc::create(this, callfunc_selector(CCBScenePartsPartyPanel::alternateToTypes))));
}

void CCBScenePartsPartyPanel::alternateToTypes()
{
    fadeStep(_ccbLevels, _ccbMonsterTypes);
    runAction(CCSequence::createWithTwoActions(
        CCDelayTime::create(1.f), CCCallFunc::create(this, callfunc_selector(CCBScenePartsPartyPanel::alternateToLevels))));
}

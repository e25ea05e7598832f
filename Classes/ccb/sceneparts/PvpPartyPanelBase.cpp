#include "ccb/sceneparts/PvpPartyPanelBase.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "ccb/obj/CCBCommonFadeChange.h"
#include "ccb/obj/CCBPvpPartyEditIcon.h"
#include "ccb/sceneparts/CCBScenePartsMessageText.h"
#include "common/CCLocalizedString.h"
#include "common/KvCommon.h"
#include "data/KvMasterDataManager.h"
#include "data/MasterMonsterData.h"
#include "data/MasterLeaderSkillData.h"
#include "data/savemonsterdata.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/CCSpriteGage.h"
#include "sprite/IconPictures.h"

using namespace engine;

namespace {

constexpr int kGaugeZOrder = 1000;
constexpr float kNoFamilyShift = 15.f;
const char* const kMemberTexts[] = {"_ccbMemberText1", "_ccbMemberText2", "_ccbMemberText3", "_ccbMemberText4",
                                    "_ccbMemberText5"};
const char* const kIcons[] = {"_ccbPartyIcon00", "_ccbPartyIcon01", "_ccbPartyIcon02", "_ccbPartyIcon03",
                              "_ccbPartyIcon04"};

void show(CCNode* node, bool visible)
{
    if (node) {
        node->setVisible(visible);
    }
}

std::string familyIcon(int family)
{
    return family == 0 ? std::string("images/icon/status/family_all.png")
                       : iconpictures::format("images/icon/status/family_%d.png", family);
}

} // namespace

PvpPartyPanelBase::~PvpPartyPanelBase()
{
    releaseBoundMembers(boundMembers());
    CC_SAFE_RELEASE(m_ccbLabelLeaderSkill);
}

BoundMembers PvpPartyPanelBase::boundMembers()
{
    BoundMembers table = {
        boundMember("_ccbThumbnails", _ccbThumbnails),
        boundMember("_ccbStatusFrame", _ccbStatusFrame),
        boundMember("_ccbSkillFrame", _ccbSkillFrame),
        boundMember("_ccbLabelPlayerName", _ccbLabelPlayerName),
        boundMember("_ccbLevels", _ccbLevels),
        boundMember("_ccbLeaderSkillTypeIcon", _ccbLeaderSkillTypeIcon),
    };
    addBoundMembers(table, kMemberTexts, _ccbMemberText);
    addBoundMembers(table, kIcons, _ccbPartyIcon);
    return table;
}

bool PvpPartyPanelBase::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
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

CCBPvpPartyEditIcon* PvpPartyPanelBase::getIcon(int member) const
{
    return member >= 0 && member < kMemberCount ? _ccbPartyIcon[member] : nullptr;
}

void PvpPartyPanelBase::fillIcon(int slot, const savemonsterdata& member, int tactic, SpriteButtonDelegate* delegate,
                                 const int* userData)
{
    CCBPvpPartyEditIcon* icon = getIcon(slot);
    if (!icon) {
        return;
    }
    if (member.serialid == 0) {
        icon->setVisible(false);
        icon->setButtonEnable(false);
        return;
    }
    icon->setMonsterIconFromServerData(member, slot);
    icon->setDelegate(delegate);
    if (userData) {
        icon->setSlotData(*userData);
    }
    icon->setStrategySprite(tactic);
}

void PvpPartyPanelBase::showLeaderSkill(int leaderSkill, bool withDescription, const char* fallbackKey)
{
    MasterLeaderSkillData skill;
    const bool found = KvMasterDataManager::sharedMasterDataManager()->getLeaderSkillData(leaderSkill, &skill);
    if (!m_ccbLabelLeaderSkill) {
        return;
    }
    m_ccbLabelLeaderSkill->close();
    m_ccbLabelLeaderSkill->setPositionX(m_leaderSkillX);
    if (found) {
        const int family = skill.target_select_type;
        if (family >= 0 && family <= 9) {
            show(_ccbLeaderSkillTypeIcon, true);
            iconpictures::setWholePicture(_ccbLeaderSkillTypeIcon, familyIcon(family));
        } else {
            show(_ccbLeaderSkillTypeIcon, false);
            m_ccbLabelLeaderSkill->setPositionX(m_leaderSkillX - kNoFamilyShift);
        }
        m_ccbLabelLeaderSkill->append(skill.skill_name.c_str(), ccYELLOW, kMTFontSizeSS);
        m_ccbLabelLeaderSkill->append("\xE3\x80\x80\xE3\x80\x80", ccWHITE, kMTFontSizeSS);
        if (withDescription) {
            m_ccbLabelLeaderSkill->append(skill.skill_description.c_str(), ccWHITE, kMTFontSizeSS);
        }
    } else {
        show(_ccbLeaderSkillTypeIcon, false);
        m_ccbLabelLeaderSkill->append(CCLocalizedString(fallbackKey, ""), ccYELLOW, kMTFontSizeSS);
    }
    m_ccbLabelLeaderSkill->setVisible(true);
}

ccColor3B PvpPartyPanelBase::levelColour(const savemonsterdata& member)
{
    CCLabelBMFont* scratch = CCLabelBMFont::create("", CCLocalizedString("LANGUAGEFONT_S", ""));
    KvCommon::setLabelColorForLevel(scratch, member.lv, member.serialid, member.step);
    return scratch->getColor();
}

void PvpPartyPanelBase::showLevelAndType(CCNode* fades, int slot, const savemonsterdata& member, int shownLevel,
                                         const ccColor3B& colour, int monsterType)
{
    auto* fade = dynamic_cast<CCBCommonFadeChange*>(fades ? fades->getChildByTag(slot) : nullptr);
    if (!fade) {
        return;
    }
    char text[32];
    std::snprintf(text, sizeof text, member.lv <= 9 ? "Lv:%3d" : "Lv:%2d", shownLevel);
    fade->setTextFirst(text, colour, CCPoint(0.5f, 0.5f), CCLocalizedString("LANGUAGEFONT_S", ""));
    fade->setImageSecond(KvMasterDataManager::sharedMasterDataManager()->getMonsterTypeIcon(monsterType));
    fade->setVisible(true);
}

CCSpriteGage* PvpPartyPanelBase::addGauge(int slot, float x, float y, int which, int value)
{
    const int tag = slot * 100 + which;
    if (!_ccbStatusFrame) {
        return nullptr;
    }
    if (CCNode* kept = _ccbStatusFrame->getChildByTag(tag)) {
        return dynamic_cast<CCSpriteGage*>(kept);
    }
    CCSpriteGage* gauge = CCSpriteGage::create();
    if (which == 1) {
        gauge->initHP(value, false, false);
    } else {
        gauge->initMP(value);
    }
    gauge->setPosition(CCPoint(x, y));
    _ccbStatusFrame->addChild(gauge, slot == 0 ? gauge->getZOrder() : kGaugeZOrder, tag);
    return gauge;
}

bool PvpPartyPanelBase::fillRecordSlot(int slot, const savemonsterdata& member, int tactic,
                                       SpriteButtonDelegate* delegate, const int* userData, CCNode* fades,
                                       int monsterType, const char* fallbackKey)
{
    fillIcon(slot, member, tactic, delegate, userData);
    if (member.serialid == 0) {
        show(_ccbLevels ? _ccbLevels->getChildByTag(slot) : nullptr, false);
        return false;
    }
    if (slot == 0) {
        MasterMonsterData kind;
        KvMasterDataManager::sharedMasterDataManager()->getMonsterData(member.serialid, &kind);
        showLeaderSkill(kind.leader_skill, true, fallbackKey);
    }
    showLevelAndType(fades, slot, member, member.lv, levelColour(member), monsterType);
    return true;
}

void PvpPartyPanelBase::showPlayer(CCLabelBMFont* rankLabel, const std::string& name, int rank)
{
    if (_ccbLabelPlayerName) {
        _ccbLabelPlayerName->setString(name.c_str());
    }
    if (rankLabel) {
        char text[32];
        std::snprintf(text, sizeof text, "Lv: %4d", rank);
        rankLabel->setString(text);
    }
}

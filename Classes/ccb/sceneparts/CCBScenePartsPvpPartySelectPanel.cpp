#include "ccb/sceneparts/CCBScenePartsPvpPartySelectPanel.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "battle/pvp/PvpSetupManager.h"
#include "ccb/obj/CCBPvpPartyEditIcon.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "common/QuorvathCommon.h"
#include "data/KvMasterDataManager.h"
#include "data/MasterMonsterData.h"
#include "data/savemonsterdata.h"
#include "engine/labels/CCLabelBMFont.h"
#include "sprite/CCSpriteButtonBase.h"
#include "sprite/CCSpriteGage.h"

using namespace engine;

const char* const CCBScenePartsPvpPartySelectPanel::kFile =
    "interface/sceneparts/pvp/CCBScenePartsPvpPartySelectPanel.ccbi";

namespace {

const ccColor3B kSynced = {255, 0, 57};
constexpr float kHpGaugeY = -27.f;
constexpr float kMpGaugeY = -44.f;

void show(CCNode* node, bool visible)
{
    if (node) {
        node->setVisible(visible);
    }
}

CCNode* child(CCNode* parent, int tag) { return parent ? parent->getChildByTag(tag) : nullptr; }

void setArrowUsable(CCSpriteButtonBase* arrow, bool usable)
{
    if (arrow) {
        arrow->setVisible(usable);
        arrow->setTapEnable(usable);
        arrow->setLongTouchEnable(usable);
    }
}

} // namespace

CCBScenePartsPvpPartySelectPanel::~CCBScenePartsPvpPartySelectPanel() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBScenePartsPvpPartySelectPanel::boundMembers()
{
    return {
        boundMember("_ccbSpriteLeft", _ccbSpriteLeft),
        boundMember("_ccbSpriteRight", _ccbSpriteRight),
        boundMember("_ccbLabelPlayerLevel", _ccbLabelPlayerLevel),
        boundMember("_ccbIconPartyNumber", _ccbIconPartyNumber),
        boundMember("_ccbLevelAndType", _ccbLevelAndType),
        boundMember("_ccbLabelPartyAvgLevel", _ccbLabelPartyAvgLevel),
    };
}

bool CCBScenePartsPvpPartySelectPanel::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                                 CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return PvpPartyPanelBase::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBScenePartsPvpPartySelectPanel::onEnter()
{
    CCNode::onEnter();
    if (m_delegate) {
        if (_ccbSpriteLeft) {
            _ccbSpriteLeft->setDelegate(m_delegate);
            _ccbSpriteLeft->setTag(kTagLeftArrow);
        }
        if (_ccbSpriteRight) {
            _ccbSpriteRight->setDelegate(m_delegate);
            _ccbSpriteRight->setTag(kTagRightArrow);
        }
    }
    show(_ccbLevels, false);
}

int CCBScenePartsPvpPartySelectPanel::shownLevel(const savemonsterdata& member, bool* synced)
{
    PvpSetupManager* setup = PvpSetupManager::getInstance();
    const int level = setup ? static_cast<int>(setup->getLevelSyncVal()) : 0;
    *synced = setup && setup->isRealTimeBattle() && setup->getLevelSyncFlag() == 2 && level < member.lv;
    return *synced ? level : member.lv;
}

void CCBScenePartsPvpPartySelectPanel::init(SavePvpTeamData* party, int partyIndex, SpriteButtonDelegate* delegate)
{
    m_delegate = delegate;
    const SavePvpTeamData shown = party ? *party : SavePvpTeamData();
    int levels = 0;
    int filled = 0;
    for (int i = 0; i < kMemberCount; ++i) {
        const savemonsterdata& member = shown.members[i];
        fillSlot(i, member, shown.strategy(i), partyIndex);
        if (member.serialid != 0) {
            bool synced = false;
            levels += shownLevel(member, &synced);
            ++filled;
        }
    }
    m_averageLevel = filled ? static_cast<int>(std::ceil(static_cast<double>(levels) / filled)) : 0;
    setAverageLevelText();
}

void CCBScenePartsPvpPartySelectPanel::fillSlot(int slot, const savemonsterdata& member, int tactic, int partyIndex)
{
    fillIcon(slot, member, tactic, m_delegate, &partyIndex);
    if (member.serialid != 0) {
        MasterMonsterData kind;
        KvMasterDataManager::sharedMasterDataManager()->getMonsterData(member.serialid, &kind);
        if (slot == 0) {
            showLeaderSkill(kind.leader_skill, false, "CCBSCENEPARTSPVPPARTYSELECTPANEL_662_0");
        }
        bool synced = false;
        const int level = shownLevel(member, &synced);
        int hp = member.max_hp;
        int mp = member.max_mp;
        if (synced) {
            hp = QuorvathCommon::calcStatusParameter(level, kind.max_level, kind.default_hp, kind.max_hp, kind.grow_hp);
            mp = QuorvathCommon::calcStatusParameter(level, kind.max_level, kind.default_mp, kind.max_mp, kind.grow_mp);
            if (member.step > 0) {
                hp += QuorvathCommon::calcStatusExtraParameter(member.serialid, level, kind.monster_type, 1) +
                      member.hpPlus;
                mp += QuorvathCommon::calcStatusExtraParameter(member.serialid, level, kind.monster_type, 2) +
                      member.mpPlus;
            }
        }
        const float x = _ccbPartyIcon[slot] ? _ccbPartyIcon[slot]->getPositionX() : 0.f;
        setHPGauge_(slot, x, hp);
        setMPGauge_(slot, x, mp);
        showLevelAndType(_ccbLevelAndType, slot, member, level, synced ? kSynced : levelColour(member),
                         kind.monster_type);
    } else {
        show(child(_ccbLevels, slot), false);
    }
    show(child(_ccbIconPartyNumber, partyIndex), true);
    if (partyIndex == 0) {
        setArrowUsable(_ccbSpriteLeft, false);
    }
    if (partyIndex == kMemberCount - 1) {
        setArrowUsable(_ccbSpriteRight, false);
    }
    for (CCSpriteButtonBase* arrow : {_ccbSpriteLeft, _ccbSpriteRight}) {
        if (arrow) {
            arrow->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(partyIndex)));
        }
    }
}

CCSpriteGage* CCBScenePartsPvpPartySelectPanel::setHPGauge_(int slot, float x, int value)
{
    return addGauge(slot, x, kHpGaugeY, 1, value);
}

CCSpriteGage* CCBScenePartsPvpPartySelectPanel::setMPGauge_(int slot, float x, int value)
{
    return addGauge(slot, x, kMpGaugeY, 2, value);
}

void CCBScenePartsPvpPartySelectPanel::setAverageLevelText()
{
    if (_ccbLabelPartyAvgLevel) {
        _ccbLabelPartyAvgLevel->setString(DataTextFormat::format(
            CCLocalizedString("CCBSCENEPARTSPVPPARTYSELECTPANEL_28_0", ""), {int64_t{m_averageLevel}}).c_str());
    }
}

void CCBScenePartsPvpPartySelectPanel::setConfirmMode(bool on)
{
    for (CCSpriteButtonBase* arrow : {_ccbSpriteLeft, _ccbSpriteRight}) {
        if (arrow) {
            arrow->setVisible(!on);
            arrow->setTapEnable(!on);
        }
    }
}

void CCBScenePartsPvpPartySelectPanel::setLeftArrowVisible(bool visible) { show(_ccbSpriteLeft, visible); }

void CCBScenePartsPvpPartySelectPanel::setRightArrowVisible(bool visible) { show(_ccbSpriteRight, visible); }

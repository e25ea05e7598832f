#include "ccb/sceneparts/CCBScenePartsPvpPartyHistoryPanel.h"

#include <cstdio>

#include "battle/pvp/PvpSetupManager.h"
#include "battle/pvpbattledata.h"
#include "ccb/obj/CCBPvpPartyEditIcon.h"
#include "data/KvMasterDataManager.h"
#include "data/MasterMonsterData.h"
#include "data/savemonsterdata.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

CCBScenePartsPvpPartyHistoryPanel::~CCBScenePartsPvpPartyHistoryPanel() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBScenePartsPvpPartyHistoryPanel::boundMembers()
{
    return {
        boundMember("_ccbLabelPlayerRank", _ccbLabelPlayerRank),
        boundMember("_ccbLevelAndTypes", _ccbLevelAndTypes),
        boundMember("_ccb_AttackerFlag", _ccb_AttackerFlag),
        boundMember("_ccb_DefenderFlag", _ccb_DefenderFlag),
    };
}

bool CCBScenePartsPvpPartyHistoryPanel::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                                  CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return PvpPartyPanelBase::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBScenePartsPvpPartyHistoryPanel::init(SavePvpTeamData* party, pvpbattledata::pvpbattleuserinfo* user,
                                             bool attacker, SpriteButtonDelegate* delegate)
{
    const SavePvpTeamData shown = party ? *party : SavePvpTeamData();
    m_party = shown;
    m_player = user ? *user : pvpbattledata::pvpbattleuserinfo();
    m_attacker = attacker;
    showPlayer(_ccbLabelPlayerRank, user ? user->name : "", user ? user->rank : 0);
    // The flags as the scene files draw them: the attacker flag shows for the defending party.
    if (_ccb_AttackerFlag) {
        _ccb_AttackerFlag->setVisible(!attacker);
    }
    if (_ccb_DefenderFlag) {
        _ccb_DefenderFlag->setVisible(attacker);
    }
    PvpSetupManager* setup = PvpSetupManager::getInstance();
    const bool ownParty = setup && attacker == setup->getIsAttackerSide();
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    for (int i = 0; i < kMemberCount; ++i) {
        const savemonsterdata& member = shown.members[i];
        MasterMonsterData kind;
        master->getMonsterData(member.serialid, &kind);
        if (!fillRecordSlot(i, member, shown.strategy(i), delegate, nullptr, _ccbLevelAndTypes, kind.monster_type,
                            "CCBSCENEPARTSPVPPARTYHISTORYPANEL_516_0")) {
            continue;
        }
        if (!ownParty && _ccbPartyIcon[i]) {
            _ccbPartyIcon[i]->setButtonEnable(false);
        }
        if (auto* level = dynamic_cast<CCLabelBMFont*>(_ccbLevels ? _ccbLevels->getChildByTag(i) : nullptr)) {
            char text[32];
            std::snprintf(text, sizeof text, "Lv:%d", member.lv);
            level->setString(text);
        }
    }
}

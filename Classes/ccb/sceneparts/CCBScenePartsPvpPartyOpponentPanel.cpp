#include "ccb/sceneparts/CCBScenePartsPvpPartyOpponentPanel.h"

#include "ccb/obj/CCBPvpPartyEditIcon.h"
#include "data/savemonsterdata.h"
#include "engine/labels/CCLabelBMFont.h"

using namespace engine;

namespace {
constexpr float kHpGaugeY = -30.f;
constexpr float kMpGaugeY = -47.f;
constexpr float kEntryRise = 40.f;
}

CCBScenePartsPvpPartyOpponentPanel::~CCBScenePartsPvpPartyOpponentPanel() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBScenePartsPvpPartyOpponentPanel::boundMembers()
{
    return {
        boundMember("_ccbLabelPlayerRank", _ccbLabelPlayerRank),
        boundMember("_ccbLevelAndType", _ccbLevelAndType),
    };
}

bool CCBScenePartsPvpPartyOpponentPanel::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                                   CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return PvpPartyPanelBase::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBScenePartsPvpPartyOpponentPanel::onEnter()
{
    CCNode::onEnter();
    setPositionY(getPositionY() + kEntryRise);
}

void CCBScenePartsPvpPartyOpponentPanel::init(SavePvpTeamData* party, const char* name, int rank, int partyIndex,
                                              SpriteButtonDelegate* delegate)
{
    const SavePvpTeamData shown = party ? *party : SavePvpTeamData();
    showPlayer(_ccbLabelPlayerRank, name ? name : "", rank);
    for (int i = 0; i < kMemberCount; ++i) {
        const savemonsterdata& member = shown.members[i];
        if (fillRecordSlot(i, member, shown.strategy(i), delegate, &partyIndex, _ccbLevelAndType, member.type,
                           "CCBSCENEPARTSPVPPARTYOPPONENTPANEL_510_0")) {
            const float x = _ccbPartyIcon[i] ? _ccbPartyIcon[i]->getPositionX() : 0.f;
            setHPGauge_(i, x, member.max_hp);
            setMPGauge_(i, x, member.max_mp);
        }
    }
}

CCSpriteGage* CCBScenePartsPvpPartyOpponentPanel::setHPGauge_(int slot, float x, int value)
{
    return addGauge(slot, x, kHpGaugeY, 1, value);
}

CCSpriteGage* CCBScenePartsPvpPartyOpponentPanel::setMPGauge_(int slot, float x, int value)
{
    return addGauge(slot, x, kMpGaugeY, 2, value);
}

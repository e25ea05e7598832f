#include "ccb/obj/CCBGachaDetailObj.h"

#include "engine/labels/CCLabelTTF.h"

using namespace engine;

CCBGachaDetailObj::~CCBGachaDetailObj() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBGachaDetailObj::boundMembers()
{
    return {
        boundMember("m_ccbMonsterIcon", m_monsterIcon),
        boundMember("m_ccbRankIcon", m_rankIcon),
        boundMember("m_ccbName", m_name),
        boundMember("m_ccbSkill", m_skill),
    };
}

bool CCBGachaDetailObj::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

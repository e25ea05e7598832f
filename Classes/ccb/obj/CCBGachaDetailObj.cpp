#include "ccb/obj/CCBGachaDetailObj.h"

#include "engine/labels/CCLabelTTF.h"

using namespace engine;

CCBGachaDetailObj::~CCBGachaDetailObj()
{
    CC_SAFE_RELEASE(m_monsterIcon);
    CC_SAFE_RELEASE(m_rankIcon);
    CC_SAFE_RELEASE(m_name);
    CC_SAFE_RELEASE(m_skill);
}

bool CCBGachaDetailObj::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_SCENE_MEMBER_GLUE(this, "m_ccbMonsterIcon", CCNode, m_monsterIcon);
    CCB_SCENE_MEMBER_GLUE(this, "m_ccbRankIcon", CCNode, m_rankIcon);
    CCB_SCENE_MEMBER_GLUE(this, "m_ccbName", CCLabelTTF, m_name);
    CCB_SCENE_MEMBER_GLUE(this, "m_ccbSkill", CCLabelTTF, m_skill);
    return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

#include "ccb/sceneparts/CCBScenePartsGachaInfoPanel.h"

#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

const char* const CCBScenePartsGachaInfoPanel::kFile = "interface/sceneparts/CCBScenePartsGachaInfoPanel.ccbi";

CCBScenePartsGachaInfoPanel::~CCBScenePartsGachaInfoPanel() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBScenePartsGachaInfoPanel::boundMembers()
{
    BoundMembers table = {
        boundMember("m_ccbMaxHp", m_ccbMaxHp),
        boundMember("m_ccbMaxAtk", m_ccbMaxAtk),
        boundMember("m_ccbMaxHeal", m_ccbMaxHeal),
        boundMember("m_ccbName", m_ccbName),
        boundMember("m_ccbSkiliName", m_ccbSkiliName),
        boundMember("m_ccbSkillText", m_ccbSkillText),
        boundMember("m_ccbLSkiliName", m_ccbLSkiliName),
        boundMember("m_ccbLSkillText", m_ccbLSkillText),
        boundMember("m_ccbCharacterSprite", m_ccbCharacterSprite),
        boundMember("m_ccbRegionSprite", m_ccbRegionSprite),
    };
    addNumberedMembers(table, "m_ccbStar%02d", m_ccbStar, 0);
    return table;
}

bool CCBScenePartsGachaInfoPanel::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                            CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

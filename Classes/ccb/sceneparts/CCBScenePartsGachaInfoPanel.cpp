#include "ccb/sceneparts/CCBScenePartsGachaInfoPanel.h"

#include <cstring>
#include <string>

#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

const char* const CCBScenePartsGachaInfoPanel::kFile = "interface/sceneparts/CCBScenePartsGachaInfoPanel.ccbi";

#define GACHA_INFO_PANEL_MEMBERS(X)                                                                          \
    X(CCLabelBMFont, m_ccbMaxHp) X(CCLabelBMFont, m_ccbMaxAtk) X(CCLabelBMFont, m_ccbMaxHeal)                 \
    X(CCLabelBMFont, m_ccbName) X(CCLabelBMFont, m_ccbSkiliName) X(CCLabelBMFont, m_ccbSkillText)             \
    X(CCLabelBMFont, m_ccbLSkiliName) X(CCLabelBMFont, m_ccbLSkillText) X(CCSprite, m_ccbCharacterSprite)     \
    X(CCSprite, m_ccbRegionSprite)

CCBScenePartsGachaInfoPanel::~CCBScenePartsGachaInfoPanel()
{
#define RELEASE_MEMBER(TYPE, NAME) CC_SAFE_RELEASE(NAME);
    GACHA_INFO_PANEL_MEMBERS(RELEASE_MEMBER)
#undef RELEASE_MEMBER
    for (CCSprite*& star : m_ccbStar) {
        CC_SAFE_RELEASE(star);
    }
}

bool CCBScenePartsGachaInfoPanel::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                            CCNode* pNode)
{
#define BIND_MEMBER(TYPE, NAME) CCB_SCENE_MEMBER_GLUE(this, #NAME, TYPE, NAME)
    GACHA_INFO_PANEL_MEMBERS(BIND_MEMBER)
#undef BIND_MEMBER
    for (int i = 0; i < kStarCount; ++i) {
        const std::string name = "m_ccbStar0" + std::to_string(i);
        CCB_SCENE_MEMBER_GLUE(this, name.c_str(), CCSprite, m_ccbStar[i]);
    }
    return false;
}

#include "ccb/sceneparts/CCBScenePartsWorld.h"

#include <cstring>

#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/base/CCArray.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

const ccColor3B CCBScenePartsWorld::kBlack{0, 0, 0};

CCBScenePartsWorld::~CCBScenePartsWorld()
{
    CC_SAFE_RELEASE(m_ccbCenterPoint);
    CC_SAFE_RELEASE(_ccbBg);
}

bool CCBScenePartsWorld::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_SCENE_MEMBER_GLUE(this, "m_ccbCenterPoint", CCNode, m_ccbCenterPoint);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbBg", CCSprite, _ccbBg);
    return false;
}

void CCBScenePartsWorld::setColor(const ccColor3B& color)
{
    m_color = color;
    if (CCArray* children = getChildren()) {
        for (CCObject* child : *children) {
            if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(child)) {
                rgba->setColor(color);
            }
        }
    }
}

void CCBScenePartsWorld::setOpacity(GLubyte opacity)
{
    m_opacity = opacity;
    if (CCArray* children = getChildren()) {
        for (CCObject* child : *children) {
            if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(child)) {
                rgba->setOpacity(opacity);
            }
        }
    }
}

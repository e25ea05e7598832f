#include "ccb/sceneparts/CCBScenePartsWorld.h"

#include <cstring>

#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/base/CCArray.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

const ccColor3B CCBScenePartsWorld::kBlack{0, 0, 0};

CCBScenePartsWorld::~CCBScenePartsWorld() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBScenePartsWorld::boundMembers()
{
    return {
        boundMember("m_ccbCenterPoint", m_ccbCenterPoint),
        boundMember("_ccbBg", _ccbBg),
    };
}

bool CCBScenePartsWorld::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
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

#pragma once
// A row of the gacha odds and detail lists: binds the label "m_ccbName" and, where the file
// has one, "m_ccbPer"; the list writes them directly.

#include <cstring>

#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/core/CCNode.h"
#include "engine/labels/CCLabelTTF.h"

class GachaRowObj : public engine::CCNode, public CCBSceneHandler {
public:
    ~GachaRowObj() override { releaseBoundMembers(boundMembers()); }
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override
    {
        CCB_MEMBER_TABLE_GLUE(this, boundMembers());
        return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
    }

    engine::CCLabelTTF* m_ccbName = nullptr;  // retained
    engine::CCLabelTTF* m_ccbPer = nullptr;   // retained

private:
    BoundMembers boundMembers()
    {
        return {
            boundMember("m_ccbName", m_ccbName),
            boundMember("m_ccbPer", m_ccbPer),
        };
    }
};

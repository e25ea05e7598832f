#include "ccb/sceneparts/CCBScenePartsResistance.h"

#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

const char* const CCBScenePartsResistance::kFile = "interface/sceneparts/CCBScenePartsResistance.ccbi";

CCBScenePartsResistance::~CCBScenePartsResistance() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBScenePartsResistance::boundMembers()
{
    return {
        boundMember("_ccbBoardResistance", _ccbBoardResistance),
        boundMember("_ccbLabelTitle", _ccbLabelTitle),
    };
}

bool CCBScenePartsResistance::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                        CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBScenePartsListButton::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBScenePartsResistance::setTitle(const char* title)
{
    if (_ccbLabelTitle) {
        _ccbLabelTitle->setString(title ? title : "");
    }
}

void CCBScenePartsResistance::setResistance(const std::vector<std::string>& texts)
{
    if (!_ccbBoardResistance) {
        return;
    }
    for (int tag = 0; tag < kLabelCount; ++tag) {
        if (CCNode* label = _ccbBoardResistance->getChildByTag(tag)) {
            label->setVisible(false);
        }
    }
    for (int tag = 0; tag < kLabelCount && tag < static_cast<int>(texts.size()); ++tag) {
        auto* label = dynamic_cast<CCLabelBMFont*>(_ccbBoardResistance->getChildByTag(tag));
        if (label) {
            label->setString(texts[tag].c_str());
            label->setVisible(true);
        }
    }
}

#include "ccb/sceneparts/CCBScenePartsResistance.h"

#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

const char* const CCBScenePartsResistance::kFile = "interface/sceneparts/CCBScenePartsResistance.ccbi";

CCBScenePartsResistance::~CCBScenePartsResistance()
{
    CC_SAFE_RELEASE(_ccbBoardResistance);
    CC_SAFE_RELEASE(_ccbLabelTitle);
}

bool CCBScenePartsResistance::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                        CCNode* pNode)
{
    CCB_SCENE_MEMBER_GLUE(this, "_ccbBoardResistance", CCSprite, _ccbBoardResistance);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbLabelTitle", CCLabelBMFont, _ccbLabelTitle);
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

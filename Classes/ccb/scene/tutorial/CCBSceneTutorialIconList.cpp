#include "ccb/scene/tutorial/CCBSceneTutorialIconList.h"

#include "ccb/scene/BoxSceneSteps.h"
#include "common/CriManager.h"
#include "engine/extensions/CCControl.h"

using namespace engine;

CCBSceneTutorialIconList::~CCBSceneTutorialIconList() { CC_SAFE_RELEASE(_ccbSortButton); }

bool CCBSceneTutorialIconList::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                         CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_SCENE_MEMBER_GLUE(this, "_ccbSortButton", CCNode, _ccbSortButton);
    return false;
}

void CCBSceneTutorialIconList::onEnter()
{
    CCBSceneLayer::onEnter();
    if (!CriManager::sharedCriManager()->playingBGM()) {
        CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.f);
    }
}

void CCBSceneTutorialIconList::setTouchEnabled(bool enabled)
{
    CCBSceneLayer::setTouchEnabled(enabled);
    if (auto* button = dynamic_cast<CCControl*>(_ccbSortButton)) {
        button->setTouchEnabled(enabled);
    }
}

void CCBSceneTutorialIconList::pressedBack(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    playSE("se_00003");
    backScene();
}

int CCBSceneTutorialIconList::sortTargetOfButton(const std::string& name) { return box_scene::sortTargetOfButton(name); }

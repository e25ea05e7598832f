#include "ccb/scene/PartyPickerScene.h"

#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsPartySelectList.h"
#include "engine/base/CCDictionary.h"
#include "engine/ccb/CCBAnimationManager.h"
#include "engine/labels/CCLabelBMFont.h"

using namespace engine;

PartyPickerScene::~PartyPickerScene() { releaseBoundMembers(pickerSlots()); }

BoundMembers PartyPickerScene::pickerSlots()
{
    BoundMembers slots = listPartSlots();
    slots.push_back(boundMember("_ccbScrollView", _ccbScrollView));
    slots.push_back(boundMember("_ccbScenePartsPopStatus", _ccbScenePartsPopStatus));
    slots.push_back(boundMember("_ccbLabelHaveCnt", _ccbLabelHaveCnt));
    return slots;
}

SEL_CCControlHandler PartyPickerScene::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedSort:", PartyPickerScene::pressedSort);
    return CCBSceneIconList::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

CCNode* PartyPickerScene::getScrollView() { return _ccbScrollView; }

void PartyPickerScene::runPopTimeline(const char* name)
{
    if (_ccbScenePartsPopStatus) {
        _ccbScenePartsPopStatus->playPopTimeline(name);
    }
}

void PartyPickerScene::pressedButtonBottom(CCObject*, CCControlEvent)
{
    playSE("se_00003");
    runPopTimeline("ScenePopOut");
}

void PartyPickerScene::pressedCaptionBack(CCObject* sender) { pressedBack(sender, 0); }



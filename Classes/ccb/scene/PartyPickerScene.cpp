#include "ccb/scene/PartyPickerScene.h"

#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsPartySelectList.h"
#include "engine/base/CCDictionary.h"
#include "engine/ccb/CCBAnimationManager.h"
#include "engine/labels/CCLabelBMFont.h"

using namespace engine;

PartyPickerScene::~PartyPickerScene()
{
    CC_SAFE_RELEASE(m_statusParameter);
    releaseMemberSlots(pickerSlots());
}

std::vector<PopMemberSlot> PartyPickerScene::pickerSlots()
{
    return {popMember("_ccbScrollView", _ccbScrollView), popMember("_ccbScenePartsPopStatus", _ccbScenePartsPopStatus),
            popMember("_ccbLabelHaveCnt", _ccbLabelHaveCnt), popMember("m_ccbScrollBar", m_ccbScrollBar),
            popMember("_ccbCaption", _ccbCaption)};
}

SEL_CCControlHandler PartyPickerScene::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedSort:", PartyPickerScene::pressedSort);
    return CCBSceneIconList::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

CCNode* PartyPickerScene::getScrollView() { return _ccbScrollView; }

void PartyPickerScene::scrollViewDidScroll(CCScrollView* view)
{
    if (m_scrollBarReady && m_ccbScrollBar) {
        m_ccbScrollBar->scrollViewDidScroll(view);
    }
}

void PartyPickerScene::runPopTimeline(const char* name)
{
    if (auto* manager = _ccbScenePartsPopStatus
                            ? dynamic_cast<CCBAnimationManager*>(_ccbScenePartsPopStatus->getUserObject())
                            : nullptr) {
        manager->runAnimationsForSequenceNamed(name);
    }
}

void PartyPickerScene::pressedButtonBottom(CCObject*, CCControlEvent)
{
    playSE("se_00003");
    runPopTimeline("ScenePopOut");
}

void PartyPickerScene::pressedCaptionBack(CCObject* sender) { pressedBack(sender, 0); }

void PartyPickerScene::pressedCaptionSort(CCObject* sender) { pressedSort(sender, 0); }

void PartyPickerScene::completeDialogClose(CCObject* dialog)
{
    CCBSceneIconList::completeDialogClose(dialog);
    if (_ccbCaption) {
        _ccbCaption->setEnabled(true);
    }
}

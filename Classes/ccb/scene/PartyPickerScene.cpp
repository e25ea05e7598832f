#include "ccb/scene/PartyPickerScene.h"

#include <vector>

#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsPartySelectList.h"
#include "ccb/sceneparts/PopStatusPart.h"
#include "engine/base/CCDictionary.h"
#include "engine/ccb/CCBAnimationManager.h"
#include "engine/labels/CCLabelBMFont.h"

using namespace engine;

namespace {

std::vector<PopMemberSlot> pickerSlots(CCBScenePartsPartySelectList*& list, CCBScenePartsPopCompStatus*& pop,
                                       CCLabelBMFont*& count, CCBScrollbarObj*& bar, CCBScenePartsCaption*& caption)
{
    return {popMember("_ccbScrollView", list), popMember("_ccbScenePartsPopStatus", pop),
            popMember("_ccbLabelHaveCnt", count), popMember("m_ccbScrollBar", bar),
            popMember("_ccbCaption", caption)};
}

} // namespace

PartyPickerScene::~PartyPickerScene()
{
    CC_SAFE_RELEASE(m_statusParameter);
    releaseMemberSlots(pickerSlots(_ccbScrollView, _ccbScenePartsPopStatus, _ccbLabelHaveCnt, m_ccbScrollBar,
                                   _ccbCaption));
}

int PartyPickerScene::bindPickerMember(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    if (pTarget != this) {
        return -1;
    }
    return bindMemberSlot(
        pickerSlots(_ccbScrollView, _ccbScenePartsPopStatus, _ccbLabelHaveCnt, m_ccbScrollBar, _ccbCaption),
        pMemberVariableName, pNode);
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

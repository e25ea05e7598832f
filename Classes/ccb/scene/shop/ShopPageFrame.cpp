#include "ccb/scene/shop/ShopPageFrame.h"

#include <string>

#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/shop/ShopSceneFlow.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "common/CCLocalizedString.h"
#include "engine/core/CCDirector.h"

using namespace engine;

namespace {

constexpr int kShopPageFrameFooterTab = 3;

} // namespace

template <class Layer>
ShopPageFrame<Layer>::~ShopPageFrame()
{
    releaseBoundMembers(boundMembers());
}

template <class Layer>
BoundMembers ShopPageFrame<Layer>::boundMembers()
{
    return {
        boundMember("_ccbCaption", _ccbCaption),
    };
}

template <class Layer>
SEL_CCControlHandler ShopPageFrame<Layer>::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", ShopPageFrame::pressedBack);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

template <class Layer>
bool ShopPageFrame<Layer>::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                     CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

template <class Layer>
void ShopPageFrame<Layer>::enterFrame(const char* marquee, const char* captionKey, int captionIcon)
{
    this->setKeypadEnabled(true);
    this->setAnimationManager(this->getUserObject(), this);
    if (CCBScenePartsFooter* footer = this->_ccbFooter) {
        footer->registerObserver(this, callfuncO_selector(ShopPageFrame::pressedFooterMenu));
        if (marquee) {
            footer->setMarqueeText(marquee);
            footer->setAnimation(kShopPageFrameFooterTab);
        }
    }
    if (_ccbCaption) {
        _ccbCaption->setCallbackFunc(this, menu_selector(ShopPageFrame::pressedCaptionBack), nullptr, nullptr);
        _ccbCaption->setCaptionText(CCLocalizedString(captionKey, ""));
        _ccbCaption->setBackVisible(true);
        _ccbCaption->setBackEnabled(true);
        _ccbCaption->setSortVisible(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCaptionIcon(captionIcon);
    }
}

template <class Layer>
void ShopPageFrame<Layer>::onExit()
{
    if (this->_ccbFooter) {
        this->_ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

// ---- Dialogs ----

template <class Layer>
DialogObj* ShopPageFrame<Layer>::newPageDialog(DialogObj*& slot, bool atCentre)
{
    this->dropDialog(slot);
    slot = DialogObj::dialogWithFrameNode(this, 1, kDialogAnimeSlideFromRight);
    slot->retain();
    slot->setDelegate(this);
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    slot->setPosition(atCentre ? CCPoint(win.width / 2, win.height / 2) : CCPoint(160.f, 240.f));
    return slot;
}

template <class Layer>
void ShopPageFrame<Layer>::showPageDialog(DialogObj* dialog)
{
    this->addChild(dialog, kDialogZ);
    dialog->open();
}

// ---- Leaving ----

template <class Layer>
void ShopPageFrame<Layer>::setSceneOut(const char* file)
{
    if (m_leaving || !file) {
        return;
    }
    m_leaving = true;
    this->setTouchEnabled(false);
    this->m_nextSceneName = file;
    if (this->_ccbFooter) {
        this->_ccbFooter->setMenuItemEnabled(false);
    }
    this->dropDialog(this->m_sceneDialog);
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
    this->runTimeline(shopflow::outTimeline(file, m_home));
}

template <class Layer>
void ShopPageFrame<Layer>::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (!shopflow::openAfterOut(timeline, this->m_nextSceneName) &&
        (timeline == "SceneIn" || timeline == "SceneInShop") && this->_ccbFooter) {
        this->_ccbFooter->setMenuItemEnabled(true);
    }
}

template <class Layer>
void ShopPageFrame<Layer>::pressedCaptionBack(CCObject* sender)
{
    pressedBack(sender, CCControlEventTouchUpInside);
}

template <class Layer>
void ShopPageFrame<Layer>::pressedBack(CCObject*, CCControlEvent)
{
    if (holdsLeaving()) {
        return;
    }
    this->playSE("se_00003");
    this->setKeypadEnabled(false);
    setSceneOut(m_home);
}

template <class Layer>
void ShopPageFrame<Layer>::keyBackClicked()
{
    pressedBack(nullptr, CCControlEventTouchUpInside);
}

template <class Layer>
void ShopPageFrame<Layer>::pressedFooterMenu(CCObject* target)
{
    if (!target || holdsLeaving()) {
        return;
    }
    // The footer posts the file name as a plain character string.
    setSceneOut(reinterpret_cast<const char*>(target));
}

template class ShopPageFrame<CCBSceneLayer>;
template class ShopPageFrame<CCBScenePaymentLayer>;

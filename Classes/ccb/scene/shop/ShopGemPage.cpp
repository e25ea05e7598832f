#include "ccb/scene/shop/ShopGemPage.h"

#include <string>

#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/ConnectStatus.h"
#include "ccb/scene/shop/ShopSceneFlow.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "common/CCLocalizedString.h"
#include "engine/core/CCDirector.h"

using namespace engine;

namespace {

const char* const kStrongButton = "interface/dialog/CCBDialogBtnStrongObj.ccbi";
constexpr int kFooterTab = 3;

} // namespace

const char* const ShopGemPage::kMallScene = "CCBSceneShopMall.ccbi";

ShopGemPage::~ShopGemPage()
{
    CC_SAFE_RELEASE(_ccbCaption);
    CC_SAFE_RELEASE(m_status);
    CC_SAFE_RELEASE(m_shopDialog);
}

SEL_CCControlHandler ShopGemPage::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", ShopGemPage::pressedBack);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

bool ShopGemPage::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_SCENE_MEMBER_GLUE(this, "_ccbCaption", CCBScenePartsCaption, _ccbCaption);
    return false;
}

void ShopGemPage::enterPage(const Page& page)
{
    setKeypadEnabled(true);
    if (!m_status) {
        m_status = ConnectStatus::create();
        m_status->retain();
    }
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(ShopGemPage::pressedFooterMenu));
        _ccbFooter->setMarqueeText(page.marquee);
        _ccbFooter->setAnimation(kFooterTab);
    }
    if (_ccbCaption) {
        _ccbCaption->setCallbackFunc(this, menu_selector(ShopGemPage::pressedCaptionBack), nullptr, nullptr);
        _ccbCaption->setCaptionText(CCLocalizedString(page.caption, ""));
        _ccbCaption->setBackVisible(true);
        _ccbCaption->setBackEnabled(true);
        _ccbCaption->setSortVisible(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCaptionIcon(page.captionIcon);
        _ccbCaption->setGuideText(page.guide);
        _ccbCaption->setGuideVisible(true);
    }
}

void ShopGemPage::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

// ---- Dialogs ----

DialogObj* ShopGemPage::newPageDialog(DialogObj*& slot, bool atCentre)
{
    dropDialog(slot);
    slot = DialogObj::dialogWithFrameNode(this, 1, kDialogAnimeSlideFromRight);
    slot->retain();
    slot->setDelegate(this);
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    slot->setPosition(atCentre ? CCPoint(win.width / 2, win.height / 2) : CCPoint(160.f, 240.f));
    return slot;
}

void ShopGemPage::showPageDialog(DialogObj* dialog)
{
    addChild(dialog, kDialogZ);
    dialog->open();
}

void ShopGemPage::showWithOkButton(DialogObj* dialog, const char* buttonName)
{
    DialogCustomBtnSeting buttons[] = {{"OK", buttonName, kStrongButton}};
    dialog->addItemButtonGroupSetings(buttons, 1, "button");
    showPageDialog(dialog);
}

void ShopGemPage::openPaymentErrorDialog()
{
    DialogObj* dialog = newPageDialog(m_shopDialog);
    dialog->addItemString(CCLocalizedString("DIALOGITEMTEXT_69_0", ""), ccWHITE, "info_1");
    showWithOkButton(dialog, "buttonGemPurchaseError");
}

// ---- Leaving ----

void ShopGemPage::setSceneOut(const char* file)
{
    if (m_leaving || !file) {
        return;
    }
    m_leaving = true;
    setTouchEnabled(false);
    m_nextSceneName = file;
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    dropDialog(m_sceneDialog);
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
    if (CCBAnimationManager* timelines = getAnimationManager()) {
        timelines->runAnimationsForSequenceNamed(shopflow::outTimeline(file, kMallScene));
    }
}

void ShopGemPage::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (!shopflow::openAfterOut(timeline, m_nextSceneName) && (timeline == "SceneIn" || timeline == "SceneInShop") &&
        _ccbFooter) {
        _ccbFooter->setMenuItemEnabled(true);
    }
}

void ShopGemPage::pressedCaptionBack(CCObject* sender)
{
    pressedBack(sender, CCControlEventTouchUpInside);
}

void ShopGemPage::pressedBack(CCObject*, CCControlEvent)
{
    if (m_leaving) {
        return;
    }
    playSE("se_00003");
    setKeypadEnabled(false);
    setSceneOut(kMallScene);
}

void ShopGemPage::keyBackClicked() { pressedBack(nullptr, CCControlEventTouchUpInside); }

void ShopGemPage::pressedFooterMenu(CCObject* target)
{
    if (!target || m_leaving) {
        return;
    }
    // The footer posts the file name as a plain character string.
    setSceneOut(reinterpret_cast<const char*>(target));
}

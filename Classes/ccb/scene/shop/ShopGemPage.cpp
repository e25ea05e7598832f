#include "ccb/scene/shop/ShopGemPage.h"

#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scenebase/ConnectStatus.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "common/CCLocalizedString.h"

using namespace engine;


const char* const ShopGemPage::kMallScene = "CCBSceneShopMall.ccbi";

ShopGemPage::~ShopGemPage()
{
    CC_SAFE_RELEASE(m_status);
    CC_SAFE_RELEASE(m_shopDialog);
}

void ShopGemPage::enterPage(const Page& page)
{
    enterFrame(page.marquee, page.caption, page.captionIcon);
    if (!m_status) {
        m_status = ConnectStatus::create();
        m_status->retain();
    }
    if (_ccbCaption) {
        _ccbCaption->setGuideText(page.guide);
        _ccbCaption->setGuideVisible(true);
    }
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

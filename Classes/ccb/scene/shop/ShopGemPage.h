#pragma once
// The frame of the shop's pages paid with gems (the box and map expansions, the stamina
// recovery): the shop page's frame over the payment base, back to the mall, with the request
// status, the guide, the footer's tab and the publisher payment's error dialog.

#include "ccb/scene/shop/ShopPageFrame.h"

class ConnectStatus;

class ShopGemPage : public ShopPageFrame<CCBScenePaymentLayer> {
public:
    ~ShopGemPage() override;

protected:
    // What the pages' entries differ in.
    struct Page {
        const char* marquee;
        const char* caption;
        int captionIcon;
        const char* guide;
    };
    static const char* const kMallScene;

    explicit ShopGemPage(int paymentTag) : ShopPageFrame(kMallScene, paymentTag) {}

    // The frame's entry with the page's marquee, caption and icon, the status and the guide.
    void enterPage(const Page& page);
    // One strong "OK" button of that name, then shown.
    void showWithOkButton(DialogObj* dialog, const char* buttonName);
    // "DIALOGITEMTEXT_69_0" with "buttonGemPurchaseError", in the shop slot.
    void openPaymentErrorDialog() override;

    ConnectStatus* m_status = nullptr;  // retained
    DialogObj* m_shopDialog = nullptr;
};

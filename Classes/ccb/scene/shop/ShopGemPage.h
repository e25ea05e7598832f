#pragma once
// The frame of the shop's pages paid with gems (the box and map expansions, the stamina
// recovery): the caption with its back button, the request status, the footer's tab, the
// publisher payment's error dialog and the one-time way out, back to the mall by default.

#include "ccb/scene/CCBScenePaymentLayer.h"

class CCBScenePartsCaption;
class ConnectStatus;
class DialogObj;

class ShopGemPage : public CCBScenePaymentLayer {
public:
    ~ShopGemPage() override;

    // "pressedBack:".
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    // Binds "_ccbCaption".
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onExit() override;
    // The next file opens after an out timeline; the footer's buttons come back after an in one.
    void completedAnimationSequenceNamed(const char* name) override;

    // Back to the mall once, with the cancel sound.
    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event);
    void keyBackClicked() override;
    void pressedFooterMenu(engine::CCObject* target) override;

protected:
    // What the pages' entries differ in.
    struct Page {
        const char* marquee;
        const char* caption;
        int captionIcon;
        const char* guide;
    };
    static constexpr int kDialogZ = 1073741823;
    static const char* const kMallScene;

    explicit ShopGemPage(int paymentTag) : CCBScenePaymentLayer(paymentTag) {}

    // The keypad, the status, the timelines' delegate, the footer (observer, marquee, shop
    // tab) and the caption (text, back button, icon, guide, in timeline).
    void enterPage(const Page& page);
    // A dialog in the slot (the old one dropped): sliding in, retained, this scene its
    // delegate, at the window's centre or at (160, 240); not yet added.
    DialogObj* newPageDialog(DialogObj*& slot, bool atCentre = true);
    // Adds the dialog above everything and opens it.
    void showPageDialog(DialogObj* dialog);
    // One strong "OK" button of that name, then shown.
    void showWithOkButton(DialogObj* dialog, const char* buttonName);
    // "DIALOGITEMTEXT_69_0" with "buttonGemPurchaseError", in the shop slot.
    void openPaymentErrorDialog() override;
    // Nothing when already leaving or with no file; else touch and the footer go, the scene
    // dialog is dropped and the out timeline plays with the caption's.
    void setSceneOut(const char* file);

    CCBScenePartsCaption* _ccbCaption = nullptr;
    ConnectStatus* m_status = nullptr;  // retained
    DialogObj* m_shopDialog = nullptr;
    bool m_leaving = false;

private:
    void pressedCaptionBack(engine::CCObject* sender);
};

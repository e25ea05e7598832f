#pragma once
// A scene that buys gems through the publisher's payment: it waits in the AndroidPay slot of
// its tag, takes the outcome on the next frame, asks the game server for the new balance and
// copies it into the player's gems. Each paying scene supplies its failure dialog and where
// it goes once the balance is stored. Leaving the scene empties its slot (the scene base's
// cleanup, at the latest the receiver's destructor), so a late outcome is dropped.

#include "ccb/scene/CCBSceneLayer.h"
#include "platform/android/AndroidPay.h"

class CCBScenePaymentLayer : public CCBSceneLayer, public AndroidPay::Receiver {
public:
    // The outcome (AndroidPay::Result): kept, and handled by processPayment on the next frame.
    void callbackFunc(int result) override;
    // Paid: the balance request; failed: the scene's error dialog; other codes are ignored.
    void processPayment(float dt);
    int getLastPaymentResult() const { return m_paymentResult; }
    int getPaymentTag() const { return m_paymentTag; }

protected:
    explicit CCBScenePaymentLayer(int tag) : m_paymentTag(tag) {}

    // Takes the tag's slot and the current tag, then opens the publisher's payment screen.
    void startPublisherPayment();
    // "DIALOGITEMTEXT_69_0" with the button "buttonGemPurchaseError", in the scene's dialog.
    virtual void openPaymentErrorDialog() = 0;
    // The new balance is stored: the scene leaves for its return scene.
    virtual void paymentCompleted() = 0;

private:
    void onBalanceCompleted(engine::CCNode* sender, void* response);

    int m_paymentTag;
    int m_paymentResult = 0;
};

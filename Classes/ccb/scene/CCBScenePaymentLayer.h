#pragma once
// A scene that buys gems through the publisher's payment: it waits in the AndroidPay slot of
// its tag, takes the outcome on the next frame, asks the game server for the new balance and
// copies it into the player's gems. Each paying scene supplies its failure dialog and where
// it goes once the balance is stored. Leaving the scene empties its slot (the scene base's
// cleanup, at the latest the receiver's destructor), so a late outcome is dropped (the publisher
// has credited the game server: the next load brings the gems). No new payment starts while a
// balance is asked, as the scene leaves once it is stored.
//
// Buying gems: Every paying scene derives from `CCBScenePaymentLayer` with its own tag: it waits in
// that `AndroidPay` slot, takes the outcome on the next frame, asks for the balance
// ("alliance/zep_balance/get_zep_balance_android") and stores the gems; leaving empties the slot,
// so a late outcome is dropped. `CCBSceneShop` (tag 4, `Classes/ccb/scene/shop/`) is the shop menu,
// which syncs the balance on publisher builds and opens `CCBSceneGacha`
// (`Classes/ccb/scene/gacha/`, the draw menu over `GachaLayoutDataManager`) after
// "gacha/getgachalayout". The gacha menu's banner opens `CCBSceneGachaInfo` (featured monsters on a
// `CCScrollLayer` with wrap copies); `CCBSceneGachaRareResult` shares the map result's play-now
// road (`CCBSceneGachaFriendResult::preparePlayNow`). The battle's revival purchase keeps its own
// slot-0 flow (`CCBSceneBattle_revival.cpp`), whose outcome codes and timing differ. The draws:
// `CCBSceneGachaRareWarrior` (gems, tag 6) is the base of `CCBSceneGachaCampaign` (tag 14: step
// prices, a remaining count, free-draw kind 3) and `CCBSceneGachaBox` (tag 7: one prize a draw, the
// refill "gacha/box_gacha_reset", `CCBSceneGachaBoxResult` for gold, gems and map keys);
// `CCBSceneGachaFriend` (friend points, free-draw kind 1) stands alone. `GachaDrawParts` holds what
// they share (formatted texts, the countdown, the assets check, the reply's result and free-draw
// state).

#include "ccb/scenebase/CCBSceneLayer.h"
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

    // Takes the tag's slot and the current tag, then opens the publisher's payment screen;
    // nothing while the last payment's balance is asked.
    void startPublisherPayment();
    // "DIALOGITEMTEXT_69_0" with the button "buttonGemPurchaseError", in the scene's dialog.
    virtual void openPaymentErrorDialog() = 0;
    // The new balance is stored: the scene leaves for its return scene.
    virtual void paymentCompleted() = 0;

private:
    void onBalanceCompleted(engine::CCNode* sender, void* response);

    int m_paymentTag;
    int m_paymentResult = 0;
    bool m_balanceAsked = false;
};

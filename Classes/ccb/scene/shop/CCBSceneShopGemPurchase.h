#pragma once
// Store gem purchase: the cap check, "payment_android/start", the store purchase of the
// product, then on success "payment_android/finish" and a save reload; every other store
// outcome becomes its dialog, and a cancel tells the server. Store results arrive through
// callbackFunc and are handled on the next frame; leaving drops the registration.

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "common/MyStoreHandler.h"

class CCBScenePartsCaption;
class ConnectStatus;
class DialogObj;
class PaymentManager;

class CCBSceneShopGemPurchase : public CCBSceneLayer, public MyStoreHandler {
public:
    static constexpr int kGemCap = 10000000;  // paid + free gems with the product's at which none is sold
    // Store results.
    enum StoreResult {
        kResultPurchased = 1,
        kResultCancelled = 3,
        kResultFailed = 4,
        kResultTimeout = 6,
        kResultInterrupted = 8,
    };

    CCBSceneShopGemPurchase() = default;
    ~CCBSceneShopGemPurchase() override;
    CREATE_FUNC(CCBSceneShopGemPurchase);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;

    // Keeps the code; processPayment runs on the next frame.
    void callbackFunc(int result) override;
    void processPayment();

    void pressedDialogButtonName(const std::string& name) override;
    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event);
    void keyBackClicked() override;
    void pressedFooterMenu(engine::CCObject* target) override;

    void setSeneOut(const char* file);

    // What tests read.
    ConnectStatus* getPurchaseStatus() const { return m_status; }
    DialogObj* getPurchaseDialog() const { return m_purchaseDialog; }
    PaymentManager* getPaymentManager() const { return m_payment; }

private:
    // A store purchase waits to be finished: the store holds its notification.
    bool transactionPending();
    void processPaymentOnFrame(float dt);
    void markBusy();
    void sendStart();
    void sendCancel();
    void sendFinish();
    void onStartCompleted(engine::CCNode* sender, void* response);
    void onCancelCompleted(engine::CCNode* sender, void* response);
    void onFinishCompleted(engine::CCNode* sender, void* response);
    void onLoadCompleted(engine::CCNode* sender, void* response);
    // Closes the connection indicator; true (busy cleared, error kept) when the reply failed.
    bool failedReply(KvHttpResponseData* reply);
    void createGemPurchaseDialog(const std::string& text, const char* buttonName);
    void closePurchaseDialog();
    void leaveWithError(const char* file);
    void pressedCaptionBack(engine::CCObject* sender);

    BoundMembers boundMembers();

    CCBScenePartsCaption* _ccbCaption = nullptr;
    PaymentManager* m_payment = nullptr;  // retained
    ConnectStatus* m_status = nullptr;    // retained
    int m_storeResult = 0;
    DialogObj* m_purchaseDialog = nullptr;
    bool m_leaving = false;
};

CCB_DECLARE_LOADER(CCBSceneShopGemPurchaseLoader, CCBSceneShopGemPurchase, engine::CCLayerLoader);

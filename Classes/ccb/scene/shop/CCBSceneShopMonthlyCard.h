#pragma once
// Monthly card: opens straight into a confirmation naming the card's amount and returns to the
// shop. Confirming only marks the scene busy; no purchase is started from here.

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"

class CCBScenePartsCaption;
class ConnectStatus;
class DialogObj;

class CCBSceneShopMonthlyCard : public CCBSceneLayer {
public:
    CCBSceneShopMonthlyCard() = default;
    ~CCBSceneShopMonthlyCard() override;
    CREATE_FUNC(CCBSceneShopMonthlyCard);

    static constexpr int kCardAmount = 100;

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;
    void keyBackClicked() override;
    void pressedFooterMenu(engine::CCObject* target) override;

    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event = 0);
    void pressedCaptionBack(engine::CCObject* sender) { pressedBack(sender); }
    // Stores a payment outcome and handles it on the next frame.
    void callbackFunc(int outcome);
    void processPayment();

    ConnectStatus* getConnectStatus() const { return m_status; }
    DialogObj* getDialog() const { return m_dialog; }

private:
    void processPaymentStep(float);
    // A centred dialog replacing the open one, then its adding and opening.
    void newDialog();
    void showDialog();
    void createConfirmDialog();
    void createMonthlyCardDialog(const char* text, const char* buttonName);
    void setSceneOut(const char* file);

    BoundMembers boundMembers();

    CCBScenePartsCaption* _ccbCaption = nullptr;  // member, retained
    DialogObj* m_dialog = nullptr;                // retained
    ConnectStatus* m_status = nullptr;            // retained
    int m_paymentOutcome = 0;
    bool m_leaving = false;
};

CCB_DECLARE_LOADER(CCBSceneShopMonthlyCardLoader, CCBSceneShopMonthlyCard, engine::CCLayerLoader);

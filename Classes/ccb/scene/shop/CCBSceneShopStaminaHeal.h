#pragma once
// Stamina recovery for gems: a confirmation, "update/stamina_heal", stamina back to its
// maximum and the price taken locally, free gems first. Short gems run the publisher payment
// under tag 10 and come back to the mall.

#include <string>

#include "ccb/scene/CCBScenePaymentLayer.h"

class CCBScenePartsCaption;
class ConnectStatus;
class DialogObj;

class CCBSceneShopStaminaHeal : public CCBScenePaymentLayer {
public:
    static constexpr int kPriceId = 1;
    static constexpr int kLeastMaximum = 5;  // a maximum at or below it has nothing to recover

    CCBSceneShopStaminaHeal() : CCBScenePaymentLayer(AndroidPay::kTagShopStaminaHeal) {}
    ~CCBSceneShopStaminaHeal() override;
    CREATE_FUNC(CCBSceneShopStaminaHeal);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void setTouchEnabled(bool enabled) override;

    void pressedDialogButtonName(const std::string& name) override;
    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event);
    void keyBackClicked() override;
    void pressedFooterMenu(engine::CCObject* target) override;

    // What tests read.
    DialogObj* getSceneDialog() const { return m_sceneDialog; }

protected:
    void openPaymentErrorDialog() override;
    void paymentCompleted() override;

private:
    int price() const;
    void openConfirmDialog();
    void openMessageDialog(const char* text, const char* buttonName);
    void pressedConfirm();
    void onHealCompleted(engine::CCNode* sender, void* response);
    void setSceneOut(const char* file);
    void pressedCaptionBack(engine::CCObject* sender);

    CCBScenePartsCaption* _ccbCaption = nullptr;
    ConnectStatus* m_status = nullptr;  // retained
    DialogObj* m_shopDialog = nullptr;
    bool m_leaving = false;
};

CCB_DECLARE_LOADER(CCBSceneShopStaminaHealLoader, CCBSceneShopStaminaHeal, engine::CCLayerLoader);

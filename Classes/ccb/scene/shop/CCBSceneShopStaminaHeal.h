#pragma once
// Stamina recovery for gems: a confirmation, "update/stamina_heal", stamina back to its
// maximum and the price taken locally, free gems first. Short gems run the publisher payment
// under tag 10 and come back to the mall.

#include <string>

#include "ccb/scene/shop/ShopGemPage.h"

class DialogObj;

class CCBSceneShopStaminaHeal : public ShopGemPage {
public:
    static constexpr int kPriceId = 1;
    static constexpr int kLeastMaximum = 5;  // a maximum at or below it has nothing to recover

    CCBSceneShopStaminaHeal() : ShopGemPage(AndroidPay::kTagShopStaminaHeal) {}
    CREATE_FUNC(CCBSceneShopStaminaHeal);

    void onEnter() override;
    void setTouchEnabled(bool enabled) override;
    void pressedDialogButtonName(const std::string& name) override;

    // What tests read.
    DialogObj* getSceneDialog() const { return m_sceneDialog; }

protected:
    void paymentCompleted() override;

private:
    int price() const;
    void openConfirmDialog();
    void openMessageDialog(const char* text, const char* buttonName);
    void pressedConfirm();
    void onHealCompleted(engine::CCNode* sender, void* response);
};

CCB_DECLARE_LOADER(CCBSceneShopStaminaHealLoader, CCBSceneShopStaminaHeal, engine::CCLayerLoader);

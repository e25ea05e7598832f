#pragma once
// Capacity expansion of the monster box: a confirmation dialog, "box/box_extend" paid with
// gems, five more places and the price taken locally, free gems first. Short gems run the
// publisher payment under tag 9 and come back to the mall. The map expansion is the same
// scene over the magic-map box.

#include <string>

#include "ccb/scene/shop/ShopGemPage.h"

class DialogObj;
struct SavePlayerData;

class CCBSceneShopExpansionBox : public ShopGemPage {
public:
    // What the box and the map expansion differ in.
    struct Variant {
        int paymentTag;
        int priceId;
        const char* request;
        const char* marquee;
        const char* caption;
        int captionIcon;
        const char* guide;
        const char* title;
        const char* priceText;
        const char* okTitle;
        const char* fullText;
        bool fullAtCentre;
        const char* successText;
        int (*capacity)(const SavePlayerData&);
        void (*setCapacity)(SavePlayerData&, int);
    };
    static constexpr int kStep = 5;  // places added by one expansion

    CCBSceneShopExpansionBox();
    ~CCBSceneShopExpansionBox() override;
    CREATE_FUNC(CCBSceneShopExpansionBox);

    void onEnter() override;
    void pressedDialogButtonName(const std::string& name) override;

    // What tests read.
    DialogObj* getExpansionDialog() const { return m_expansionDialog; }
    DialogObj* getSceneDialog() const { return m_sceneDialog; }
    DialogObj* getShopDialog() const { return m_shopDialog; }
    ConnectStatus* getExpansionStatus() const { return m_status; }

protected:
    explicit CCBSceneShopExpansionBox(const Variant& variant);
    void paymentCompleted() override;

private:
    int price() const;
    void openExpansionDialog();
    void openFullDialog();
    void openNotEnoughDialog();
    void pressedExpansionOk();
    void onExpansionCompleted(engine::CCNode* sender, void* response);
    void setInputEnabled(bool enabled);

    const Variant& m_variant;
    DialogObj* m_expansionDialog = nullptr;  // made once, retained
    int m_capacity = 0;
    int m_totalGems = 0;
};

CCB_DECLARE_LOADER(CCBSceneShopExpansionBoxLoader, CCBSceneShopExpansionBox, engine::CCLayerLoader);

#pragma once
// Shop mall: one button per gem-priced service of the master data, placed two per row; the
// button's position picks the scene it opens (stamina recovery, box or map expansion).

#include <string>

#include "ccb/scene/shop/ShopPageFrame.h"
#include "ccb/sceneparts/CCBScenePartsButtonShopMallItem.h"

namespace engine {
class CCArray;
}

class CCBSceneShopMall : public ShopPageFrame<CCBSceneLayer>, public CCBSceneShopMallButtonDelegate {
public:
    CCBSceneShopMall();
    ~CCBSceneShopMall() override;
    CREATE_FUNC(CCBSceneShopMall);

    void onEnter() override;
    void pressedBuyItemButton(CCBScenePartsButtonShopMallItem* row) override;

    // The scene a button at that position opens; null for none.
    static const char* sceneOfIndex(int index);
    // What tests read: the item dictionaries in button order.
    engine::CCArray* getItems() const { return m_items; }

private:
    void contentMakeData();
    void createAllItems();

    engine::CCArray* m_items = nullptr;  // retained
};

CCB_DECLARE_LOADER(CCBSceneShopMallLoader, CCBSceneShopMall, engine::CCLayerLoader);

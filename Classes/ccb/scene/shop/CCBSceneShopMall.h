#pragma once
// Shop mall: one button per gem-priced service of the master data, placed two per row; the
// button's position picks the scene it opens (stamina recovery, box or map expansion).

#include <string>

#include "ccb/scene/CCBSceneLayer.h"
#include "ccb/sceneparts/CCBScenePartsButtonShopMallItem.h"

namespace engine {
class CCArray;
}
class CCBScenePartsCaption;

class CCBSceneShopMall : public CCBSceneLayer, public CCBSceneShopMallButtonDelegate {
public:
    CCBSceneShopMall() = default;
    ~CCBSceneShopMall() override;
    CREATE_FUNC(CCBSceneShopMall);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;

    void pressedBuyItemButton(CCBScenePartsButtonShopMallItem* row) override;
    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event);
    void keyBackClicked() override;
    void pressedFooterMenu(engine::CCObject* target) override;

    // The scene a button at that position opens; null for none.
    static const char* sceneOfIndex(int index);
    // What tests read: the item dictionaries in button order.
    engine::CCArray* getItems() const { return m_items; }

private:
    void contentMakeData();
    void createAllItems();
    void setSceneOut(const char* file);
    void pressedCaptionBack(engine::CCObject* sender);

    CCBScenePartsCaption* _ccbCaption = nullptr;
    engine::CCArray* m_items = nullptr;  // retained
    bool m_leaving = false;
};

CCB_DECLARE_LOADER(CCBSceneShopMallLoader, CCBSceneShopMall, engine::CCLayerLoader);

#pragma once
// One gem product row of the gem shop: name, gem count, text, price, picture by index, and a
// grey cover while disabled. Presses go through the list button's visible-window rule.

#include <vector>

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/CCBScenePartsListButton.h"

struct BoundMember;

namespace engine {
class CCControlButton;
class CCLabelBMFont;
class CCLayerColor;
class CCSprite;
}

class CCBScenePartsButtonShopGem : public CCBScenePartsListButton {
public:
    static const char* const kFile;

    CCBScenePartsButtonShopGem() = default;
    ~CCBScenePartsButtonShopGem() override;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsButtonShopGem)

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;

    // "images/layout/shop_icon_NN.png" with NN the index + 1, at least two digits.
    void setThumbnail(int index);
    // The button, and the grey cover shown exactly while disabled.
    void setEnableButton(bool enabled);

    engine::CCControlButton* getButton() const { return m_button; }
    engine::CCLabelBMFont* getProductName() const { return m_name; }
    engine::CCLabelBMFont* getProductPrice() const { return m_price; }
    engine::CCLabelBMFont* getProductText() const { return m_text; }
    engine::CCLabelBMFont* getProductNumber() const { return m_number; }
    engine::CCLabelBMFont* getProductUnit() const { return m_unit; }
    engine::CCSprite* getThumbnail() const { return m_thumbnail; }
    engine::CCLayerColor* getGrayLayer() const { return m_grayLayer; }

private:
    std::vector<BoundMember> boundMembers();

    engine::CCControlButton* m_button = nullptr;
    engine::CCLabelBMFont* m_name = nullptr;
    engine::CCLabelBMFont* m_price = nullptr;
    engine::CCLabelBMFont* m_text = nullptr;
    engine::CCSprite* m_thumbnail = nullptr;
    engine::CCLayerColor* m_grayLayer = nullptr;
    engine::CCLabelBMFont* m_number = nullptr;
    engine::CCLabelBMFont* m_unit = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePartsButtonShopGemLoader, CCBScenePartsButtonShopGem, engine::CCNodeLoader);

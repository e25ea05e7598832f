#pragma once
// Medal exchange confirmation: the chosen reward on the panel of its kind, yes to the
// exchange, no or back to the list.

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "ccb/sceneparts/CCBScenePartsMedalConfirm.h"

namespace engine {
class CCLabelBMFont;
}
class CCBScenePartsCaption;

class CCBSceneShopMedalExchangeConfirm : public CCBSceneLayer, public CCBScenePartsMedalConfirmDelegate {
public:
    static constexpr int kItemTypeMap = 7;

    CCBSceneShopMedalExchangeConfirm() = default;
    ~CCBSceneShopMedalExchangeConfirm() override;
    CREATE_FUNC(CCBSceneShopMedalExchangeConfirm);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;

    void pressedItemButtonYes(engine::CCObject* sender, unsigned int controlEvent) override;
    void pressedItemButtonNo(engine::CCObject* sender, unsigned int controlEvent) override;
    void pressedDialogButtonName(const std::string& name) override;
    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event);
    void keyBackClicked() override;
    void pressedFooterMenu(engine::CCObject* target) override;

    // The panel's y on a window of that height for the item type.
    static int panelY(float windowHeight, int itemType);
    // What tests read.
    CCBScenePartsMedalConfirm* getPanel() const { return m_panel; }

private:
    void showPanel();
    void setSceneOut(const char* file);
    void pressedCaptionBack(engine::CCObject* sender);

    BoundMembers boundMembers();

    engine::CCNode* _ccbButtonNode = nullptr;
    CCBScenePartsCaption* _ccbCaption = nullptr;
    engine::CCLabelBMFont* _ccbLabelHaveCnt = nullptr;
    engine::CCLabelBMFont* _text_PossessNum = nullptr;
    engine::CCNode* _ccbHaveCntNode = nullptr;
    CCBScenePartsMedalConfirm* m_panel = nullptr;  // held by the scene
    bool m_leaving = false;
};

CCB_DECLARE_LOADER(CCBSceneShopMedalExchangeConfirmLoader, CCBSceneShopMedalExchangeConfirm, engine::CCLayerLoader);

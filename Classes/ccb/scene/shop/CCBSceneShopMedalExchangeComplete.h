#pragma once
// Medal exchange completion: "medal/exchange" for the chosen reward, then a save reload; the
// medals go to their item count and the completion panel shows the reward. Input waits for
// both replies.

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "ccb/sceneparts/CCBScenePartsMedalComplete.h"

namespace engine {
class CCLabelBMFont;
}
class CCBScenePartsCaption;

class CCBSceneShopMedalExchangeComplete : public CCBSceneLayer, public CCBScenePartsMedalCompleteDelegate {
public:
    static constexpr int kMedalItemId = 900505;

    CCBSceneShopMedalExchangeComplete() = default;
    ~CCBSceneShopMedalExchangeComplete() override;
    CREATE_FUNC(CCBSceneShopMedalExchangeComplete);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;

    void pressedItemButtonYes(engine::CCObject* sender, unsigned int controlEvent) override;
    void pressedItemButtonNo(engine::CCObject*, unsigned int) override {}
    void pressedDialogButtonName(const std::string& name) override;
    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event);
    void keyBackClicked() override;
    void pressedFooterMenu(engine::CCObject* target) override;

    // What tests read.
    CCBScenePartsMedalComplete* getPanel() const { return m_panel; }
    bool isBusy() const { return m_busy; }

private:
    void onExchangeCompleted(engine::CCNode* sender, void* response);
    void onLoadCompleted(engine::CCNode* sender, void* response);
    void showPanel();
    void setSceneOut(const char* file);
    void pressedCaptionBack(engine::CCObject* sender);

    BoundMembers boundMembers();

    engine::CCNode* _ccbButtonNode = nullptr;
    CCBScenePartsCaption* _ccbCaption = nullptr;
    engine::CCLabelBMFont* _ccbLabelHaveCnt = nullptr;
    engine::CCLabelBMFont* _text_PossessNum = nullptr;
    engine::CCNode* _ccbHaveCntNode = nullptr;
    CCBScenePartsMedalComplete* m_panel = nullptr;  // held by the scene
    bool m_busy = false;
    bool m_leaving = false;
};

CCB_DECLARE_LOADER(CCBSceneShopMedalExchangeCompleteLoader, CCBSceneShopMedalExchangeComplete, engine::CCLayerLoader);

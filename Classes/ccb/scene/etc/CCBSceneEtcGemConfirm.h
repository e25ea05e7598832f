#pragma once
// Gem balance: the paid, free and total gems, asked from the server at entry.

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"

class CCBScenePartsCaption;
namespace engine {
class CCLabelBMFont;
}

class CCBSceneEtcGemConfirm : public CCBSceneLayer {
public:
    static constexpr const char* kFile = "CCBSceneEtcGemConfirm.ccbi";

    CCBSceneEtcGemConfirm() = default;
    ~CCBSceneEtcGemConfirm() override;
    CREATE_FUNC(CCBSceneEtcGemConfirm);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void pressedDialogButtonName(const std::string& name) override;
    void onHttpRequestCompleted(engine::CCNode* sender, void* response) override;
    void pressedBack(engine::CCObject* sender);
    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event);

    // Leaves for the file: at once, or after "SceneOut" ("SceneOutQuest" for the quest scene).
    void setSeneOut(const char* file, bool atOnce);

    engine::CCLabelBMFont* getBuyGem() const { return m_ccbBuyGem; }
    engine::CCLabelBMFont* getPresentGem() const { return m_ccbPresentGem; }
    engine::CCLabelBMFont* getTotalGem() const { return m_ccbTotalGem; }

private:
    BoundMembers boundMembers();

    engine::CCLabelBMFont* m_ccbBuyGem = nullptr;  // bound, retained
    engine::CCLabelBMFont* m_ccbPresentGem = nullptr;
    engine::CCLabelBMFont* m_ccbTotalGem = nullptr;
    CCBScenePartsCaption* _ccbCaption = nullptr;
    std::string m_nextSceneName;
    bool m_leaving = false;
};

CCB_DECLARE_LOADER(CCBSceneEtcGemConfirmLoader, CCBSceneEtcGemConfirm, engine::CCLayerLoader);

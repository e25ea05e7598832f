#pragma once
// Support page: the support FAQ in the browser, or the support form whose ticked details
// follow the contact page's address.

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "ccb/sceneparts/CCBScenePartsListButton.h"

class CCBScenePartsCaption;
class CCBScenePartsPopSupport;

class CCBSceneEtcSupport : public CCBSceneLayer, public CCBScenePartsListButtonDelegate {
public:
    static constexpr const char* kFile = "CCBSceneEtcSupport.ccbi";

    CCBSceneEtcSupport() = default;
    ~CCBSceneEtcSupport() override;
    CREATE_FUNC(CCBSceneEtcSupport);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void completeDialogClose(engine::CCObject* dialog) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void pressedListButton(CCBScenePartsListButton* button) override;
    using CCBScenePartsListButtonDelegate::pressedListButton;
    void pressedOk(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedCancel(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedBack(engine::CCObject* sender);
    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event);

    // The contact page's query of the ticked details ("?fromapp" first; each value
    // percent-encoded, then spaces and points as "_").
    std::string createSupportParameter() const;
    void setSeneOut(const char* file);
    int getSelected() const { return m_selected; }
    CCBScenePartsPopSupport* getPopSupportForm() const { return _ccbPopSupport; }
    engine::CCNode* getMenuGroup() const { return _menuGroup; }

private:
    void createSupportNode();
    void setButtonsEnabled(bool enabled);
    void closeForm();

    BoundMembers boundMembers();

    engine::CCNode* _menuGroup = nullptr;  // bound, retained
    CCBScenePartsCaption* _ccbCaption = nullptr;
    CCBScenePartsPopSupport* _ccbPopSupport = nullptr;
    int m_selected = -1;
    bool m_leaving = false;
    std::string m_nextSceneName;
};

CCB_DECLARE_LOADER(CCBSceneEtcSupportLoader, CCBSceneEtcSupport, engine::CCLayerLoader);

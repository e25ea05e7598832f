#pragma once
// Guest account bind: two choice buttons and the bind request with its result dialogs; a
// bound account reloads through the loading scene. No loader entry builds it and its
// buttons have no action; callbackFunc sends the request.

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "ccb/sceneparts/CCBScenePartsListButton.h"

class CCBScenePartsCaption;
class DialogObj;

class CCBSceneEtcGuestBind : public CCBSceneLayer, public CCBScenePartsListButtonDelegate {
public:
    CCBSceneEtcGuestBind() = default;
    ~CCBSceneEtcGuestBind() override;
    CREATE_FUNC(CCBSceneEtcGuestBind);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void pressedDialogButtonName(const std::string& name) override;
    void onHttpRequestCompleted(engine::CCNode* sender, void* response) override;
    void pressedListButton(CCBScenePartsListButton*) override {}
    using CCBScenePartsListButtonDelegate::pressedListButton;
    void pressedBack(engine::CCObject* sender);
    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event);

    // Posts the bind request.
    void callbackFunc();
    void setSeneOut(const char* file);

    engine::CCNode* getMenuGroup() const { return _menuGroup; }
    DialogObj* getResultDialog() const { return m_resultDialog; }
    const std::string& getNextSceneName() const { return m_nextSceneName; }

private:
    void openResultDialog(const char* text, const char* button);

    BoundMembers boundMembers();

    engine::CCNode* _menuGroup = nullptr;         // bound, retained
    CCBScenePartsCaption* _ccbCaption = nullptr;  // bound, retained
    DialogObj* m_resultDialog = nullptr;          // retained
    std::string m_nextSceneName;
    bool m_leaving = false;
};

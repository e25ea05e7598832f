#pragma once
// Terms agreement and account transfer: the terms in the web view, agree or disagree, and the
// transfer of an account by transfer code and password.

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"

namespace engine {
class CCControlButton;
class CCLayerColor;
} // namespace engine

class CCBSceneAgreement : public CCBSceneLayer {
public:
    // The dialogs' tags.
    enum DialogTag {
        kDialogWarning = 0,
        kDialogChangePhone = 1,
        kDialogChangePhoneEdit = 2,
        kDialogChangePhoneError = 3,
        kDialogChangePhoneFinish = 4,
    };

    CCBSceneAgreement() = default;
    ~CCBSceneAgreement() override;
    CREATE_FUNC(CCBSceneAgreement);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    // The three buttons only.
    void setTouchEnabled(bool enabled) override;
    void keyBackClicked() override;

    void pressedAgreement(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedOK(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedNG(engine::CCObject* sender, engine::CCControlEvent event);

    void openWarningDialog();
    void openChangePhoneDialog();
    void openChangePhoneEditDialog();
    void openChangePhoneErrorDialog();
    void openChangePhoneFinishDialog();

    void editBoxItemReturn(const std::string& text, const std::string& itemId) override;
    void createTransitionPostData(picojson::object& body) const;
    void pressedDialogButtonName(const std::string& name) override;
    void completeDialogClose(engine::CCObject* dialog) override;
    void onHttpRequestCompleted(engine::CCNode* sender, void* response) override;

    DialogObj* getCurrentDialog() const { return m_dialog; }

private:
    // The previous dialog emptied and dropped; a new one at (160, 240) above everything.
    DialogObj* newDialog(int tag);
    void closeDialog();
    bool isDialogShown() const;

    BoundMembers boundMembers();

    engine::CCControlButton* _ccbButtonAgreement = nullptr;
    engine::CCControlButton* _ccbButtonOK = nullptr;
    engine::CCControlButton* _ccbButtonNG = nullptr;
    engine::CCLayerColor* _ccbLayerNGBack = nullptr;
    engine::CCLayerColor* _ccbLayerChangeBack = nullptr;

    DialogObj* m_dialog = nullptr;  // retained
    std::string m_userId;
    std::string m_serialCode;
    std::string m_password;
};

CCB_DECLARE_LOADER(CCBSceneAgreementLoader, CCBSceneAgreement, engine::CCLayerLoader);

#pragma once
// Campaign-code redeem: the code is typed in an edit dialog over the scene and sent with
// "campaign/redeem"; a message dialog shows the granted present or why the code was refused.
// A refusal or a connection error brings the edit dialog back with the code kept.

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"

class CCBScenePartsCaption;
class DialogObj;

class CCBSceneCodeInput : public CCBSceneLayer {
public:
    enum State {
        kStateFresh = 0,
        kStateRetry = 1,
        kStateSent = 2,
        kStateRedeemed = 3,
        kStateRefused = 4,
        kStateReentered = 6,
    };
    static constexpr int kEditDialogTag = 1000;
    static constexpr int kMaxCodeLength = 16;

    CCBSceneCodeInput() = default;
    ~CCBSceneCodeInput() override;
    CREATE_FUNC(CCBSceneCodeInput);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void pressedDialogButtonName(const std::string& name) override;
    void completeDialogClose(engine::CCObject* dialog) override;
    void editBoxItemReturn(const std::string& text, const std::string& itemId) override;

    void pressedBack(engine::CCObject* sender);
    void pressedBackButton(engine::CCObject* sender, engine::CCControlEvent event);
    void setSeneOut(const char* file);
    void onHttpRequestRedeemCompleted(engine::CCNode* sender, void* response);

    // What tests read.
    DialogObj* getEditDialog() const { return m_editDialog; }
    DialogObj* getMessageDialog() const { return m_messageDialog; }
    const std::string& getCode() const { return m_code; }
    int getState() const { return m_state; }
    bool isOkEnabled() const;

private:
    void openEditDialog();
    void closeEditDialog();
    void openMessageDialog(int kind, const std::string& serverMessage);

    BoundMembers boundMembers();

    CCBScenePartsCaption* _ccbCaption = nullptr;  // bound members, retained
    engine::CCNode* _ccbSearchMessageWindow = nullptr;
    DialogObj* m_editDialog = nullptr;     // retained until its close completes
    DialogObj* m_messageDialog = nullptr;  // retained
    std::string m_code;
    std::string m_nextScene;
    int m_state = kStateFresh;
    bool m_leaving = false;
};

CCB_DECLARE_LOADER(CCBSceneCodeInputLoader, CCBSceneCodeInput, engine::CCLayerLoader);

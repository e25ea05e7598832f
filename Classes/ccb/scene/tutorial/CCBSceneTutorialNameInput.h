#pragma once
// Name input and invite code: the first tutorial scene. Everything happens in dialogs; the skip
// button instead walks the tutorial step to its end, one "update/tutorial" per step.

#include <string>

#include "ccb/scene/CCBSceneLayer.h"

class DialogObj;

namespace engine {
class CCControlButton;
}

class CCBSceneTutorialNameInput : public CCBSceneLayer {
public:
    static constexpr int kNameLength = 10;
    static constexpr int kInviteCodeLength = 8;
    static constexpr int kDefaultNameCount = 26;

    CCBSceneTutorialNameInput() = default;
    ~CCBSceneTutorialNameInput() override;
    CREATE_FUNC(CCBSceneTutorialNameInput);

    // The step after the given one in the tutorial chain; -1 for 100 and every value outside it.
    static int getNextTutorial(int step);
    // One of the 26 default names, drawn with the game's generator.
    static std::string defaultName();

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                              const char* pSelectorName) override;
    void onEnter() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;
    void editBoxItemReturn(const std::string& text, const std::string& itemId) override;
    void onHttpRequestCompleted(engine::CCNode* sender, void* response) override;
    void onHttpRequestInviteCompleted(engine::CCNode* sender, void* response);
    void onHttpClientCallback(engine::CCNode* sender, void* response);
    void pressedSkip(engine::CCObject* sender, engine::CCControlEvent event);

    DialogObj* getEditDialog() const { return m_editDialog; }
    DialogObj* getConfirmDialog() const { return m_confirmDialog; }
    DialogObj* getInviteDialog() const { return m_inviteDialog; }
    bool isOkEnabled() const;

    inline static std::string m_userName;    // the name in the box; the intro and home page show it
    inline static std::string m_inviteCode;  // the invite code in the box
    inline static bool m_inviteFinished = false;  // an invite code was redeemed in this run

private:
    void createEditDialog();
    void openConfirmDialog(const std::string& line, bool invite);
    void openInviteResultDialog(bool redeemed);
    void setOkEnabled(bool enabled);
    void sendNameChange(bool tutorialFlag);
    void sendInviteCode();
    // The name was accepted: the player's name and step 10 (from 0 only) in the save data.
    void acceptName();
    void goOn();
    void skipWalk();

    DialogObj* m_editDialog = nullptr;     // retained
    DialogObj* m_confirmDialog = nullptr;  // retained; the name and the invite confirmation
    DialogObj* m_inviteDialog = nullptr;   // retained; invite redeemed or refused
    bool m_namePending = true;
    bool m_inviteEntered = false;
    bool m_boxesActive = true;
    bool m_skip = false;
    std::string m_checkedName;  // the server's proposal after a refused name
    engine::CCControlButton* _ccbShortCutButton = nullptr;  // bound, retained
};

CCB_DECLARE_LOADER(CCBSceneTutorialNameInputLoader, CCBSceneTutorialNameInput, engine::CCLayerLoader);

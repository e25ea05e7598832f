#pragma once
// Classic title scene: the title with publisher login without the login. With a stored user id
// it reports the boot and the tap opens the loading scene; without one the tap opens the boot.

#include "ccb/scene/top/CCBSceneTopLogin.h"

class CCBSceneTop : public CCBSceneTopLogin {
public:
    CCBSceneTop() = default;
    ~CCBSceneTop() override = default;
    CREATE_FUNC(CCBSceneTop);

    // The classic title's own once-per-process cue sheet registration.
    static bool m_initializeSound;

    void onLoadBootDataCompleted(engine::CCNode* sender, void* response) override;
    void pressedLoginButton(engine::CCObject* sender, engine::CCControlEvent event) override;

protected:
    bool& initializeSoundFlag() override { return m_initializeSound; }
    bool answersShellCalls() const override { return false; }
    // Touches are taken from entry on: the prompt shows as the scene file has it.
    bool hidesStartPromptAtEntry() const override { return false; }
    void startEntryRequests() override;
    void retryAfterError() override;
    void checkGoNextScene(float dt) override;
};

CCB_DECLARE_LOADER(CCBSceneTopLoader, CCBSceneTop, engine::CCLayerLoader);

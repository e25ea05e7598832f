#pragma once
// Title scene with publisher login.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneTopLogin : public CCBSceneLayer {
public:
    CCBSceneTopLogin() = default;
    ~CCBSceneTopLogin() override = default;
    CREATE_FUNC(CCBSceneTopLogin);

    // The object the publisher SDK's login results reach: made on first use, never shown.
    static CCBSceneTopLogin* sharedInstance();
    // The login succeeded: on to the boot scene.
    static void GoNextScene();
    // The login failed: the login buttons work again.
    void androidLoginFailed();
    // Keeps the publisher's login token and platform in the stored settings.
    void saveLoginData(const char* token, int platform);
};

CCB_DECLARE_LOADER(CCBSceneTopLoginLoader, CCBSceneTopLogin, engine::CCLayerLoader);

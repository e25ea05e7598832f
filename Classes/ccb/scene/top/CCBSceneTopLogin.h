#pragma once
// Title scene with publisher login: plays the title music, shows the player's id, asks the
// server which server and publisher environment to use, checks the publisher's login token
// and, once it is accepted, waits for the tap that opens the boot scene.

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "engine/extensions/CCScrollView.h"

namespace engine {
class CCControlButton;
class CCLabelBMFont;
class CCSprite;
} // namespace engine

// Build settings: the game's two social pages.
#define SOCIAL_PAGE_URL1 "http://social.torva-game.example.com/page1"
#define SOCIAL_PAGE_URL2 "http://social.torva-game.example.com/page2"

class CCBSceneTopLogin : public CCBSceneLayer, public engine::CCScrollViewDelegate {
public:
    CCBSceneTopLogin() = default;
    ~CCBSceneTopLogin() override;
    CREATE_FUNC(CCBSceneTopLogin);

    // The title scene on screen: set at entry, cleared at exit and clean-up; null otherwise.
    static CCBSceneTopLogin* sharedInstance();
    // The login succeeded: on to the boot scene (no title on screen needed).
    static void GoNextScene();
    // The login failed: the title on screen shows and enables its login buttons again.
    void androidLoginFailed();
    // Keeps the publisher's login token (sealed) and platform in the stored settings; needs
    // no title on screen.
    static void saveLoginData(const char* token, int platform);

    // "ID:" and the id padded to nine characters in groups of three.
    static std::string getUsrIdFormat(const std::string& id);
    static std::string getAppliVersionFormat(const std::string& version);
    // The stored form of a token: IV and AES-128 ciphertext under the key-file key, Base64.
    static std::string sealToken(const std::string& token);

    static bool login_m_initializeSound;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void keyBackClicked() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;

    void scrollViewDidScroll(engine::CCScrollView* view) override { (void)view; }
    void scrollViewDidZoom(engine::CCScrollView* view) override { (void)view; }
    virtual void onLoadBootDataCompleted(engine::CCNode* sender, void* response);
    virtual void onHttpRequestCheckServerCompleted(engine::CCNode* sender, void* response);
    void onSignUpDataCompleted(engine::CCNode* sender, void* response);

    void setLoginButtonsTouchEnabled(bool enabled);
    void setMenuButtonsTouchEnabled(bool enabled);
    virtual void pressedLoginButton(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedOpenMenu(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedOpenMenuFB(engine::CCObject* sender, engine::CCControlEvent event);

    bool isLeaving() const { return m_leaving; }
    bool isReplayPending() const { return m_replayPending; }
    int getMusicState() const { return m_musicState; }

protected:
    // What the classic title does differently; the rest of the two titles is this class.
    virtual bool& initializeSoundFlag() { return login_m_initializeSound; }
    virtual bool answersShellCalls() const { return true; }
    // The tap-to-start prompt waits hidden for the accepted login token.
    virtual bool hidesStartPromptAtEntry() const { return true; }
    // The entry's last step: the server-address request with the login buttons off.
    virtual void startEntryRequests();
    // "http_errdig_ok" after the sound: the buttons on again and the request re-sent.
    virtual void retryAfterError();
    // The tap's 0.1 s check: the boot scene.
    virtual void checkGoNextScene(float dt);

private:
    void loginFailed();
    void showLoginGroups();
    void initializeSound();
    void sendCheckServer();
    void playTitleBgm(float dt);
    void onCheckSound(float dt);
    void backkeyEnabled(float dt);
    // Whether the touch lies in the box of the icon's content size centred on its position.
    bool isTouchOnIcon(engine::CCNode* icon, engine::CCTouch* touch) const;

    BoundMembers boundMembers();

    engine::CCLayer* _ccbBlackLayer = nullptr;
    engine::CCSprite* _ccbTouchStart = nullptr;
    engine::CCSprite* _ccbEIcon = nullptr;
    engine::CCSprite* _ccbAFPIcon = nullptr;
    engine::CCSprite* _ccbTwicon = nullptr;
    engine::CCControlButton* _ccbFutureDevIcon = nullptr;
    engine::CCControlButton* _ccbFromSupportIcon = nullptr;
    engine::CCLabelBMFont* _ccbFutureDevIconDate = nullptr;
    engine::CCLabelBMFont* _ccbFromSupportIconDate = nullptr;
    engine::CCLabelBMFont* _ccbSnsMsg = nullptr;
    engine::CCLabelBMFont* _ccbMenuIconDate = nullptr;
    engine::CCLabelBMFont* _ccbUserId = nullptr;
    engine::CCLabelBMFont* _ccbAppliVersion = nullptr;
    engine::CCControlButton* _ccbTransitionIcon = nullptr;
    engine::CCControlButton* _ccbQuestEscapeIcon = nullptr;
    engine::CCNode* _ccbMenuIcons = nullptr;
    engine::CCControlButton* _ccbMenuIconsClose = nullptr;
    engine::CCControlButton* _ccbMenuIcon = nullptr;
    engine::CCControlButton* _ccbMenuIcon2 = nullptr;
    engine::CCControlButton* _ccMornetLogin = nullptr;
    engine::CCControlButton* _ccfacebookLogin = nullptr;
    engine::CCControlButton* _ccguestLogin = nullptr;
    engine::CCNode* _ccloginNode0 = nullptr;
    engine::CCNode* _ccloginNode1 = nullptr;
    engine::CCNode* _ccloginNode2 = nullptr;

    bool m_leaving = false;
    bool m_replayPending = false;
    int m_musicState = 2;  // -1 replay asked, 0 seen playing once, 1 confirmed playing, 2 idle
    std::string m_futureDevMessage;
    std::string m_fromSupportMessage;
    std::string m_futureDevDate;
    std::string m_fromSupportDate;

    static CCBSceneTopLogin* s_onScreen;
};

CCB_DECLARE_LOADER(CCBSceneTopLoginLoader, CCBSceneTopLogin, engine::CCLayerLoader);

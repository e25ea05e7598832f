#pragma once
// Play interruption and pause message: the player's name, rank and leader with the pause
// message; the message can be edited (the server checks its words), play can be interrupted
// (the message stored, back to the title) or the publisher account logged out (the account
// reset, back to the login title). The first visit shows a navigator and tells the server
// the page was seen before the next scene opens.

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "engine/extensions/CCEditBox.h"

class CCBScenePartsCaption;
class CCBScenePartsSupportMessage;
namespace engine {
class CCControlButton;
class CCLabelBMFont;
class CCLabelTTF;
}

class CCBSceneEtcInterruption : public CCBSceneLayer, public engine::CCEditBoxDelegate {
public:
    static constexpr int kMessageLength = 16;
    static constexpr int kNavigatorMessage = 65;

    CCBSceneEtcInterruption() = default;
    ~CCBSceneEtcInterruption() override;
    CREATE_FUNC(CCBSceneEtcInterruption);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override { pressedBack(nullptr); }
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void pressedDialogButtonName(const std::string& name) override;

    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;

    void editBoxEditingDidBegin(engine::CCEditBox* editBox) override;
    void editBoxTextChanged(engine::CCEditBox*, const std::string&) override {}
    void editBoxReturn(engine::CCEditBox* editBox) override;

    void pressedControlButton(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedBack(engine::CCObject* sender);
    void setSeneOut(const char* file);
    void checkMessage();
    void updateMessage();
    void onTutorialHttpRequest();
    void onHttpRequestCheckCompleted(engine::CCNode* sender, void* response);
    void onHttpRequestUpdateCompleted(engine::CCNode* sender, void* response);
    void onHttpRequestTutorialCompleted(engine::CCNode* sender, void* response);

    // What tests read.
    engine::CCEditBox* getEditBox() const { return m_editBox; }
    CCBScenePartsSupportMessage* getNavigator() const { return m_navigator; }
    bool isNavigatorShown() const;
    bool isReady() const { return m_ready; }
    const std::string& getNextScene() const { return m_nextScene; }

private:
    void initCaption();
    void initData();
    void initTutorial();
    void endTutorial();
    void sendMessage(const char* path, engine::SEL_CallFuncND completion);
    void createEditBox();
    void checkText();
    void showMessageText(const std::string& text);
    void logout();
    void enableChangeButtonForFirtPause(float dt);
    void setEditBoxEnabled(bool enabled);

    BoundMembers boundMembers();

    CCBScenePartsCaption* _ccbCaption = nullptr;  // bound members, retained
    engine::CCNode* _ccbEditBoxNode = nullptr;
    engine::CCLabelTTF* _ccbNowMessage = nullptr;
    engine::CCLabelTTF* _ccbLabelMessage = nullptr;
    engine::CCLabelBMFont* _ccbUserName = nullptr;
    engine::CCLabelBMFont* _ccbUserRank = nullptr;
    engine::CCNode* _ccbThumbnail = nullptr;
    engine::CCControlButton* _ccbButtonChangeMessage = nullptr;
    engine::CCNode* _ccbAcceptWindow = nullptr;
    engine::CCNode* _ccbChangeMessageNode = nullptr;

    engine::CCEditBox* m_editBox = nullptr;  // a child of the holder while the change panel is up
    CCBScenePartsSupportMessage* m_navigator = nullptr;  // a child once created
    std::string m_message;  // the edited message
    bool m_hasMessage = false;
    std::string m_checkedText;
    std::string m_nextScene;
    std::string m_lastTimeline;
    bool m_ready = false;
    bool m_busy = false;
    bool m_tutorialPending = false;
    bool m_touchRegistered = false;
};

CCB_DECLARE_LOADER(CCBSceneEtcInterruptionLoader, CCBSceneEtcInterruption, engine::CCLayerLoader);

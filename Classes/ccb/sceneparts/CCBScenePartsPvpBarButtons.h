#pragma once
// A bar of two tab buttons, left and right, exactly one selected (the disabled one); a
// selection is told to the delegate. While the silent flag is set a selection plays no sound.

#include <string>

#include "ccb/CCBNodeFactory.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"
#include "engine/extensions/CCControl.h"

namespace engine {
class CCControlButton;
class CCLabelTTF;
}

class CCBScenePartsPvpBarButtonsDelegate {
public:
    virtual ~CCBScenePartsPvpBarButtonsDelegate() = default;
    virtual void pressedLeftButton(engine::CCObject* sender, engine::CCControlEvent event) = 0;
    virtual void pressedRightButton(engine::CCObject* sender, engine::CCControlEvent event) = 0;
};

class CCBScenePartsPvpBarButtons : public engine::CCLayer, public CCBSceneHandler {
public:
    CCBScenePartsPvpBarButtons() = default;
    ~CCBScenePartsPvpBarButtons() override;
    CREATE_FUNC(CCBScenePartsPvpBarButtons);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void completedAnimationSequenceNamed(const char* name) override;
    void onEnter() override;
    void onExit() override;

    // The left-selected look, telling nobody.
    void initButton();
    void pressedLeftButton(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedRightButton(engine::CCObject* sender, engine::CCControlEvent event);
    void setTextLeft(const std::string& text);
    void setTextRight(const std::string& text);
    void sceneIn() { run("SceneIn"); }
    void sceneIdle() { run("SceneIdle"); }
    void sceneOut() { run("SceneOut"); }
    // Not retained.
    void setDelegate(CCBScenePartsPvpBarButtonsDelegate* delegate) { m_delegate = delegate; }
    CCBScenePartsPvpBarButtonsDelegate* getDelegate() const { return m_delegate; }

    bool m_isInFinished = false;  // "SceneIn" has ended
    bool m_isSilent = false;      // a selection plays no sound

    engine::CCControlButton* getButtonLeft() const { return _ccbButtonLeft; }
    engine::CCControlButton* getButtonRight() const { return _ccbButtonRight; }
    engine::CCLabelTTF* getTextLeft() const { return _ccbTextLeft; }
    engine::CCLabelTTF* getTextRight() const { return _ccbTextRight; }

private:
    void select(bool right);
    void run(const char* timeline);

    BoundMembers boundMembers();

    engine::CCLabelTTF* _ccbTextLeft = nullptr;  // bound members, retained
    engine::CCLabelTTF* _ccbTextRight = nullptr;
    engine::CCControlButton* _ccbButtonLeft = nullptr;
    engine::CCControlButton* _ccbButtonRight = nullptr;
    CCBScenePartsPvpBarButtonsDelegate* m_delegate = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePartsPvpBarButtonsLoader, CCBScenePartsPvpBarButtons, engine::CCLayerLoader);

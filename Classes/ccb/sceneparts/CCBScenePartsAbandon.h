#pragma once
// The tips panel of the home page and the quest result ("interface/sceneparts/CCBScenePartsAbandon.ccbi"):
// title, text, picture and one button reported to the delegate.

#include "ccb/CCBNodeFactory.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/core/CCNode.h"
#include "engine/extensions/CCControl.h"

namespace engine {
class CCLabelBMFont;
class CCSprite;
}

class CCBScenePartsAbandonDelegate {
public:
    virtual ~CCBScenePartsAbandonDelegate() = default;
    virtual void completedPopStatusAnimationSequenceNamed(const char* name) = 0;
    virtual void pressedButtonTop(engine::CCObject* sender, engine::CCControlEvent event) = 0;
};

class CCBScenePartsAbandon : public engine::CCNode, public CCBSceneHandler {
public:
    static const char* const kFile;

    CCBScenePartsAbandon() = default;
    ~CCBScenePartsAbandon() override;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsAbandon)

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void completedAnimationSequenceNamed(const char*) override {}
    void onEnter() override;
    void onExit() override;

    // Not retained.
    void setDelegate(CCBScenePartsAbandonDelegate* delegate) { m_delegate = delegate; }
    CCBScenePartsAbandonDelegate* getDelegate() const { return m_delegate; }
    // The text wraps at 0.85 of the design width.
    void setTextString(const char* text);
    void setTitleString(const char* text);
    void pressedButtonTop(engine::CCObject* sender, engine::CCControlEvent event);
    // Shows the tip after the option data's last one (the first after the last tip) and
    // saves it as the last one (0 after the last tip).
    void showNextTip();

    void setTipsText(engine::CCLabelBMFont* label);
    void setTipsTitle(engine::CCLabelBMFont* label);
    void setTipsImage(engine::CCSprite* sprite);
    engine::CCLabelBMFont* getTipsText() const { return _tipsText; }
    engine::CCLabelBMFont* getTipsTitle() const { return _tipsTitle; }
    engine::CCSprite* getTipsImage() const { return _tipsImage; }

private:
    BoundMembers boundMembers();

    engine::CCLabelBMFont* _tipsText = nullptr;  // retained
    engine::CCLabelBMFont* _tipsTitle = nullptr;
    engine::CCSprite* _tipsImage = nullptr;
    CCBScenePartsAbandonDelegate* m_delegate = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePartsAbandonLoader, CCBScenePartsAbandon, engine::CCNodeLoader);

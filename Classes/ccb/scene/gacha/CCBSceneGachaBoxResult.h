#pragma once
// Box draw result: the gold, gems or map key the box gave, shown once the prize jingle has
// played; back (or Left) refreshes the gacha layouts and returns to the box with one prize less.

#include "ccb/obj/CCBGetCardIconObj.h"
#include "ccb/scenebase/CCBSceneLayer.h"

namespace engine {
class CCControlButton;
class CCLabelBMFont;
class CCLayerColor;
class CCSprite;
}

class CCBScenePartsCaption;

class CCBSceneGachaBoxResult : public CCBSceneLayer, public CCBGetCardIconObjDelegate {
public:
    CCBSceneGachaBoxResult() = default;
    ~CCBSceneGachaBoxResult() override;
    CREATE_FUNC(CCBSceneGachaBoxResult);

    virtual void pressedLeft(engine::CCObject* sender, engine::CCControlEvent event);
    virtual void pressedRight(engine::CCObject* sender, engine::CCControlEvent event) { (void)sender, (void)event; }
    virtual void pressedBack(engine::CCObject* sender, engine::CCControlEvent event);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void keyBackClicked() override { pressedBack(nullptr, engine::CCControlEventTouchUpInside); }
    void pressedFooterMenu(engine::CCObject* target) override;
    void setButtonEnable(bool enabled);
    void setSceneOut(const char* file);
    void onLayoutCompleted(engine::CCNode* sender, void* response);

    bool isInputReady() const { return m_inputReady; }
    engine::CCSprite* getFrame() const { return _ccbFrame; }
    engine::CCLabelBMFont* getCount() const { return _ccbCount; }

private:
    void ready(float dt);
    void backToBox(bool captionOff);
    void pressedCaptionBack(engine::CCObject*) { pressedBack(nullptr, engine::CCControlEventTouchUpInside); }

    bool m_inputReady = false;
    bool m_leaving = false;

    BoundMembers boundMembers();

    engine::CCLabelBMFont* _ccbCount = nullptr;
    engine::CCSprite* _ccbFrame = nullptr;
    engine::CCSprite* _ccbRarityIcon = nullptr;
    CCBScenePartsCaption* _ccbCaption = nullptr;
    engine::CCControlButton* _ccbButtonClear = nullptr;
    engine::CCLayerColor* _ccbBackLayer = nullptr;
};

CCB_DECLARE_LOADER(CCBSceneGachaBoxResultLoader, CCBSceneGachaBoxResult, engine::CCLayerLoader);

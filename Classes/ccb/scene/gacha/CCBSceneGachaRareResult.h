#pragma once
// Single draw result: the drawn map as a large picture with its name, monster and the number
// of such maps owned, a jingle the first time it is shown, then draw again or play it now.

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"

namespace engine {
class CCControlButton;
class CCLabelBMFont;
class CCLayerColor;
class CCSprite;
} // namespace engine

class CCBScenePartsCaption;

class CCBSceneGachaRareResult : public CCBSceneLayer {
public:
    static constexpr int kInputJingle = -1;
    static constexpr int kInputReady = 2;

    CCBSceneGachaRareResult() = default;
    ~CCBSceneGachaRareResult() override;
    CREATE_FUNC(CCBSceneGachaRareResult);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void keyBackClicked() override { pressedBack(); }
    void pressedFooterMenu(engine::CCObject* target) override;

    void pressedLeft(engine::CCObject* sender = nullptr, engine::CCControlEvent event = 0);
    void pressedBack(engine::CCObject* sender = nullptr, engine::CCControlEvent event = 0) { pressedLeft(sender, event); }
    void pressedRight(engine::CCObject* sender = nullptr, engine::CCControlEvent event = 0);
    void setButtonEnable(bool enabled);
    void setSeneOut(const char* file);
    void soundCheck(float dt);

    // What tests read.
    int getInputState() const { return m_inputState; }
    float getJingleWait() const { return m_jingleWait; }
    engine::CCLabelBMFont* getCount() const { return _ccbCount; }
    engine::CCSprite* getFrame() const { return _ccbFrame; }
    engine::CCControlButton* getButtonClear() const { return _ccbButtonClear; }
    bool isLeaving() const { return m_sceneOut; }

private:
    void showMap(int serialId);
    void pressedCaptionBack(engine::CCObject* sender) { pressedLeft(sender); }

    BoundMembers boundMembers();

    engine::CCLabelBMFont* _ccbCount = nullptr;  // members, retained
    engine::CCLabelBMFont* _ccbGetMapDetail = nullptr;
    engine::CCSprite* _ccbFrame = nullptr;
    engine::CCSprite* _ccbMonster = nullptr;
    engine::CCSprite* _ccbRarityIcon = nullptr;
    CCBScenePartsCaption* _ccbCaption = nullptr;
    engine::CCControlButton* _ccbButtonClear = nullptr;
    engine::CCControlButton* _ccbButtonRight = nullptr;
    engine::CCLayerColor* _ccbBackLayer = nullptr;

    int m_inputState = 0;
    float m_jingleWait = 0.f;
    bool m_sceneOut = false;
};

CCB_DECLARE_LOADER(CCBSceneGachaRareResultLoader, CCBSceneGachaRareResult, engine::CCLayerLoader);

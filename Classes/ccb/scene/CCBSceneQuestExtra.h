#pragma once
// Special-quest list: a caption with back and world buttons, an empty quest dial with its
// tilting cursor, and a focus button that departs for helper selection with a fixed quest.

#include "ccb/scenebase/CCBSceneLayer.h"
#include "engine/extensions/CCScrollView.h"

class CCBMapSelecterObj;
class CCBScenePartsCaption;
class CCBScenePartsListScrollView;
class CCBScenePartsQuestMenuDial;

class CCBSceneQuestExtra : public CCBSceneLayer, public engine::CCScrollViewDelegate {
public:
    static const char* const kFile;
    static constexpr int kDepartArea = 1;
    static constexpr int kDepartQuest = 10010301;

    CCBSceneQuestExtra() = default;
    ~CCBSceneQuestExtra() override;
    CREATE_FUNC(CCBSceneQuestExtra);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* pTarget,
                                                           const char* pSelectorName) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;
    void update(float dt) override;
    void keyBackClicked() override { pressedBack(nullptr); }
    void completedAnimationSequenceNamed(const char* name) override;

    void scrollViewDidScroll(engine::CCScrollView*) override {}
    void scrollViewDidZoom(engine::CCScrollView*) override {}
    void scrollViewDidStartScroll(engine::CCScrollView*) override {}
    void scrollViewDidStopScroll(engine::CCScrollView* view) override;
    void scrollViewDidTouchBegan(engine::CCScrollView*) override {}
    void scrollViewDidTouchMode(engine::CCScrollView* view) override;
    void scrollViewDidTouchEnded(engine::CCScrollView*) override {}
    void scrollViewSetContentOffAnimated(engine::CCScrollView*) override {}

    void pressedFocusButton(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedBack(engine::CCObject* sender);
    void pressedWorldChange(engine::CCObject* sender);

    CCBScenePartsQuestMenuDial* getDial() const { return m_dial; }
    engine::CCNode* getDialCursor() const { return _ccbDialCursor; }

private:
    void cursorStopDone(engine::CCNode* sender);

    CCBScenePartsQuestMenuDial* m_dial = nullptr;  // the scroll view's container
    int m_lastFocusIndex = -1;
    bool m_cursorSpinning = false;
    bool m_cursorStopping = false;
    float m_lastDialY = 0.f;

    BoundMembers boundMembers();

    engine::CCNode* _ccbDialCursor = nullptr;  // members, retained
    CCBScenePartsCaption* _ccbCaption = nullptr;
    CCBMapSelecterObj* _ccbSwordCursor = nullptr;
    CCBScenePartsListScrollView* _ccbScrollView = nullptr;
};

CCB_DECLARE_LOADER(CCBSceneQuestExtraLoader, CCBSceneQuestExtra, engine::CCLayerLoader);

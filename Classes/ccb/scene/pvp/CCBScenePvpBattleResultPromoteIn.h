#pragma once
// Promotion result, after a rank-up battle: the rank emblem fades from the old rank to the new
// one after a win ("SceneUp") or stays after a loss ("SceneStay"); then the PvP guide slides in
// and comments, taps page through the lines, and the last one leaves for the campaign rewards
// when any are left, otherwise (the PvP session dropped) for the league menu.

#include "ccb/scenebase/CCBSceneLayer.h"
#include "engine/extensions/CCControl.h"

class CCBScenePartsCaption;
class CCBScenePartsSupportMessage;
namespace engine {
class CCSprite;
}

class CCBScenePvpBattleResultPromoteIn : public CCBSceneLayer {
public:
    static const char* const kFile;
    static constexpr int kWinMessage = 72;
    static constexpr int kLoseMessage = 73;
    static constexpr float kLeaveDelay = 0.2f;

    CCBScenePvpBattleResultPromoteIn() = default;
    ~CCBScenePvpBattleResultPromoteIn() override;
    CREATE_FUNC(CCBScenePvpBattleResultPromoteIn);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CallFuncN onResolveCCBCCCallFuncSelector(engine::CCObject* pTarget,
                                                         const char* pSelectorName) override;
    void onEnter() override;
    void onExit() override;
    // Also the footer menu and the caption's back control.
    void setTouchEnabled(bool enabled) override;
    void keyBackClicked() override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void completedAnimationSequenceNamed(const char* name) override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void callbackFunc(int) {}

    // The leave routine: rewards left lead to the reward scene, else the session goes.
    void pressed(engine::CCObject* sender, engine::CCControlEvent event);
    void setSceneOut(const char* target);

    bool isFinished() const { return m_finished; }
    CCBScenePartsSupportMessage* getNavigator() const { return m_navi; }
    engine::CCSprite* getSpriteBefore() const { return _SpritePromoteBefore; }
    engine::CCSprite* getSpriteAfter() const { return _SpritePromoteAfter; }
    engine::CCSprite* getBackGround() const { return _backGround; }
    CCBScenePartsFooter* getFooter() const { return _ccbFooter; }

private:
    static bool won();
    void setPromoteSprite_();
    void startFraxl_();
    void leaveLater(float dt);
    void playSound(engine::CCNode* sender);
    void playJingle(engine::CCNode* sender);

    BoundMembers boundMembers();

    CCBScenePartsCaption* _ccbCaption = nullptr;  // bound members, retained
    engine::CCSprite* _SpritePromoteBefore = nullptr;
    engine::CCSprite* _SpritePromoteAfter = nullptr;
    engine::CCSprite* _backGround = nullptr;

    bool m_finished = false;
    bool m_touchHandler = false;
    CCBScenePartsSupportMessage* m_navi = nullptr;  // a child
};

CCB_DECLARE_LOADER(CCBScenePvpBattleResultPromoteInLoader, CCBScenePvpBattleResultPromoteIn, engine::CCLayerLoader);

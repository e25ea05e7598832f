#pragma once
// The prize box draw as a capsule machine: the capsules take the colours of the drawn
// prizes' classes, the player pulls the handle down (it springs back one step every 0.03 s
// when let go early), a full pull drops the capsules, and a single prize is revealed by its
// class. Then, or at the first touch while the capsules fall, the draw result opens.

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"

namespace engine {
class CCSprite;
}

class CCBScenePvpGachaStage : public CCBSceneLayer {
public:
    static constexpr const char* kResult = "pvp/CCBScenePvpGachaResult.ccbi";

    CCBScenePvpGachaStage() = default;
    ~CCBScenePvpGachaStage() override;
    CREATE_FUNC(CCBScenePvpGachaStage);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CallFuncN onResolveCCBCCCallFuncSelector(engine::CCObject* pTarget,
                                                         const char* pSelectorName) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void update(float dt) override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchMoved(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;

    void keepHandle(engine::CCNode* sender);
    void playseBound(engine::CCNode* sender);
    void playseGara(engine::CCNode* sender);
    void playseGuru(engine::CCNode* sender);
    void playseHikari(engine::CCNode* sender);

    // The capsule picture of a prize order.
    static const char* capsulePicture(int prizeOrder);
    // The handle step of a pull of d points downwards.
    static int stepOfPull(float d);

    int getHandleState() const { return m_handleState; }
    int getHandleStep() const { return m_handleStep; }
    engine::CCNode* getHandleNode() const { return _ccbHandleNode; }
    engine::CCNode* getBallNode() const { return _ccbBallNode; }
    engine::CCSprite* getMapSprite() const { return m_ccbMap; }
    engine::CCSprite* getMonsterSprite() const { return m_ccbMonster; }
    engine::CCSprite* getHalo() const { return m_ccbCircleWhite; }

private:
    void showHandleFrame();
    void showHints(bool shown);
    void openResult();
    void playSpin(float dt);
    void playRoll(float dt);
    void setSinglePrize();

    BoundMembers boundMembers();

    engine::CCNode* _ccbFingerNode = nullptr;  // bound members, retained
    engine::CCNode* _ccbArrowNode = nullptr;
    engine::CCNode* _ccbBallNode = nullptr;
    engine::CCNode* _ccbHandleNode = nullptr;
    engine::CCSprite* m_ccbMonster = nullptr;
    engine::CCSprite* m_ccbMap = nullptr;
    engine::CCSprite* m_ccbCircleWhite = nullptr;

    int m_handleState = 0;
    int m_handleStep = 0;
    bool m_dragging = false;
    bool m_springing = false;
    float m_springTimer = 0.f;
    engine::CCPoint m_touchStart;
    engine::CCPoint m_touchNow;
    bool m_leaving = false;
    bool m_touchRegistered = false;
};

CCB_DECLARE_LOADER(CCBScenePvpGachaStageLoader, CCBScenePvpGachaStage, engine::CCLayerLoader);

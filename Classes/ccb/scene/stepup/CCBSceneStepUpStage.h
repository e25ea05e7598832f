#pragma once
// Step-up staging: the base and the mirrored material in their battle animations strike each
// other, the base runs its skill motions and a fanfare plays; a tap skips the show, and once the
// fanfare has been stopped a tap opens the result.

#include "ccb/scenebase/CCBSceneLayer.h"

// The pair the staging shows: the two kinds and the reply's success.
struct StepUpStageData {
    int baseKindId = 0;
    int materialKindId = 0;
    int success = 1;
    int reserved = 0;
};

class CCBSceneStepUpStage : public CCBSceneLayer {
public:
    static constexpr int kAnimationTag = 1;

    CCBSceneStepUpStage() = default;
    ~CCBSceneStepUpStage() override;
    CREATE_FUNC(CCBSceneStepUpStage);

    inline static StepUpStageData s_CompositeData;

    void onEnter() override;
    void onExit() override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CallFuncN onResolveCCBCCCallFuncSelector(engine::CCObject* pTarget,
                                                         const char* pSelectorName) override;
    // The scene's own timelines and the base animation's skill motions.
    void completedAnimationSequenceNamed(const char* name) override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;

    // ---- Timeline callbacks ----
    void attackBase(engine::CCNode* sender = nullptr);
    void attackMaterial(engine::CCNode* sender = nullptr);
    void waitMotion(engine::CCNode* sender = nullptr);
    void skillMotion(engine::CCNode* sender = nullptr);
    void playSoundAura(engine::CCNode* sender = nullptr);
    void playSoundDamage(engine::CCNode* sender = nullptr);
    void playSoundAttackHit2(engine::CCNode* sender = nullptr);
    void playSoundCharge(engine::CCNode* sender = nullptr);
    void playSoundLight(engine::CCNode* sender = nullptr);
    void playSoundFanfare(engine::CCNode* sender = nullptr);
    void onCheckSound(float delta);

    bool isSkipEnabled() const { return m_skipEnabled; }
    bool isLeaveEnabled() const { return m_leaveEnabled; }
    int getSoundState() const { return m_soundState; }
    float getSoundWait() const { return m_soundWait; }
    engine::CCBAnimationManager* baseAnimation() const { return animationOf(_ccbBaseNode); }
    engine::CCBAnimationManager* materialAnimation() const { return animationOf(_ccbMaterialNode); }

private:
    engine::CCBAnimationManager* animationOf(engine::CCNode* holder) const;
    void placeMonster(engine::CCNode* holder, int kind, bool mirrored);
    // The base runs the motion; with a next motion it follows when this one ends.
    void runBaseMotion(const char* motion, bool followed);

    bool m_skipEnabled = true;
    bool m_leaveEnabled = false;
    int m_soundState = 2;
    float m_soundWait = 0.f;
    bool m_followMotion = false;

    BoundMembers boundMembers();

    engine::CCNode* _ccbBaseNode = nullptr;
    engine::CCNode* _ccbMaterialNode = nullptr;
};

CCB_DECLARE_LOADER(CCBSceneStepUpStageLoader, CCBSceneStepUpStage, engine::CCLayerLoader);

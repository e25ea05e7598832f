#pragma once
// Power-up staging scene: the base and the materials in their battle animations strike each
// other, the success effect plays with its jingle, the experience gauge fills level by level
// with one level-up effect, and a tap once the gauge is done fades to the result scene.

#include "ccb/scenebase/CCBSceneLayer.h"
#include "data/savemonsterdata.h"

namespace engine {
class CCLabelBMFont;
class CCLayerColor;
class CCSprite;
}

class CCBScenePowerUpStage : public CCBSceneLayer {
public:
    CCBScenePowerUpStage() = default;
    ~CCBScenePowerUpStage() override;
    CREATE_FUNC(CCBScenePowerUpStage);

    // What the staging plays: the base's kind, the five materials' kinds by slot (-1 for an
    // empty slot), the reply's success kind, and a word not set.
    static int s_CompositeData[8];

    void onEnter() override;
    void onExit() override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CallFuncN onResolveCCBCCCallFuncSelector(engine::CCObject* pTarget,
                                                         const char* pSelectorName) override;
    // The scene's own timelines and every sequence of the attacking monster's animation.
    void completedAnimationSequenceNamed(const char* name) override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;

    // ---- Timeline callbacks ----
    void successEffect(engine::CCNode* sender = nullptr);
    void gaugeUpdate(engine::CCNode* sender = nullptr);
    void playSoundStart(engine::CCNode* sender = nullptr);
    void playSoundDamage1(engine::CCNode* sender = nullptr);
    void playSoundDamage2(engine::CCNode* sender = nullptr);
    void playSoundAura(engine::CCNode* sender = nullptr);
    void playSoundBlow(engine::CCNode* sender = nullptr);
    void playSoundAttackReady(engine::CCNode* sender = nullptr);
    void attackBase(engine::CCNode* sender = nullptr);
    void attackMaterial1(engine::CCNode* = nullptr) { attackMaterial(0); }
    void attackMaterial2(engine::CCNode* = nullptr) { attackMaterial(1); }
    void attackMaterial3(engine::CCNode* = nullptr) { attackMaterial(2); }
    void attackMaterial4(engine::CCNode* = nullptr) { attackMaterial(3); }
    void attackMaterial5(engine::CCNode* = nullptr) { attackMaterial(4); }

    // ---- The gauge ----
    void onGaugeInit();
    void gaugeSound(float delta);
    void gaugeSkip();
    void showLevel(int level);
    void levelUpEffect();
    void onCheckSound(float delta);
    void fadeEnd();

    // The result record's base before the power-up; the guide monster at level 1 while the
    // first power-up is not done.
    savemonsterdata beforeData() const;

    bool isGaugeEnd() const { return m_gaugeEnd; }
    bool isGaugeMoving() const { return m_gaugeMoving; }
    bool isLevelUpShown() const { return m_levelUpShown; }
    int getLevelUpCount() const { return m_levelUpCount; }
    int getRestExp() const { return m_restExp; }
    int getSoundState() const { return m_soundState; }

private:
    void attackMaterial(int holder);
    engine::CCNode* readAnimation(int kind);
    engine::CCBAnimationManager* animationOf(engine::CCNode* holder) const;
    void addHitEffect(engine::CCNode* position);
    void waitForJingle(const char* cue);
    void stopTick();
    void startTick();
    // Levels, growth and the level cap of the base before the power-up.
    int levelCap() const;
    int nextNeed(int level) const;
    int nowTotal(int level) const;
    void showPendingLevel();
    void gaugeStep();

    bool m_gaugeEnd = false;
    bool m_skipEnabled = true;
    bool m_gaugeMoving = false;
    int m_restExp = 0;
    int m_levelUpCount = 0;
    int m_attacker = -1;
    int m_soundState = 0;
    float m_soundWait = 0.f;
    bool m_levelUpShown = false;
    int m_firstPowerUpState = 0;
    float m_growType = 0.f;
    int m_pendingLevel = 0;
    bool m_ticking = false;

    BoundMembers boundMembers();

    engine::CCNode* _ccbAdjustNode = nullptr;
    engine::CCNode* _ccbBase = nullptr;
    engine::CCNode* _ccbMaterial[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    engine::CCNode* _ccbBaseHitEffect = nullptr;
    engine::CCNode* _ccbMatHitEffect[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    engine::CCSprite* _ccbTextKiai = nullptr;
    engine::CCNode* _ccbSuccessEffect = nullptr;
    engine::CCLayerColor* _ccbFilter = nullptr;
    engine::CCSprite* _ccbExpGauge = nullptr;
    engine::CCLabelBMFont* _ccbLevel = nullptr;
    engine::CCNode* _ccbLevelNode = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePowerUpStageLoader, CCBScenePowerUpStage, engine::CCLayerLoader);

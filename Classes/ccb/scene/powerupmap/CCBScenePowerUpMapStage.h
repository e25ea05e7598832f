#pragma once
// Magic-map power-up staging scene: the base monster and its material maps as cards, the magic
// timeline, the success effect by the scene parameter's success kind, and the experience gauge
// filled level by level from the result record's before and after levels; a tap once it is
// done opens the map power-up result with the same parameter.

#include <vector>

#include "ccb/scenebase/CCBSceneLayer.h"

namespace engine {
class CCLabelBMFont;
class CCLayerColor;
class CCSprite;
}

class CCBScenePowerUpMapStage : public CCBSceneLayer {
public:
    CCBScenePowerUpMapStage() = default;
    ~CCBScenePowerUpMapStage() override;
    CREATE_FUNC(CCBScenePowerUpMapStage);

    // The material maps' master ids in slot order, -1 for an empty slot.
    static void setMaterialMapId(const int ids[5]);
    static int s_materialMapId[5];

    void onEnter() override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CallFuncN onResolveCCBCCCallFuncSelector(engine::CCObject* pTarget,
                                                         const char* pSelectorName) override;
    void completedAnimationSequenceNamed(const char* name) override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;

    // ---- Timeline callbacks ----
    void playSe00126(engine::CCNode* sender = nullptr);
    void playSe00119(engine::CCNode* sender = nullptr);
    void playSe00102(engine::CCNode* sender = nullptr);
    void playMotionWait(engine::CCNode* sender = nullptr);
    void playMotionSkill(engine::CCNode* sender = nullptr);
    void playMotionFellow(engine::CCNode* sender = nullptr);
    void successEffect(engine::CCNode* sender = nullptr);
    void gaugeUpdateStart(engine::CCNode* sender = nullptr);

    // ---- The gauge ----
    void levelUpEffect();
    void levelWait(float delta);
    void gaugeSound(float delta);

    int getPhase() const { return m_phase; }
    int getLevelUpCount() const { return m_levelUpCount; }
    bool isTapEnabled() const { return m_tapEnabled; }
    // The success kind of the scene parameter (1 without one).
    int successKind() const;
    // The card sprites that show the materials, in order.
    static std::vector<int> cardsFor(int materials);

private:
    engine::CCBAnimationManager* monsterAnimation() const;
    void stopTick();
    void startTick();
    int levelsGained() const;
    void addEffect(const char* file);
    void leave();

    bool m_tapEnabled = true;
    int m_phase = 0;
    int m_waitTicks = 0;
    int m_levelUpCount = 0;
    int m_motion = 0;  // 1 and 2 while the skill motions run
    float m_growType = 0.f;

    BoundMembers boundMembers();

    engine::CCNode* _ccbMonsterNode = nullptr;
    engine::CCNode* _ccbGaugeNode = nullptr;
    engine::CCNode* _ccbLevelNode = nullptr;
    engine::CCSprite* _ccbExpGauge = nullptr;
    engine::CCSprite* _ccbGolemSprite = nullptr;
    engine::CCLayerColor* _ccbFadeLayer = nullptr;
    engine::CCLabelBMFont* _ccbLevel = nullptr;
    engine::CCSprite* _ccbMapSprite[11] = {};
};

CCB_DECLARE_LOADER(CCBScenePowerUpMapStageLoader, CCBScenePowerUpMapStage, engine::CCLayerLoader);

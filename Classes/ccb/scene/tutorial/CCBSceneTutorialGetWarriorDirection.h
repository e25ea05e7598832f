#pragma once
// Tutorial new-card presentation: the drawn card with its name and rarity object; "next"
// first skips the stage animation, then leads to the tutorial rare-draw result.

#include "ccb/scenebase/CCBSceneLayer.h"

namespace engine {
class CCControlButton;
class CCLabelBMFont;
class CCSprite;
} // namespace engine

class CCBSceneTutorialGetWarriorDirection : public CCBSceneLayer {
public:
    CCBSceneTutorialGetWarriorDirection() = default;
    ~CCBSceneTutorialGetWarriorDirection() override;
    CREATE_FUNC(CCBSceneTutorialGetWarriorDirection);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;
    void onExit() override;
    void update(float) override {}
    void completedAnimationSequenceNamed(const char* name) override;

    void pressedNext(engine::CCObject* sender = nullptr, engine::CCControlEvent event = 0);
    void gotoResult();
    void setSeneOut(const char* file);

    // What tests read.
    bool isCharaStageReached() const { return m_charaStage; }
    bool isLeaving() const { return m_sceneOut; }
    engine::CCNode* getRarityNode() const { return m_ccbRarityNode; }
    engine::CCNode* getSoulNodeBase() const { return m_ccbSoulNodeBase; }
    engine::CCLabelBMFont* getCharacterName() const { return _ccbCharacterName; }

private:
    void setRarityObj();

    BoundMembers boundMembers();

    engine::CCSprite* m_ccbCharacterSprite = nullptr;  // members, retained
    engine::CCSprite* m_ccbCharacterSpriteEffect = nullptr;
    engine::CCSprite* m_ccbCharacterSpriteBlur = nullptr;
    engine::CCSprite* _ccbSpriteShadow = nullptr;
    engine::CCNode* m_ccbSRParticle = nullptr;
    engine::CCNode* m_ccbRareLight = nullptr;
    engine::CCNode* m_ccbSRWhite = nullptr;
    engine::CCNode* m_ccbSoulNode = nullptr;
    engine::CCNode* m_ccbParticleNode = nullptr;
    engine::CCNode* m_ccbRarityNode = nullptr;
    engine::CCControlButton* m_ccbNextButton = nullptr;
    engine::CCNode* m_ccbSoulNodeBase = nullptr;
    engine::CCLabelBMFont* _ccbCharacterName = nullptr;

    int m_rarity = 0;  // the rarity object's number; nothing changes it
    bool m_rarityAdded = false;
    bool m_charaStage = false;
    bool m_sceneOut = false;
};

CCB_DECLARE_LOADER(CCBSceneTutorialGetWarriorDirectionLoader, CCBSceneTutorialGetWarriorDirection,
                   engine::CCLayerLoader);

#pragma once
// Obtained-monster presentation: one new monster on its stage with its name and rarity
// object; Next first skips the stage animation, then leads to the single draw result. The
// class also builds the parameter that result scenes hand to the monster status scene.

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"

namespace engine {
class CCControlButton;
class CCDictionary;
class CCLabelBMFont;
class CCSprite;
} // namespace engine

class CCBSceneGetWarriorDirection : public CCBSceneLayer {
public:
    // A request to greet with the monster's voice; cleared when the scene exits.
    static bool greetVoiceFlag;

    CCBSceneGetWarriorDirection() = default;
    ~CCBSceneGetWarriorDirection() override;
    CREATE_FUNC(CCBSceneGetWarriorDirection);

    // A new autoreleased scene parameter: "timeline", "backScene", "inventoryId" and
    // "sceneStatusPush" (open the status page next).
    static engine::CCDictionary* createParameterFromInventoryId(int inventoryId, const char* backScene,
                                                                const char* timeline, bool statusPush);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void completedAnimationSequenceNamed(const char* name) override;

    void pressedNext(engine::CCObject* sender = nullptr, engine::CCControlEvent event = 0);
    // Each acts once per scene.
    void setRarityObj();
    void setPlayJingle();
    void gotoResult();
    void gotoStataus();
    void setSeneOut(const char* file);

    // What an opener sets.
    void setRarity(int rarity) { m_rarity = rarity; }
    void setCharacterId(const std::string& id) { m_characterId = id; }
    void setPushScene(bool push) { m_pushScene = push; }

    // What tests read.
    float getVolumeFactor() const { return m_volumeFactor; }
    bool isCharaStageReached() const { return m_charaStage; }
    bool isLeaving() const { return m_sceneOut; }
    engine::CCObject* getNextParameter() const { return m_nextParameter; }
    engine::CCNode* getRarityNode() const { return m_ccbRarityNode; }
    engine::CCNode* getParticleNode() const { return m_ccbParticleNode; }
    engine::CCNode* getSoulNode() const { return m_ccbSoulNode; }
    engine::CCLabelBMFont* getCharacterName() const { return _ccbCharacterName; }

private:
    BoundMembers boundMembers();

    engine::CCSprite* m_ccbCharacterSprite = nullptr;  // members, retained
    engine::CCSprite* m_ccbCharacterSpriteEffect = nullptr;
    engine::CCSprite* m_ccbCharacterSpriteBlur = nullptr;
    engine::CCSprite* _ccbSpriteShadow = nullptr;
    engine::CCNode* m_ccbSoulNode = nullptr;
    engine::CCNode* m_ccbSoulNodeBase = nullptr;
    engine::CCNode* m_ccbParticleNode = nullptr;
    engine::CCNode* m_ccbRarityNode = nullptr;
    engine::CCNode* m_ccbSRParticle = nullptr;
    engine::CCNode* m_ccbRareLight = nullptr;
    engine::CCNode* m_ccbSRWhite = nullptr;
    engine::CCControlButton* m_ccbNextButton = nullptr;
    engine::CCLabelBMFont* _ccbCharacterName = nullptr;

    int m_rarity = 0;
    std::string m_characterId;
    float m_volumeFactor = 1.f;
    float m_jingleTimer = 0.f;
    engine::CCObject* m_nextParameter = nullptr;  // retained
    bool m_goingToStatus = false;
    bool m_pushScene = false;
    bool m_jinglePlayed = false;
    bool m_rarityLoaded = false;
    bool m_charaStage = false;
    bool m_sceneOut = false;
};

CCB_DECLARE_LOADER(CCBSceneGetWarriorDirectionLoader, CCBSceneGetWarriorDirection, engine::CCLayerLoader);

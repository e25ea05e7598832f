#pragma once
// Tutorial rare-draw staging: the drawn map's frame and monster, "intro" then "idle", a tap
// for the silver or gold reveal by rarity, the rank timeline, then the tutorial draw result.
// Entering marks the draw lesson as at its result.
//
// The draw lesson's reveal: `CCBSceneTutorialGachaRareStage` (reveal and
// rank timeline by the drawn map's rarity, "first_gacha_state" 30) ->
// `CCBSceneTutorialGachaRareResult` (jingle wait, pages "MS_GACHA1_%02d", the seventh tap writes
// the map's quest into the quest record) -> the tutorial helper selection. `CCBSceneTutorialStatus`
// is a status page only a scene file names.

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"

namespace engine {
class CCSprite;
}

class CCBSceneTutorialGachaRareStage : public CCBSceneLayer {
public:
    CCBSceneTutorialGachaRareStage() = default;
    ~CCBSceneTutorialGachaRareStage() override;
    CREATE_FUNC(CCBSceneTutorialGachaRareStage);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;
    void completedAnimationSequenceNamed(const char* name) override;

    void mapMoveSound(float dt);
    void mapCutInSound(float dt);
    void puffletCutInSound(float dt);

    // The reveal and the rank timeline of a rarity.
    static const char* revealTimeline(int rarity);
    static const char* rankTimeline(int rarity);

    // What tests read.
    int getRarity() const { return m_rarity; }
    bool isListening() const { return m_listening; }
    engine::CCSprite* getMap() const { return _ccbMap; }
    engine::CCSprite* getMonster() const { return _ccbMonster; }

private:
    BoundMembers boundMembers();

    engine::CCSprite* _ccbMap = nullptr;  // members, retained
    engine::CCSprite* _ccbMonster = nullptr;
    int m_rarity = 0;
    bool m_listening = false;
    bool m_leaving = false;
};

CCB_DECLARE_LOADER(CCBSceneTutorialGachaRareStageLoader, CCBSceneTutorialGachaRareStage, engine::CCLayerLoader);

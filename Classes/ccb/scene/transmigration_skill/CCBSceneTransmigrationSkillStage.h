#pragma once
// Skill-rebirth staging: the base's animation in the centre, the materials' pictures flying in,
// the jingle, a dialog naming the monster and its material, and back to the base selection.
// A touch skips the animation until "playSound2"; touches during the jingle do nothing.

#include <vector>

#include "ccb/scenebase/CCBSceneLayer.h"

namespace engine {
class CCLayerColor;
class CCSprite;
}

class CCBSceneTransmigrationSkillStage : public CCBSceneLayer {
public:
    static constexpr int kSpecialEggNo = 420;
    static constexpr int kSpecialEggMonster = 200000158;
    static constexpr int kAnimationTag = 10;
    static constexpr int kIdle = 2;
    static constexpr int kJinglePlaying = -1;

    CCBSceneTransmigrationSkillStage() = default;
    ~CCBSceneTransmigrationSkillStage() override;
    CREATE_FUNC(CCBSceneTransmigrationSkillStage);

    // The monster id of the reborn base.
    inline static int s_SerialId_tran_skill = -1;

    // The material holders (1-5) used for n materials.
    static std::vector<int> holdersFor(int n);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CallFuncN onResolveCCBCCCallFuncSelector(engine::CCObject* pTarget,
                                                         const char* pSelectorName) override;
    void onEnter() override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void completeDialogOpen(engine::CCObject* dialog) override { (void)dialog; }
    void completeDialogClose(engine::CCObject* dialog) override;

    void playSound1(engine::CCNode* sender);
    void playSound2(engine::CCNode* sender);
    void playSoundFanfare(engine::CCNode* sender);
    void baseMonsterVisibleOff(engine::CCNode* sender);
    void openDialog(engine::CCNode* sender);

    // The record's materials after the special-egg swap, 0 for an empty slot.
    const std::vector<int>& getShownMaterials() const { return m_shownMaterials; }
    // The monster shown in each holder (1-5), 0 where none.
    int getHolderMonster(int holder) const { return holder >= 1 && holder <= 5 ? m_holderMonsters[holder - 1] : 0; }
    bool isSpecialEggShown() const { return m_specialEggShown; }
    bool isSkippable() const { return m_skippable; }
    bool isDialogShown() const { return m_dialogShown; }
    int getSoundState() const { return m_soundState; }
    DialogObj* getResultDialog() const { return m_resultDialog; }

private:
    void onJingleEnd(float dt);
    void fadeEnd();
    engine::CCNode* readAnimation();

    BoundMembers boundMembers();

    engine::CCNode* _ccbGroupNode = nullptr;
    engine::CCNode* _ccbBase = nullptr;
    engine::CCSprite* _ccbMaterials[5] = {};
    engine::CCNode* _ccbBaseEffect = nullptr;
    engine::CCSprite* _ccbMaterialEffects[5] = {};
    engine::CCLayerColor* _ccbFilter = nullptr;

    bool m_skippable = true;
    bool m_dialogShown = false;
    DialogObj* m_resultDialog = nullptr;
    int m_soundState = kIdle;
    float m_jingleSeconds = 0.f;
    bool m_specialEggShown = false;
    std::vector<int> m_shownMaterials;
    int m_holderMonsters[5] = {0, 0, 0, 0, 0};
};

CCB_DECLARE_LOADER(CCBSceneTransmigrationSkillStageLoader, CCBSceneTransmigrationSkillStage, engine::CCLayerLoader);

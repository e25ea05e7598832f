#pragma once
// Tutorial rebirth staging: the base monster with its materials, the rebirth timeline by the
// material count, the change into the reborn monster, the fanfare, a dialog naming both and a
// fade to the tutorial home page. Its loader is not in the scene-file table and nothing sets
// s_SerialId: opening it needs both.

#include <vector>

#include "ccb/scene/CCBSceneLayer.h"
#include "data/MasterTransmigrationData.h"

namespace engine {
class CCLayerColor;
class CCSprite;
}
class DialogObj;

class CCBSceneTutorialTransmigrationStage : public CCBSceneLayer {
public:
    static constexpr int kPictureTag = 10;
    static constexpr int kSoundIdle = 2;
    static constexpr int kSoundJingle = -1;

    // The base monster's serial id.
    inline static int s_SerialId = -1;

    CCBSceneTutorialTransmigrationStage() = default;
    ~CCBSceneTutorialTransmigrationStage() override;
    CREATE_FUNC(CCBSceneTutorialTransmigrationStage);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CallFuncN onResolveCCBCCCallFuncSelector(engine::CCObject* pTarget,
                                                         const char* pSelectorName) override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void completeDialogOpen(engine::CCObject*) override {}
    void completeDialogClose(engine::CCObject* dialog) override;

    void playSound1(engine::CCNode* sender);
    void playSound2(engine::CCNode* sender);
    void playSoundFanfare(engine::CCNode* sender);
    void openDialog(engine::CCNode* sender);
    void baseMonsterVisibleOff(engine::CCNode* sender);

    // What tests read.
    int getSoundState() const { return m_soundState; }
    float getWaitTime() const { return m_waitTime; }
    bool isDialogOpen() const { return m_dialogOpen; }
    DialogObj* getResultDialog() const { return m_dialog; }
    engine::CCSprite* getMaterialSprite(int k) const { return _ccbMaterial[k - 1]; }
    engine::CCSprite* getMaterialEffect(int k) const { return _ccbMaterialEffect[k - 1]; }
    // The monster picture in the holder.
    engine::CCNode* getMonsterPicture() const;

private:
    void setPicture(int serialId);
    void onCheckSound(float delta);
    void fadeEnd();

    engine::CCNode* _ccbGroupNode = nullptr;  // members, retained
    engine::CCNode* _ccbBase = nullptr;
    engine::CCSprite* _ccbMaterial[5] = {};
    engine::CCSprite* _ccbBaseEffect = nullptr;
    engine::CCSprite* _ccbMaterialEffect[5] = {};
    engine::CCLayerColor* _ccbFilter = nullptr;

    MasterTransmigrationData m_record;
    DialogObj* m_dialog = nullptr;  // a child
    bool m_dialogOpen = false;
    bool m_firstTap = true;
    int m_soundState = kSoundIdle;
    float m_waitTime = 0.f;
};

CCB_DECLARE_LOADER(CCBSceneTutorialTransmigrationStageLoader, CCBSceneTutorialTransmigrationStage,
                   engine::CCLayerLoader);

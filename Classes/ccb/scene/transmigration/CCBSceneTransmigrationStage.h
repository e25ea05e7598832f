#pragma once
// Rebirth staging: the base's battle animation, the materials flying in, the change into the
// reborn kind, the fanfare and a dialog naming both; a touch then fades to the base selection.

#include <vector>

#include "ccb/scene/CCBSceneLayer.h"
#include "data/MasterTransmigrationData.h"

namespace engine {
class CCLayerColor;
class CCSprite;
}
class DialogObj;

class CCBSceneTransmigrationStage : public CCBSceneLayer {
public:
    static constexpr int kAnimationTag = 10;
    static constexpr int kSoundIdle = 2;
    static constexpr int kSoundJingle = -1;

    // The base's kind, written by the rebirth scene before it opens this one.
    inline static int s_SerialId = 0;

    CCBSceneTransmigrationStage() = default;
    ~CCBSceneTransmigrationStage() override;
    CREATE_FUNC(CCBSceneTransmigrationStage);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CallFuncN onResolveCCBCCCallFuncSelector(engine::CCObject* pTarget,
                                                         const char* pSelectorName) override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void completeDialogOpen(engine::CCObject* dialog) override;
    void completeDialogClose(engine::CCObject* dialog) override;

    void playSound1(engine::CCNode* sender);
    void playSound2(engine::CCNode* sender);
    void playSoundFanfare(engine::CCNode* sender);
    void openDialog(engine::CCNode* sender);
    void baseMonsterVisibleOff(engine::CCNode* sender);

    // The holders (1-5) the materials of a record with n materials use, in order.
    static std::vector<int> materialHolders(int n);

    bool isSkippable() const { return m_skippable; }
    bool isDialogShown() const { return m_dialogShown; }
    int getSoundState() const { return m_soundState; }
    float getJingleSeconds() const { return m_jingleSeconds; }
    DialogObj* getResultDialog() const { return m_resultDialog; }
    engine::CCSprite* getMaterialSprite(int holder) const { return _ccbMaterial[holder - 1]; }
    // The animation shown in the centre.
    engine::CCNode* getMonsterAnimation() const;

private:
    void setAnimation(int kind);
    void onJingleEnd(float delta);
    void fadeEnd();

    engine::CCNode* _ccbGroupNode = nullptr;
    engine::CCSprite* _ccbBase = nullptr;
    engine::CCSprite* _ccbMaterial[5] = {};
    engine::CCSprite* _ccbBaseEffect = nullptr;
    engine::CCSprite* _ccbMaterialEffect[5] = {};
    engine::CCLayerColor* _ccbFilter = nullptr;

    MasterTransmigrationData m_record;
    bool m_skippable = true;
    bool m_dialogShown = false;
    DialogObj* m_resultDialog = nullptr;
    int m_soundState = kSoundIdle;
    float m_jingleSeconds = 0.f;
};

CCB_DECLARE_LOADER(CCBSceneTransmigrationStageLoader, CCBSceneTransmigrationStage, engine::CCLayerLoader);

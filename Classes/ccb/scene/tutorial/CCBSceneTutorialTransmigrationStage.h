#pragma once
// Tutorial rebirth staging: the base monster with its materials, the rebirth timeline by the
// material count, the change into the reborn monster, the fanfare, a dialog naming both and a
// fade to the tutorial home page. Its loader is not in the scene-file table and nothing sets
// s_SerialId: opening it needs both. The staging's common steps are the stage base's; the
// first tap skips to the end until the dialog is shown.

#include "ccb/scene/transmigration/TransmigrationStageBase.h"

class CCBSceneTutorialTransmigrationStage : public TransmigrationStageBase {
public:
    static constexpr int kPictureTag = 10;

    // The base monster's serial id.
    inline static int s_SerialId = -1;

    CCBSceneTutorialTransmigrationStage();
    ~CCBSceneTutorialTransmigrationStage() override;
    CREATE_FUNC(CCBSceneTutorialTransmigrationStage);

    void onEnter() override;
    void openDialog(engine::CCNode* sender) override;
    void baseMonsterVisibleOff(engine::CCNode* sender) override;

    // What tests read.
    float getWaitTime() const { return m_jingleSeconds; }
    bool isDialogOpen() const { return m_dialogShown; }
    engine::CCSprite* getMaterialEffect(int k) const { return _ccbMaterialEffect[k - 1]; }
    // The monster picture in the holder.
    engine::CCNode* getMonsterPicture() const;

protected:
    bool assignBase(engine::CCObject* pTarget, const char* pMemberVariableName, engine::CCNode* pNode) override;

private:
    BoundMembers boundMembers();
    void setPicture(int serialId);

    engine::CCNode* _ccbBase = nullptr;
};

CCB_DECLARE_LOADER(CCBSceneTutorialTransmigrationStageLoader, CCBSceneTutorialTransmigrationStage,
                   engine::CCLayerLoader);

#pragma once
// Rebirth staging: the base's battle animation, the materials flying in, the change into the
// reborn kind, the fanfare and a dialog naming both; a touch then fades to the base selection.
// The staging's common steps are the stage base's.

#include "ccb/scene/transmigration/TransmigrationStageBase.h"

class CCBSceneTransmigrationStage : public TransmigrationStageBase {
public:
    static constexpr int kAnimationTag = 10;

    // The base's kind, written by the rebirth scene before it opens this one.
    inline static int s_SerialId = 0;

    CCBSceneTransmigrationStage();
    ~CCBSceneTransmigrationStage() override;
    CREATE_FUNC(CCBSceneTransmigrationStage);

    void onEnter() override;
    // The second sound ends the skippable part.
    void playSound2(engine::CCNode* sender) override;
    void openDialog(engine::CCNode* sender) override;
    void baseMonsterVisibleOff(engine::CCNode* sender) override;

    bool isSkippable() const { return m_skippable; }
    bool isDialogShown() const { return m_dialogShown; }
    float getJingleSeconds() const { return m_jingleSeconds; }
    // The animation shown in the centre.
    engine::CCNode* getMonsterAnimation() const;

protected:
    bool assignBase(engine::CCObject* pTarget, const char* pMemberVariableName, engine::CCNode* pNode) override;

private:
    BoundMembers boundMembers();
    void setAnimation(int kind);

    engine::CCSprite* _ccbBase = nullptr;
};

CCB_DECLARE_LOADER(CCBSceneTransmigrationStageLoader, CCBSceneTransmigrationStage, engine::CCLayerLoader);

#pragma once
// What the rebirth staging and its tutorial form share (and the skill-rebirth staging uses of
// it: the holders by material count, their binding, a material's picture and the fanfare): the bound holders, the timeline calls'
// names, the rebirth timeline by the material count with the materials' pictures, the fanfare
// that swallows touches, the three-line result dialog that a touch closes, and the fade to
// black into the next scene. Each scene shows the monster in the centre its own way, names
// the monsters in its own lines and decides when a touch may skip to the end.

#include <string>
#include <vector>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "data/MasterTransmigrationData.h"

namespace engine {
class CCLayerColor;
class CCSprite;
}
class DialogObj;

class TransmigrationStageBase : public CCBSceneLayer {
public:
    static constexpr int kSoundIdle = 2;
    static constexpr int kSoundJingle = -1;

    ~TransmigrationStageBase() override;

    // The holders shared by both files, then the scene's own base node.
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CallFuncN onResolveCCBCCCallFuncSelector(engine::CCObject* pTarget,
                                                         const char* pSelectorName) override;
    void onExit() override;
    // While the fanfare plays nothing; with the dialog shown the touch closes it; else a
    // skippable staging jumps to "Transmigration6".
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void completeDialogOpen(engine::CCObject* dialog) override { (void)dialog; }
    // Fades to black (0.5 s), then opens the next scene.
    void completeDialogClose(engine::CCObject* dialog) override;

    void playSound1(engine::CCNode* sender);
    virtual void playSound2(engine::CCNode* sender);
    // "me_0004" at 0.2; touches wait its length and 0.3 s more.
    void playSoundFanfare(engine::CCNode* sender);
    virtual void openDialog(engine::CCNode* sender) = 0;
    virtual void baseMonsterVisibleOff(engine::CCNode* sender) = 0;

    // The holders (1-5) the materials of a record with n materials use, in order.
    static std::vector<int> materialHolders(int n);
    // Adds "_ccbMaterialN" and "_ccbMaterialNEffect" (N 1-5) to a member table.
    static void addMaterialMembers(BoundMembers& table, engine::CCSprite* (&materials)[5],
                                   engine::CCSprite* (&effects)[5]);
    // The material's picture (frame 36 of its motion sheet) in its holder and its effect.
    static void showMaterial(engine::CCSprite* material, engine::CCSprite* effect, int motion);
    // "me_0004" at 0.2; answers how long touches wait: its length and 0.3 s more.
    static float playFanfare();

    int getSoundState() const { return m_soundState; }
    DialogObj* getResultDialog() const { return m_dialog; }
    engine::CCSprite* getMaterialSprite(int holder) const { return _ccbMaterial[holder - 1]; }

protected:
    // The scene file the fade opens; a log channel for the staging's steps, or null.
    TransmigrationStageBase(const char* nextScene, const char* logTag) : m_nextScene(nextScene), m_logTag(logTag) {}

    // The scene's own "_ccbBase"; true when the name was it.
    virtual bool assignBase(engine::CCObject* pTarget, const char* pMemberVariableName, engine::CCNode* pNode) = 0;
    // Touch on, the timelines, the record of the serial id, its timeline by the material
    // count, the base hidden, the materials' pictures (by the motion id of each), the music;
    // answers the record's materials.
    std::vector<int> startStaging(int serialId, engine::CCNode* base, int (*motionOf)(int material));
    // The result dialog with its three lines (once), 150 below the window's centre, letting
    // touches through to the scene.
    void showResultDialog(const std::string (&lines)[3], int textAlignment, int itemAlignment);
    void logStep(const char* format, int value) const;

    BoundMembers boundMembers();

    engine::CCNode* _ccbGroupNode = nullptr;  // members, retained
    engine::CCSprite* _ccbMaterial[5] = {};
    engine::CCSprite* _ccbBaseEffect = nullptr;
    engine::CCSprite* _ccbMaterialEffect[5] = {};
    engine::CCLayerColor* _ccbFilter = nullptr;

    MasterTransmigrationData m_record;
    DialogObj* m_dialog = nullptr;  // a child
    bool m_dialogShown = false;
    bool m_skippable = true;
    int m_soundState = kSoundIdle;
    float m_jingleSeconds = 0.f;

private:
    void onJingleEnd(float delta);
    void fadeEnd();

    const char* m_nextScene;
    const char* m_logTag;
};

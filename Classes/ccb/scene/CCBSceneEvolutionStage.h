#pragma once
// Evolution staging: the character before and after, the materials used, then a dialog naming
// both; it returns to the evolution base selection.

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"

namespace engine {
class CCSprite;
}
class DialogObj;

class CCBSceneEvolutionStage : public CCBSceneLayer {
public:
    static constexpr size_t kLineBytes = 255;

    CCBSceneEvolutionStage() = default;
    ~CCBSceneEvolutionStage() override;
    CREATE_FUNC(CCBSceneEvolutionStage);

    // The timeline that opens the staging for a number of materials.
    static const char* sceneInTimeline(int materialNum);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CallFuncN onResolveCCBCCCallFuncSelector(engine::CCObject* pTarget,
                                                         const char* pSelectorName) override;
    void onEnter() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;
    void completeDialogClose(engine::CCObject* dialog) override;
    void openDialog();

    void onPlaySE(engine::CCNode*) {}

    DialogObj* getDialog() const { return m_dialog; }
    engine::CCSprite* getMaterialSprite(int row, int copy) const { return _ccbSpriteMat[row][copy]; }
    engine::CCSprite* getBeforeShadow() const { return _ccbSpriteBeforeShadow; }
    engine::CCSprite* getAfterShadow() const { return _ccbSpriteAfterShadow; }

private:
    DialogObj* m_dialog = nullptr;  // retained

    BoundMembers boundMembers();

    // Members, retained.
    engine::CCSprite* _ccbSpriteSrc = nullptr;
    engine::CCSprite* _ccbSpriteDst = nullptr;
    engine::CCSprite* _ccbSpriteSrc2 = nullptr;
    engine::CCSprite* _ccbSpriteDst2 = nullptr;
    engine::CCSprite* _ccbSpriteMat[5][2] = {};
    engine::CCSprite* _ccbSpriteBeforeShadow = nullptr;
    engine::CCSprite* _ccbSpriteAfterShadow = nullptr;
};

CCB_DECLARE_LOADER(CCBSceneEvolutionStageLoader, CCBSceneEvolutionStage, engine::CCLayerLoader);

#pragma once
// Step-up material selection: the box as an icon list; one tap on a free copy of the base's
// kind makes it the material and opens the step-up screen. In the first step-up guide only the
// guide material reacts, once its message has closed.

#include <string>
#include <vector>

#include "ccb/scene/stepup/StepUpSelectScreen.h"

namespace engine {
class CCDictionary;
}
class CCBScenePartsCaption;
class CCBScenePartsStepUpMatSelectList;
class CCBScenePartsSupportMessage;
class CCBScrollbarObj;

class CCBSceneStepUpMatSelect : public StepUpSelectScreen {
public:
    static constexpr int kListKind = 1300;
    static constexpr int kGuideMessage = 61;
    static constexpr int kGuideMessageNoMaterial = 62;

    CCBSceneStepUpMatSelect() : StepUpSelectScreen(kGuideMessage) {}
    CREATE_FUNC(CCBSceneStepUpMatSelect);

    void onEnter() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;
    void keyBackClicked() override;

    void pressedSort(engine::CCObject* sender, engine::CCControlEvent event) override;
    void backScene() override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;
    void eventLongTimeTouch(engine::CCObject* sender) override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;

    void changeScene(const char* file);

    CCBScenePartsStepUpMatSelectList* getGrid() const;

protected:
    bool isOwnGrid(engine::CCNode* node) const override;
    bool assignOwnMember(engine::CCObject* pTarget, const char* pMemberVariableName, engine::CCNode* pNode) override;

private:
    void pressedCaptionBack(engine::CCObject* sender);
    void pressedBackStep();
    void startGuide();
    void closeGuideMessage(float delta);

    std::vector<int> m_pickedTags;  // at most one
};

CCB_DECLARE_LOADER(CCBSceneStepUpMatSelectLoader, CCBSceneStepUpMatSelect, engine::CCLayerLoader);

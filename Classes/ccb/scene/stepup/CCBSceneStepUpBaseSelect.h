#pragma once
// Step-up base selection: the box as an icon list; a tap on a monster with a usable partner
// makes it the base and opens the confirmation. Leaving reports new monsters as seen first.
// The first step-up guide puts its two monsters in the box and leads to the guide base.

#include <string>

#include "ccb/scene/BoxSceneSteps.h"
#include "ccb/scene/stepup/StepUpSelectScreen.h"

namespace engine {
class CCDictionary;
class CCLabelBMFont;
}
class CCBScenePartsCaption;
class CCBScenePartsPopStatus;
class CCBScenePartsStepUpBaseSelectList;
class CCBScenePartsSupportMessage;
class CCBScrollbarObj;

class CCBSceneStepUpBaseSelect : public StepUpSelectScreen, public box_scene::UnusedPopStatusDelegate {
public:
    static constexpr int kListKind = 1200;
    static constexpr int kGuideMessage = 57;
    static constexpr int kGuideMessageNoBase = 58;

    CCBSceneStepUpBaseSelect() : StepUpSelectScreen(kGuideMessage) {}
    ~CCBSceneStepUpBaseSelect() override;
    CREATE_FUNC(CCBSceneStepUpBaseSelect);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;

    void pressedSort(engine::CCObject* sender, engine::CCControlEvent event) override;
    void backScene() override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;
    void eventLongTimeTouch(engine::CCObject* sender) override;
    void pressedClose(engine::CCObject* sender, engine::CCControlEvent event);
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;

    void changeScene(const char* file);

    CCBScenePartsStepUpBaseSelectList* getGrid() const;

protected:
    bool isOwnGrid(engine::CCNode* node) const override;
    bool assignOwnMember(engine::CCObject* pTarget, const char* pMemberVariableName, engine::CCNode* pNode) override;

private:
    void pressedCaptionBack(engine::CCObject* sender);
    void markGuideIcons();
    void startGuide();
    void openNextScene();
    void onCheckMonsterCompleted(engine::CCNode* sender, void* response);

    BoundMembers boundMembers();

    CCBScenePartsPopStatus* _ccbScenePartsPopStatus = nullptr;
    engine::CCLabelBMFont* _ccbLabelHaveCnt = nullptr;
    engine::CCNode* _ccbMessageWindow = nullptr;

    int m_selectedId = -1;
    int m_firstStepupState = 0;
};

CCB_DECLARE_LOADER(CCBSceneStepUpBaseSelectLoader, CCBSceneStepUpBaseSelect, engine::CCLayerLoader);

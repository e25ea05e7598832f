#pragma once
// Step-up material selection: the box as an icon list; one tap on a free copy of the base's
// kind makes it the material and opens the step-up screen. In the first step-up guide only the
// guide material reacts, once its message has closed.

#include <string>
#include <vector>

#include "ccb/scene/CCBSceneIconList.h"

namespace engine {
class CCDictionary;
}
class CCBScenePartsCaption;
class CCBScenePartsStepUpMatSelectList;
class CCBScenePartsSupportMessage;
class CCBScrollbarObj;

class CCBSceneStepUpMatSelect : public CCBSceneIconList {
public:
    static constexpr int kListKind = 1300;
    static constexpr int kGuideMessage = 61;
    static constexpr int kGuideMessageNoMaterial = 62;

    CCBSceneStepUpMatSelect() = default;
    ~CCBSceneStepUpMatSelect() override;
    CREATE_FUNC(CCBSceneStepUpMatSelect);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;
    void completeDialogClose(engine::CCObject* dialog) override;
    void keyBackClicked() override;

    engine::CCNode* getScrollView() override;
    // The icon-list base's switch, the list's touches and, outside the guide, the footer menu.
    void setTouchEnabled(bool enabled) override;
    void pressedSort(engine::CCObject* sender, engine::CCControlEvent event) override;
    void backScene() override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void scrollViewDidScroll(engine::CCScrollView* view) override;
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;
    void eventLongTimeTouch(engine::CCObject* sender) override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;

    void changeScene(const char* file);

    bool isGuide() const { return m_isGuide; }
    int getGuideMessageId() const { return m_guideMessageId; }
    CCBScenePartsStepUpMatSelectList* getGrid() const { return _ccbScrollView; }
    CCBScenePartsSupportMessage* getSupportMessage() const { return m_supportMessage; }

private:
    void pressedCaptionBack(engine::CCObject* sender);
    void pressedCaptionSort(engine::CCObject* sender);
    void pressedBackStep();
    bool gridReady() const;
    bool guideMessageShown() const;
    void startGuide();
    void closeGuideMessage(float delta);

    CCBScenePartsCaption* _ccbCaption = nullptr;
    CCBScenePartsStepUpMatSelectList* _ccbScrollView = nullptr;
    CCBScrollbarObj* m_ccbScrollBar = nullptr;

    bool m_isGuide = false;
    int m_guideMessageId = kGuideMessage;
    std::vector<int> m_pickedTags;  // at most one
    bool m_scrollBarReady = false;
    bool m_touchHandler = false;
    CCBScenePartsSupportMessage* m_supportMessage = nullptr;  // a child, made on first use
    engine::CCDictionary* m_statusParameter = nullptr;        // retained
};

CCB_DECLARE_LOADER(CCBSceneStepUpMatSelectLoader, CCBSceneStepUpMatSelect, engine::CCLayerLoader);

#pragma once
// Step-up base selection: the box as an icon list; a tap on a monster with a usable partner
// makes it the base and opens the confirmation. Leaving reports new monsters as seen first.
// The first step-up guide puts its two monsters in the box and leads to the guide base.

#include <string>

#include "ccb/scene/BoxSceneSteps.h"
#include "ccb/scene/CCBSceneIconList.h"

namespace engine {
class CCDictionary;
class CCLabelBMFont;
}
class CCBScenePartsCaption;
class CCBScenePartsPopStatus;
class CCBScenePartsStepUpBaseSelectList;
class CCBScenePartsSupportMessage;
class CCBScrollbarObj;

class CCBSceneStepUpBaseSelect : public CCBSceneIconList, public box_scene::UnusedPopStatusDelegate {
public:
    static constexpr int kListKind = 1200;
    static constexpr int kGuideMessage = 57;
    static constexpr int kGuideMessageNoBase = 58;

    CCBSceneStepUpBaseSelect() = default;
    ~CCBSceneStepUpBaseSelect() override;
    CREATE_FUNC(CCBSceneStepUpBaseSelect);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;
    void completeDialogClose(engine::CCObject* dialog) override;

    engine::CCNode* getScrollView() override;
    // The icon-list base's switch, the list's touches and, outside the guide, the footer menu.
    void setTouchEnabled(bool enabled) override;
    void pressedSort(engine::CCObject* sender, engine::CCControlEvent event) override;
    void backScene() override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void scrollViewDidScroll(engine::CCScrollView* view) override;
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;
    void eventLongTimeTouch(engine::CCObject* sender) override;
    void pressedClose(engine::CCObject* sender, engine::CCControlEvent event);
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;

    void changeScene(const char* file);

    bool isGuide() const { return m_isGuide; }
    int getGuideMessageId() const { return m_guideMessageId; }
    CCBScenePartsStepUpBaseSelectList* getGrid() const { return _ccbScrollView; }
    CCBScenePartsSupportMessage* getSupportMessage() const { return m_supportMessage; }

private:
    void pressedCaptionBack(engine::CCObject* sender);
    void pressedCaptionSort(engine::CCObject* sender);
    bool gridReady() const;
    bool guideMessageShown() const;
    void markGuideIcons();
    void startGuide();
    void openNextScene();
    void onCheckMonsterCompleted(engine::CCNode* sender, void* response);

    CCBScenePartsStepUpBaseSelectList* _ccbScrollView = nullptr;
    CCBScenePartsPopStatus* _ccbScenePartsPopStatus = nullptr;
    engine::CCLabelBMFont* _ccbLabelHaveCnt = nullptr;
    CCBScenePartsCaption* _ccbCaption = nullptr;
    engine::CCNode* _ccbMessageWindow = nullptr;
    CCBScrollbarObj* m_ccbScrollBar = nullptr;

    int m_selectedId = -1;
    bool m_isGuide = false;
    int m_firstStepupState = 0;
    int m_guideMessageId = kGuideMessage;
    bool m_scrollBarReady = false;
    bool m_touchHandler = false;
    CCBScenePartsSupportMessage* m_supportMessage = nullptr;  // a child, made on first use
    engine::CCDictionary* m_statusParameter = nullptr;        // retained
};

CCB_DECLARE_LOADER(CCBSceneStepUpBaseSelectLoader, CCBSceneStepUpBaseSelect, engine::CCLayerLoader);

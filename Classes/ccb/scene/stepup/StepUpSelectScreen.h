#pragma once
// What the step-up base and material selections share: the caption, the grid with its bar,
// the touch switch that leaves the footer off during the first step-up guide, the status page
// of an icon, the sort dialog's close, and the guide's message and cursor. Each scene keeps its
// entry, its taps, its sort press and its way out.

#include "ccb/scene/CCBSceneIconList.h"

namespace engine {
class CCDictionary;
}
class CCBScenePartsCaption;
class CCBScenePartsIconListView;
class CCBScenePartsSupportMessage;
class CCBScrollbarObj;

class StepUpSelectScreen : public CCBSceneIconList {
public:
    ~StepUpSelectScreen() override;

    // The icon-list base's members, the caption, the scene's grid and the bar, then the
    // scene's own.
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onExit() override;
    void completeDialogClose(engine::CCObject* dialog) override;

    engine::CCNode* getScrollView() override;
    // The icon-list base's switch, the list's touches and, outside the guide, the footer menu.
    void setTouchEnabled(bool enabled) override;
    void scrollViewDidScroll(engine::CCScrollView* view) override;

    bool isGuide() const { return m_isGuide; }
    int getGuideMessageId() const { return m_guideMessageId; }
    CCBScenePartsSupportMessage* getSupportMessage() const { return m_supportMessage; }

protected:
    explicit StepUpSelectScreen(int guideMessage) : m_guideMessageId(guideMessage) {}

    // Whether the node is a grid of the scene's own kind (bound under "_ccbScrollView").
    virtual bool isOwnGrid(engine::CCNode* node) const = 0;
    // The scene's own members and labels: what the binding answers.
    virtual bool assignOwnMember(engine::CCObject* pTarget, const char* pMemberVariableName,
                                 engine::CCNode* pNode) = 0;
    bool gridReady() const;
    bool guideMessageShown() const;
    void pressedCaptionSort(engine::CCObject* sender);
    void attachScrollBar();
    // The icon's status page through "SceneToStatus", back to the scene file at "SceneIdle".
    void openStatusPage(int inventoryId, const char* sceneFile);
    // The guide's touches, the caption off and the guide message at that height; the guide
    // moves to the step.
    void startGuide(float messageY, int step);
    // The guide cursor on the grid's icon of that inventory id, raised when it is small.
    void pointAtGuideIcon(int inventoryId);

    CCBScenePartsCaption* _ccbCaption = nullptr;
    CCBScenePartsIconListView* _ccbScrollView = nullptr;
    CCBScrollbarObj* m_ccbScrollBar = nullptr;

    bool m_isGuide = false;
    int m_guideMessageId;
    bool m_scrollBarReady = false;
    bool m_touchHandler = false;
    CCBScenePartsSupportMessage* m_supportMessage = nullptr;  // a child, made on first use
    engine::CCDictionary* m_statusParameter = nullptr;        // retained
};

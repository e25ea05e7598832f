#pragma once
// What the step-up base and material selections share: the caption, the grid with its bar,
// the touch switch that leaves the footer off during the first step-up guide, the status page
// of an icon, the sort dialog's close, and the guide's message and cursor. Each scene keeps its
// entry, its taps, its sort press and its way out.

#include "ccb/scene/CCBSceneIconList.h"

class CCBScenePartsIconListView;
class CCBScenePartsSupportMessage;

class StepUpSelectScreen : public CCBSceneIconList {
public:
    ~StepUpSelectScreen() override;

    // The icon-list base's members, the caption, the scene's grid and the bar, then the
    // scene's own.
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onExit() override;

    engine::CCNode* getScrollView() override;
    // The icon-list base's switch (the list's touches with it) and, outside the guide, the
    // footer menu.
    void setTouchEnabled(bool enabled) override;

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
    bool guideMessageShown() const;
    // The guide's touches, the caption off and the guide message at that height; the guide
    // moves to the step.
    void startGuide(float messageY, int step);
    // The guide cursor on the grid's icon of that inventory id, raised when it is small.
    void pointAtGuideIcon(int inventoryId);

    CCBScenePartsIconListView* _ccbScrollView = nullptr;

    bool m_isGuide = false;
    int m_guideMessageId;
    CCBScenePartsSupportMessage* m_supportMessage = nullptr;  // a child, made on first use
};

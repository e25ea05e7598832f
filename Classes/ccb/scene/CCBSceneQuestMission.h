#pragma once
// Quest mission window: the full-screen list of the missions of the quest about to start, on
// its area map. Its start button departs as the departure scene does, with the party slot the
// departure recorded; back returns to the departure. The scene parameter is the helper's
// corrected level limit, or -1 when the departing party needs no correction.

#include <string>
#include <utility>
#include <vector>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "engine/extensions/CCScrollView.h"

namespace engine {
class CCControlButton;
}
class CCBScenePartsCaption;
class CCBScenePartsListQuestMission;
class CCBScenePartsListScrollView;
class CCBScenePartsSupportMessage;
class CCBScrollbarObj;
class DialogObj;

class CCBSceneQuestMission : public CCBSceneLayer, public engine::CCScrollViewDelegate {
public:
    CCBSceneQuestMission() = default;
    ~CCBSceneQuestMission() override;
    CREATE_FUNC(CCBSceneQuestMission);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* pTarget,
                                                           const char* pSelectorName) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;

    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void pressedDialogButtonName(const std::string& name) override;
    void completeDialogOpen(engine::CCObject*) override {}
    void completeDialogClose(engine::CCObject*) override {}
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchMoved(engine::CCTouch*, engine::CCEvent*) override {}
    void ccTouchEnded(engine::CCTouch*, engine::CCEvent*) override {}
    // The bar follows the list once it is ready.
    void scrollViewDidScroll(engine::CCScrollView* view) override;
    void scrollViewDidZoom(engine::CCScrollView*) override {}

    // The caption's back, the "pressedBack:" control and the device key: no touch check.
    void pressedBack(engine::CCObject* sender);
    void pressedBackButton(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedQuestStart(engine::CCObject* sender, engine::CCControlEvent event);
    void setSeneOut(const char* file);
    void onHttpRequestCompleted(engine::CCNode* sender, void* response) override;

    // The level limit of the parameter; -1 without an integer parameter.
    int getCorrectedLevel() const;
    engine::CCControlButton* getStartButton() const { return _ccbButtonQuestStart; }
    CCBScenePartsSupportMessage* getStoryMessage() const { return m_story; }
    bool isLeaving() const { return m_leaving; }
    bool isTouchOn() const { return m_touchOn; }
    engine::CCNode* getAreaMap() const { return m_areaMap; }

private:
    void openLevelDialog(int level);
    void questStart();
    void storyMessageEnd();
    void setFocusIn();
    void replaceSceneToQuestMap();
    void setControls(bool start, bool footer, bool caption);
    void adjustLayout();

    BoundMembers boundMembers();

    CCBScenePartsListScrollView* _ccbScrollView = nullptr;  // retained, as the members below
    CCBScrollbarObj* _ccbScrollBar = nullptr;
    CCBScenePartsCaption* _ccbCaption = nullptr;
    engine::CCNode* _ccbAreaName = nullptr;
    engine::CCNode* _ccbQuestName = nullptr;
    engine::CCNode* _ccbBgWhite = nullptr;
    engine::CCNode* _ccbWorldViewNode = nullptr;
    engine::CCControlButton* _ccbButtonQuestStart = nullptr;
    engine::CCNode* _ccbCondition = nullptr;
    engine::CCNode* _ccbConditionText = nullptr;
    engine::CCNode* _ccbQuestStartNode = nullptr;
    std::vector<std::pair<std::string, engine::CCNode*>> m_bound;  // bound only, retained

    bool m_leaving = false;
    bool m_touchOn = false;
    bool m_scrollBarReady = false;
    bool m_storyRunning = false;
    bool m_layoutAdjusted = false;
    engine::CCNode* m_areaMap = nullptr;
    CCBScenePartsSupportMessage* m_story = nullptr;
    CCBScenePartsListQuestMission* m_missionList = nullptr;
    DialogObj* m_levelDialog = nullptr;  // retained
};

CCB_DECLARE_LOADER(CCBSceneQuestMissionLoader, CCBSceneQuestMission, engine::CCLayerLoader);

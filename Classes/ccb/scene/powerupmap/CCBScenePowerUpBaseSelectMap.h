#pragma once
// Magic-map power-up base selection: the grid of owned monsters (those at their maximum level
// cannot be chosen); a tap writes the base into the map power-up record and opens the map
// power-up screen. The first visit explains the screen once and records it on the server.

#include <string>

#include "ccb/scene/CCBSceneIconList.h"
#include "ccb/sceneparts/CCBScenePartsPopStatus.h"

namespace engine {
class CCDictionary;
class CCLabelBMFont;
}
class CCBScenePartsCaption;
class CCBScenePartsPowerUpBaseSelectMapList;
class CCBScenePartsSupportMessage;
class CCBScrollbarObj;

class CCBScenePowerUpBaseSelectMap : public CCBSceneIconList, public CCBScenePartsPopStatusDelegate {
public:
    static constexpr int kListKind = 1500;
    static constexpr int kVentureMessage = 66;

    CCBScenePowerUpBaseSelectMap() = default;
    ~CCBScenePowerUpBaseSelectMap() override;
    CREATE_FUNC(CCBScenePowerUpBaseSelectMap);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;
    void completeDialogClose(engine::CCObject* dialog) override;
    void keyBackClicked() override;

    engine::CCNode* getScrollView() override;
    void setTouchEnabled(bool enabled) override;
    void pressedSort(engine::CCObject* sender, engine::CCControlEvent event) override;
    void backScene() override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void scrollViewDidScroll(engine::CCScrollView* view) override;
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;
    void eventLongTimeTouch(engine::CCObject* sender) override;

    void completedPopStatusAnimationSequenceNamed(const char* name) override;
    void pressedButtonTop(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedButtonMiddle(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedButtonBottom(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedClose(engine::CCObject* sender, engine::CCControlEvent event);

    void changeScene(const char* file);

    // ---- The first-venture guide ----
    void initTutorial();
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;
    void onTutorialHttpRequest();
    void onTutorialHttpRequestCompleted(engine::CCNode* sender, void* response);

    bool isVentureTutorial() const { return m_ventureTutorial; }
    CCBScenePartsPowerUpBaseSelectMapList* getGrid() const { return _ccbScrollView; }
    CCBScenePartsSupportMessage* getSupportMessage() const { return m_supportMessage; }

private:
    void pressedCaptionBack(engine::CCObject* sender);
    void pressedCaptionSort(engine::CCObject* sender);
    void openStatus(int inventoryId);
    bool gridReady() const;
    void openNextScene();
    void onCheckMonsterCompleted(engine::CCNode* sender, void* response);
    void setCaptionButtonsEnabled(bool enabled);
    void tutorialTouchBack(float delta);

    CCBScenePartsPowerUpBaseSelectMapList* _ccbScrollView = nullptr;
    CCBScenePartsPopStatus* _ccbScenePartsPopStatus = nullptr;
    engine::CCLabelBMFont* _ccbLabelHaveCnt = nullptr;
    CCBScenePartsCaption* _ccbCaption = nullptr;
    engine::CCNode* _ccbMessageWindow = nullptr;
    CCBScrollbarObj* m_ccbScrollBar = nullptr;

    int m_selectedInventoryId = -1;
    bool m_scrollBarReady = false;
    bool m_sortDialogMode = false;
    bool m_ventureTutorial = false;
    bool m_touchHandler = false;
    CCBScenePartsSupportMessage* m_supportMessage = nullptr;  // a child, made on first use
    engine::CCDictionary* m_statusParameter = nullptr;        // retained
};

CCB_DECLARE_LOADER(CCBScenePowerUpBaseSelectMapLoader, CCBScenePowerUpBaseSelectMap, engine::CCLayerLoader);

#pragma once
// Power-up base selection: the grid of owned monsters; a tap writes the base into the power-up
// record and opens the power-up screen. Leaving reports new monsters as seen first. Also the
// first steps of the first-power-up tutorial.

#include <string>

#include "ccb/scene/CCBSceneIconList.h"
#include "ccb/sceneparts/CCBScenePartsPopStatus.h"

namespace engine {
class CCDictionary;
class CCLabelBMFont;
}
class CCBScenePartsCaption;
class CCBScenePartsPowerUpBaseSelectList;
class CCBScenePartsSupportMessage;
class CCBScrollbarObj;

class CCBScenePowerUpBaseSelect : public CCBSceneIconList, public CCBScenePartsPopStatusDelegate {
public:
    static constexpr int kListKind = 100;
    static constexpr int kTutorialListKind = 800;

    CCBScenePowerUpBaseSelect() = default;
    ~CCBScenePowerUpBaseSelect() override;
    CREATE_FUNC(CCBScenePowerUpBaseSelect);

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
    // The icon-list base's switch, the grid's touches and the footer menu together.
    void setTouchEnabled(bool enabled) override;
    void setFooterEnabled(bool enabled);
    void pressedSort(engine::CCObject* sender, engine::CCControlEvent event) override;
    void backScene() override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void scrollViewDidScroll(engine::CCScrollView* view) override;
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;
    void eventLongTimeTouch(engine::CCObject* sender) override;

    // The pop-up's buttons: choose, status, close.
    void completedPopStatusAnimationSequenceNamed(const char* name) override;
    void pressedButtonTop(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedButtonMiddle(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedButtonBottom(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedClose(engine::CCObject* sender, engine::CCControlEvent event);

    void changeScene(const char* file);

    // ---- The first-power-up tutorial ----
    void initTutorial();
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void setTutorialBack(float delta);
    void addNavigateCursor(engine::CCNode* icon);

    bool isTutorialMode() const;
    CCBScenePartsPowerUpBaseSelectList* getGrid() const { return _ccbScrollView; }
    CCBScenePartsSupportMessage* getSupportMessage() const { return m_supportMessage; }

private:
    void pressedCaptionBack(engine::CCObject* sender);
    void pressedCaptionSort(engine::CCObject* sender);
    void openStatus(int inventoryId);
    // True when the grid takes taps now.
    bool gridReady() const;
    void openNextScene();
    void onCheckMonsterCompleted(engine::CCNode* sender, void* response);
    CCBScenePartsSupportMessage* supportMessage();
    void placeTutorialCursor();

    CCBScenePartsPowerUpBaseSelectList* _ccbScrollView = nullptr;
    CCBScenePartsPopStatus* _ccbScenePartsPopStatus = nullptr;
    engine::CCLabelBMFont* _ccbLabelHaveCnt = nullptr;
    CCBScenePartsCaption* _ccbCaption = nullptr;
    engine::CCNode* _ccbMessageWindow = nullptr;
    CCBScrollbarObj* m_ccbScrollBar = nullptr;

    int m_selectedInventoryId = -1;
    int m_firstPowerUpState = 0;
    bool m_scrollBarReady = false;
    bool m_sortDialogMode = false;
    bool m_touchHandler = false;
    CCBScenePartsSupportMessage* m_supportMessage = nullptr;  // a child, made on first use
    engine::CCDictionary* m_statusParameter = nullptr;        // retained
};

CCB_DECLARE_LOADER(CCBScenePowerUpBaseSelectLoader, CCBScenePowerUpBaseSelect, engine::CCLayerLoader);

#pragma once
// Evolution base selection: the icon grid from which the monster to evolve is picked. A tap
// opens the monster pop-up (evolve, status, close); the pick goes into the evolution record
// and the evolution screen opens. Carries the evolution tutorial's steps 36 and 40.

#include <string>

#include "ccb/navi/CCBNaviCharaControler.h"
#include "ccb/scene/CCBSceneIconList.h"
#include "ccb/sceneparts/CCBScenePartsPopStatus.h"

namespace engine {
class CCDictionary;
class CCLabelBMFont;
} // namespace engine
class CCBScenePartsCaption;
class CCBScenePartsEvolutionBaseSelectList;
class CCBScrollbarObj;

class CCBSceneEvolutionBaseSelect : public CCBSceneIconList,
                                    public CCBScenePartsPopStatusDelegate,
                                    public CCBNaviCharaControlerDelegate {
public:
    static constexpr int kListKind = 400;
    static constexpr int kTutorialStepPick = 36;
    static constexpr int kTutorialStepEvolve = 38;
    static constexpr int kTutorialStepQuest = 40;

    CCBSceneEvolutionBaseSelect() = default;
    ~CCBSceneEvolutionBaseSelect() override;
    CREATE_FUNC(CCBSceneEvolutionBaseSelect);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;

    void changeScene(const char* file);
    void setSceneOut(const char* file);
    void backScene() override;
    void pressedBack(engine::CCObject* sender = nullptr, engine::CCControlEvent event = 0);
    void pressedSort(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedFooterMenu(engine::CCObject* target) override;

    void completedPopStatusAnimationSequenceNamed(const char* name) override;
    void pressedButtonTop(engine::CCObject* sender = nullptr, engine::CCControlEvent event = 0) override;
    void pressedButtonMiddle(engine::CCObject* sender = nullptr, engine::CCControlEvent event = 0) override;
    void pressedButtonBottom(engine::CCObject* sender = nullptr, engine::CCControlEvent event = 0) override;

    void eventTouchBegan(engine::CCObject*, engine::CCTouch*) override {}
    void eventTouchMoved(engine::CCObject*, engine::CCTouch*) override {}
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;
    void eventLongTimeTouch(engine::CCObject* sender) override;
    void completeNaviCharaControlerClose() override;

    void initTutorial();
    // Fills the count label; never over.
    bool checkTeamCostOver();
    void setTouchEnabled(bool enabled) override;
    void scrollViewDidScroll(engine::CCScrollView* view) override;
    engine::CCNode* getScrollView() override;

    // What tests read.
    CCBScenePartsEvolutionBaseSelectList* getList() const { return _ccbScrollView; }
    CCBScenePartsPopStatus* getPopStatus() const { return _ccbScenePartsPopStatus; }
    engine::CCLabelBMFont* getHaveCount() const { return _ccbLabelHaveCnt; }
    CCBTutorialNaviControler* getNavigator() const { return m_navigator; }
    int getSelectedInventoryId() const { return m_selectedInventoryId; }

private:
    bool listReady() const;
    void setStatusParameter(int inventoryId);
    void pressedCaptionBack(engine::CCObject* sender) { pressedBack(sender); }
    void pressedCaptionSort(engine::CCObject* sender) { pressedSort(sender, 0); }
    void setFooterEnabled(bool enabled);

    BoundMembers boundMembers();

    CCBScenePartsEvolutionBaseSelectList* _ccbScrollView = nullptr;  // members, retained
    CCBScenePartsPopStatus* _ccbScenePartsPopStatus = nullptr;
    engine::CCLabelBMFont* _ccbLabelHaveCnt = nullptr;
    CCBScrollbarObj* m_ccbScrollBar = nullptr;
    CCBScenePartsCaption* _ccbCaption = nullptr;

    int m_selectedInventoryId = -1;
    engine::CCDictionary* m_statusParameter = nullptr;  // retained
    bool m_sortDialogMode = false;
    bool m_scrollBarReady = false;
    CCBTutorialNaviControler* m_navigator = nullptr;  // a child, made on first use
    bool m_leaving = false;
};

CCB_DECLARE_LOADER(CCBSceneEvolutionBaseSelectLoader, CCBSceneEvolutionBaseSelect, engine::CCLayerLoader);

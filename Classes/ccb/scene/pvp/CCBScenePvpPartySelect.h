#pragma once
// PvP member pickers: the member picker. One member of the PvP party on screen is replaced by
// a box monster through a comparison pop-up; the party's own members are greyed and open
// their status instead.

#include <string>

#include "ccb/scene/CCBSceneIconList.h"
#include "ccb/sceneparts/CCBScenePartsPopCompStatus.h"

namespace engine {
class CCDictionary;
class CCLabelBMFont;
}
class CCBScenePartsCaption;
class CCBScenePartsPartySelectList;
class CCBScrollbarObj;

class CCBScenePvpPartySelect : public CCBSceneIconList, public CCBScenePartsPopCompStatusDelegate {
public:
    static const char* const kFile;  // "pvp/CCBScenePvpPartySelect.ccbi"

    CCBScenePvpPartySelect() = default;
    ~CCBScenePvpPartySelect() override;
    CREATE_FUNC(CCBScenePvpPartySelect);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;
    void completeDialogClose(engine::CCObject* dialog) override;
    void setTouchEnabled(bool enabled) override;
    void keyBackClicked() override;

    engine::CCNode* getScrollView() override;
    void pressedSort(engine::CCObject* sender, engine::CCControlEvent event) override;
    void backScene() override;
    void scrollViewDidScroll(engine::CCScrollView* view) override;

    void eventTouchBegan(engine::CCObject* sender, engine::CCTouch* touch) override;
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;
    void eventLongTimeTouch(engine::CCObject* sender) override;

    void completedPopStatusAnimationSequenceNamed(const char* name) override;
    void pressedButtonTop(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedButtonBottom(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedButtonMonsterSrc(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedButtonMonsterDst(engine::CCObject* sender, engine::CCControlEvent event) override;

    CCBScenePartsPartySelectList* getList() const { return _ccbScrollView; }
    CCBScenePartsPopCompStatus* getPop() const { return _ccbScenePartsPopStatus; }
    int getSelectedMonster() const { return m_selected; }

private:
    void pressedCaptionBack(engine::CCObject* sender);
    void pressedCaptionSort(engine::CCObject* sender);
    void openStatus(int inventoryId, bool listTouchOff);
    void runPopTimeline(const char* name);

    CCBScenePartsPartySelectList* _ccbScrollView = nullptr;  // bound, retained
    CCBScenePartsPopCompStatus* _ccbScenePartsPopStatus = nullptr;
    engine::CCLabelBMFont* _ccbLabelHaveCnt = nullptr;
    CCBScrollbarObj* m_ccbScrollBar = nullptr;
    CCBScenePartsCaption* _ccbCaption = nullptr;
    engine::CCLabelBMFont* _text_PossessNum = nullptr;

    int m_selected = -1;
    bool m_touchOnFooter = false;
    bool m_scrollBarReady = false;
    engine::CCDictionary* m_statusParameter = nullptr;  // retained
};

CCB_DECLARE_LOADER(CCBScenePvpPartySelectLoader, CCBScenePvpPartySelect, engine::CCLayerLoader);

#pragma once
// The league's how-to-play pages as one picture in a scroll list: the general page and, while
// a ranking event runs, the event's page, switched by the paging bar (hidden otherwise).

#include <string>

#include "ccb/scene/CCBSceneLayer.h"
#include "ccb/sceneparts/CCBScenePartsPvpBarButtons.h"
#include "engine/extensions/CCScrollView.h"

class CCBScenePartsCaption;
class CCBScenePartsCommonListView;
class CCBScrollbarObj;

class CCBScenePvpLeagueHelp : public CCBSceneLayer,
                              public engine::CCScrollViewDelegate,
                              public CCBScenePartsPvpBarButtonsDelegate {
public:
    using ShowStateType = int;  // 0 the general page, 1 the event page
    static constexpr const char* kGeneralPage = "images/layout/arena_Howto_01.png";

    CCBScenePvpLeagueHelp() = default;
    ~CCBScenePvpLeagueHelp() override;
    CREATE_FUNC(CCBScenePvpLeagueHelp);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void pressedDialogButtonName(const std::string& name) override;
    void setTouchEnabled(bool enabled) override;

    void scrollViewDidScroll(engine::CCScrollView* view) override;
    void scrollViewDidZoom(engine::CCScrollView* view) override { (void)view; }
    void pressedLeftButton(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedRightButton(engine::CCObject* sender, engine::CCControlEvent event) override;

    void setRewardList(ShowStateType page);
    void resetPosition();
    void pressedBack(engine::CCObject* sender);
    void setSceneOut(const std::string& file);

    CCBScenePartsCommonListView* getListView() const { return _ccbScrollView; }
    CCBScenePartsPvpBarButtons* getBar() const { return _ccbDetailButton; }
    engine::CCNode* getHolder() const { return m_holder; }

private:
    CCBScenePartsCaption* _ccbCaption = nullptr;  // bound members, retained
    CCBScenePartsPvpBarButtons* _ccbDetailButton = nullptr;
    CCBScenePartsCommonListView* _ccbScrollView = nullptr;
    CCBScrollbarObj* m_ccbScrollBar = nullptr;
    engine::CCNode* _backGround = nullptr;
    engine::CCNode* m_holder = nullptr;  // a list item
    std::string m_nextScene;
    bool m_scrollBarReady = false;
};

CCB_DECLARE_LOADER(CCBScenePvpLeagueHelpLoader, CCBScenePvpLeagueHelp, engine::CCLayerLoader);

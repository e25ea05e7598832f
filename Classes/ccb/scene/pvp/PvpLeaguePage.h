#pragma once
// What the league's help and ranking pages share: the caption, the paging bar, one scroll
// list holding one item with its scroll bar, and the leaving: back to the league top, a footer
// tab to its own scene, and the error dialog's "http_errdig_ok" to the page's error exit.

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "ccb/sceneparts/CCBScenePartsPvpBarButtons.h"
#include "engine/extensions/CCScrollView.h"

class CCBScenePartsCaption;
class CCBScenePartsCommonListView;
class CCBScrollbarObj;

class PvpLeaguePage : public CCBSceneLayer,
                      public engine::CCScrollViewDelegate,
                      public CCBScenePartsPvpBarButtonsDelegate {
public:
    static constexpr const char* kLeagueTop = "pvp/CCBScenePvpDailyBattleMenu.ccbi";

    explicit PvpLeaguePage(const char* errorExit) : m_errorExit(errorExit) {}
    ~PvpLeaguePage() override;

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onExit() override;
    void keyBackClicked() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void pressedDialogButtonName(const std::string& name) override;
    // Also the footer menu with its tabs and the caption's back button.
    void setTouchEnabled(bool enabled) override;

    void scrollViewDidScroll(engine::CCScrollView* view) override;
    void scrollViewDidZoom(engine::CCScrollView* view) override { (void)view; }

    void pressedBack(engine::CCObject* sender);
    void setSceneOut(const std::string& file);

    CCBScenePartsCommonListView* getListView() const { return _ccbScrollView; }
    CCBScenePartsPvpBarButtons* getBar() const { return _ccbDetailButton; }
    engine::CCNode* getHolder() const { return m_holder; }

protected:
    // The caption with its text, no sort or reset, its in animation and a disabled back button.
    void initCaption(const char* textKey, int icon);
    // The footer while the page loads: its menu off, only the PvP tab enabled, above the list,
    // this page its observer, the marquee and the PvP highlight.
    void initFooter(const char* marquee);
    // The list at its top, this page its scroll delegate, the scroll bar on it and unlocked.
    void scrollToTop();

    BoundMembers boundMembers();

    CCBScenePartsCaption* _ccbCaption = nullptr;  // bound members, retained
    CCBScenePartsPvpBarButtons* _ccbDetailButton = nullptr;
    CCBScenePartsCommonListView* _ccbScrollView = nullptr;
    CCBScrollbarObj* m_ccbScrollBar = nullptr;
    engine::CCNode* _backGround = nullptr;
    engine::CCNode* m_holder = nullptr;  // a list item

private:
    const char* m_errorExit;
    std::string m_nextScene;
    bool m_scrollBarReady = false;
};
